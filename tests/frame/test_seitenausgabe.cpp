// The commands around the output pages: the page chooser (panel 10), the
// printing of a range of pages (panel 11), the screen copy (panel 12) and the
// pictures for the word processor (panel 13).

#include "FrameFixture.h"

#include "../pages/Fehlblattseite.h"

#include "DocumentRecorder.h"
#include "InputBoxFit.h"
#include "OdtText.h"
#include "PdfText.h"
#include "Seitenform.h"
#include "StatusPanel.h"
#include "TemporaryTmpdir.h"
#include "UserInput.h"
#include "frmANZEIGEN.h"
#include "mdiAUTOSTART.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// An output page with only its header to print; KEN names it on paper. Its
// pictures are plain boxes filled with a colour each.
class Testseite : public Seitenform {
public:
    Testseite(const QString& name, std::int16_t seite) : Seitenform(name, seite)
    {
        KEN = name;
        BVERF = QStringLiteral("KE");
    }

    // The data set's key the page prints and is named after.
    void kennung(const QString& KENNUNG) { KEN = KENNUNG; }

    PictureBox* bild(const QString& name, std::int32_t farbe, double left)
    {
        auto* box = new PictureBox(this);
        box->setObjectName(name);
        box->place(Length::millimetres(left), Length::millimetres(20), Length::millimetres(40),
                   Length::millimetres(30));
        box->show();
        box->setBackColor(farbe);
        return box;
    }

protected:
    std::vector<Bild> bilder() const override { return {}; }
    void BILD(std::int16_t, std::int16_t, float, float) override {}
    QString naechsteSeite() const override { return {}; }
    QString vorigeSeite() const override { return {}; }
};

class Seitenausgabe : public FrameFixture {
public:
    frmMAIN& started()
    {
        frmMAIN& main = start();
        EXPECT_FALSE(main.ended());
        return main;
    }

    // A child window as the evaluation commands open them; a page that
    // prints itself when it is a Testseite.
    QMdiSubWindow* open(QWidget* form)
    {
        frm->host(form);
        return qobject_cast<QMdiSubWindow*>(form->parentWidget());
    }
    QMdiSubWindow* open(const QString& name)
    {
        auto* form = new QLabel(name);
        form->setObjectName(name);
        return open(form);
    }
    void activate(QMdiSubWindow* window) { frm->mdiClient->setActiveSubWindow(window); }

    // Opens the chooser through its panel.
    frmANZEIGEN& chooser()
    {
        frm->stbMAIN_PanelClick(10);
        auto* box = frm->findChild<frmANZEIGEN*>();
        EXPECT_NE(box, nullptr);
        return *box;
    }

    // Whether the chooser is gone, once its deferred deletion has run.
    bool chooserGone()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frm->findChild<frmANZEIGEN*>() == nullptr;
    }

    // The shown child windows by name.
    QStringList shownWindows() const
    {
        QStringList names;
        for (QMdiSubWindow* window : frm->mdiClient->subWindowList(QMdiArea::CreationOrder))
            if (!window->isHidden())
                names << window->objectName();
        return names;
    }

    static void leaveField(QLineEdit* field)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    static void press(QWidget* widget, Qt::Key key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &down);
    }

    QString projectFolder() const { return projects + QStringLiteral("/PRJ1"); }

    DocumentRecorder recorder;
};

// --- the page chooser -----------------------------------------------------

