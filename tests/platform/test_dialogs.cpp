#include "DocumentRecorder.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "InputBoxFit.h"
#include "QtDialogs.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A trapped member in the shape the program writes them: two steps, the
// first of which fails; false is its failure value.
bool twoSteps(std::vector<int>& ran, ErrorTrap& trap)
{
    if (!trap.step([&] {
            ran.push_back(1);
            throw RuntimeError(RuntimeError::DivisionByZero, QStringLiteral("Division durch Null"));
        }))
        return false;
    if (!trap.step([&] { ran.push_back(2); }))
        return false;
    return true;
}

Dialogs::Result ask(const QString& text, Dialogs::Buttons buttons = Dialogs::OKOnly)
{
    return Dialogs::current().msgBox(text, buttons, Dialogs::Information, QStringLiteral("OXA"));
}

// Runs act on the modal box that is open once the event loop runs, as the
// user or the window system would while the box waits.
void whileOpen(std::function<void(QWidget&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            ADD_FAILURE() << "no box is open";
            return;
        }
        act(*box);
    });
}

// For its lifetime, a box that stays open fails the test instead of
// waiting for a user who never comes.
class OpenBoxGuard {
public:
    OpenBoxGuard()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the box " << box->windowTitle().toStdString() << " stayed open";
                box->done(QDialog::Rejected);
            }
        });
        timer_.start(60000);
    }

private:
    QTimer timer_;
};

// The end waited for the command, and comes once the event loop runs.
void expectTheEndAfterTheCommand(const int& ends)
{
    EXPECT_EQ(ends, 0) << "never inside the command";
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
}

std::string answer(Dialogs::Result result)
{
    switch (result) {
    case Dialogs::OK: return "OK";
    case Dialogs::Cancel: return "Cancel";
    case Dialogs::Abort: return "Abort";
    case Dialogs::Retry: return "Retry";
    case Dialogs::Ignore: return "Ignore";
    case Dialogs::Yes: return "Yes";
    case Dialogs::No: return "No";
    }
    return "?";
}

template <typename T>
std::string answer(const std::optional<T>& chosen)
{
    return chosen ? "something" : "nothing";
}

// A box of each kind the program shows, and the answer its cancel gives.
struct CancelledBox {
    const char* name;
    std::function<std::string(QtDialogs&)> open;
    std::string cancelled;
};

std::vector<CancelledBox> boxesOfEveryKind()
{
    const auto message = [](Dialogs::Buttons buttons) {
        return [buttons](QtDialogs& d) {
            return answer(d.msgBox(QStringLiteral("Weiter?"), buttons, Dialogs::Question, QStringLiteral("OXA")));
        };
    };
    return {
        {"OK", message(Dialogs::OKOnly), "OK"},
        {"OK, Cancel", message(Dialogs::OKCancel), "Cancel"},
        {"Yes, No", message(Dialogs::YesNo), "No"},
        {"Yes, No, Cancel", message(Dialogs::YesNoCancel), "Cancel"},
        {"Retry, Cancel", message(Dialogs::RetryCancel), "Cancel"},
        {"Abort, Retry, Ignore", message(Dialogs::AbortRetryIgnore), "Abort"},
        {"Yes, No and Help",
         [](QtDialogs& d) {
             return answer(d.msgBoxWithHelp(QStringLiteral("Komprimieren?"), Dialogs::YesNo, Dialogs::Question,
                                            QStringLiteral("OXA"), QStringLiteral("/nirgends/OXA.hlp")));
         },
         "No"},
        {"input box",
         [](QtDialogs& d) {
             return answer(d.inputBox(QStringLiteral("Dateiname:"), QStringLiteral("KOPIE"), QStringLiteral("BSP1")));
         },
         "nothing"},
        {"colour", [](QtDialogs& d) { return answer(d.chooseColor(QStringLiteral("Farbe"), Qt::white)); },
         "nothing"},
        {"printer",
         [](QtDialogs& d) { return answer(d.choosePrinter(QStringLiteral("Drucken"), 1, 3, 1, std::nullopt)); },
         "nothing"},
        {"form",
         [](QtDialogs& d) {
             QDialog form;
             form.setWindowTitle(QStringLiteral("Auswahl"));
             return d.exec(form) == QDialog::Accepted ? std::string("accepted") : std::string("rejected");
         },
         "rejected"},
    };
}

} // namespace

