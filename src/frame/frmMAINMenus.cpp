// The menus: their set-up and captions, the data-set commands "Neu",
// "Öffnen", "Auswahl", "Löschen" and "Export-Import", the evaluation
// commands "Eingabegrafik", "Berechnen" and "Neuberechnen", "Schließen" and
// "Beenden", help, the documents beside the program and the about box.

#include "frmMAIN.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "Files.h"
#include "RuntimeError.h"
#include "Recordset.h"
#include "StatusPanel.h"
#include "TransactionScope.h"
#include "Wait.h"
#include "clsBERECHNEN.h"
#include "clsDATENSATZ.h"
#include "frmAUSWAHL.h"
#include "frmEXPIMP.h"
#include "frmINFO.h"
#include "mdiEINGABE.h"
#include "mdiESEITE1.h"
#include "mdiSEITE1.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>
#include <optional>

namespace {

// No program can be started to show a document.
constexpr long kCannotStartApplication = 429;

} // namespace

void frmMAIN::openWithDesktop(const QString& path, const QString& missing)
{
    if (!QFileInfo(path).isFile())
        throw RuntimeError(RuntimeError::FileNotFound, missing);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw RuntimeError(kCannotStartApplication,
                           QStringLiteral("Für %1 ist kein Programm zum Öffnen eingerichtet.").arg(path));
}

