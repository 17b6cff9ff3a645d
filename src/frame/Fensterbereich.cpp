#include "Fensterbereich.h"

#include "FrameServices.h"

#include <QCoreApplication>
#include <QKeyEvent>

Fensterbereich::Fensterbereich(QWidget* parent) : QMdiArea(parent) {}

QMdiSubWindow* Fensterbereich::addWindowWithoutControlBox(QWidget* form, Qt::WindowFlags frame)
{
    // Without the customize hint the sub-window adds every button itself.
    QMdiSubWindow* window = addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | frame);
    // The sub-window makes its system menu whatever its buttons; the keys
    // Ctrl+W and Ctrl+F4 belong to that menu's close item.
    window->setSystemMenu(nullptr);
    return window;
}

bool Fensterbereich::eventFilter(QObject* watched, QEvent* event)
{
    // The area sees every key of the application before the control that
    // has the focus. The area's own switch would take every Ctrl+Tab inside
    // it, a window's own command too, and may bring the start screen to the
    // front. The control is asked first, for the press and the release
    // alike, whether its window takes the key.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType()
        && isAncestorOf(static_cast<QWidget*>(watched))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FrameServices::windowSwitchKey(*key)) {
            QKeyEvent frage(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->text());
            frage.ignore();
            QCoreApplication::sendEvent(watched, &frage);
            if (frage.isAccepted())
                return false;
            if (event->type() == QEvent::KeyPress)
                dokumentWechseln(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QMdiArea::eventFilter(watched, event);
}

void Fensterbereich::dokumentWechseln(bool forward)
{
    QList<QMdiSubWindow*> dokumente = subWindowList(QMdiArea::CreationOrder);
    dokumente.removeIf([this](const QMdiSubWindow* window) { return window == startfenster_ || window->isHidden(); });
    if (dokumente.isEmpty())
        return;
    const qsizetype aktiv = dokumente.indexOf(currentSubWindow());
    const qsizetype n = dokumente.size();
    const qsizetype naechstes = aktiv < 0 ? (forward ? 0 : n - 1) : (aktiv + (forward ? 1 : n - 1)) % n;
    if (naechstes != aktiv)
        setActiveSubWindow(dokumente[naechstes]);
}