TEST(ErrorBox, ShowsPrefixNumberAndDescriptionWithOkCancel)
{
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox(Dialogs::OK);
    dialogs.expectMsgBox(Dialogs::Cancel);
    const RuntimeError error(RuntimeError::TypeMismatch, QStringLiteral("Typen unverträglich"));

    EXPECT_TRUE(ErrorBox::show(QStringLiteral("Fehler in LESEN: "), error, QStringLiteral("OXA")));
    EXPECT_FALSE(ErrorBox::show(QStringLiteral("Fehler in LESEN: "), error, QStringLiteral("OXA")));

    ASSERT_EQ(dialogs.shown.size(), 2u);
    const ScriptedDialogs::Box& box = dialogs.shown[0];
    EXPECT_EQ(box.text, QStringLiteral("Fehler in LESEN: 13\nTypen unverträglich"));
    EXPECT_EQ(box.title, QStringLiteral("OXA"));
    EXPECT_EQ(box.buttons, Dialogs::OKCancel);
    EXPECT_EQ(box.icon, Dialogs::Exclamation);
}

TEST(ErrorBox, ShowsNegativeDatabaseNumbersWhole)
{
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("DB: -2147217887\nzu lang"));
    ErrorBox::show(QStringLiteral("DB: "), RuntimeError(RuntimeError::DbFieldTooLong, QStringLiteral("zu lang")),
                   QStringLiteral("OXA"));
}

TEST(ErrorTrap, OkGoesOnWithTheNextStepCancelLeavesTheMember)
{
    struct Case {
        Dialogs::Result answer;
        std::vector<int> ran;
        bool result;
    };
    const Case cases[] = {
        {Dialogs::OK, {1, 2}, true},
        {Dialogs::Cancel, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedDialogs dialogs;
        dialogs.expectMsgBox(c.answer, QStringLiteral("Fehler in TEST: 11\nDivision durch Null"),
                             QStringLiteral("Titel"));
        ErrorTrap trap(QStringLiteral("Fehler in TEST: "), QStringLiteral("Titel"));
        std::vector<int> ran;
        EXPECT_EQ(twoSteps(ran, trap), c.result);
        EXPECT_EQ(ran, c.ran);
        EXPECT_TRUE(trap.failed());
    }
}

TEST(ErrorTrap, SucceedingStepsShowNothing)
{
    ScriptedDialogs dialogs;
    ErrorTrap trap(QStringLiteral("Fehler: "), QStringLiteral("OXA"));
    int steps = 0;
    EXPECT_TRUE(trap.step([&] { ++steps; }));
    EXPECT_TRUE(trap.step([&] { ++steps; }));
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(trap.failed());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ErrorTrap, OutOfMemoryIsErrorSevenOtherExceptionsPassThrough)
{
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler: 7\n"));
    ErrorTrap trap(QStringLiteral("Fehler: "), QStringLiteral("OXA"));
    EXPECT_FALSE(trap.step([] { throw std::bad_alloc(); }));

    EXPECT_THROW(trap.step([] { throw std::logic_error("fault"); }), std::logic_error);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST(ErrorTrap, AStepTheMemberCantDoWithoutEndsItWhateverTheAnswer)
{
    for (const Dialogs::Result answer : {Dialogs::OK, Dialogs::Cancel}) {
        SCOPED_TRACE(answer);
        ScriptedDialogs dialogs;
        dialogs.expectMsgBox(answer, QStringLiteral("Fehler: 11\n"));
        ErrorTrap trap(QStringLiteral("Fehler: "), QStringLiteral("OXA"));
        EXPECT_TRUE(trap.must([] {}));
        EXPECT_FALSE(trap.must([] { throw RuntimeError::standard(RuntimeError::DivisionByZero); }));
        EXPECT_TRUE(trap.failed());
    }
}

TEST(ErrorTrap, GrowsAnOkOnlyBoxALatePrefixAndSilentEnds)
{
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Spalte 3: 13\n"));
    int made = 0;
    ErrorTrap trap([&] { return QStringLiteral("Spalte %1: ").arg(++made + 2); }, QStringLiteral("OXA"));
    trap.okOnly().endSilentlyOn(RuntimeError::InvalidPropertyValue);
    EXPECT_TRUE(trap.step([] {})) << "the prefix is made only for a box";
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(trap.step([] { throw RuntimeError::standard(RuntimeError::TypeMismatch); }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
    EXPECT_FALSE(trap.step([] { throw RuntimeError::standard(RuntimeError::InvalidPropertyValue); }));
    EXPECT_EQ(dialogs.shown.size(), 1u) << "a silent end shows no box";

    // An error while the prefix is made is the caller's.
    ErrorTrap failing([]() -> QString { throw RuntimeError::standard(RuntimeError::NotAControlArray); },
                      QStringLiteral("OXA"));
    EXPECT_THROW(failing.step([] { throw RuntimeError::standard(RuntimeError::TypeMismatch); }), RuntimeError);
}

// --- answers recalled --------------------------------------------------------

// While answers are recalled, a box they hold gives the answer given then
// instead of coming again; a box differs by its text, buttons, icon or
// title, so two texts under one title are two boxes.
TEST(DialogsRecall, EachBoxComesOnceWhileRecalledAndTwoTextsUnderOneTitleAreTwoBoxes)
{
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Erste"), QStringLiteral("OXA"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zweite"), QStringLiteral("OXA"));
    Dialogs::Answers answers;
    {
        const Dialogs::Recall recall(answers);
        for (int mal = 1; mal <= 2; ++mal) {
            SCOPED_TRACE(mal);
            EXPECT_EQ(ask(QStringLiteral("Erste"), Dialogs::OKCancel), Dialogs::Cancel);
            EXPECT_EQ(ask(QStringLiteral("Zweite"), Dialogs::OKCancel), Dialogs::OK);
        }
        dialogs.verifyConsumed();
        // The same text with other buttons is another box.
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Erste"));
        EXPECT_EQ(ask(QStringLiteral("Erste")), Dialogs::OK);
        dialogs.verifyConsumed();
    }
    ASSERT_EQ(dialogs.shown.size(), 3u);

    // Recalled again, they give the same answers; without a recall the box
    // comes.
    {
        const Dialogs::Recall recall(answers);
        EXPECT_EQ(ask(QStringLiteral("Erste"), Dialogs::OKCancel), Dialogs::Cancel);
    }
    EXPECT_EQ(dialogs.shown.size(), 3u);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Erste"));
    EXPECT_EQ(ask(QStringLiteral("Erste"), Dialogs::OKCancel), Dialogs::OK);
}

// Recalls nest: an answer an outer recall holds is not shown in an inner
// one, which keeps it as its own; a box shown within the inner one is kept
// by the inner one alone.
TEST(DialogsRecall, AnAnswerOfAnOuterRecallIsNotShownInAnInnerOneWhichKeepsIt)
{
    ScriptedDialogs dialogs;
    Dialogs::Answers aussen;
    Dialogs::Answers innen;
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Frage"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Innen"));
    {
        const Dialogs::Recall ausserer(aussen);
        EXPECT_EQ(ask(QStringLiteral("Frage"), Dialogs::OKCancel), Dialogs::Cancel);
        const Dialogs::Recall innerer(innen);
        EXPECT_EQ(ask(QStringLiteral("Frage"), Dialogs::OKCancel), Dialogs::Cancel);
        EXPECT_EQ(ask(QStringLiteral("Innen"), Dialogs::OKCancel), Dialogs::OK);
    }
    dialogs.verifyConsumed();
    {
        const Dialogs::Recall innerer(innen);
        EXPECT_EQ(ask(QStringLiteral("Frage"), Dialogs::OKCancel), Dialogs::Cancel);
        EXPECT_EQ(ask(QStringLiteral("Innen"), Dialogs::OKCancel), Dialogs::OK);
    }
    EXPECT_EQ(dialogs.shown.size(), 2u);
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Innen"));
    {
        const Dialogs::Recall ausserer(aussen);
        EXPECT_EQ(ask(QStringLiteral("Innen"), Dialogs::OKCancel), Dialogs::Cancel);
    }
}