TEST_F(Seitenausgabe, ChooserListsThePagesInTheirFixedOrderAndPresetsTheActiveOne)
{
    struct Case {
        const char* what;
        QStringList loaded; // in load order
        QString active;     // empty: the start screen
        QString count;
        QString number;
    };
    const Case cases[] = {
        {"pages 2 to 4, page 3 active", {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3"}, "mdiSEITE2", "3", "2"},
        {"summary loaded last still comes first", {"mdiSEITE1", "mdiESEITE1"}, "mdiESEITE1", "2", "1"},
        {"summary loaded last, page 2 active", {"mdiSEITE1", "mdiESEITE1"}, "mdiSEITE1", "2", "2"},
        {"the input form is no page", {"mdiSEITE1", "mdiEINGABE"}, "mdiEINGABE", "1", ""},
        {"the start screen active", {"mdiESEITE1", "mdiSEITE1"}, "", "2", ""},
        {"no page at all", {}, "", "0", ""},
    };
    started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMdiSubWindow* active = qobject_cast<QMdiSubWindow*>(frm->startScreen()->parentWidget());
        for (const QString& name : c.loaded) {
            QMdiSubWindow* window = open(name);
            if (name == c.active)
                active = window;
        }
        activate(active);

        frmANZEIGEN& box = chooser();
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Anzeigen"));
        EXPECT_EQ(box.lblSEITEN[1]->text(), c.count);
        EXPECT_EQ(box.txtSEITE->text(), c.number);
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(box.isModal()) << "the user may go on working in the main window";
        EXPECT_EQ(box.parentWidget(), frm.get());
        box.cmdABBRECHEN->click();
        EXPECT_TRUE(chooserGone());
        // Back to the start screen alone for the next case.
        frm->stbMAIN_PanelClick(15);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Seitenausgabe, ChooserClampsTheTypedNumberWhenTheFieldIsLeft)
{
    started();
    for (const char* name : {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3"})
        open(QString::fromLatin1(name));
    frmANZEIGEN& box = chooser();
    const std::pair<const char*, const char*> cases[] = {
        {"7", "3"}, {"3", "3"}, {"2", "2"}, {"x", "1"}, {"0", "1"}, {"-", "1"}, {"", "1"},
    };
    for (const auto& [typed, shown] : cases) {
        box.txtSEITE->setText(QString::fromLatin1(typed));
        leaveField(box.txtSEITE);
        EXPECT_EQ(box.txtSEITE->text(), QString::fromLatin1(shown)) << "typed " << typed;
    }
    // Turning to another window is no leaving of the field.
    box.txtSEITE->setText(QStringLiteral("x"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box.txtSEITE, &away);
    EXPECT_EQ(box.txtSEITE->text(), QStringLiteral("x"));
}

TEST_F(Seitenausgabe, ChooserActivatedSitsNearTheLowerRightCornerWithTheNumberSelected)
{
    started();
    open(QStringLiteral("mdiSEITE1"));
    frmANZEIGEN& box = chooser();
    box.move(0, 0);
    box.txtSEITE->deselect();

    box.Form_Activate();

    const QRect screen = box.screen()->geometry();
    const QRect frame = box.frameGeometry();
    EXPECT_EQ(frame.left(), screen.width() - frame.width() * 3 / 2);
    EXPECT_EQ(frame.top(), screen.height() - 2 * frame.height());
    EXPECT_EQ(box.txtSEITE->selectedText(), QStringLiteral("1"));
}

TEST_F(Seitenausgabe, ChooserOkShowsTheChosenPageMaximisedAndHidesTheOtherPages)
{
    started();
    open(QStringLiteral("mdiEINGABE"));
    QMdiSubWindow* seite2 = open(QStringLiteral("mdiSEITE1"));
    QMdiSubWindow* seite3 = open(QStringLiteral("mdiSEITE2"));
    QMdiSubWindow* seite4 = open(QStringLiteral("mdiSEITE3"));
    seite3->hide();
    activate(seite4);

    frmANZEIGEN& box = chooser();
    EXPECT_EQ(box.txtSEITE->text(), QStringLiteral("3"));
    box.txtSEITE->setText(QStringLiteral("2"));
    box.cmdOK->click();

    EXPECT_EQ(shownWindows(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiEINGABE"),
                                           QStringLiteral("mdiSEITE2")}))
        << "windows that are no pages stay as they were";
    EXPECT_TRUE(seite3->isMaximized());
    EXPECT_EQ(frm->mdiClient->currentSubWindow(), seite3);
    EXPECT_TRUE(seite2->isHidden());
    EXPECT_TRUE(chooserGone());
}

TEST_F(Seitenausgabe, ChooserEnterWithZeroShowsTheFirstPageAndOkWithoutNumberTooWhenTheStartScreenIsActive)
{
    started();
    QMdiSubWindow* seite2 = open(QStringLiteral("mdiSEITE1"));
    QMdiSubWindow* seite3 = open(QStringLiteral("mdiSEITE2"));

    activate(seite3);
    frmANZEIGEN& box = chooser();
    box.txtSEITE->setText(QStringLiteral("0"));
    press(box.txtSEITE, Qt::Key_Return);
    EXPECT_EQ(shownWindows(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiSEITE1")}));
    EXPECT_TRUE(seite2->isMaximized());
    EXPECT_TRUE(chooserGone());

    activate(qobject_cast<QMdiSubWindow*>(frm->startScreen()->parentWidget()));
    frmANZEIGEN& again = chooser();
    EXPECT_EQ(again.txtSEITE->text(), QString());
    seite3->show();
    again.cmdOK->click();
    EXPECT_EQ(shownWindows(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiSEITE1")}));
    EXPECT_TRUE(chooserGone());
}

// Ctrl+Tab and Ctrl+Shift+Tab on the output pages switch among the shown
// pages, in the order they were opened, and never bring the start screen,
// which is no document, to the front: a page the chooser shows alone stays
// in front.
TEST_F(Seitenausgabe, CtrlTabSwitchesAmongTheShownPagesAndNeverToTheStartScreen)
{
    frmMAIN& main = started();
    QMdiSubWindow* seite1 = open(QStringLiteral("mdiSEITE1"));
    QMdiSubWindow* seite2 = open(QStringLiteral("mdiSEITE2"));
    QMdiSubWindow* seite3 = open(QStringLiteral("mdiSEITE3"));
    activate(seite1);
    main.activateWindow();
    runEventLoop();
    const auto taste = [](bool zurueck) {
        if (zurueck)
            input::withCtrl(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        else
            input::withCtrl(Qt::Key_Tab, QStringLiteral("\t"));
        runEventLoop();
    };
    const auto vorn = [&main] {
        const QMdiSubWindow* window = main.mdiClient->activeSubWindow();
        return window ? window->objectName().toStdString() : std::string("<none>");
    };
    const struct {
        bool zurueck;
        const char* vorn;
    } schritte[] = {{false, "mdiSEITE2"}, {false, "mdiSEITE3"}, {false, "mdiSEITE1"},
                    {true, "mdiSEITE3"},  {true, "mdiSEITE2"},  {true, "mdiSEITE1"}};
    for (const auto& schritt : schritte) {
        taste(schritt.zurueck);
        EXPECT_EQ(vorn(), schritt.vorn);
    }

    seite1->hide();
    seite3->hide();
    activate(seite2);
    for (const bool zurueck : {false, true}) {
        taste(zurueck);
        EXPECT_EQ(vorn(), "mdiSEITE2");
    }
}

TEST_F(Seitenausgabe, ChooserCancelAndEscChangeNothing)
{
    started();
    open(QStringLiteral("mdiSEITE1"));
    QMdiSubWindow* seite3 = open(QStringLiteral("mdiSEITE2"));
    activate(seite3);
    const QStringList before = shownWindows();

    frmANZEIGEN& box = chooser();
    box.txtSEITE->setText(QStringLiteral("1"));
    box.cmdABBRECHEN->click();
    EXPECT_EQ(shownWindows(), before);
    EXPECT_TRUE(chooserGone());

    frmANZEIGEN& again = chooser();
    again.txtSEITE->setText(QStringLiteral("1"));
    press(&again, Qt::Key_Escape);
    EXPECT_EQ(shownWindows(), before);
    EXPECT_EQ(frm->mdiClient->currentSubWindow(), seite3);
    EXPECT_TRUE(chooserGone());
}

TEST_F(Seitenausgabe, ChooserOpenedAgainListsThePagesLoadedNowAndOutlivesClosingThePages)
{
    started();
    open(QStringLiteral("mdiSEITE1"));
    open(QStringLiteral("mdiSEITE2"));
    frmANZEIGEN& box = chooser();
    EXPECT_EQ(box.lblSEITEN[1]->text(), QStringLiteral("2"));

    // Left open over pages that are closed, it takes none of them back.
    frm->stbMAIN_PanelClick(15);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isVisible()) << "the chooser is no child window";
    box.txtSEITE->setText(QStringLiteral("2"));
    box.cmdOK->click();
    EXPECT_EQ(shownWindows(), QStringList{QStringLiteral("mdiAUTOSTART")}) << "closed pages are not shown again";
    EXPECT_TRUE(chooserGone());

    // Opened again, one chooser over the pages of the new run.
    open(QStringLiteral("mdiSEITE1"));
    open(QStringLiteral("mdiSEITE2"));
    open(QStringLiteral("mdiSEITE3"));
    chooser();
    frmANZEIGEN& wieder = chooser();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frm->findChildren<frmANZEIGEN*>().size(), 1);
    EXPECT_EQ(wieder.lblSEITEN[1]->text(), QStringLiteral("3"));
    wieder.txtSEITE->setText(QStringLiteral("3"));
    wieder.cmdOK->click();
    EXPECT_EQ(shownWindows(), (QStringList{QStringLiteral("mdiAUTOSTART"), QStringLiteral("mdiSEITE3")}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Seitenausgabe, ChooserSpeaksEnglishInAnEnglishRun)
{
    vb::setUserLocale(english);
    started();
    open(QStringLiteral("mdiSEITE1"));
    frmANZEIGEN& box = chooser();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Show"));
    EXPECT_EQ(box.lblSEITEN[0]->text(), QStringLiteral("Available Pages:"));
    EXPECT_EQ(box.lblSEITE->text(), QStringLiteral("Show Page Nr.: "));
    EXPECT_EQ(box.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.cmdABBRECHEN->text(), QStringLiteral("Cancel"));
    // Every control lies inside the box.
    for (QWidget* control : box.findChildren<QWidget*>())
        EXPECT_TRUE(box.rect().contains(control->geometry())) << control->objectName().toStdString();
}

// --- printing ---------------------------------------------------------------

class SeitenDrucken : public Seitenausgabe {
public:
    // Pages 1 to 3 that print themselves: the input summary page loaded
    // after page 2, and page 3.
    void pages()
    {
        started();
        open(new Testseite(QStringLiteral("mdiSEITE1"), 2));
        open(new Testseite(QStringLiteral("mdiESEITE1"), 1));
        seite3 = open(new Testseite(QStringLiteral("mdiSEITE2"), 3));
    }

    Dialogs::PrintChoice toPdf(bool all, int from = 0, int to = 0) const
    {
        Dialogs::PrintChoice choice;
        choice.pdfFile = pdfFolder() + QStringLiteral("/Seiten.pdf");
        choice.allPages = all;
        choice.fromPage = from;
        choice.toPage = to;
        return choice;
    }

    QString pdfFolder() const { return root + QStringLiteral("/pdf"); }

    QStringList pdfFiles() const
    {
        return QDir(pdfFolder()).entryList(QDir::Files, QDir::Name);
    }

    // The page number each file's header shows ("2" of "2/4").
    QString headerPage(const QString& file) const
    {
        const PdfText text(pdfFolder() + u'/' + file);
        EXPECT_EQ(text.pages().size(), 1u) << file.toStdString();
        for (const PdfText::Word& word : text.words())
            if (word.text.endsWith(QStringLiteral("/4")))
                return word.text.left(word.text.size() - 2);
        return {};
    }

    QMdiSubWindow* seite3 = nullptr;
};

TEST_F(SeitenDrucken, AllPagesPrintEachIntoAFileOfItsOwnNamedByItsNumber)
{
    pages();
    activate(seite3);
    QDir().mkpath(pdfFolder());
    dialogs.expectPrinter(toPdf(true));
    frm->stbMAIN_PanelClick(11);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Drucken"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("1-3:3")) << "pages 1 to 3, the active page 3 preset";
    EXPECT_FALSE(dialogs.shown[0].waitCursor) << "the hourglass comes only once the pages print";
    EXPECT_EQ(pdfFiles(), (QStringList{QStringLiteral("Seiten1.pdf"), QStringLiteral("Seiten2.pdf"),
                                       QStringLiteral("Seiten3.pdf")}));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten1.pdf")), QStringLiteral("1"));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten2.pdf")), QStringLiteral("2"));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten3.pdf")), QStringLiteral("3"));
    EXPECT_EQ(frm->Panels(11)->bevel(), StatusPanel::Bevel::Raised);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A PDF's name ends in ".pdf" after the page's number, also where the name
// was typed without that ending or with another.
TEST_F(SeitenDrucken, EveryPdfFileEndsInPdfAfterItsPageNumber)
{
    pages();
    const struct {
        const char* typed;
        QStringList files;
    } cases[] = {
        {"bericht", {"bericht1.pdf", "bericht2.pdf", "bericht3.pdf"}},
        {"Bericht.PDF", {"Bericht1.PDF", "Bericht2.PDF", "Bericht3.PDF"}},
        {"bericht.txt", {"bericht.txt1.pdf", "bericht.txt2.pdf", "bericht.txt3.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QDir(pdfFolder()).removeRecursively();
        QDir().mkpath(pdfFolder());
        Dialogs::PrintChoice choice = toPdf(true);
        choice.pdfFile = pdfFolder() + u'/' + QString::fromLatin1(c.typed);
        dialogs.expectPrinter(choice);
        frm->stbMAIN_PanelClick(11);
        dialogs.verifyConsumed();
        EXPECT_EQ(pdfFiles(), c.files);
        EXPECT_EQ(headerPage(c.files[1]), QStringLiteral("2"));
    }
}

// Without page 1 the files still carry the numbers the headers print; a
// second printout into the same name asks once before it writes over them,
// and the dialog offers the file it printed into before.
TEST_F(SeitenDrucken, FilesAreNamedByTheirPageAndWrittenOverOnlyWhenTheUserSaysSo)
{
    started();
    open(new Testseite(QStringLiteral("mdiSEITE1"), 2));
    open(new Testseite(QStringLiteral("mdiSEITE2"), 3));
    QDir().mkpath(pdfFolder());
    dialogs.expectPrinter(toPdf(true));
    frm->stbMAIN_PanelClick(11);
    EXPECT_EQ(pdfFiles(), (QStringList{QStringLiteral("Seiten2.pdf"), QStringLiteral("Seiten3.pdf")}));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten2.pdf")), QStringLiteral("2"));

    const auto leeren = [&] {
        for (const QString& datei : pdfFiles())
            QFile(pdfFolder() + u'/' + datei).resize(0);
    };
    leeren();
    dialogs.expectPrinter(toPdf(true));
    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("Seiten2.pdf, Seiten3.pdf. Sollen sie überschrieben werden?"),
                         QStringLiteral("Drucken"));
    frm->stbMAIN_PanelClick(11);
    dialogs.verifyConsumed();
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("1-2:2 ") + pdfFolder() + QStringLiteral("/Seiten.pdf"))
        << "the dialog offers the file printed into before";
    EXPECT_EQ(QFileInfo(pdfFolder() + QStringLiteral("/Seiten2.pdf")).size(), 0) << "Nein writes nothing";

    dialogs.expectPrinter(toPdf(true));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Seiten2.pdf, Seiten3.pdf"));
    frm->stbMAIN_PanelClick(11);
    dialogs.verifyConsumed();
    EXPECT_EQ(headerPage(QStringLiteral("Seiten2.pdf")), QStringLiteral("2"));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten3.pdf")), QStringLiteral("3"));

    // A link in the place of a page's file is never written through.
    const QString fremd = root + QStringLiteral("/fremd.txt");
    QFile datei(fremd);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("bleibt");
    datei.close();
    QFile::remove(pdfFolder() + QStringLiteral("/Seiten2.pdf"));
    ASSERT_TRUE(QFile::link(fremd, pdfFolder() + QStringLiteral("/Seiten2.pdf")));
    dialogs.expectPrinter(toPdf(false, 1, 1));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Seiten2.pdf"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("symbolische Verknüpfung"));
    frm->stbMAIN_PanelClick(11);
    dialogs.verifyConsumed();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("bleibt"));
}

// Each printer dialog offers where the printout before it went: a printer
// by its name, or a file; a cancelled dialog changes nothing of that. The
// pages have their header switched off and so nothing to print: nothing
// reaches a real printer.
TEST_F(SeitenDrucken, TheDialogOffersTheDestinationPrintedToLast)
{
    pages();
    for (const char* name : {"mdiSEITE1", "mdiESEITE1", "mdiSEITE2"}) {
        auto* seite = qobject_cast<Seitenform*>(frm->loadedForm(QString::fromLatin1(name)));
        ASSERT_NE(seite, nullptr);
        seite->KONTEXT(false, false, seite->backColor(), seite->backColor());
    }
    activate(seite3);
    Dialogs::PrintChoice drucker;
    drucker.printer = QStringLiteral("OXA-Testdrucker");
    struct Druck {
        std::optional<Dialogs::PrintChoice> antwort;
        QString angeboten; // the dialog's pages and the destination it offers
    };
    const std::vector<Druck> drucke{{drucker, QStringLiteral("1-3:3")},
                                    {toPdf(true), QStringLiteral("1-3:3 OXA-Testdrucker")},
                                    {std::nullopt, QStringLiteral("1-3:3 ") + toPdf(true).pdfFile},
                                    {std::nullopt, QStringLiteral("1-3:3 ") + toPdf(true).pdfFile}};
    for (const Druck& druck : drucke)
        dialogs.expectPrinter(druck.antwort);
    for (std::size_t i = 0; i < drucke.size(); ++i)
        frm->stbMAIN_PanelClick(11);
    dialogs.verifyConsumed();
    ASSERT_EQ(dialogs.shown.size(), drucke.size()) << "no page had anything to print, nor a box to show";
    for (std::size_t i = 0; i < drucke.size(); ++i)
        EXPECT_EQ(dialogs.shown[i].text.toStdString(), drucke[i].angeboten.toStdString()) << "printout " << i + 1;
}

// The question before writing over earlier files names one file in the
// singular and more than one in the plural, in the run's language.
TEST_F(SeitenDrucken, TheQuestionBeforeWritingOverSpeaksOfOneFileInTheSingular)
{
    struct Fall {
        int von, bis;
        QString deutsch, englisch;
    };
    const std::vector<Fall> faelle{
        {2, 2, QStringLiteral("Diese Datei ist schon vorhanden: Seiten2.pdf. Soll sie überschrieben werden?"),
         QStringLiteral("This file already exists: Seiten2.pdf. Do you want to replace it?")},
        {2, 3,
         QStringLiteral("Diese Dateien sind schon vorhanden: Seiten2.pdf, Seiten3.pdf. Sollen sie überschrieben werden?"),
         QStringLiteral("These files already exist: Seiten2.pdf, Seiten3.pdf. Do you want to replace them?")}};
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "Deutsch");
        if (englisch) {
            // A run of its own, from the project as it was.
            frm.reset();
            QFile::remove(workCopy());
            vb::setUserLocale(english);
        }
        pages();
        QDir(pdfFolder()).removeRecursively();
        QDir().mkpath(pdfFolder());
        dialogs.expectPrinter(toPdf(true));
        frm->stbMAIN_PanelClick(11);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.bis);
            const std::size_t vorher = dialogs.shown.size();
            dialogs.expectPrinter(toPdf(false, f.von, f.bis));
            dialogs.expectMsgBox(Dialogs::No);
            frm->stbMAIN_PanelClick(11);
            dialogs.verifyConsumed();
            ASSERT_EQ(dialogs.shown.size(), vorher + 2);
            EXPECT_EQ(dialogs.shown.back().text.toStdString(), (englisch ? f.englisch : f.deutsch).toStdString());
        }
    }
}

TEST_F(SeitenDrucken, ARangePrintsOnlyItsPagesAndTheStartScreenPresetsPage1)
{
    pages();
    activate(qobject_cast<QMdiSubWindow*>(frm->startScreen()->parentWidget()));
    QDir().mkpath(pdfFolder());
    dialogs.expectPrinter(toPdf(false, 2, 3));
    frm->stbMAIN_PanelClick(11);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("1-3:1"));
    EXPECT_EQ(pdfFiles(), (QStringList{QStringLiteral("Seiten2.pdf"), QStringLiteral("Seiten3.pdf")}));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten2.pdf")), QStringLiteral("2"));
    EXPECT_EQ(headerPage(QStringLiteral("Seiten3.pdf")), QStringLiteral("3"));
}

TEST_F(SeitenDrucken, ARangeBeyondTheListPrintsTheListedPagesOnlyAndCancelPrintsNothing)
{
    pages();
    QDir().mkpath(pdfFolder());
    dialogs.expectPrinter(toPdf(false, 3, 9));
    frm->stbMAIN_PanelClick(11);
    EXPECT_EQ(pdfFiles(), QStringList{QStringLiteral("Seiten3.pdf")});

    QDir(pdfFolder()).removeRecursively();
    QDir().mkpath(pdfFolder());
    dialogs.expectPrinter(std::nullopt);
    frm->stbMAIN_PanelClick(11);
    EXPECT_TRUE(pdfFiles().isEmpty());
    EXPECT_EQ(dialogs.shown.size(), 2u) << "a cancelled dialog shows no box";
}

// A page whose file can't be written (a folder bears its name) says so at
// every printing, not only at the first; the other pages print each time.
TEST_F(SeitenDrucken, APageFileThatCantBeWrittenSaysSoAtEveryPrinting)
{
    pages();
    const QString besetzt = pdfFolder() + QStringLiteral("/Seiten2.pdf");
    ASSERT_TRUE(QDir().mkpath(besetzt));
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        dialogs.expectPrinter(toPdf(true));
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Seiten2.pdf"), QStringLiteral("Drucken"));
        dialogs.expectMsgBox(Dialogs::OK,
                             QStringLiteral("Fehler in mdiSEITE1, Nr. 75\nPfad/Datei-Zugriffsfehler: ") + besetzt,
                             QStringLiteral("Drucken von Seite 2"));
        frm->stbMAIN_PanelClick(11);
        dialogs.verifyConsumed();
        EXPECT_EQ(pdfFiles(), (QStringList{QStringLiteral("Seiten1.pdf"), QStringLiteral("Seiten3.pdf")}));
    }
    EXPECT_TRUE(QFileInfo(besetzt).isDir());
}