void frmMAIN::createMenus()
{
    const auto item = [this](QMenu* menu, const QString& caption, const char* name) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    const auto menu = [this](QMenu* parentMenu, const QString& caption, const char* name) {
        QMenu* m = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    mnuDATEI = menu(nullptr, QStringLiteral("&Datei"), "mnuDATEI");
    mnuNEU = item(mnuDATEI, QStringLiteral("&Neu"), "mnuNEU");
    mnuOEFFNEN = item(mnuDATEI, QStringLiteral("&Öffnen"), "mnuOEFFNEN");
    mnuAUSWAHL = item(mnuDATEI, QStringLiteral("&Auswahl"), "mnuAUSWAHL");
    mnuLOESCHEN = item(mnuDATEI, QStringLiteral("&Löschen"), "mnuLOESCHEN");
    mnuDATEI->addSeparator();
    mnuEXPIMP = item(mnuDATEI, QStringLiteral("&Export-Import"), "mnuEXPIMP");
    mnuEXPINF = item(mnuDATEI, QStringLiteral("Export-&Inf.system"), "mnuEXPINF");
    // No information system is coupled to this program.
    mnuEXPINF->setEnabled(false);
    mnuDATEI->addSeparator();
    mnuSPEICHERN = item(mnuDATEI, QStringLiteral("&Speichern"), "mnuSPEICHERN");
    mnuDATEI->addSeparator();
    mnuSCHLIESSEN = item(mnuDATEI, QStringLiteral("&Schließen"), "mnuSCHLIESSEN");
    mnuBEENDEN = item(mnuDATEI, QStringLiteral("&Beenden"), "mnuBEENDEN");

    mnuAUSWERTEN = menu(nullptr, QStringLiteral("&Auswerten"), "mnuAUSWERTEN");
    mnuEINGABEGRAFIK = item(mnuAUSWERTEN, QStringLiteral("&Eingabegrafik"), "mnuEINGABEGRAFIK");
    mnuBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&Berechnen"), "mnuBERECHNEN");
    mnuMBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&MBerechnen"), "mnuMBERECHNEN");
    mnuFBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&FBerechnen"), "mnuFBERECHNEN");
    mnuNEUBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&Neuberechnen"), "mnuNEUBERECHNEN");
    mnuEINGABEGRAFIK->setEnabled(false);
    mnuMBERECHNEN->setEnabled(false);
    mnuFBERECHNEN->setEnabled(false);

    mnuEXTRAS = menu(nullptr, QStringLiteral("E&xtras"), "mnuEXTRAS");
    mnuVVORGABEN = item(mnuEXTRAS, QStringLiteral("&Vorgaben"), "mnuVVORGABEN");
    mnuVEVORGABEN = item(mnuEXTRAS, QStringLiteral("&Elektronikvorgaben"), "mnuVEVORGABEN");
    mnuWERKZEUGE = menu(mnuEXTRAS, QStringLiteral("&Werkzeuge"), "mnuWERKZEUGE");
    mnuTEXT = item(mnuWERKZEUGE, QStringLiteral("&Text"), "mnuTEXT");
    mnuPOLYGON = item(mnuWERKZEUGE, QStringLiteral("&Polygon"), "mnuPOLYGON");
    mnuKREIS = item(mnuWERKZEUGE, QStringLiteral("&Kreisbogen"), "mnuKREIS");
    // Presets and drawing tools have no command in this program; their
    // items are shown but can't be chosen.
    mnuVVORGABEN->setEnabled(false);
    mnuVEVORGABEN->setEnabled(false);
    mnuWERKZEUGE->menuAction()->setEnabled(false);
    mnuEXTRAS->addSeparator();
    mnuKOMPRIMIEREN = item(mnuEXTRAS, QStringLiteral("&Komprimieren"), "mnuKOMPRIMIEREN");

    mnuFRAGEZEICHEN = menu(nullptr, QStringLiteral("&?"), "mnuFRAGEZEICHEN");
    mnuHILFE = item(mnuFRAGEZEICHEN, QStringLiteral("&Hilfe"), "mnuHILFE");
    mnuREADME = item(mnuFRAGEZEICHEN, QStringLiteral("&ReadMe"), "mnuREADME");
    mnuHINWEISE = item(mnuFRAGEZEICHEN, QStringLiteral("Hin&weise"), "mnuHINWEISE");
    mnuFRAGEZEICHEN->addSeparator();
    mnuINFO = item(mnuFRAGEZEICHEN, QStringLiteral("&Info"), "mnuINFO");

    const auto onTriggered = [this](QAction* action, const std::function<void()>& command) {
        connect(action, &QAction::triggered, this, [command] { atSlotBoundary(command); });
    };
    onTriggered(mnuNEU, [this] { mnuNEU_Click(); });
    onTriggered(mnuOEFFNEN, [this] { mnuOEFFNEN_Click(); });
    onTriggered(mnuAUSWAHL, [this] { mnuAUSWAHL_Click(); });
    onTriggered(mnuLOESCHEN, [this] { mnuLOESCHEN_Click(); });
    onTriggered(mnuEXPIMP, [this] { mnuEXPIMP_Click(); });
    onTriggered(mnuEINGABEGRAFIK, [this] { mnuEINGABEGRAFIK_Click(); });
    onTriggered(mnuBERECHNEN, [this] { mnuBERECHNEN_Click(); });
    onTriggered(mnuNEUBERECHNEN, [this] { mnuNEUBERECHNEN_Click(); });
    onTriggered(mnuSPEICHERN, [this] { mnuSPEICHERN_Click(); });
    onTriggered(mnuSCHLIESSEN, [this] { mnuSCHLIESSEN_Click(); });
    onTriggered(mnuBEENDEN, [this] { mnuBEENDEN_Click(); });
    onTriggered(mnuKOMPRIMIEREN, [this] { mnuKOMPRIMIEREN_Click(); });
    onTriggered(mnuHILFE, [this] { mnuHILFE_Click(); });
    onTriggered(mnuREADME, [this] { openDocument(QStringLiteral("OXA.doc"), QStringLiteral("?/ReadMe")); });
    onTriggered(mnuHINWEISE, [this] { openDocument(QStringLiteral("OXA_H.doc"), QStringLiteral("?/Hinweise")); });
    onTriggered(mnuINFO, [this] { mnuINFO_Click(); });
    connect(mnuAUSWERTEN, &QMenu::aboutToShow, this, [this] { atSlotBoundary([this] { mnuAUSWERTEN_Click(); }); });
    connect(mnuFRAGEZEICHEN, &QMenu::aboutToShow, this, [this] { atSlotBoundary([this] { mnuFRAGEZEICHEN_Click(); }); });
}

void frmMAIN::englishCaptions()
{
    setWindowTitle(QStringLiteral("Montrax"));
    mnuDATEI->setTitle(QStringLiteral("&File"));
    mnuNEU->setText(QStringLiteral("&New"));
    mnuOEFFNEN->setText(QStringLiteral("&Open"));
    mnuAUSWAHL->setText(QStringLiteral("&Select"));
    mnuLOESCHEN->setText(QStringLiteral("&Delete"));
    mnuSCHLIESSEN->setText(QStringLiteral("&Done"));
    mnuSPEICHERN->setText(QStringLiteral("&Save"));
    mnuBEENDEN->setText(QStringLiteral("&Quit"));
    mnuAUSWERTEN->setTitle(QStringLiteral("&Evaluate"));
    mnuEINGABEGRAFIK->setText(QStringLiteral("&Graphics of Input Data"));
    mnuBERECHNEN->setText(QStringLiteral("&Calculate"));
    mnuMBERECHNEN->setText(QStringLiteral("Calculate &Multiple"));
    mnuFBERECHNEN->setText(QStringLiteral("Calculate &Next"));
    mnuNEUBERECHNEN->setText(QStringLiteral("Calculate &First"));
    mnuEXTRAS->setTitle(QStringLiteral("Tools"));
    mnuVVORGABEN->setText(QStringLiteral("Preset Data"));
    mnuVEVORGABEN->setText(QStringLiteral("Preset Electronic Data"));
    mnuWERKZEUGE->setTitle(QStringLiteral("Grafic Tools"));
    mnuTEXT->setText(QStringLiteral("Text"));
    mnuPOLYGON->setText(QStringLiteral("Polygon"));
    mnuKREIS->setText(QStringLiteral("Circle"));
    mnuKOMPRIMIEREN->setText(QStringLiteral("Compact Database"));
    mnuHILFE->setText(QStringLiteral("Help"));
    Panels(9)->Text(QStringLiteral("Cancel"));
    Panels(10)->Text(QStringLiteral("Show"));
    Panels(11)->Text(QStringLiteral("Print"));
    Panels(12)->Text(QStringLiteral("Copy"));
    Panels(15)->Text(QStringLiteral("Close"));
    Panels(8)->ToolTipText(QStringLiteral("Save input-data"));
    Panels(9)->ToolTipText(QStringLiteral("Discard input-data"));
    Panels(10)->ToolTipText(QStringLiteral("Show another page"));
    Panels(11)->ToolTipText(QStringLiteral("Print loaded pages"));
    Panels(12)->ToolTipText(QStringLiteral("Save Screenshot"));
    Panels(13)->ToolTipText(QStringLiteral("Send current page to word"));
    Panels(14)->ToolTipText(QStringLiteral("Send current page to AutoCAD"));
    Panels(15)->ToolTipText(QStringLiteral("Back to the front window"));
}

// --- data sets ------------------------------------------------------------

bool frmMAIN::AUSWAHLANZEIGEN(const QString& mode, ErrorTrap& trap)
{
    Tag = mode;
    return trap.step([&] {
        frmAUSWAHL box(Tag, this);
        Dialogs::current().exec(box);
    }) && Tag == QLatin1String("OK");
}

mdiEINGABE* frmMAIN::EINGABELADEN()
{
    auto form = std::make_unique<mdiEINGABE>();
    mdiEINGABE* geladen = form.get();
    host(form.release());
    if (auto* window = qobject_cast<QMdiSubWindow*>(geladen->parentWidget())) {
        // Tab and Shift+Tab go round the form's own controls only. Taking
        // the focus by Tab, the window would stand in that round itself:
        // Shift+Tab from the key box, the form's first control, would pass
        // the focus through the window's frame, outside the form and so past
        // the key check, on to the form's last control.
        window->setFocusPolicy(Qt::ClickFocus);
        window->installEventFilter(this);
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    return geladen;
}

void frmMAIN::mnuNEU_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuNEU));
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // However the command ends, panels and menus follow the form.
    const auto ende = qScopeGuard([&] {
        EINGABEMODUS(loadedForm(QStringLiteral("mdiEINGABE")) != nullptr);
        QApplication::restoreOverrideCursor();
    });
    if (!trap.must([&] { EINGABELADEN(); }))
        return;
    // No data set is shown while a new one is entered.
    Panels(6)->Text(QStringLiteral("-"));
    Panels(6)->ToolTipText(QString());
}

