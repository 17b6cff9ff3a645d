#pragma once

#include <QFrame>

// One panel of the main window's status bar: a text, a tooltip, a bevel
// and, for the command panels, a button's press and click. Texts and
// tooltips are plain text: project names and comments are shown as typed.
//
// A panel is as wide as its text, or has a designed width. Where the status
// bar has too little room, a panel sized to its text gives way down to an
// ellipsis, and its tooltip then shows the whole text; a panel of a designed
// width gives way down to its text, which it always shows whole.
class StatusPanel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { Inset, Raised };

    StatusPanel(int index, QWidget* parent = nullptr);

    // The panel's place in the status bar, counted from 1.
    int Index() const { return index_; }

    // The whole text, also where the panel shows less of it.
    QString Text() const { return text_; }
    void Text(const QString& value);
    QString ToolTipText() const { return toolTipText_; }
    void ToolTipText(const QString& value);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel value);

    void setAlignment(Qt::Alignment value);

    // The width the panel takes where there is room for it; 0 for a panel
    // as wide as its text.
    int designedWidth() const { return designedWidth_; }
    void setDesignedWidth(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void mouseDown(StatusPanel* panel);
    // A press and release of the left button on the panel.
    void clicked(StatusPanel* panel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int textWidth(const QString& text) const;
    // The panel's width for a text of this many pixels.
    int widthFor(int textPixels) const;
    // The room the panel's width leaves for its text.
    int textRoom() const;
    // The text as far as it fits the panel, elided where it doesn't.
    QString shownText() const;
    // The tooltip as shown: the panel's own, under the whole text where the
    // panel shows only part of it.
    void showToolTip();

    int index_;
    QString text_;
    QString toolTipText_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int designedWidth_ = 0;
    Bevel bevel_ = Bevel::Inset;
};
