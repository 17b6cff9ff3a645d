// The members of clsDATEN that move a column to and from form controls and
// grid columns. They live apart from the rest of the class because they need
// Qt Widgets, which the calculation does without.
#include "clsDATEN.h"

#include "Connection.h"
#include "Controls.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "FlexGrid.h"
#include "Recordset.h"
#include "RuntimeError.h"
#include "TransactionScope.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsDATEN, Nr. ");
const QString kDataError = QStringLiteral("Datenfehler");

// A drop-down list takes a text only by selecting the entry that holds it.
void setComboText(QComboBox& box, const QString& text)
{
    if (!controls::isDropDownList(box)) {
        box.setEditText(text);
        return;
    }
    const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        throw RuntimeError(383, QStringLiteral("Die Eigenschaft Text ist schreibgeschützt"));
    box.setCurrentIndex(index);
}

// Switching an option button on switches the rest of its group off, so only
// then may the group act. An exclusive group (its parent's buttons or a button
// group) would keep the button on when switched off on its own; the stored
// value decides, so the group is held back for that.
void setOptionValue(QRadioButton& button, bool on)
{
    if (on) {
        button.setChecked(true);
        return;
    }
    QButtonGroup* group = button.group();
    const bool groupExclusive = group && group->exclusive();
    const bool exclusive = button.autoExclusive();
    if (group)
        group->setExclusive(false);
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(exclusive);
    if (group)
        group->setExclusive(groupExclusive);
}

} // namespace

// Control to column ---------------------------------------------------------

bool clsDATEN::DFTC(const QString& SPV, QCheckBox& chkX, const SPI& keys)
{
    return storeValue(SPV, Variant(controls::checkValue(chkX)), keys);
}
bool clsDATEN::DFTCV(const QString& SPV, QCheckBox& chkX, const SPI& keys) { return DFTC(SPV, chkX, keys); }
bool clsDATEN::DFTCC(const QString& SPV, QCheckBox& chkX, const SPI& keys)
{
    return storeValue(SPV, Variant(chkX.text()), keys);
}

bool clsDATEN::DFTI(const QString& SPV, QListWidget& lstX, const SPI& keys)
{
    return storeValue(SPV, Variant(controls::listEntry(lstX, controls::listIndex(lstX))), keys);
}
bool clsDATEN::DFTIS(const QString& SPV, QListWidget& lstX, const SPI& keys) { return DFTI(SPV, lstX, keys); }
bool clsDATEN::DFTIL(const QString& SPV, QListWidget& lstX, const SPI& keys)
{
    return storeValue(SPV, Variant(static_cast<std::int16_t>(controls::listIndex(lstX))), keys);
}

bool clsDATEN::DFTL(const QString& SPV, QLabel& lblX, const SPI& keys)
{
    return storeValue(SPV, Variant(lblX.text()), keys);
}
bool clsDATEN::DFTLC(const QString& SPV, QLabel& lblX, const SPI& keys) { return DFTL(SPV, lblX, keys); }
bool clsDATEN::DFTLI(const QString& SPV, QLabel& lblX, const SPI& keys)
{
    return storeValue(SPV, Variant(static_cast<std::int16_t>(controls::controlIndex(lblX))), keys);
}

bool clsDATEN::DFTM(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    return storeValue(SPV, Variant(cboX.currentText()), keys);
}
bool clsDATEN::DFTMT(const QString& SPV, QComboBox& cboX, const SPI& keys) { return DFTM(SPV, cboX, keys); }
bool clsDATEN::DFTML(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    return storeValue(SPV, Variant(static_cast<std::int16_t>(controls::listIndex(cboX))), keys);
}
bool clsDATEN::DFTMS(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    const int index = controls::listIndex(cboX);
    return storeValue(SPV, index >= 0 ? Variant(controls::listEntry(cboX, index)) : Variant(), keys);
}

bool clsDATEN::DFTO(const QString& SPV, QRadioButton& optX, const SPI& keys)
{
    return storeValue(SPV, Variant(optX.isChecked()), keys);
}
bool clsDATEN::DFTOV(const QString& SPV, QRadioButton& optX, const SPI& keys) { return DFTO(SPV, optX, keys); }
bool clsDATEN::DFTOC(const QString& SPV, QRadioButton& optX, const SPI& keys)
{
    return storeValue(SPV, Variant(optX.text()), keys);
}

bool clsDATEN::DFTT(const QString& SPV, QLineEdit& txtX, const SPI& keys)
{
    return storeValue(SPV, Variant(txtX.text()), keys);
}
bool clsDATEN::DFTTT(const QString& SPV, QLineEdit& txtX, const SPI& keys) { return DFTT(SPV, txtX, keys); }