void frmMAIN::mnuOEFFNEN_Click()
{
    const EventPump::Command running;
    const QString title = befehlsTitel(*mnuOEFFNEN);
    ErrorTrap trap(kPrefix, title);
    bool wartet = false;
    const auto ende = qScopeGuard([&] {
        EINGABEMODUS(loadedForm(QStringLiteral("mdiEINGABE")) != nullptr);
        if (wartet)
            QApplication::restoreOverrideCursor();
    });

    std::int32_t k = 0;
    for (;;) {
        if (!AUSWAHLANZEIGEN(QStringLiteral("O"), trap))
            return;
        int aktuelle = 0;
        if (!trap.must([&] {
                Recordset rs(*cnnX_,
                             QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true and [ID]>0 ORDER BY [KEN]"));
                aktuelle = rs.RecordCount();
                if (aktuelle == 1)
                    k = rs.value(0).toLong();
                rs.Close();
            }))
            return;
        if (aktuelle == 1)
            break;
        const QString text = aktuelle == 0
            ? (SPRACHE_ == 1 ? QStringLiteral("There is no selected file!")
                             : QStringLiteral("Es gibt keinen aktuellen Datensatz!"))
            : (SPRACHE_ == 1 ? QStringLiteral("Only one file can be opened!")
                             : QStringLiteral("Es kann nur ein aktueller Datensatz geöffnet werden!"));
        if (Dialogs::current().msgBox(text, Dialogs::OKCancel, Dialogs::Exclamation, title) != Dialogs::OK)
            return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    wartet = true;
    // The dialog has made the chosen data set the only active one: the
    // form's table objects take it as they are made.
    QPointer<mdiEINGABE> form;
    if (!trap.must([&] { form = EINGABELADEN(); }))
        return;
    EventPump::doEvents();
    if (!trap.step([&] { DATENSATZANZEIGEN(); }) || !form)
        return;
    form->OEFFNEN(k);
    EventPump::doEvents();
}

void frmMAIN::mnuAUSWAHL_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuAUSWAHL));
    if (!AUSWAHLANZEIGEN(QStringLiteral("A"), trap))
        return;
    // The choice is in the work copy: flagged before anything else can fail.
    GEAENDERT = true;
    trap.step([&] { DATENSATZANZEIGEN(); });
}

