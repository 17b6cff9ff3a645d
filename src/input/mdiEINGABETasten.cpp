// Keys, grid events and the data-set key check. The form sees every key
// before the focused control; each event of a grid, its edit box, its
// caption picture and its buttons goes to the grid driver of the same index.

#include "mdiEINGABE.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "FlexGrid.h"
#include "FrameServices.h"
#include "Length.h"
#include "PictureBox.h"
#include "RunContext.h"
#include "clsFLX.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <optional>

namespace {

// A grid's view, where its cells take the mouse.
QWidget* ansicht(const FlexGrid& grid)
{
    return static_cast<QAbstractScrollArea*>(grid.focusProxy())->viewport();
}

} // namespace

void mdiEINGABE::amRand(const std::function<void()>& handler)
{
    ErrorTrap(kPrefix, QStringLiteral("OXA")).okOnly().step(handler);
}

void mdiEINGABE::aktion(const std::function<void()>& handler) const
{
    if (!kenVerweigert_)
        amRand(handler);
}

void mdiEINGABE::nachUebernahme(int n, const std::function<void()>& befehl)
{
    if (FLX[n]->UEBERNEHMEN())
        befehl();
}

void mdiEINGABE::ereignisseVerbinden()
{
    connect(cboETYP, &QComboBox::currentIndexChanged, this, [this] { amRand([&] { cboETYP_Click(); }); });
    connect(cboBVERF, &QComboBox::currentIndexChanged, this, [this] { amRand([&] { cboBVERF_Click(); }); });
    connect(cboGEOFL, &QComboBox::currentIndexChanged, this, [this] { amRand([&] { cboGEOFL_Click(); }); });
    connect(cboGEOSCH, &QComboBox::currentIndexChanged, this, [this] { amRand([&] { cboGEOSCH_Click(); }); });
    connect(cboNVERF, &QComboBox::currentIndexChanged, this, [this] { amRand([&] { cboNVERF_Click(); }); });
    auto regeln = [this] { amRand([&] { VARIANTEEINSTELLEN(); }); };
    connect(SSTab, &QTabWidget::currentChanged, this, regeln);
    connect(chkAE, &QCheckBox::stateChanged, this, regeln);
    for (QLineEdit* box : {txtAL, txtBE, txtPH})
        connect(box, &QLineEdit::textChanged, this, regeln);

    for (int n = 0; n < 5; ++n) {
        clsFLX* flx = FLX[n].get();
        FlexGrid* grid = msgFLX[n];
        auto anpassen = [this] { TABELLENANPASSEN(); };
        connect(grid, &FlexGrid::DblClick, this, [=, this] { aktion([&] { flx->BEARBEITEN(0, 0); }); });
        connect(grid, &FlexGrid::KeyPress, this, [=, this](int key) {
            aktion([&] {
                flx->BEARBEITEN(static_cast<std::int16_t>(key), 0);
                anpassen();
            });
        });
        connect(grid, &FlexGrid::Click, this, [=, this] {
            aktion([&] {
                // A click on a row number makes its row current, so that the
                // row buttons act on it; as any move out of the edited cell,
                // only once what an editor holds went into its cell: a value
                // the check refuses keeps the editor and the row. The column
                // stays.
                const int zeile = grid->MouseRow();
                const bool zeilennummer = grid->MouseCol() >= 0 && grid->MouseCol() < grid->FixedCols();
                if (flx->UEBERNEHMEN() && zeilennummer && zeile >= grid->FixedRows())
                    grid->Row(zeile);
                anpassen();
            });
        });
        connect(grid, &FlexGrid::MouseDown, this,
                [=, this](int, int, float x, float) { aktion([&] { flx->BEARBEITEN(-2, x); }); });
        connect(grid, &FlexGrid::MouseUp, this, [=, this] { aktion([&] { flx->EINFUEGEN(-2); }); });
        connect(grid, &FlexGrid::Scroll, this, [=, this] {
            aktion([&] {
                flx->EINFUEGEN(0);
                flx->BESCHRIFTEN();
            });
        });
        connect(grid, &FlexGrid::MouseMove, this,
                [=](int, int, float x, float y) { amRand([&] { flx->TOOLTIP(x, y); }); });
        // The row buttons and the paste wait for an open editor's value.
        // The terrain grid's row buttons have no action, as that grid only
        // serves broken surfaces, which the variant rules never keep.
        if (cmdH[n])
            connect(cmdH[n], &QPushButton::clicked, this, [=, this] {
                aktion([&] {
                    nachUebernahme(n, [&] {
                        flx->ZEILEEINFUEGEN();
                        anpassen();
                    });
                });
            });
        if (cmdW[n])
            connect(cmdW[n], &QPushButton::clicked, this,
                    [=, this] { aktion([&] { nachUebernahme(n, [&] { flx->ZEILEENTFERNEN(); }); }); });
        connect(cmdK[n], &QPushButton::clicked, this, [=, this] { aktion([&] { flx->BEARBEITEN(-1, 0); }); });
        connect(cmdE[n], &QPushButton::clicked, this, [=, this] {
            aktion([&] {
                nachUebernahme(n, [&] {
                    flx->EINFUEGEN(-1);
                    anpassen();
                });
            });
        });
        picFLX[n]->installEventFilter(this);
        // The grid's own cell moves start at its view.
        ansicht(*grid)->installEventFilter(this);
    }

    // Key preview: every control that takes keys shows them to the form
    // first. Only controls, not their frames, so that a key that travels up
    // to a parent is not seen twice.
    for (QWidget* control : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QAbstractButton*>(control) || qobject_cast<QTabBar*>(control))
            control->installEventFilter(this);
    for (FlexGrid* grid : msgFLX)
        grid->focusProxy()->installEventFilter(this);
}