// Each file is titled by its page's document name: the data set's key and
// the page, or the page alone for a data set without a key.
TEST_F(SeitenDrucken, EachFileIsTitledByTheDataSetsKeyAndItsPage)
{
    started();
    open(new Testseite(QStringLiteral("mdiSEITE1"), 2));
    auto* ohneKennung = new Testseite(QStringLiteral("mdiSEITE2"), 3);
    ohneKennung->kennung({});
    open(ohneKennung);
    QDir().mkpath(pdfFolder());
    dialogs.expectPrinter(toPdf(true));
    frm->stbMAIN_PanelClick(11);
    dialogs.verifyConsumed();
    EXPECT_EQ(PdfText::title(pdfFolder() + QStringLiteral("/Seiten2.pdf")), QStringLiteral("mdiSEITE1-Seite2"));
    EXPECT_EQ(PdfText::title(pdfFolder() + QStringLiteral("/Seiten3.pdf")), QStringLiteral("Seite3"));
}

TEST_F(SeitenDrucken, NoPageLoadedOffersNoDialog)
{
    started();
    frm->stbMAIN_PanelClick(11);
    EXPECT_TRUE(dialogs.shown.empty());
}

// --- screen copy --------------------------------------------------------------

TEST_F(Seitenausgabe, KopieSavesABitmapOfTheMainWindowInTheProjectsFolderJpg)
{
    started();
    frm->resize(800, 600);
    dialogs.expectInput(QStringLiteral("Wand"));
    frm->stbMAIN_PanelClick(12);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("KOPIE"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ")
                                         + projectFolder() + QStringLiteral("/JPG/BSP1-1.bmp"));
    EXPECT_FALSE(dialogs.shown[0].waitCursor) << "the name is typed with the normal pointer";
    const QString file = projectFolder() + QStringLiteral("/JPG/Wand.bmp");
    QFile bmp(file);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM")) << "a Windows bitmap";
    const QImage saved(file);
    EXPECT_EQ(saved.size(), frm->size());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), frm->size()) << "the copy stays on the clipboard";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// In a project folder of 250 characters the box that asks for the copy's