void frmMAIN::mnuLOESCHEN_Click()
{
    const EventPump::Command running;
    const QString title = befehlsTitel(*mnuLOESCHEN);
    ErrorTrap trap(kPrefix, title);
    if (!AUSWAHLANZEIGEN(QStringLiteral("L"), trap))
        return;
    // However the deleting ends, panel 6 and the flag follow the work copy.
    const auto tail = qScopeGuard([&] {
        GEAENDERT = true;
        trap.step([&] { DATENSATZANZEIGEN(); });
    });
    std::unique_ptr<Recordset> rs;
    if (!trap.step([&] {
            rs = std::make_unique<Recordset>(*cnnX_, QStringLiteral("SELECT * FROM [E1] WHERE [AKT]=true"));
        }) || !rs)
        return;
    for (; !rs->eof(); rs->MoveNext()) {
        const bool goOn = trap.step([&] {
            const QString KEN = rs->value(QStringLiteral("KEN")).text();
            const QString text = SPRACHE_ == 1 ? QStringLiteral("File ") + KEN + QStringLiteral(" will be deleted!")
                                               : QStringLiteral("Datensatz ") + KEN + QStringLiteral(" wird gelöscht!");
            if (Dialogs::current().msgBox(text, Dialogs::OKCancel, Dialogs::Exclamation, title) == Dialogs::OK)
                clsDATENSATZ::LOESCHEN(*cnnX_, rs->value(QStringLiteral("ID")).toLong());
        });
        if (!goOn)
            return;
    }
}

void frmMAIN::mnuEXPIMP_Click()
{
    const EventPump::Command running;
    const auto enableMenus = [this](bool enabled) {
        mnuDATEI->menuAction()->setEnabled(enabled);
        mnuAUSWERTEN->menuAction()->setEnabled(enabled);
        mnuEXTRAS->menuAction()->setEnabled(enabled);
    };
    enableMenus(false);
    const auto restoreMenus = qScopeGuard([&] { enableMenus(true); });
    // Only the dialog's own "OK" marks the project changed.
    Tag.clear();
    frmEXPIMP box(Tag, XMDBPFAD(), projectDatabase(), this);
    Dialogs::current().exec(box);
    if (Tag == QLatin1String("OK"))
        GEAENDERT = true;
}

// --- evaluation -----------------------------------------------------------

namespace {

// The full progress bar stays this long before it goes.
constexpr int kProgressHoldMs = 1500;

} // namespace