// Within Afresh no answer recalled before it counts: every box comes, and
// none is kept, also not after it; a recall made within it has its own
// answers only.
TEST(DialogsRecall, AfreshShowsEveryBoxKeepsNoneAndHidesTheRecallsBeforeIt)
{
    ScriptedDialogs dialogs;
    Dialogs::Answers seite;
    Dialogs::Answers andere;
    const Dialogs::Recall recall(seite);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Meldung"));
    EXPECT_EQ(ask(QStringLiteral("Meldung"), Dialogs::OKCancel), Dialogs::OK);
    {
        const Dialogs::Afresh afresh;
        dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Meldung"));
        EXPECT_EQ(ask(QStringLiteral("Meldung"), Dialogs::OKCancel), Dialogs::Cancel);
        for (int mal = 1; mal <= 2; ++mal) {
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler"));
            EXPECT_EQ(ask(QStringLiteral("Fehler"), Dialogs::OKCancel), Dialogs::OK);
        }
        const Dialogs::Recall innen(andere);
        dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Meldung"));
        EXPECT_EQ(ask(QStringLiteral("Meldung"), Dialogs::OKCancel), Dialogs::Cancel);
        EXPECT_EQ(ask(QStringLiteral("Meldung"), Dialogs::OKCancel), Dialogs::Cancel);
    }
    dialogs.verifyConsumed();
    EXPECT_EQ(dialogs.shown.size(), 5u);
    // The page's answer stands as it was given; the box shown afresh was
    // not kept.
    EXPECT_EQ(ask(QStringLiteral("Meldung"), Dialogs::OKCancel), Dialogs::OK);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler"));
    EXPECT_EQ(ask(QStringLiteral("Fehler"), Dialogs::OKCancel), Dialogs::OK);
}