// name stays inside a laptop's screen, its prompt whole on its lines.
TEST_F(Seitenausgabe, KopiesBoxFitsTheScreenAlsoInALongProjectFolder)
{
    // Folders of a wall each, as deep as 250 characters allow whatever the
    // length of the temporary folder; the project's name takes the rest.
    QString ordner = root + QStringLiteral("/Projekte");
    ASSERT_LT(ordner.size(), 240) << "the temporary folder leaves no room: " << ordner.toStdString();
    for (int i = 1;; ++i) {
        const QString wand = QStringLiteral("/Stützwand %1").arg(i);
        if (ordner.size() + wand.size() > 240)
            break;
        ordner += wand;
    }
    const QString projekt = QString(250 - ordner.size() - 1, u'P');
    const QString projektordner = ordner + u'/' + projekt;
    ASSERT_EQ(projektordner.size(), 250);
    ASSERT_TRUE(QDir().mkpath(projektordner));
    ASSERT_TRUE(QFile::copy(projectDatabase(), projektordner + QStringLiteral("/OXA.mdb")));
    run(archive(),
        QStringLiteral("UPDATE ADMIN SET PROJEKTSPFAD = '%1', PROJEKT = '%2';").arg(ordner, projekt).toUtf8());
    started();
    dialogs.expectInput(std::nullopt);
    frm->stbMAIN_PanelClick(12);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QString prompt = dialogs.shown[0].text;
    ASSERT_TRUE(prompt.contains(projektordner + QStringLiteral("/JPG/BSP1-1.bmp"))) << prompt.toStdString();
    for (const QRect screen : {QRect(0, 0, 1366, 768), QRect(0, 0, 1024, 768)})
        expectInputBoxFits(prompt, screen);
}

