#include "EventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

int commands = 0;
std::function<void()> pendingEnd;
// The modal boxes open, the innermost last.
std::vector<const EventPump::ModalBox*> openBoxes;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Input the window system still holds waits there by itself; input already
// posted to the application is taken aside here and posted again, in its
// order, once the command is over.
class InputHold : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isUserInput(event->type()))
            return false;
        held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

    void release()
    {
        for (auto& [receiver, event] : std::exchange(held_, {}))
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

InputHold& inputHold()
{
    static InputHold hold;
    return hold;
}

void afterLastCommand()
{
    if (commands > 0)
        return;
    if (pendingEnd) {
        const std::function<void()> end = std::exchange(pendingEnd, nullptr);
        end();
    }
    inputHold().release();
}

} // namespace

EventPump::Command::Command()
{
    ++commands;
}

EventPump::Command::~Command()
{
    if (--commands > 0)
        return;
    // Queued, so that the command's callers unwind before the program ends
    // or the next click runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), afterLastCommand, Qt::QueuedConnection);
}

EventPump::ModalBox::ModalBox(std::function<void()> cancel)
    : cancel_(std::move(cancel))
{
    openBoxes.push_back(this);
    // Only a loop that waits for input blocks; doEvents never does. So the
    // box closes from its own loop, not in the middle of work it runs.
    waiting_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
        if (pendingEnd && openBoxes.back() == this)
            cancel_();
    });
}

EventPump::ModalBox::~ModalBox()
{
    QObject::disconnect(waiting_);
    openBoxes.erase(std::find(openBoxes.begin(), openBoxes.end(), this));
}

void EventPump::doEvents()
{
    if (commands == 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QCoreApplication::instance()->installEventFilter(&inputHold());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&inputHold());
}

bool EventPump::busy()
{
    return commands > 0;
}

void EventPump::requestEnd(std::function<void()> end)
{
    if (commands == 0) {
        end();
        return;
    }
    pendingEnd = std::move(end);
}

bool EventPump::endPending()
{
    return static_cast<bool>(pendingEnd);
}