void frmMAIN::mnuAUSWERTEN_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuAUSWERTEN->menuAction()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    int n = 0;
    std::int32_t k = 0;
    if (!trap.must([&] {
            Recordset rs(*cnnX_, QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true"));
            n = rs.RecordCount();
            if (n == 1)
                k = rs.value(0).toLong();
            rs.Close();
        }))
        return;

    if (n == 0) {
        for (QAction* item : {mnuEINGABEGRAFIK, mnuBERECHNEN, mnuMBERECHNEN, mnuFBERECHNEN, mnuNEUBERECHNEN})
            item->setEnabled(false);
    } else if (n == 1) {
        mnuEINGABEGRAFIK->setEnabled(true);
        // The stored results are shown only once a calculation of the data
        // set has succeeded; a data set without its A1 row has none.
        bool neu = true;
        if (!trap.step([&] {
                Recordset rs(*cnnX_, QStringLiteral("SELECT [ID],[BONEU] FROM [A1] WHERE [ID]=?"), {Variant(k)});
                if (rs.eof())
                    cnnX_->execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,?)"),
                                   {Variant(k), Variant(true)});
                else
                    neu = !rs.value(1).isNull() && rs.value(1).toBool();
                rs.Close();
            }))
            return;
        if (neu) {
            mnuBERECHNEN->setEnabled(false);
            mnuFBERECHNEN->setEnabled(false);
        } else {
            mnuBERECHNEN->setEnabled(true);
        }
        mnuMBERECHNEN->setEnabled(false);
        mnuNEUBERECHNEN->setEnabled(true);
    } else {
        for (QAction* item : {mnuEINGABEGRAFIK, mnuBERECHNEN, mnuFBERECHNEN, mnuNEUBERECHNEN})
            item->setEnabled(false);
    }
}

void frmMAIN::AUSGABESEITENENTLADEN()
{
    // A closed page leaves the area at once, so that the page a run loads
    // next is the only one of its name.
    closeChildWindows([](const QString& name) { return name.startsWith(QLatin1String("mdiSEITE")); });
}

bool frmMAIN::AUSGABESEITELADEN(ErrorTrap& trap)
{
    auto* seite = new mdiSEITE1;
    host(seite);
    EventPump::doEvents();
    // A load that failed (rows it can't use, a result it can't store) has
    // no page to show, whichever button closed its box.
    if (trap.must([&] { seite->Form_Load(); }))
        return true;
    // Left behind, the half-built pages would stay in the window area
    // outside output mode, where no panel closes them.
    AUSGABESEITENENTLADEN();
    return false;
}

void frmMAIN::AUSGABEMODUS(const QString& name)
{
    if (QWidget* seite = loadedForm(name)) {
        auto* window = qobject_cast<QMdiSubWindow*>(seite->parentWidget());
        seite->show();
        if (window) {
            window->show();
            mdiClient->setActiveSubWindow(window);
        }
    }
    EventPump::doEvents();
    for (int i = 10; i <= 15; ++i) {
        Panels(i)->show();
        Panels(i)->setBevel(StatusPanel::Bevel::Raised);
    }
    GEAENDERT = true;
    mnuDATEI->menuAction()->setEnabled(false);
}

void frmMAIN::FORTSCHRITTHALTEN()
{
    setProgress(100);
    EventPump::doEvents();
    Wait::milliseconds(kProgressHoldMs);
}

namespace {

// The state an evaluation command changes while it works, given back on
// every way out: busy switch on, progress bar hidden at 0, default pointer.
class Auswertung {
public:
    explicit Auswertung(RunContext& run) : run_(run)
    {
        run_.setBusySwitch(false);
        run_.showProgress(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Auswertung()
    {
        run_.setBusySwitch(true);
        run_.showProgress(false);
        run_.setProgress(0);
        QApplication::restoreOverrideCursor();
    }
    Auswertung(const Auswertung&) = delete;
    Auswertung& operator=(const Auswertung&) = delete;

private:
    RunContext& run_;
};

} // namespace

void frmMAIN::mnuEINGABEGRAFIK_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuEINGABEGRAFIK));
    {
        // Page 1 is drawn anew from the input as it is now; the full
        // progress bar is held before the page shows.
        const Auswertung auswertung(*this);
        const auto seite1 = [](const QString& name) { return name == QLatin1String("mdiESEITE1"); };
        closeChildWindows(seite1);
        EventPump::doEvents();
        auto* seite = new mdiESEITE1;
        host(seite);
        EventPump::doEvents();
        if (!trap.must([&] { seite->Form_Load(); })) {
            // As with page 2: no half-built page stays outside output mode.
            closeChildWindows(seite1);
            return;
        }
        FORTSCHRITTHALTEN();
    }
    EventPump::doEvents();
    AUSGABEMODUS(QStringLiteral("mdiESEITE1"));
}

void frmMAIN::mnuBERECHNEN_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuBERECHNEN));
    const Auswertung auswertung(*this);
    AUSGABESEITENENTLADEN();
    EventPump::doEvents();
    if (!AUSGABESEITELADEN(trap))
        return;
    AUSGABEMODUS(QStringLiteral("mdiSEITE1"));
    FORTSCHRITTHALTEN();
}