int mdiEINGABE::gridIndex(const QObject* watched) const
{
    for (int n = 0; n < 5; ++n)
        if (watched == msgFLX[n] || watched == msgFLX[n]->focusProxy())
            return n;
    return -1;
}

bool mdiEINGABE::KENPRUEFEN()
{
    if (!txtKEN->text().trimmed().isEmpty())
        return true;
    if (SPRACHE == 1)
        Dialogs::current().msgBox(QStringLiteral("File name is missing!"), Dialogs::OKOnly, Dialogs::Exclamation,
                                  QStringLiteral("Data error"));
    else if (SPRACHE == 3)
        Dialogs::current().msgBox(QStringLiteral("Datensatzkennzeichnung fehlt!"), Dialogs::OKOnly,
                                  Dialogs::Exclamation, QStringLiteral("Datenfehler"));
    return false;
}

bool mdiEINGABE::EINGABEUEBERNEHMEN()
{
    // A committed editor goes on with the tables' adjustment, as after Enter.
    bool uebernommen = false;
    for (int n = 0; n < 5; ++n) {
        const bool offen = !txtFLX[n]->isHidden();
        uebernommen = uebernommen || offen;
        // A page turned by mouse leaves an editor open out of sight: its
        // page comes to the front, so that a warning shows beside the cell
        // it names and the editor keeps the focus after it.
        for (int seite = 0; offen && seite < static_cast<int>(fraREITER.size()); ++seite)
            if (fraREITER[seite]->isAncestorOf(txtFLX[n]))
                SSTab->setCurrentIndex(seite);
        if (!FLX[n]->UEBERNEHMEN())
            return false;
    }
    if (uebernommen)
        TABELLENANPASSEN();
    return true;
}

bool mdiEINGABE::event(QEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab turn the form's page wherever the focus
    // is in it, instead of going to another child window of the frame.
    if (event->type() == QEvent::ShortcutOverride
        && FrameServices::windowSwitchKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void mdiEINGABE::blaettern(int von, bool forward)
{
    const int seiten = SSTab->count();
    for (int schritt = 1; schritt < seiten; ++schritt) {
        const int seite = (von + (forward ? schritt : seiten - schritt)) % seiten;
        if (SSTab->isTabEnabled(seite)) {
            SSTab->setCurrentIndex(seite);
            return;
        }
    }
}

bool mdiEINGABE::tasteGedrueckt(QObject* watched, QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // The keypad's decimal key types the user's decimal separator.
    if (modifiers.testFlag(Qt::KeypadModifier) && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)) {
        const QString separator = RunContext::current().DEZIMALPUNKT();
        if (key->text() != separator) {
            QKeyEvent replaced(QEvent::KeyPress, separator == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period,
                               modifiers, separator);
            QApplication::sendEvent(watched, &replaced);
            return true;
        }
    }
    // A key the form takes as a command ends here: none of its letter
    // reaches the control that has the focus.
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const int n = gridIndex(watched);
    if (alt && key->key() == Qt::Key_Q) {
        FrameServices::current().mnuBEENDEN_Click();
        return true;
    }
    if (ctrl && key->key() == Qt::Key_C && n >= 0) {
        FLX[n]->BEARBEITEN(-1, 0);
        return true;
    }
    if (ctrl && key->key() == Qt::Key_S) {
        FrameServices::current().stbMAIN_PanelClick(8);
        return true;
    }
    if (ctrl && key->key() == Qt::Key_V && n >= 0) {
        nachUebernahme(n, [&] { FLX[n]->EINFUEGEN(-1); });
        return true;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab turn the page from any control. What an
    // editor still holds goes into its cell first; a value its check
    // refuses keeps the editor and shows its page. The turn goes on from
    // the page the key was typed on.
    if (FrameServices::windowSwitchKey(*key)) {
        const int seite = SSTab->currentIndex();
        if (EINGABEUEBERNEHMEN())
            blaettern(seite, key->key() == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier));
        return true;
    }
    return false;
}

namespace {

// Where a key that leaves a grid cell leads, when it is one.
std::optional<clsFLX::Richtung> zellwechsel(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && key.modifiers().testFlag(Qt::ShiftModifier)))
        return clsFLX::Richtung::Zurueck;
    if (key.key() == Qt::Key_Tab)
        return clsFLX::Richtung::Weiter;
    if (key.key() == Qt::Key_Up)
        return clsFLX::Richtung::Hoch;
    if (key.key() == Qt::Key_Down)
        return clsFLX::Richtung::Runter;
    return std::nullopt;
}

} // namespace

