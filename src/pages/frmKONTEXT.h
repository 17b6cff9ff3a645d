#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

// The page-layout dialog "Kontextmenü Seite": the page's colour, its
// pictures' colour, header and footer on, page numbers on. A page presets
// it and shows it without blocking; OK hands the choices to whichever page
// is the main window's active child then. There is one dialog at a time,
// loaded on first use and unloaded by OK and Abbrechen.
class frmKONTEXT : public QDialog {
    Q_OBJECT
public:
    // The loaded dialog; loads it when there is none.
    static frmKONTEXT& laden();
    // Whether a dialog is loaded.
    static bool geladen();

    QGroupBox* fraSKALEN;
    std::array<QPushButton*, 2> cmdFARBEN;
    QCheckBox* chkBOKF;
    QCheckBox* chkBOKFS;
    QFrame* fraSCHALTFLAECHEN;
    QPushButton* cmdOK;
    QPushButton* cmdABBRECHEN;

    // The colour of each colour dialog: 0 the page's, 1 its pictures'.
    std::array<std::int32_t, 2> cdlFARBEN{};
    // The page's switches as the check boxes take them when the dialog
    // becomes active: "1" on, "0" off.
    QString tagBOKF;
    QString tagBOKFS;

    // The check boxes from their tags.
    void Form_Activate();
    void chkBOKF_Click();
    void cmdFARBEN_Click(int index);
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    frmKONTEXT();
    // The English captions when the program speaks English.
    void Form_Load();
    // Always at the same place on the screen.
    void Form_Resize();

    // While the colour dialog is open, and whether the coming activation is
    // a return from it or from another application.
    bool farbwahl_ = false;
    bool rueckkehr_ = false;
};
