#pragma once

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

    // Processes pending events other than user input.
    static void doEvents();
    // Whether a command is running.
    static bool busy();
    // Carries out an end-of-program request: at once when no command runs,
    // else from the event loop once the last command has ended.
    static void requestEnd(std::function<void()> end);
};
