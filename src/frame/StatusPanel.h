#pragma once

#include <QLabel>

// One panel of the main window's status bar: a text, a tooltip, a bevel
// and, for the command panels, a button's press and click. Texts and
// tooltips are plain text: project names and comments are shown as typed.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    enum class Bevel { Inset, Raised };

    StatusPanel(int index, QWidget* parent = nullptr);

    // The panel's place in the status bar, counted from 1.
    int Index() const { return index_; }

    QString Text() const { return text(); }
    void Text(const QString& value) { setText(value); }
    QString ToolTipText() const { return toolTipText_; }
    void ToolTipText(const QString& value);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel value);

signals:
    void mouseDown(StatusPanel* panel);
    // A press and release of the left button on the panel.
    void clicked(StatusPanel* panel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QString toolTipText_;
    Bevel bevel_ = Bevel::Inset;
};