TEST_F(Seitenausgabe, KopieTakesTheTypedNameAsItIsAndRefusesNamesThatLeaveTheFolder)
{
    started();
    dialogs.expectInput(QStringLiteral("Wand.bmp"));
    frm->stbMAIN_PanelClick(12);
    EXPECT_TRUE(QFileInfo::exists(projectFolder() + QStringLiteral("/JPG/Wand.bmp.bmp")));

    for (const char* name : {"../Wand", "a/b", "a\\b", "..", "/tmp/x"}) {
        SCOPED_TRACE(name);
        dialogs.shown.clear();
        dialogs.expectInput(QString::fromLatin1(name));
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Der Dateiname darf weder"), QStringLiteral("Kopie"));
        frm->stbMAIN_PanelClick(12);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].icon, Dialogs::Exclamation);
    }
    // Dots inside a name are no way out of the folder.
    dialogs.expectInput(QStringLiteral("BSP1,...-1"));
    frm->stbMAIN_PanelClick(12);
    EXPECT_EQ(QDir(projectFolder() + QStringLiteral("/JPG")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("BSP1,...-1.bmp"), QStringLiteral("Wand.bmp.bmp")}));
    EXPECT_EQ(QDir(projects).entryList(QDir::Files), QStringList());

    // An empty answer and Cancel save nothing.
    dialogs.expectInput(QString());
    frm->stbMAIN_PanelClick(12);
    dialogs.expectInput(std::nullopt);
    frm->stbMAIN_PanelClick(12);
    EXPECT_EQ(QDir(projectFolder() + QStringLiteral("/JPG")).entryList(QDir::Files).size(), 2);
}