// A trap whose box comes each time shows it at every failure, also while
// answers are recalled; the box of another trap comes once there.
TEST(ErrorTrap, EachTimeShowsItsBoxAtEveryFailureAlsoWhereAnswersAreRecalled)
{
    ScriptedDialogs dialogs;
    Dialogs::Answers answers;
    const Dialogs::Recall recall(answers);
    const auto schreiben = [] {
        throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: seite2.pdf"));
    };
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler: 75\nPfad/Datei-Zugriffsfehler: seite2.pdf"),
                             QStringLiteral("Drucken"));
        ErrorTrap trap(QStringLiteral("Fehler: "), QStringLiteral("Drucken"));
        trap.eachTime();
        EXPECT_FALSE(trap.step(schreiben));
        dialogs.verifyConsumed();
    }
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler: 75"), QStringLiteral("Bild"));
    for (int mal = 1; mal <= 3; ++mal) {
        ErrorTrap trap(QStringLiteral("Fehler: "), QStringLiteral("Bild"));
        EXPECT_FALSE(trap.step(schreiben));
    }
    EXPECT_EQ(dialogs.shown.size(), 4u);
}

TEST(ScriptedDialogs, AnswersEachKindFromTheQueueInOrder)
{
    ScriptedDialogs dialogs;
    dialogs.expectInput(QStringLiteral("Wand 1"));
    dialogs.expectInput(std::nullopt);
    dialogs.expectColor(QColor(Qt::red));
    dialogs.expectPrinter(Dialogs::PrintChoice{{}, QStringLiteral("/p/seiten.pdf"), false, 2, 3, 4});
    dialogs.expectForm([](QDialog& form) {
        form.setProperty("filled", true);
        return QDialog::Accepted;
    });

    Dialogs& d = Dialogs::current();
    EXPECT_EQ(d.inputBox(QStringLiteral("Name?"), QStringLiteral("Eingabe"), {}), QStringLiteral("Wand 1"));
    EXPECT_EQ(d.inputBox(QStringLiteral("Name?"), QStringLiteral("Eingabe"), {}), std::nullopt);
    EXPECT_EQ(d.chooseColor(QStringLiteral("Farbe"), Qt::black), QColor(Qt::red));
    const auto print = d.choosePrinter(QStringLiteral("Drucken"), 1, 5, 2, {});
    ASSERT_TRUE(print);
    EXPECT_EQ(print->pdfFile, QStringLiteral("/p/seiten.pdf"));
    EXPECT_FALSE(print->allPages);
    EXPECT_EQ(print->fromPage, 2);
    EXPECT_EQ(print->toPage, 3);
    EXPECT_EQ(print->copies, 4);
    QDialog form;
    form.setObjectName(QStringLiteral("frmMASSSTAB"));
    form.setWindowTitle(QStringLiteral("Maßstab"));
    EXPECT_EQ(d.exec(form), QDialog::Accepted);
    EXPECT_TRUE(form.property("filled").toBool()) << "the answer fills the form in";

    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Name?"));
    EXPECT_EQ(dialogs.shown[2].kind, ScriptedDialogs::Kind::Color);
    EXPECT_EQ(dialogs.shown[2].title, QStringLiteral("Farbe"));
    EXPECT_EQ(dialogs.shown[3].kind, ScriptedDialogs::Kind::Printer);
    EXPECT_EQ(dialogs.shown[3].text, QStringLiteral("1-5:2")) << "the pages offered and the one preset";
    EXPECT_EQ(dialogs.shown[4].kind, ScriptedDialogs::Kind::Form);
    EXPECT_EQ(dialogs.shown[4].text, QStringLiteral("frmMASSSTAB"));
    EXPECT_EQ(dialogs.shown[4].title, QStringLiteral("Maßstab"));
    // A form nobody expected is not run and counts as cancelled.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(d.exec(form), QDialog::Rejected), "unexpected modal form");
}