void frmMAIN::mnuNEUBERECHNEN_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuNEUBERECHNEN));
    const Auswertung auswertung(*this);

    // The results are new until their pages are shown: a run that ends
    // earlier leaves "Berechnen" unavailable. The new A1 row and the results
    // reach the file in one commit, the pages' writes and the cleared flag in
    // a second; a run refused on its way keeps the A1 row and undoes its own
    // results.
    std::int32_t k = 0;
    std::optional<TransactionScope> rechnung;
    if (!trap.must([&] {
            rechnung.emplace(*cnnX_, TransactionScope::OnError::KeepWrites);
            Recordset rs(*cnnX_, QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"));
            k = rs.value(0).toLong();
            rs.Close();
            cnnX_->execute(QStringLiteral("DELETE FROM [A1] WHERE [ID]=?"), {Variant(k)});
            cnnX_->execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,?)"), {Variant(k), Variant(true)});
        }))
        return;
    EventPump::doEvents();

    bool berechnet = false;
    if (!trap.must([&] { berechnet = clsBERECHNEN().BERECHNUNG(); }) || !berechnet)
        return;
    if (!trap.must([&] { rechnung->commit(); }))
        return;
    // Only new results replace the pages shown: a refused calculation
    // leaves them, and the output mode, as they were.
    AUSGABESEITENENTLADEN();
    EventPump::doEvents();
    std::optional<TransactionScope> ausgabe;
    if (!trap.must([&] { ausgabe.emplace(*cnnX_, TransactionScope::OnError::KeepWrites); }))
        return;
    if (!AUSGABESEITELADEN(trap))
        return;
    EventPump::doEvents();
    if (!trap.must([&] {
            cnnX_->execute(QStringLiteral("UPDATE [A1] SET [BONEU]=? WHERE [ID]=?"), {Variant(false), Variant(k)});
            ausgabe->commit();
        }))
        return;
    AUSGABEMODUS(QStringLiteral("mdiSEITE1"));
    FORTSCHRITTHALTEN();
}

// --- Schließen and Beenden ------------------------------------------------

void frmMAIN::mnuBEENDEN_Click()
{
    const EventPump::Command running;
    ZURUECK = false;
    closeFor(vbFormCode);
}

void frmMAIN::mnuSCHLIESSEN_Click()
{
    const EventPump::Command running;
    ZURUECK = true;
    closeFor(vbFormCode);
}

// --- help, documents and the about box ------------------------------------

void frmMAIN::mnuFRAGEZEICHEN_Click()
{
    const EventPump::Command running;
    const auto present = [this](const QString& name) {
        return QFileInfo(files::findCaseInsensitive(programFolder_, name)).isFile();
    };
    mnuHILFE->setEnabled(present(QStringLiteral("OXA.hlp")));
    mnuREADME->setEnabled(present(QStringLiteral("OXA.doc")));
    mnuHINWEISE->setEnabled(present(QStringLiteral("OXA_H.doc")));
    mnuINFO->setEnabled(true);
}

QString frmMAIN::helpFile() const
{
    const QString file = files::findCaseInsensitive(programFolder_, QStringLiteral("OXA.HLP"));
    return file.isEmpty() ? files::joinPath({programFolder_, QStringLiteral("OXA.HLP")}) : file;
}

void frmMAIN::mnuHILFE_Click()
{
    const EventPump::Command running;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // F1 reaches the help without the menu's check of the file: a missing
    // one is reported, and the program goes on.
    ErrorTrap(kPrefix, QStringLiteral("?/Hilfe")).okOnly().step([&] {
        const QString path = helpFile();
        openWithDesktop(path, SPRACHE_ == 1 ? QStringLiteral("The help file %1 can't be opened.").arg(path)
                                            : QStringLiteral("Die Hilfedatei %1 kann nicht geöffnet werden.").arg(path));
    });
}

void frmMAIN::openDocument(const QString& fileName, const QString& title)
{
    const EventPump::Command running;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ErrorTrap(kPrefix, title).step([&] {
        const QString path = files::findCaseInsensitive(programFolder_, fileName);
        const QString named = path.isEmpty() ? files::joinPath({programFolder_, fileName}) : path;
        openWithDesktop(named, QStringLiteral("Datei nicht gefunden: %1").arg(named));
    });
}

void frmMAIN::mnuINFO_Click()
{
    const EventPump::Command running;
    frmINFO box(*startScreen_, this);
    Dialogs::current().exec(box);
}
