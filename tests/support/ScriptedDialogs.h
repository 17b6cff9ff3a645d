#pragma once

#include "Dialogs.h"

#include <deque>
#include <functional>
#include <vector>

// Dialogs for tests: records every box and answers from a queue the test
// fills beforehand. A box nobody expected, or one whose kind, text or title
// differs from the next expected one, fails the running test and is answered
// with Cancel (or nothing). Installs itself for its lifetime and fails the
// test if expected boxes never came. Every box moves the focus as a real one
// does: the active window's focused widget loses it when the box opens and
// gets it back when the box closes, before the caller goes on.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { MsgBox, Input, Color, Printer, Form };

    struct Box {
        Kind kind;
        // The message or prompt; a form's object name; the printer dialog's
        // pages as "min-max:current".
        QString text;
        QString title;
        Buttons buttons = OKOnly;
        Icon icon = NoIcon;
        // Whether the program showed the hourglass while the box was open.
        bool waitCursor = false;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Empty textContains or title accept any.
    void expectMsgBox(Result answer, const QString& textContains = {}, const QString& title = {});
    void expectInput(std::optional<QString> answer);
    void expectColor(std::optional<QColor> answer);
    void expectPrinter(std::optional<PrintChoice> answer);
    // A modal form: answer fills it in as the user would and gives its
    // result (QDialog::Accepted or Rejected).
    void expectForm(std::function<int(QDialog&)> answer);

    // Runs action while the next box of any kind is open, before it is
    // answered: what the user or the window system does meanwhile.
    void whileNextBoxOpen(std::function<void()> action);

    // From now on a message box with no expected answer queued is answered
    // with its first button (OK, Yes, Abort or Retry) as pressing Enter
    // would, instead of failing the test.
    void answerAllWithOk();

    // Fails the test for every expected box that has not come; then forgets them.
    void verifyConsumed();

    std::vector<Box> shown;

    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QColor> chooseColor(const QString& title, const QColor& initial) override;
    // The box's text: "min-max:current", and " file" with a preset file.
    // Recorded as "min-max:current", then the last destination offered.
    std::optional<PrintChoice> choosePrinter(const QString& title, int minPage, int maxPage, int currentPage,
                                             const std::optional<PrintChoice>& last) override;
    int exec(QDialog& dialog) override;

protected:
    Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;

private:
    struct Expected {
        explicit Expected(Kind k) : kind(k) {}
        Kind kind;
        Result result = Cancel;
        std::optional<QString> answerText; // input box
        std::optional<QColor> color;
        std::optional<PrintChoice> print;
        std::function<int(QDialog&)> form;
        QString textContains;
        QString title;
    };

    // Records the box and takes the expected answer for it, if it matches.
    std::optional<Expected> take(const Box& box);

    std::deque<Expected> expected_;
    bool answerAllWithOk_ = false;
    std::function<void()> whileOpen_;
    Dialogs* previous_ = nullptr;
};