// Column to control: the value of the first selected row, Empty for no row
// or Null; an error of the control itself reaches the caller -----------------

template <typename Apply>
bool clsDATEN::zeigen(const QString& SPV, const SPI& keys, Apply apply)
{
    Variant value;
    if (!readValue(SPV, value, keys))
        return false;
    apply(value);
    return true;
}

bool clsDATEN::DTFC(const QString& SPV, QCheckBox& chkX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        controls::setCheckValue(chkX, value.toInt());
    });
}
bool clsDATEN::DTFCV(const QString& SPV, QCheckBox& chkX, const SPI& keys) { return DTFC(SPV, chkX, keys); }
bool clsDATEN::DTFCC(const QString& SPV, QCheckBox& chkX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        chkX.setText(value.toString());
    });
}

bool clsDATEN::DTFI(const QString& SPV, QListWidget& lstX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        lstX.addItem(value.toString());
    });
}
bool clsDATEN::DTFIS(const QString& SPV, QListWidget& lstX, const SPI& keys) { return DTFI(SPV, lstX, keys); }
bool clsDATEN::DTFIL(const QString& SPV, QListWidget& lstX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        if (lstX.count() > 0)
            controls::setListIndex(lstX, value.toInt());
    });
}

bool clsDATEN::DTFL(const QString& SPV, QLabel& lblX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        lblX.setText(value.toString());
    });
}
bool clsDATEN::DTFLC(const QString& SPV, QLabel& lblX, const SPI& keys) { return DTFL(SPV, lblX, keys); }

bool clsDATEN::DTFM(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        setComboText(cboX, value.toString());
    });
}
bool clsDATEN::DTFML(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        if (cboX.count() > 0)
            controls::setListIndex(cboX, value.toInt());
    });
}
bool clsDATEN::DTFMS(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        cboX.addItem(value.toString());
    });
}
bool clsDATEN::DTFMT(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        const QString text = value.toString();
        if (!controls::isDropDownList(cboX)) {
            cboX.setEditText(text);
            return;
        }
        for (int i = 0; i < cboX.count(); ++i)
            if (cboX.itemText(i) == text) {
                cboX.setCurrentIndex(i);
                break;
            }
    });
}

bool clsDATEN::DTFMM(const QString& SPV, QComboBox& cboX, const SPI& keys)
{
    SPI selection = keys;
    selection.SPI4W.reset();
    auto failed = [&] {
        return Dialogs::current().msgBox(QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ")
                                             + ETABELLE_ + QStringLiteral(" eingelesen werden!"),
                                         Dialogs::OKCancel, Dialogs::Exclamation, kDataError)
            == Dialogs::OK;
    };
    std::unique_ptr<Recordset> rs;
    try {
        rs = DT(SPV, selection);
    } catch (const RuntimeError&) {
        failed();
        return false; // without the selection there is nothing to go on with
    }
    for (; !rs->eof(); rs->MoveNext()) {
        try {
            const Variant value = rs->value(0);
            if (!value.isNull())
                cboX.addItem(value.toString());
        } catch (const RuntimeError&) {
            if (!failed())
                return false;
        }
    }
    return true;
}

bool clsDATEN::DTFO(const QString& SPV, QRadioButton& optX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        setOptionValue(optX, value.toBool());
    });
}
bool clsDATEN::DTFOV(const QString& SPV, QRadioButton& optX, const SPI& keys) { return DTFO(SPV, optX, keys); }
bool clsDATEN::DTFOC(const QString& SPV, QRadioButton& optX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        optX.setText(value.toString());
    });
}

bool clsDATEN::DTFT(const QString& SPV, QLineEdit& txtX, const SPI& keys)
{
    return zeigen(SPV, keys, [&](const Variant& value) {
        txtX.setText(value.toString());
    });
}
bool clsDATEN::DTFTT(const QString& SPV, QLineEdit& txtX, const SPI& keys) { return DTFT(SPV, txtX, keys); }

// Grid columns ----------------------------------------------------------------

QString clsDATEN::gridErrorPrefix(const QString& SPV, const FlexGrid& msgFLX, const QString& SPNR,
                                  const QString& ending) const
{
    // A grid outside a control array has no number to name: that error
    // passes to the caller.
    const int index = controls::controlIndex(msgFLX);
    return QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") + ETABELLE_
           + QStringLiteral(" können nicht in die Spalte ") + SPNR + QStringLiteral("\nder FlexGrid-Tabelle ")
           + QString::number(index) + ending + QLatin1Char('\n') + kPrefix;
}

