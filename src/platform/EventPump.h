#pragma once

#include <QMetaObject>
#include <functional>

// The one place where long work lets the window system breathe. A command
// (a panel click, a menu item) runs inside a Command; while one runs,
// doEvents repaints and moves timers and progress, but no click or key is
// delivered, so no second command can start in the middle of the first.
// A request to end the program that arrives meanwhile is carried out after
// the command, never inside it.
class EventPump {
public:
    // Marks a running command for its lifetime; commands nest.
    class Command {
    public:
        Command();
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;
    };

    // Marks a modal box for as long as its loop runs. The box's caller is a
    // command meanwhile, so an end waits for it too. While an end is
    // pending, the innermost box is closed through cancel once its loop
    // waits for input, never from inside the box's own work: its caller
    // goes on with the box's cancel answer, and a box opened after that
    // closes as soon as it shows, so that the end can come.
    class ModalBox {
    public:
        explicit ModalBox(std::function<void()> cancel);
        ~ModalBox();
        ModalBox(const ModalBox&) = delete;
        ModalBox& operator=(const ModalBox&) = delete;

    private:
        Command command_;
        std::function<void()> cancel_;
        QMetaObject::Connection waiting_;
    };

    // Processes pending events other than user input.
    static void doEvents();
    // Whether a command is running.
    static bool busy();
    // Carries out an end-of-program request: at once when no command runs,
    // else from the event loop once the last command has ended.
    static void requestEnd(std::function<void()> end);
    // Whether an end waits for the running command.
    static bool endPending();
};