// An earlier copy is never replaced unasked: the proposal takes the next
// free number, and a typed name that exists asks first (Nein gives the name
// back to change). A link planted in the copy folder is not written through.
TEST_F(Seitenausgabe, KopieNeverReplacesAnEarlierCopyUnaskedNorWritesThroughALink)
{
    started();
    const QString ordner = projectFolder() + QStringLiteral("/JPG");
    const auto groesse = [&](const QString& name) { return QFileInfo(ordner + u'/' + name).size(); };
    dialogs.expectInput(std::optional<QString>(QStringLiteral("BSP1-1")));
    frm->stbMAIN_PanelClick(12);
    ASSERT_GT(groesse(QStringLiteral("BSP1-1.bmp")), 0);

    // The proposal moves on to the next number.
    dialogs.shown.clear();
    dialogs.expectInput(std::nullopt);
    frm->stbMAIN_PanelClick(12);
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("/JPG/BSP1-2.bmp"))) << dialogs.shown[0].text.toStdString();

    // The existing name typed: Nein asks for a name again, Ja replaces.
    QFile(ordner + QStringLiteral("/BSP1-1.bmp")).resize(0);
    dialogs.shown.clear();
    dialogs.expectInput(QStringLiteral("BSP1-1"));
    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("Die Datei BSP1-1.bmp ist schon vorhanden. Soll sie überschrieben werden?"),
                         QStringLiteral("Kopie"));
    dialogs.expectInput(QStringLiteral("BSP1-1"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("BSP1-1.bmp ist schon vorhanden"));
    frm->stbMAIN_PanelClick(12);
    dialogs.verifyConsumed();
    EXPECT_TRUE(dialogs.shown[2].text.endsWith(QStringLiteral("/JPG/BSP1-1.bmp"))) << "the typed name offered again";
    EXPECT_GT(groesse(QStringLiteral("BSP1-1.bmp")), 0);

    // A link in the copy folder.
    const QString fremd = root + QStringLiteral("/fremd.txt");
    QFile datei(fremd);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("bleibt");
    datei.close();
    ASSERT_TRUE(QFile::link(fremd, ordner + QStringLiteral("/x.bmp")));
    dialogs.expectInput(QStringLiteral("x"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("x.bmp ist schon vorhanden"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("symbolische Verknüpfung"), QStringLiteral("Kopie"));
    frm->stbMAIN_PanelClick(12);
    dialogs.verifyConsumed();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("bleibt"));
}

TEST_F(Seitenausgabe, KopieProposesASafeNameFromTheActiveDataSets)
{
    run(projectDatabase(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'A/B\\C', 1);");
    started();
    // An existing folder of that name in another letter case is taken.
    QDir().mkpath(projectFolder() + QStringLiteral("/jpg"));
    EXPECT_EQ(frm->Panels(6)->Text(), QStringLiteral("A/B\\C,..."));
    dialogs.expectInput(std::nullopt);
    frm->stbMAIN_PanelClick(12);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("/PRJ1/jpg/A_B_C,...-1.bmp")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(projectFolder() + QStringLiteral("/JPG")));
}

TEST_F(Seitenausgabe, KopieWithoutTheProjectFolderEndsWithItsErrorBox)
{
    started();
    ASSERT_TRUE(QDir(projectFolder()).removeRecursively());
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("76"), QStringLiteral("Kopie"));
    frm->stbMAIN_PanelClick(12);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "no name is asked for a folder that can't be made";
    EXPECT_FALSE(QFileInfo::exists(projectFolder()));
}

