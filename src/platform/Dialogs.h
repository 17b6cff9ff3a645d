#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QDialog;

// Every message box, input box and common dialog of the program goes through
// the installed Dialogs. The program installs the Qt dialogs; tests install a
// scripted responder that answers from a queue and fails on an unexpected box.
class Dialogs {
public:
    // Buttons and icons keep the values of the message-box constants so that
    // a combined style reads the same everywhere.
    enum Buttons { OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
    enum Icon { NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
    enum Result { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    // What the printer dialog hands back: where to print (a printer by its
    // name, or a PDF file when pdfFile is set), all pages or the range
    // chosen, and the copies.
    struct PrintChoice {
        QString printer;
        QString pdfFile;
        bool allPages = true;
        int fromPage = 0;
        int toPage = 0;
        int copies = 1;
    };

    // The answers the user gave to the message boxes of a piece of work.
    // While they are recalled, a message box they hold (the same text,
    // buttons, icon and title) is not shown again and gives the answer given
    // then: a page whose drawing runs more than once in one command, or
    // again when a scroll bar moves its view, says what it has to say once.
    // What the work a drawing serves has to say of its printer, its file or
    // its document is said each time instead: see Afresh.
    class Answers {
    public:
        void clear() { answered_.clear(); }

    private:
        friend class Dialogs;
        struct Answered {
            QString text;
            Buttons buttons;
            Icon icon;
            QString title;
            Result result;
        };
        std::vector<Answered> answered_;
    };
    // Recalls answers for its lifetime. Recalls nest: a box that any of the
    // recalled answers holds is not shown, and the innermost keeps the
    // answers to the boxes shown meanwhile.
    class Recall {
    public:
        explicit Recall(Answers& answers);
        ~Recall();
        Recall(const Recall&) = delete;
        Recall& operator=(const Recall&) = delete;
    };
    // For its lifetime no answer recalled before it counts: every box is
    // shown, and none of their answers is kept, so that a failure that
    // recurs says so each time it does (ErrorTrap::eachTime, for a
    // printing's or a document's failures). A recall made meanwhile (by the
    // loop of such a box) recalls only its own answers.
    class Afresh {
    public:
        Afresh();
        ~Afresh();
        Afresh(const Afresh&) = delete;
        Afresh& operator=(const Afresh&) = delete;
    };

    virtual ~Dialogs() = default;

    Result msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title);
    // The same box with a Help button that opens helpFile and leaves the box
    // up. Without a help viewer of its own it is the plain box.
    Result msgBoxWithHelp(const QString& text, Buttons buttons, Icon icon, const QString& title,
                          const QString& helpFile);
    // The text entered, or nothing when the user cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual std::optional<QColor> chooseColor(const QString& title, const QColor& initial) = 0;
    // The printer dialog for the pages minPage to maxPage, its range preset
    // to the page currentPage alone and its choice to all pages. The
    // destination printed to last (a printer, or a PDF file) is offered
    // again; without one the default printer is.
    virtual std::optional<PrintChoice> choosePrinter(const QString& title, int minPage, int maxPage, int currentPage,
                                                     const std::optional<PrintChoice>& last) = 0;
    // Runs one of the program's own modal forms; its QDialog::DialogCode.
    virtual int exec(QDialog& dialog) = 0;

    // Where the printing under way goes. Whoever starts a printing (the
    // print command after its printer dialog, a test driver, a test) sets
    // it; each page's DRUCKEN prints to it.
    void printTarget(const PrintChoice& target) { printTarget_ = target; }
    const PrintChoice& printTarget() const { return printTarget_; }

    // The installed dialogs; the caller of install keeps ownership.
    static Dialogs& current();
    static void install(Dialogs* dialogs);

protected:
    // The message box shown, whatever was answered before.
    virtual Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    virtual Result showMsgBoxWithHelp(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                      const QString& helpFile)
    {
        Q_UNUSED(helpFile);
        return showMsgBox(text, buttons, icon, title);
    }

private:
    // The answer the recalled answers hold for the box; else show's, which
    // the innermost recall keeps. Recalls made before the innermost Afresh
    // don't count.
    template <class Show>
    Result answer(const QString& text, Buttons buttons, Icon icon, const QString& title, Show&& show);

    PrintChoice printTarget_;
};
