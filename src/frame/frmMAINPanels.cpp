// The status bar: the information panels and the command panels with their
// dispatcher.

#include "frmMAIN.h"

#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "Length.h"
#include "Recordset.h"
#include "RuntimeError.h"
#include "StatusPanel.h"
#include "StatusPanelLayout.h"
#include "TransactionScope.h"
#include "Wait.h"
#include "clsDATENSATZ.h"
#include "mdiEINGABE.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <optional>

namespace {

// A printer dialog the user cancelled: one of the errors the command panels
// end on silently.
constexpr long kPrintCancelled = 32755;

// The command panels' width as designed, where the status bar has room
// for it.
constexpr Length kCommandPanelWidth = Length::twips(2293);

// Between two panels.
constexpr int kPanelSpacing = 2;

} // namespace

void frmMAIN::createStatusBar()
{
    stbMAIN = new QStatusBar(this);
    stbMAIN->setObjectName(QStringLiteral("stbMAIN"));
    stbMAIN->setSizeGripEnabled(false);
    setStatusBar(stbMAIN);

    const std::array<QString, 15> texts{
        QStringLiteral("Projektspfad/"), QStringLiteral("Projekt"), QStringLiteral("/"),
        QStringLiteral("Programm"), QStringLiteral("/"), QStringLiteral("Datensatz"), QString(),
        QStringLiteral("OK"), QStringLiteral("Abbrechen"), QStringLiteral("Anzeigen"), QStringLiteral("Drucken"),
        QStringLiteral("Kopie"), QStringLiteral("Word"), QStringLiteral("AutoCAD"), QStringLiteral("Schließen")};
    const std::array<QString, 8> commandTips{
        QStringLiteral("Eingabedaten speichern"), QStringLiteral("Eingabedaten verwerfen"),
        QStringLiteral("Ausgabeseite anzeigen"), QStringLiteral("Ausgabeseite drucken"),
        QStringLiteral("Bildschirmkopie speichern"), QStringLiteral("Ausgabeseite in ein Word-Dokument übertragen"),
        QStringLiteral("Ausgabeseite in eine AutoCAD-Zeichnung übertragen"),
        QStringLiteral("Zurück zum Startbildschirm")};

    // The panels share the bar by rules of their own, so that the bar
    // never widens the window beyond what the command captions need.
    auto* panels = new QWidget(stbMAIN);
    auto* layout = new StatusPanelLayout(panels);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPanelSpacing);
    stbMAIN->addWidget(panels, 1);

    for (int index = 1; index <= 15; ++index) {
        auto* panel = new StatusPanel(index, panels);
        panel->Text(texts[index - 1]);
        panels_[index - 1] = panel;
        if (index == 7)
            panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        if (index >= 8) {
            panel->ToolTipText(commandTips[index - 8]);
            panel->setAlignment(Qt::AlignCenter);
            panel->setDesignedWidth(kCommandPanelWidth.roundedPixels(panel->logicalDpiX()));
            panel->setBevel(StatusPanel::Bevel::Raised);
            panel->setVisible(false);
        }
        layout->addWidget(panel);
        connect(panel, &StatusPanel::mouseDown, this, [this, index] { atSlotBoundary([&] { stbMAIN_MouseDown(index); }); });
        connect(panel, &StatusPanel::clicked, this, [this, index] { atSlotBoundary([&] { stbMAIN_PanelClick(index); }); });
    }
}

StatusPanel* frmMAIN::Panels(int index) const
{
    if (index < 1 || index > 15)
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Das Feld %1 gibt es nicht.").arg(index));
    return panels_[index - 1];
}

void frmMAIN::setPanelVisible(int panel, bool visible)
{
    Panels(panel)->setVisible(visible);
}

QString frmMAIN::shortenedFolderText(const QString& path)
{
    const QChar separator = u'/';
    QString s = path;
    if (s.size() > 20) {
        qsizetype i = 2;
        while (s.size() > 20) {
            if (i < 1) {
                // No separator left to cut at: the path's end is what tells
                // projects apart.
                s = s.right(20);
                break;
            }
            s = s.mid(i - 1);
            const qsizetype next = s.indexOf(separator, 2);
            i = next < 0 ? 0 : next + 1;
        }
        s = QStringLiteral(" ... ") + s;
    }
    return s + separator;
}

void frmMAIN::showPanels()
{
    Panels(1)->Text(shortenedFolderText(PROJEKTSPFAD_));
    Panels(1)->ToolTipText(PROJEKTSPFAD_);
    Panels(2)->Text(PROJEKT_);
    Panels(2)->ToolTipText(BEARBEITER_);
    Panels(4)->Text(kProgram);
    Panels(4)->ToolTipText(QStringLiteral("Velmora"));
}

void frmMAIN::DATENSATZANZEIGEN()
{
    Recordset rs(*cnnX_, QStringLiteral("SELECT [KEN],[KOM] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"));
    StatusPanel* panel = Panels(6);
    if (rs.eof()) {
        panel->Text(QStringLiteral("-"));
        panel->ToolTipText(QString());
    } else if (rs.RecordCount() == 1) {
        panel->Text(rs.value(0).text());
        panel->ToolTipText(rs.value(1).text());
    } else {
        QStringList names;
        for (; !rs.eof(); rs.MoveNext())
            names << rs.value(0).text();
        panel->Text(names.first() + QStringLiteral(",..."));
        panel->ToolTipText(names.join(QStringLiteral(", ")));
    }
    rs.Close();
}

// --- command panels -------------------------------------------------------

void frmMAIN::stbMAIN_MouseDown(int index)
{
    // The press and its hold belong to the click: nothing else runs in it.
    const EventPump::Command running;
    if (index >= 8 && index <= 15)
        Panels(index)->setBevel(StatusPanel::Bevel::Inset);
    Wait::milliseconds(250);
}