// --- pictures for the word processor ---------------------------------------

class WordDokument : public Seitenausgabe {
public:
    void SetUp() override
    {
        Seitenausgabe::SetUp();
        ASSERT_TRUE(temp.isValid());
    }

    // A page with three pictures, the middle one hidden.
    void page()
    {
        started();
        auto* seite = new Testseite(QStringLiteral("mdiSEITE1"), 2);
        seite->resize(800, 500);
        activate(open(seite));
        seite->bild(QStringLiteral("picBILD10"), 0x0000FF, 10); // red
        seite->bild(QStringLiteral("picBILD11"), 0x00FF00, 60)->hide();
        seite->bild(QStringLiteral("picBILD12"), 0xFF0000, 110); // blue
    }

    TemporaryTmpdir temp;
};

TEST_F(WordDokument, EveryVisiblePictureGoesUnderItsNameIntoADocumentThatOpens)
{
    page();
    frm->stbMAIN_PanelClick(13);

    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(recorder.opened.size(), 1);
    const QString odt = recorder.opened[0];
    EXPECT_TRUE(odt.startsWith(temp.path() + u'/')) << odt.toStdString();
    EXPECT_TRUE(odt.endsWith(QStringLiteral(".odt")));
    // Named by the data set and the page number its header prints.
    EXPECT_TRUE(QFileInfo(odt).fileName().startsWith(QStringLiteral("mdiSEITE1-Seite2-"))) << odt.toStdString();

    // Name, picture, name, picture: each in a paragraph of its own.
    const OdtText dokument(odt);
    EXPECT_EQ(dokument.paragraphs(), (QStringList{QStringLiteral("picBILD10"), QStringLiteral("<picture>"),
                                                  QStringLiteral("picBILD12"), QStringLiteral("<picture>")}));
    // Each picture is the page's picture, in its size on paper: 40 by 30 mm.
    ASSERT_EQ(dokument.pictures().size(), 2);
    const QImage rot = dokument.picture(0);
    const QImage blau = dokument.picture(1);
    EXPECT_EQ(rot.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(blau.pixelColor(5, 5), QColor(Qt::blue));
    static const QRegularExpression size(QStringLiteral("svg:width=\"([0-9.]+)pt\" svg:height=\"([0-9.]+)pt\""));
    const auto measured = size.match(dokument.content());
    ASSERT_TRUE(measured.hasMatch()) << dokument.content().toStdString();
    EXPECT_NEAR(measured.captured(1).toDouble() * 25.4 / 72, 40, 0.5);
    EXPECT_NEAR(measured.captured(2).toDouble() * 25.4 / 72, 30, 0.5);
    // The clipboard keeps the last picture sent.
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(5, 5), QColor(Qt::blue));
}

