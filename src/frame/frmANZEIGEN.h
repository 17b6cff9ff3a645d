#pragma once

#include "Seitenliste.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

// The page chooser: lists the loaded output pages, tells how many there are
// and shows the one whose number the user types, maximised, hiding the
// other pages. It is modeless and owned by the main window, so it stays
// above it while the user goes on working there; closing it unloads it, and
// the next opening lists the pages loaded then.
class frmANZEIGEN : public QDialog {
    Q_OBJECT
public:
    // Loads the box over the pages of area; the active child window of area
    // gives the preset number.
    frmANZEIGEN(QMdiArea& area, QWidget* owner);

    // Places the box near the lower right corner of its screen and puts the
    // focus into the number field with its first character selected.
    void Form_Activate();
    // The number field's text made a page number: not a number gives 1,
    // more than the listed pages their count, 0 or less 1. The field shows
    // the number.
    std::int16_t SEITEPRUEFEN();

    std::array<QLabel*, 2> lblSEITEN{};
    QLabel* lblSEITE;
    QLineEdit* txtSEITE;
    QPushButton* cmdOK;
    QPushButton* cmdABBRECHEN;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(const QMdiArea& area);
    void cmdOK_Click();

    Seitenliste SEITEN;
};