void frmMAIN::stbMAIN_PanelClick(int index)
{
    const EventPump::Command running;
    StatusPanel* PANEL = Panels(index);
    ErrorTrap trap(kPrefix, PANEL->Text());
    trap.endSilentlyOn(RuntimeError::InvalidPropertyValue).endSilentlyOn(kPrintCancelled);
    const auto tail = qScopeGuard([&] {
        if (index >= 8 && index <= 15)
            PANEL->setBevel(StatusPanel::Bevel::Raised);
        sanduhrAus();
    });

    switch (index) {
    case 8: // OK: the input form becomes the only active data set.
        EINGABEOK(PANEL->Text(), trap);
        break;
    case 9: // Abbrechen: the input form goes without saving.
        sanduhr();
        eingabeSchliessen(trap);
        break;
    case 10: // Anzeigen: the page chooser.
        trap.step([&] { SEITENWAHL(); });
        break;
    case 11: // Drucken
        trap.step([&] { SEITENDRUCKEN(PANEL->Text()); });
        break;
    case 12: // Kopie
        BILDSCHIRMKOPIE(PANEL->Text(), trap);
        break;
    case 13: // Word
        sanduhr();
        WORDDOKUMENT(trap);
        break;
    case 15: // Schließen: back to the start screen.
        sanduhr();
        if (!trap.step([&] {
                closeChildWindows([](const QString& name) { return name != QLatin1String("mdiAUTOSTART"); });
            }))
            return;
        if (!trap.step([&] {
                for (int i = 10; i <= 15; ++i)
                    Panels(i)->hide();
            }))
            return;
        trap.step([&] {
            mnuDATEI->menuAction()->setEnabled(true);
            mnuEXTRAS->menuAction()->setEnabled(true);
        });
        break;
    default:
        break;
    }
}

void frmMAIN::sanduhrAus()
{
    if (sanduhr_)
        QApplication::restoreOverrideCursor();
    sanduhr_ = false;
}

void frmMAIN::sanduhr()
{
    if (!sanduhr_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    sanduhr_ = true;
}

bool frmMAIN::EINGABEOK(const QString& title, ErrorTrap& trap)
{
    if (!EINGABESPEICHERN(title, trap))
        return false;
    // Saved and committed: the work copy has changed, and the form goes
    // whatever the panel shows.
    GEAENDERT = true;
    trap.step([&] { DATENSATZANZEIGEN(); });
    eingabeSchliessen(trap);
    return true;
}

void frmMAIN::eingabeSchliessen(ErrorTrap& trap)
{
    const QScopedValueRollback<bool> schliessen(eingabeSchliessen_, true);
    trap.step([&] { closeChildWindows([](const QString& name) { return name == QLatin1String("mdiEINGABE"); }); });
    EINGABEMODUS(loadedForm(QStringLiteral("mdiEINGABE")) != nullptr);
}

void frmMAIN::EINGABEMODUS(bool an)
{
    Panels(8)->setVisible(an);
    Panels(9)->setVisible(an);
    mnuDATEI->menuAction()->setEnabled(!an);
    mnuAUSWERTEN->menuAction()->setEnabled(!an);
    mnuEXTRAS->menuAction()->setEnabled(!an);
}

bool frmMAIN::EINGABESPEICHERN(const QString& title, ErrorTrap& trap)
{
    auto* form = qobject_cast<mdiEINGABE*>(loadedForm(QStringLiteral("mdiEINGABE")));
    // What is still typed in a grid's editor belongs to the save; and the
    // focus may still be in the key box, whose own check has not run.
    if (!form || !form->EINGABEUEBERNEHMEN() || !form->KENPRUEFEN())
        return false;
    const QString KEN = form->txtKEN->text();

    // Deleting the old head row, every write of the form and the reset of
    // the other data sets' flags stand or fall together: a save that does
    // not end leaves the data set as it was.
    std::optional<TransactionScope> scope;
    std::optional<std::int32_t> vorhanden;
    if (!trap.must([&] {
            scope.emplace(*cnnX_);
            Recordset rs(*cnnX_, QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=?"), {Variant(KEN)});
            if (!rs.eof())
                vorhanden = rs.value(0).toLong();
            rs.Close();
        }))
        return false;

    std::int32_t AKTID = 0;
    if (vorhanden) {
        const QString frage = SPRACHE_ == 1
            ? QStringLiteral("Do you want to overwrite the file ") + KEN + QStringLiteral("?")
            : QStringLiteral("Soll der vorhandene Datensatz ") + KEN + QStringLiteral(" überschrieben werden?");
        if (Dialogs::current().msgBox(frage, Dialogs::YesNo, Dialogs::Question, title) != Dialogs::Yes)
            return false;
        AKTID = *vorhanden;
        if (!trap.must([&] { cnnX_->execute(QStringLiteral("DELETE FROM [E1] WHERE [ID]=?"), {Variant(AKTID)}); }))
            return false;
    } else if (!trap.must([&] { AKTID = clsDATENSATZ::NEUEID(*cnnX_); })) {
        return false;
    }

    sanduhr();
    if (!form->OK(AKTID))
        return false;
    return trap.must([&] {
        // Results computed from the input before no longer belong to it:
        // only "Neuberechnen" is offered until it is computed again. The
        // page options and plot settings stay.
        cnnX_->execute(QStringLiteral("UPDATE [A1] SET [BONEU]=true WHERE [ID]=?"), {Variant(AKTID)});
        cnnX_->execute(QStringLiteral("UPDATE [E1] SET [AKT]=false WHERE [ID]<>? AND [AKT]=true"), {Variant(AKTID)});
        scope->commit();
    });
}
