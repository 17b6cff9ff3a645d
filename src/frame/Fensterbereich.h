#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

// The main window's area of child windows. Ctrl+Tab and Ctrl+Shift+Tab go
// to the next and the previous document window, in the order the windows
// were opened, and never to the start screen, which is no document. A
// window that takes these keys as its own command (it accepts their
// shortcut override, as the input form does to turn its page) gets them
// instead.
class Fensterbereich : public QMdiArea {
    Q_OBJECT
public:
    explicit Fensterbereich(QWidget* parent = nullptr);

    // Adds a child window without a control box: no minimise, maximise or
    // close button and no system menu, and so neither Ctrl+W nor Ctrl+F4.
    // Every form of the area stands for a state of the main window (the
    // start screen for idle, the input form for input, the pages for
    // output), which only the main window's own commands leave: a form the
    // user closed, minimised or restored would leave that state without its
    // window. frame is the look of the window's edge, Qt::WindowTitleHint or
    // Qt::FramelessWindowHint.
    QMdiSubWindow* addWindowWithoutControlBox(QWidget* form, Qt::WindowFlags frame);

    // The start screen's window: never brought to the front by the keys.
    void startfenster(QMdiSubWindow* window) { startfenster_ = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Activates the next (forward) or the previous shown document window
    // after the active one; nothing when there is no other.
    void dokumentWechseln(bool forward);

    QPointer<QMdiSubWindow> startfenster_;
};