TEST(ScriptedDialogs, UnexpectedOrMismatchedBoxFailsTheTestAndIsCancelled)
{
    Dialogs::Result result = Dialogs::OK;
    {
        ScriptedDialogs dialogs;
        EXPECT_NONFATAL_FAILURE(result = ask(QStringLiteral("Wirklich?")), "unexpected message box \"OXA\": Wirklich?");
        EXPECT_EQ(result, Dialogs::Cancel);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("löschen"));
        EXPECT_NONFATAL_FAILURE(result = ask(QStringLiteral("Wirklich speichern?")), "expected text containing: löschen");
        EXPECT_EQ(result, Dialogs::Cancel);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expectMsgBox(Dialogs::OK, {}, QStringLiteral("Anderer Titel"));
        EXPECT_NONFATAL_FAILURE(result = ask(QStringLiteral("Text")), "expected title: Anderer Titel");
        EXPECT_EQ(result, Dialogs::Cancel);
    }
}

TEST(ScriptedDialogs, BoxOfAnotherKindLeavesTheAnswerForItsOwnBox)
{
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox(Dialogs::Yes);
    std::optional<QString> input = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(input = Dialogs::current().inputBox(QStringLiteral("Name?"), QStringLiteral("OXA"), {}),
                            "unexpected input box");
    EXPECT_EQ(input, std::nullopt);
    EXPECT_EQ(ask(QStringLiteral("Weiter?"), Dialogs::YesNo), Dialogs::Yes);
}

TEST(ScriptedDialogs, AnswersLeftUnusedFailTheTest)
{
    const auto leaveOneUnused = [] {
        ScriptedDialogs dialogs;
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Gespeichert"));
    };
    EXPECT_NONFATAL_FAILURE(leaveOneUnused(), "never shown");
}

TEST(ScriptedDialogs, AnswerAllWithOkPressesTheFirstButton)
{
    struct Case {
        Dialogs::Buttons buttons;
        Dialogs::Result answer;
    };
    const Case cases[] = {
        {Dialogs::OKOnly, Dialogs::OK},       {Dialogs::OKCancel, Dialogs::OK}, {Dialogs::YesNo, Dialogs::Yes},
        {Dialogs::YesNoCancel, Dialogs::Yes}, {Dialogs::RetryCancel, Dialogs::Retry},
    };
    ScriptedDialogs dialogs;
    dialogs.answerAllWithOk();
    for (const Case& c : cases)
        EXPECT_EQ(ask(QStringLiteral("?"), c.buttons), c.answer) << c.buttons;
    EXPECT_EQ(dialogs.shown.size(), std::size(cases));

    // A queued answer still takes precedence.
    dialogs.expectMsgBox(Dialogs::No);
    EXPECT_EQ(ask(QStringLiteral("?"), Dialogs::YesNo), Dialogs::No);
}

TEST(ScriptedDialogs, InstallsForItsLifetimeAndRestoresThePrevious)
{
    EXPECT_THROW(Dialogs::current(), RuntimeError);
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            EXPECT_EQ(&Dialogs::current(), &inner);
        }
        EXPECT_EQ(&Dialogs::current(), &outer);
    }
    try {
        Dialogs::current();
        FAIL() << "dialogs still installed";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), RuntimeError::InvalidCall);
    }
}

// The printer dialog offers where the run printed last: the file printed
// into, or the printer, not the default printer again. The dialog is shown
// without its modal loop and read off its printer list.
TEST(QtDialogs, PrintDialogOffersTheDestinationPrintedToLast)
{
    const QStringList drucker = QPrinterInfo::availablePrinterNames();
    const QString datei = QDir::temp().filePath(QStringLiteral("Seiten.pdf"));
    struct Fall {
        const char* name;
        std::optional<Dialogs::PrintChoice> letzter;
        bool datei;       // the PDF entry chosen, else the printer named
    };
    std::vector<Fall> faelle{{"a file", Dialogs::PrintChoice{{}, datei}, true}};
    // A printer other than the default one, where the machine has two.
    for (const QString& name : drucker)
        if (name != QPrinterInfo::defaultPrinterName())
            faelle.push_back({"a printer", Dialogs::PrintChoice{name, {}}, false});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QPrinter printer;
        const auto dialog = QtDialogs::printDialog(printer, QStringLiteral("Drucken"), 1, 3, 2, f.letzter);
        dialog->show();
        const auto* liste = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_TRUE(liste);
        if (f.datei) {
            EXPECT_EQ(liste->currentIndex(), liste->count() - 1) << liste->currentText().toStdString();
            const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), datei);
        } else {
            EXPECT_EQ(liste->currentText().toStdString(), f.letzter->printer.toStdString());
        }
        dialog->reject();
    }
    if (drucker.isEmpty())
        std::cout << "no printer on this machine: only the file was offered\n";
}