bool clsDATEN::DFTF(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys)
{
    SPI selection = keys;
    selection.SPI4W.reset();
    ErrorTrap trap([&] { return gridErrorPrefix(SPV, msgFLX, SPNR, QStringLiteral(" geschrieben werden!")); },
                   kDataError);

    std::vector<QString> cells;
    bool listMade = !msgFLX.Enabled();
    if (msgFLX.Enabled()
        && !trap.step([&] {
               const int col = Variant(SPNR).toInt();
               if (msgFLX.Rows() <= msgFLX.FixedRows())
                   throw RuntimeError(RuntimeError::Subscript,
                                      QStringLiteral("Die Tabelle hat keine Zeile unter ihren festen Zeilen."));
               for (int r = msgFLX.FixedRows(); r < msgFLX.Rows(); ++r)
                   cells.push_back(msgFLX.TextMatrix(r, col).trimmed());
               listMade = true;
           }))
        return false;
    // Without the grid's values nothing is written, so that a grid that
    // can't be read never empties its table.
    if (!listMade)
        return false;

    std::optional<TransactionScope> scope; // rows saved before an error stay saved
    std::unique_ptr<Recordset> rs;
    if (!trap.step([&] {
            scope.emplace(connection(), TransactionScope::OnError::KeepWrites);
            rs = DT(SPV, selection);
        }))
        return false;
    if (!rs)
        return false;

    const std::pair<const QString*, const std::optional<Variant>*> indexes[] = {
        {&selection.SPI1, &selection.SPI1W}, {&selection.SPI2, &selection.SPI2W}, {&selection.SPI3, &selection.SPI3W}};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const bool goOn = trap.step([&] {
                              if (rs->eof())
                                  rs->AddNew();
                              else if (k == 0)
                                  rs->MoveFirst();
                          })
                          && trap.step([&] { rs->setValue(0, Variant(cells[k])); })
                          && trap.step([&] {
                                 if (!ESPID_.isEmpty())
                                     rs->setValue(ESPID_, Variant(static_cast<int>(ESPIDW_)));
                             })
                          && trap.step([&] {
                                 for (const auto& [name, value] : indexes)
                                     if (!name->isEmpty() && value->has_value())
                                         rs->setValue(*name, **value);
                             })
                          && trap.step([&] {
                                 for (const auto& [name, value] :
                                      {std::pair{&ESPK1_, &ESPK1W_}, {&ESPK2_, &ESPK2W_}, {&ESPK3_, &ESPK3W_}})
                                     if (!name->isEmpty())
                                         rs->setValue(*name, Variant(*value));
                             })
                          && trap.step([&] {
                                 try {
                                     rs->Update();
                                 } catch (const RuntimeError&) {
                                     // The row stays as it was; moving on must not
                                     // try to save it again.
                                     rs->CancelUpdate();
                                     throw;
                                 }
                             })
                          && trap.step([&] {
                                 if (!rs->eof())
                                     rs->MoveNext();
                             });
        if (!goOn) {
            rs->CancelUpdate();
            return false;
        }
    }
    while (!rs->eof()) {
        if (!trap.step([&] { rs->Delete(); }))
            return false;
        rs->MoveNext();
    }
    // OK in the box writes the rest of the grid, but a cell that was not
    // stored leaves the table short of what was typed: the caller must not
    // take it for saved.
    return !trap.failed();
}

bool clsDATEN::DFTFM(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys)
{
    return DFTF(SPV, msgFLX, SPNR, keys);
}

bool clsDATEN::DTFF(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys, std::int16_t ZNR)
{
    SPI selection = keys;
    selection.SPI4W.reset();
    ErrorTrap trap([&] { return gridErrorPrefix(SPV, msgFLX, SPNR, QStringLiteral(" eingelesen werden!")); },
                   kDataError);

    std::unique_ptr<Recordset> rs;
    if (!trap.step([&] { rs = DT(SPV, selection); }))
        return false;
    if (!rs)
        return false;
    if (rs->eof()) {
        msgFLX.BackColor(msgFLX.BackColorFixed());
        msgFLX.Enabled(false);
        return true;
    }
    msgFLX.BackColor(QApplication::palette().color(QPalette::Base));
    msgFLX.Enabled(true);
    int col = 0;
    if (!trap.step([&] { col = Variant(SPNR).toInt(); }))
        return false;
    const int n = rs->RecordCount();
    int r = ZNR <= msgFLX.FixedRows() ? msgFLX.FixedRows() : ZNR + 1;
    if (msgFLX.Rows() - r < n)
        msgFLX.Rows(r + n);
    for (; !rs->eof(); rs->MoveNext(), ++r) {
        if (!trap.step([&] {
                const Variant value = rs->value(0);
                if (!value.isNull())
                    msgFLX.TextMatrix(r, col, value.toString());
            }))
            return false;
    }
    return true;
}

bool clsDATEN::DTFFM(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys)
{
    return DTFF(SPV, msgFLX, SPNR, keys, 0);
}
