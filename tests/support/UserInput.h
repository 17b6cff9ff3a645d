#pragma once

#include "FlexGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Real mouse and key events, as the user sends them.
namespace input {

inline QWidget* viewport(FlexGrid& grid)
{
    return static_cast<QAbstractScrollArea*>(grid.focusProxy())->viewport();
}

// What the window system does before a press reaches the control under the
// pointer: that control, or the nearest one around it that a click focuses,
// takes the focus, unless it has it already.
inline void focusByClick(QWidget* target)
{
    for (QWidget* w = target; w; w = w->parentWidget()) {
        QWidget* proxy = w;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) && (proxy->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow() || proxy->hasFocus())
            return;
    }
}

inline void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers modifiers = {})
{
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        focusByClick(target);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// A left click in the middle of a control.
inline void click(QWidget* target)
{
    const QPoint at = target->rect().center();
    mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A point of the grid (its own pixels) in its view.
inline QPoint inView(FlexGrid& grid, QPoint at)
{
    return viewport(grid)->mapFrom(&grid, at);
}

inline void press(FlexGrid& grid, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    mouse(viewport(grid), QEvent::MouseButtonPress, inView(grid, at), Qt::LeftButton, Qt::LeftButton, modifiers);
}

inline void dragTo(FlexGrid& grid, QPoint at)
{
    mouse(viewport(grid), QEvent::MouseMove, inView(grid, at), Qt::NoButton, Qt::LeftButton);
}

inline void release(FlexGrid& grid, QPoint at)
{
    mouse(viewport(grid), QEvent::MouseButtonRelease, inView(grid, at), Qt::LeftButton, Qt::NoButton);
}

inline void click(FlexGrid& grid, QPoint at)
{
    press(grid, at);
    release(grid, at);
}

inline void doubleClick(FlexGrid& grid, QPoint at)
{
    click(grid, at);
    mouse(viewport(grid), QEvent::MouseButtonDblClick, inView(grid, at), Qt::LeftButton, Qt::LeftButton);
    release(grid, at);
}

inline QPoint centre(FlexGrid& grid, int row, int col)
{
    return grid.cellRect(row, col).center();
}

inline void key(QWidget* target, int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent down(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// A key typed with Ctrl (and more modifiers) held, each of its events sent
// to where the focus is at that moment: Ctrl goes down first and comes up
// last, as the user types it.
inline void withCtrl(int code, const QString& text = {}, Qt::KeyboardModifiers more = {})
{
    const Qt::KeyboardModifiers held = Qt::ControlModifier | more;
    const auto send = [](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& keyText) {
        QKeyEvent event(type, key, modifiers, keyText);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_Control, held, {});
    send(QEvent::KeyPress, code, held, text);
    send(QEvent::KeyRelease, code, held, text);
    send(QEvent::KeyRelease, Qt::Key_Control, more, {});
}

// Types a text key by key; letters and digits by their own key codes.
inline void type(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        key(target, c.toUpper().unicode(), QString(c));
}

inline void enter(QWidget* target)
{
    key(target, Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace input