// An input box stays inside the width of a laptop's screen whatever its
// prompt, with the prompt whole: a long path wraps after its separators,
// also where its folders are numbers, a name wider than the screen wherever
// it must, and markup and an ampersand show as typed.
TEST(QtDialogs, AnInputBoxStaysInsideItsScreenWithItsWholePrompt)
{
    const auto pfad = [](const QString& ordner) {
        QString path;
        for (int i = 0; path.size() < 250; ++i)
            path += u'/' + ordner.arg(i);
        return path;
    };
    const struct {
        const char* name;
        QString prompt;
        bool atSeparators; // where every line ends
    } faelle[] = {
        {"the row filter", QStringLiteral("Erste Zeile: "), true},
        {"a path of 250 characters",
         QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ")
             + pfad(QStringLiteral("Projekte Stützwände %1")) + QStringLiteral("/BSP1-1.bmp"),
         true},
        {"a path of numbered folders", QStringLiteral("Vorgabe: ") + pfad(QStringLiteral("2024%1")), true},
        {"a folder name wider than the screen",
         QStringLiteral("Vorgabe: /home/") + QString(200, u'W') + QStringLiteral("/BSP1-1.bmp"), false},
        {"markup", QStringLiteral("<b>Erste Zeile</b>: "), true},
        {"ampersands", QStringLiteral("Vorgabe: /home/projekte/Bau & Co/F&E/TE0000.00/BSP1-1.bmp"), true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QRect screen : {QRect(0, 0, 1366, 768), QRect(0, 0, 1024, 768)})
            expectInputBoxFits(fall.prompt, screen, fall.atSeparators);
    }
}

// A message names folders, data sets and files: it shows them as typed,
// neither as markup nor with an "&" as a shortcut key's mark.
TEST(QtDialogs, AMessageBoxShowsItsTextAsTyped)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    const QString text = QStringLiteral("Die Datei <b>Bau & Co</b>/BSP1-1.bmp existiert bereits.");
    std::string shown = "no box";
    whileOpen([&](QWidget& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shown = label ? shownText(*label).toStdString() : "no text";
        box.close();
    });
    dialogs.msgBox(text, Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("KOPIE"));
    EXPECT_EQ(shown, text.toStdString());
}

// An end of the program (SIGTERM, the session's end) that comes while a
// command waits in a box closes the box as its cancel button would; the
// command goes on with that answer, and a box it opens after that answers
// so at once, so that the end, which waits for the command, comes.
TEST(QtDialogs, AnEndClosesTheOpenBoxAsCancelledAndComesAfterTheCommand)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    for (const CancelledBox& box : boxesOfEveryKind()) {
        SCOPED_TRACE(box.name);
        int ends = 0;
        bool openAtTheEnd = false;
        {
            const EventPump::Command command;
            whileOpen([&](QWidget& open) {
                openAtTheEnd = open.isVisible();
                EventPump::requestEnd([&] { ++ends; });
            });
            EXPECT_EQ(box.open(dialogs), box.cancelled);
            EXPECT_TRUE(openAtTheEnd);
            EXPECT_EQ(box.open(dialogs), box.cancelled) << "opened while the end waits";
            EXPECT_EQ(ends, 0) << "never inside the command";
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 1);
    }
}

// A box opened outside a command is one for as long as it is open: the
// end waits until the box's caller is done with its answer.
TEST(QtDialogs, AnEndDuringABoxWaitsForTheBoxsCaller)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    int ends = 0;
    whileOpen([&](QWidget&) { EventPump::requestEnd([&] { ++ends; }); });
    EXPECT_EQ(answer(dialogs.msgBox(QStringLiteral("Weiter?"), Dialogs::YesNo, Dialogs::Question,
                                    QStringLiteral("OXA"))),
              "No");
    expectTheEndAfterTheCommand(ends);
}

// A form whose own work waits in a box: the end closes the box, and the
// form only once that work is over, not in the middle of it, even where
// the work lets events in after the box.
TEST(QtDialogs, AnEndClosesAFormOnlyAfterTheWorkThatOpenedABoxInIt)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    QDialog form;
    form.setWindowTitle(QStringLiteral("Export/Import"));
    int ends = 0;
    std::vector<std::string> steps;
    {
        const EventPump::Command command;
        whileOpen([&](QWidget&) {
            whileOpen([&](QWidget&) { EventPump::requestEnd([&] { ++ends; }); });
            steps.push_back(answer(dialogs.msgBox(QStringLiteral("Überschreiben?"), Dialogs::YesNoCancel,
                                                  Dialogs::Question, QStringLiteral("Export/Import"))));
            EventPump::doEvents();
            steps.push_back(form.isVisible() ? "form open" : "form closed");
        });
        EXPECT_EQ(dialogs.exec(form), QDialog::Rejected);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Cancel", "form open"}));
    expectTheEndAfterTheCommand(ends);
}

