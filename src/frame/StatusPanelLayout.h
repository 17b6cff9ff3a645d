#pragma once

#include <QLayout>
#include <QList>

// Lays the status bar's panels side by side in the order they were added.
// Where the room is short of their widths, the panels as wide as their
// texts give way first, then those of a designed width; within each group
// the widest gives first, so that panels of one width give way evenly, and
// none below its least width. Room to spare goes to the panels that expand.
// So the bar asks its window for no more width than the least widths of
// its panels.
class StatusPanelLayout : public QLayout {
public:
    explicit StatusPanelLayout(QWidget* parent);
    ~StatusPanelLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The items that take room: those of hidden panels take none.
    QList<QLayoutItem*> shownItems() const;
    // The total of a size over the shown items, with the spacing between
    // them and the margins.
    QSize total(QSize (QLayoutItem::*size)() const) const;

    QList<QLayoutItem*> items_;
};
