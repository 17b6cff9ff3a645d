#pragma once

#include "FlexGrid.h"
#include "LocaleTest.h"
#include "ScriptedDialogs.h"
#include "UserInput.h"
#include "clsFLX.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

// A form with one input grid wired to its driver the way the input form
// wires its grids: a double click edits the current cell, a key typed in
// the grid edits with that key, a click commits, mouse down and up arm and
// release the fill handle, a scroll commits, every key typed in an editor
// goes to the commit, Ctrl+C and Ctrl+V copy and paste, and the row buttons
// insert or remove; the paste and the row buttons act once the open
// editor's value went into its cell.
class GridWindow : public QWidget {
public:
    GridWindow()
    {
        resize(640, 420);
        msgFLX = new FlexGrid(this);
        msgFLX->setGeometry(20, 20, 420, 260);
        txtFLX = new QLineEdit(this);
        cboFLX = new QComboBox(this);
        cboFLX->hide();
        cmdH = new QPushButton(QStringLiteral("Zeile einfügen"), this);
        cmdH->setGeometry(460, 20, 150, 30);
        cmdW = new QPushButton(QStringLiteral("Zeile entfernen"), this);
        cmdW->setGeometry(460, 60, 150, 30);
        flx = std::make_shared<clsFLX>();

        connect(msgFLX, &FlexGrid::DblClick, this, [this] { flx->BEARBEITEN(0, 0); });
        connect(msgFLX, &FlexGrid::KeyPress, this,
                [this](int key) { flx->BEARBEITEN(static_cast<std::int16_t>(key), 0); });
        connect(msgFLX, &FlexGrid::Click, this, [this] { flx->EINFUEGEN(0); });
        connect(msgFLX, &FlexGrid::MouseDown, this, [this](int, int, float x, float) { flx->BEARBEITEN(-2, x); });
        connect(msgFLX, &FlexGrid::MouseUp, this, [this] { flx->EINFUEGEN(-2); });
        connect(msgFLX, &FlexGrid::Scroll, this, [this] { flx->EINFUEGEN(0); });
        connect(cmdH, &QPushButton::clicked, this, [this] {
            if (flx->UEBERNEHMEN())
                flx->ZEILEEINFUEGEN();
        });
        connect(cmdW, &QPushButton::clicked, this, [this] {
            if (flx->UEBERNEHMEN())
                flx->ZEILEENTFERNEN();
        });
        msgFLX->focusProxy()->installEventFilter(this);
        txtFLX->installEventFilter(this);
    }

    // Binds the grid, the edit box and, for list columns, the combo box.
    void bind(bool withCombo = false)
    {
        flx->EFLX(msgFLX);
        flx->ETXT(txtFLX);
        if (withCombo) {
            flx->ECBO(cboFLX);
            cboFLX->installEventFilter(this);
        }
    }

    void showActive()
    {
        show();
        activateWindow();
        QApplication::processEvents();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == msgFLX->focusProxy()) {
            if (key->matches(QKeySequence::Copy))
                flx->BEARBEITEN(-1, 0);
            else if (key->matches(QKeySequence::Paste) && flx->UEBERNEHMEN())
                flx->EINFUEGEN(-1);
        } else if (!key->text().isEmpty()) {
            flx->EINFUEGEN(static_cast<std::int16_t>(key->text().at(0).unicode()));
        }
        return false;
    }

    FlexGrid* msgFLX;
    QLineEdit* txtFLX;
    QComboBox* cboFLX;
    QPushButton* cmdH;
    QPushButton* cmdW;
    std::shared_ptr<clsFLX> flx;
};

// Column settings as the form writes them: a list, and a 16-bit integer.
using Entries = std::vector<ListVariant::Entry>;

inline ListVariant liste(Entries entries)
{
    return ListVariant::list(std::move(entries));
}

inline Variant i16(int value)
{
    return Variant(static_cast<std::int16_t>(value));
}


// A test on a grid window with scripted dialogs and a German user locale.
class GridTest : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        vb::setUserLocale(german);
    }

    // The texts of a grid column from the first data row on, joined by " ".
    static std::string column(FlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts.join(u' ').toStdString();
    }

    // The texts of a grid row, joined by "|".
    static std::string row(FlexGrid& grid, int r)
    {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(r, c);
        return texts.join(u'|').toStdString();
    }

    ScriptedDialogs dialogs;
    GridWindow window;
};