// A window that a box opened itself (the printer's properties, the file
// chooser beside its output file, a question of its own) waits in a loop of
// its own above the box. An end closes it first, as cancelled, then the
// box, and comes after the command.
// The program's dialogs are Qt's own, which an end can close, also where a
// dialog opens one itself; what Qt's file dialog keeps of its own stays in
// the test's temporary folders, never the user's.
TEST(QtDialogs, QtsOwnDialogsAreOnOnceTheDialogsAreSetUpAndKeepTheirStateOutOfTheUsersSettings)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    const QtDialogs dialogs;
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));

    QFileDialog chooser;
    chooser.show();
    chooser.reject();
    const QString kept = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_TRUE(kept.startsWith(QDir::tempPath() + u'/')) << kept.toStdString();
}

TEST(QtDialogs, AnEndClosesTheWindowsABoxOpenedItselfInnermostFirst)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    const struct {
        const char* name;
        std::function<QDialog*(QWidget*)> make;
        int cancelled;
    } eigene[] = {
        {"a dialog of its own",
         [](QWidget* box) {
             auto* d = new QDialog(box);
             d->setWindowTitle(QStringLiteral("Druckereigenschaften"));
             return d;
         },
         QDialog::Rejected},
        {"a question of its own",
         [](QWidget* box) {
             return new QMessageBox(QMessageBox::Question, QStringLiteral("Drucken"), QStringLiteral("Überschreiben?"),
                                    QMessageBox::Yes | QMessageBox::No, box);
         },
         QMessageBox::No},
    };
    for (const auto& e : eigene) {
        SCOPED_TRACE(e.name);
        QDialog box;
        box.setWindowTitle(QStringLiteral("Drucken"));
        std::vector<std::string> closed;
        QObject::connect(&box, &QDialog::finished, [&] { closed.push_back("box"); });
        int ends = 0, eigenes = -1;
        {
            const EventPump::Command command;
            whileOpen([&](QWidget&) {
                const std::unique_ptr<QDialog> own(e.make(&box));
                QObject::connect(own.get(), &QDialog::finished, [&] { closed.push_back("own"); });
                whileOpen([&](QWidget& open) {
                    EXPECT_EQ(&open, own.get());
                    EventPump::requestEnd([&] { ++ends; });
                });
                eigenes = own->exec();
            });
            EXPECT_EQ(dialogs.exec(box), QDialog::Rejected);
        }
        EXPECT_EQ(eigenes, e.cancelled);
        EXPECT_EQ(closed, (std::vector<std::string>{"own", "box"}));
        expectTheEndAfterTheCommand(ends);
    }

    // The printer dialog's own file chooser, opened by its button.
    std::vector<std::string> closed;
    int ends = 0;
    {
        const EventPump::Command command;
        whileOpen([&](QWidget& printer) {
            QObject::connect(qobject_cast<QDialog*>(&printer), &QDialog::finished,
                             [&] { closed.push_back("printer"); });
            auto* browse = printer.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
            ASSERT_TRUE(browse);
            ASSERT_TRUE(browse->isVisible() && browse->isEnabled());
            whileOpen([&](QWidget& chooser) {
                EXPECT_TRUE(qobject_cast<QFileDialog*>(&chooser)) << "Qt's own, which the end can close";
                QObject::connect(qobject_cast<QDialog*>(&chooser), &QDialog::finished,
                                 [&] { closed.push_back("chooser"); });
                EventPump::requestEnd([&] { ++ends; });
            });
            QTest::mouseClick(browse, Qt::LeftButton);
        });
        Dialogs::PrintChoice last;
        last.pdfFile = QDir::temp().filePath(QStringLiteral("Seiten.pdf"));
        EXPECT_EQ(answer(dialogs.choosePrinter(QStringLiteral("Drucken"), 1, 4, 1, last)), "nothing");
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"chooser", "printer"}));
    expectTheEndAfterTheCommand(ends);
}

// The colour dialog gives the colour the user chose in it, not the one it
// started with, under the title it was asked for; cancelled, nothing.
TEST(QtDialogs, TheColourDialogGivesTheColourChosenInIt)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Abbrechen");
        std::string title;
        whileOpen([&](QWidget& box) {
            title = box.windowTitle().toStdString();
            QLineEdit* html = nullptr;
            for (auto* edit : box.findChildren<QLineEdit*>())
                if (edit->text().startsWith(u'#'))
                    html = edit;
            ASSERT_TRUE(html);
            html->selectAll();
            QTest::keyClicks(html, QStringLiteral("#123456"));
            auto* buttons = box.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        const std::optional<QColor> chosen = dialogs.chooseColor(QStringLiteral("Hintergrundfarbe"), Qt::white);
        EXPECT_EQ(title, "Hintergrundfarbe");
        if (ok) {
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->name().toStdString(), "#123456");
        } else {
            EXPECT_FALSE(chosen);
        }
    }
}