// A table whose further picture can't be drawn: "Bilder von Seite 3" says
// so at every "Word", not only at the first, and OK sends the document all
// the same; Cancel ends the command with no document and no further box.
TEST_F(WordDokument, AFurtherPictureThatFailsSaysSoEachTimeAndItsCancelOpensNoDocument)
{
    started();
    activate(open(new Fehlblattseite(QStringLiteral("mdiSEITE2"), 3)));
    const QString fehler = QStringLiteral("Fehler in mdiSEITE2, Nr. 13\nTypen unverträglich");
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        dialogs.expectMsgBox(Dialogs::OK, fehler, QStringLiteral("Bilder von Seite 3"));
        frm->stbMAIN_PanelClick(13);
        dialogs.verifyConsumed();
        EXPECT_EQ(recorder.opened.size(), mal);
    }
    dialogs.expectMsgBox(Dialogs::Cancel, fehler, QStringLiteral("Bilder von Seite 3"));
    frm->stbMAIN_PanelClick(13);
    dialogs.verifyConsumed();
    EXPECT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(dialogs.shown.size(), 4u) << "one box a command";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WordDokument, StopsAtTheFirstFailureWithOneBox)
{
    page();
    // The document can't be written where the temporary folder is a file or
    // does not exist: each "Word" says so, nothing is opened, and nothing is
    // written elsewhere, such as into the folder the program was started
    // from.
    const QString datei = temp.filePath(QStringLiteral("eine-datei"));
    QFile inhalt(datei);
    ASSERT_TRUE(inhalt.open(QIODevice::WriteOnly));
    inhalt.close();
    const QString start = temp.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkdir(start));
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start));
    const auto zurueck = qScopeGuard([&] { QDir::setCurrent(vorher); });
    for (const QString& keinOrdner : {datei, temp.filePath(QStringLiteral("fehlt")),
                                      temp.filePath(QStringLiteral("fehlt/auch/nicht/da"))}) {
        SCOPED_TRACE(keinOrdner.toStdString());
        qputenv("TMPDIR", keinOrdner.toLocal8Bit());
        for (int versuch = 1; versuch <= 2; ++versuch) {
            dialogs.shown.clear();
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("75\nPfad/Datei-Zugriffsfehler: ") + keinOrdner + u'/',
                                 QStringLiteral("Word"));
            frm->stbMAIN_PanelClick(13);
            EXPECT_EQ(dialogs.shown.size(), 1u);
        }
        EXPECT_TRUE(recorder.opened.isEmpty());
        EXPECT_TRUE(QDir(start).isEmpty()) << QDir(start).entryList().join(u' ').toStdString();
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  (QStringList{QStringLiteral("eine-datei"), QStringLiteral("start")}));
    }

    // No program opens it: one box, and the command ends.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    dialogs.shown.clear();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("429"), QStringLiteral("Word"));
    frm->stbMAIN_PanelClick(13);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