bool mdiEINGABE::gridTaste(int n, const QKeyEvent& key)
{
    // Tab and Shift+Tab, which would move the focus on, go from cell to
    // cell as they do out of an editor, so that a cell can be skipped and
    // the next value typed still lands in the grid; from the last (first)
    // cell the grid's own Tab goes on to the next (previous) control. Up
    // and Down are the grid's own moves, which stop at its edge alike;
    // Ctrl+Tab has turned the page before.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const std::optional<clsFLX::Richtung> richtung = zellwechsel(key);
    return (richtung == clsFLX::Richtung::Weiter || richtung == clsFLX::Richtung::Zurueck)
           && FLX[n]->VERLASSEN(*richtung);
}

bool mdiEINGABE::editorTaste(int n, const QKeyEvent& key)
{
    // Tab, Shift+Tab, Up and Down leave the cell with its value, so that the
    // next value typed goes into the next cell and no value is left behind
    // in an editor the focus has left. Past the last (before the first)
    // cell Tab (Shift+Tab) goes on to the next (previous) control as from
    // the grid with no editor; the committed editor has handed the focus
    // back to the grid, where the move starts.
    if (const std::optional<clsFLX::Richtung> richtung = zellwechsel(key)) {
        const bool imGrid = FLX[n]->VERLASSEN(*richtung);
        TABELLENANPASSEN();
        if (!imGrid)
            focusNextPrevChild(*richtung == clsFLX::Richtung::Weiter);
        return true;
    }
    // Enter commits and goes on with the tables' adjustment; Escape drops
    // the edit.
    if (key.key() == Qt::Key_Escape) {
        FLX[n]->EINFUEGEN(27);
        return true;
    }
    if (key.text().isEmpty())
        return false;
    const auto code = static_cast<std::int16_t>(key.text().at(0).unicode());
    FLX[n]->EINFUEGEN(code);
    if (code == 13)
        TABELLENANPASSEN();
    return false;
}

void mdiEINGABE::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the form from a control were previewed there; those
    // typed while the form itself has the focus are previewed here.
    bool consumed = false;
    if (hasFocus())
        amRand([&] { consumed = tasteGedrueckt(this, event); });
    if (!consumed)
        QWidget::keyPressEvent(event);
}

bool mdiEINGABE::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    amRand([&] {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            consumed = tasteGedrueckt(watched, key);
            for (int n = 0; n < 5 && !consumed; ++n)
                if (watched == txtFLX[n])
                    consumed = editorTaste(n, *key);
                else if (watched == msgFLX[n]->focusProxy())
                    consumed = gridTaste(n, *key);
            break;
        }
        case QEvent::MouseMove:
            for (int n = 0; n < 5; ++n)
                if (watched == picFLX[n]) {
                    const QPointF at = static_cast<QMouseEvent*>(event)->position();
                    FLX[n]->TOOLTIP(static_cast<float>(Length::pixels(at.x(), picFLX[n]->logicalDpiX()).twips()),
                                    static_cast<float>(Length::pixels(at.y(), picFLX[n]->logicalDpiY()).twips()));
                }
            break;
        case QEvent::Show:
            // A grid out of sight has no measure of the columns in view:
            // its captions are printed once it comes into sight.
            if (const int n = gridIndex(watched); n >= 0)
                FLX[n]->BESCHRIFTEN();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The click that took the focus out of txtKEN against the key
            // check does nothing where it landed.
            consumed = kenVerweigert_ && watched != txtKEN;
            // A grid without rows is switched off and takes no focus: the
            // focus would stay in the control the user left, and a key
            // typed for the grid would land there unseen. The form takes
            // it, where a typed key goes nowhere and the form's own keys
            // still work.
            if (!consumed && event->type() == QEvent::MouseButtonPress)
                for (FlexGrid* grid : msgFLX)
                    if (!grid->Enabled() && watched == ansicht(*grid))
                        setFocus(Qt::MouseFocusReason);
            break;
        case QEvent::FocusOut: {
            // The key check, when the focus moves on within the window; the
            // focus stays in txtKEN while the key is empty. A form that is
            // closing takes the focus along and has nothing to check.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (watched == txtKEN && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && isAncestorOf(QApplication::focusWidget()) && !KENPRUEFEN()) {
                // The click that moved the focus is still on its way to
                // where it landed: refused until the event loop has its
                // turn again, then the focus goes back to txtKEN. No focus
                // event ends the refusal, as the window system need not
                // send one: after a box the window may not be active
                // again yet, and a focus moved there comes in silently.
                kenVerweigert_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        kenVerweigert_ = false;
                        txtKEN->setFocus();
                    },
                    Qt::QueuedConnection);
            }
            break;
        }
        default:
            break;
        }
    });
    return consumed || QWidget::eventFilter(watched, event);
}