// A message box with a help file shows a Help button; it opens the help
// file and leaves the question up, which the next button answers.
TEST(QtDialogs, AMessageBoxWithHelpOpensTheHelpFileAndAsksAgain)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    DocumentRecorder recorder;
    const QString hilfe = QDir::temp().filePath(QStringLiteral("OXA.hlp"));
    std::vector<std::string> buttons;
    const auto press = [&](QMessageBox::StandardButton which) {
        whileOpen([&, which](QWidget& open) {
            auto* box = qobject_cast<QMessageBox*>(&open);
            ASSERT_TRUE(box);
            buttons.clear();
            for (QAbstractButton* b : box->buttons())
                buttons.push_back(std::to_string(box->standardButton(b)));
            QTest::mouseClick(box->button(which), Qt::LeftButton);
        });
    };
    press(QMessageBox::Help);
    QTimer::singleShot(0, [&] { press(QMessageBox::Yes); });
    EXPECT_EQ(answer(dialogs.msgBoxWithHelp(QStringLiteral("Komprimieren?"), Dialogs::YesNo, Dialogs::Question,
                                            QStringLiteral("OXA"), hilfe)),
              "Yes");
    EXPECT_EQ(recorder.opened, QStringList{hilfe});
    std::vector<std::string> expected;
    for (const auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Help})
        expected.push_back(std::to_string(b));
    std::sort(buttons.begin(), buttons.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected) << "asked again with its Help button";
}

// A message that lists many problems keeps its box, its OK button with it,
// inside the screen: the text scrolls, whole, wrapped within its part of the
// box, as typed and as selectable as a short one's. A text half the screen
// high still fits and does not scroll.
TEST(QtDialogs, AMessageBoxOfManyLinesStaysInsideItsScreen)
{
    const OpenBoxGuard guard;
    QtDialogs dialogs;
    QStringList zeilen;
    for (int i = 0; i < 30; ++i)
        zeilen << QStringLiteral("- Streifenlast Nr. %1: Der rechte Rand (x = 1 m) liegt links vom linken Rand "
                                 "(x = 3 m); der rechte Rand muss rechts vom linken liegen.")
                      .arg(i);
    zeilen[3] = QStringLiteral("- Projekt <b>Bau & Co</b>: <i>nicht</i> gefunden.");
    const QString lang = QStringLiteral("Der Datensatz kann so nicht berechnet werden:\n") + zeilen.join(u'\n');
    // As many short lines as fill half the screen at the width the box wraps
    // its text.
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    QString halb = QStringLiteral("Hinweis");
    for (QLabel probe(halb);
         probe.heightForWidth(std::min(bildschirm.width() / 2, 500)) < bildschirm.height() / 2;
         probe.setText(halb))
        halb += QStringLiteral("\nZeile");

    const struct {
        const char* name;
        QString message;
        bool scrolls;
    } faelle[] = {{"short", QStringLiteral("Weiter?"), false},
                  {"half the screen", halb, false},
                  {"30 problems, one with markup", lang, true}};
    std::optional<Qt::TextInteractionFlags> kurz;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bool inside = false, scrolls = false, whole = false, plain = false, wraps = false;
        Qt::TextInteractionFlags flags;
        whileOpen([&](QWidget& box) {
            const QRect screen = box.screen()->availableGeometry();
            auto* ok = qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok);
            // Room for a window manager's title bar above it, too.
            inside = screen.contains(box.frameGeometry().adjusted(0, -40, 0, 0))
                     && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
            auto* area = box.findChild<QScrollArea*>();
            scrolls = area && area->isVisible();
            for (auto* label : box.findChildren<QLabel*>())
                if (label->isVisible() && label->text() == f.message) {
                    whole = true;
                    plain = label->textFormat() == Qt::PlainText;
                    flags = label->textInteractionFlags();
                    wraps = !scrolls
                            || (label->wordWrap() && label->width() <= area->viewport()->width()
                                && label->height() >= label->heightForWidth(label->width()));
                }
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        EXPECT_EQ(answer(dialogs.msgBox(f.message, Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("Hinweis"))),
                  "OK");
        EXPECT_TRUE(inside);
        EXPECT_EQ(scrolls, f.scrolls) << "only a text too tall for the screen scrolls";
        EXPECT_TRUE(whole);
        EXPECT_TRUE(plain) << "shown as typed, never as markup";
        EXPECT_TRUE(wraps) << "wrapped within the scrolling part";
        if (!kurz)
            kurz = flags;
        EXPECT_EQ(flags, *kurz) << "selectable as the short one";
    }
}
