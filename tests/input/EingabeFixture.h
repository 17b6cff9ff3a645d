#pragma once

#include "FlexGrid.h"
#include "ProjectFixture.h"
#include "TestFrameServices.h"
#include "UserInput.h"
#include "mdiEINGABE.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

// A test on a freshly loaded input form over a project database of its own,
// with scripted dialogs, a German user locale and recording frame services.
class EingabeTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        form = std::make_unique<mdiEINGABE>();
    }

    void TearDown() override
    {
        form.reset();
        dialogs.verifyConsumed();
        ProjectFixture::TearDown();
    }

    // The texts of a grid column from the first data row on, joined by " ".
    std::string spalte(int grid, int col) const
    {
        const FlexGrid& g = *form->msgFLX[grid];
        QStringList texts;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            texts << g.TextMatrix(r, col);
        return texts.join(u' ').toStdString();
    }

    // A grid's data rows filled with the given rows of cell texts (running
    // numbers included), as a user leaves them.
    void fuellen(int grid, const std::vector<QStringList>& rows)
    {
        FlexGrid& g = *form->msgFLX[grid];
        g.Enabled(true);
        g.Rows(g.FixedRows() + static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g.TextMatrix(g.FixedRows() + static_cast<int>(r), c, rows[r][c]);
    }

    // Types a text key by key wherever the focus is at each key, as the
    // user does: a tab is the Tab key, a carriage return the Enter key.
    static void tippen(const QString& text)
    {
        for (const QChar c : text)
            if (c == u'\t')
                input::key(QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
            else if (c == u'\r')
                input::enter(QApplication::focusWidget());
            else
                input::type(QApplication::focusWidget(), QString(c));
    }

    static void shiftTab() { input::key(QApplication::focusWidget(), Qt::Key_Backtab, {}, Qt::ShiftModifier); }

    std::string abfrage(const QString& sql) { return rows(sql).join(u' ').toStdString(); }

    // The form shown on a tab, with a data-set key, so that the user can
    // click and type in it.
    void zeigen(int tab)
    {
        form->txtKEN->setText(QStringLiteral("K1"));
        form->show();
        form->activateWindow();
        form->SSTab->setCurrentIndex(tab);
        QApplication::processEvents();
    }

    TestFrameServices frame;
    std::unique_ptr<mdiEINGABE> form;
};
