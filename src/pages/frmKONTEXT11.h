#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class clsDATEN;

// The scale and options dialog of page 2: the length, earth-pressure and
// load scales (10 mm of drawing show the number in the box) and which
// elements pictures 10, 11 and 14 show. OK stores them with the data set,
// the scales in the plot settings of pictures 10 and 11, the options in its
// row of A1, and draws page 2 again when the dialog serves it.
class frmKONTEXT11 : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog owned by owner (the main window); Form_Load fills it.
    explicit frmKONTEXT11(QWidget* owner);
    ~frmKONTEXT11() override;

    // Reads the scales, the method and the options of the active data set.
    // False when a table could not be read (the data access has said so):
    // the dialog is then not shown, so that no OK can store what it lacks.
    bool Form_Load();
    // Layer labels only with layer boundaries; the at-rest frame and the
    // legend only for the at-rest method.
    void OPTIONENFREIGEBEN();
    // The check on leaving a scale box: empty, or a number from 10^-6 to
    // 10^6; else a warning titled "Maßstäbe" and false.
    bool WERTPRUEFEN(const QLineEdit& box);

    QTabWidget* SSTab;
    // The pages of the two tabs, "Maßstäbe" and "Elemente".
    std::array<QWidget*, 2> fraREITER{};
    std::array<QLabel*, 3> lblMX{}, lblEMSP{}, lblLMSP{};
    QLineEdit* txtMX;
    QLineEdit* txtEMSP;
    QLineEdit* txtLMSP;
    QCheckBox* chkBO0;
    QCheckBox* chkBO1;
    QGroupBox* fraE0;
    QCheckBox* chkBO2;
    QCheckBox* chkBO3;
    QPushButton* cmdOK;
    QPushButton* cmdABBRECHEN;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F1 opens the help; Escape is Abbrechen.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    // The scale box the focus leaves for newFocus, checked when the user
    // typed into it, unless on the way to Abbrechen or to OK, which checks
    // the boxes itself; false when the box keeps the focus. A box that still
    // shows the stored scale is not checked: a stored 0 (the automatic
    // scale) shows as 0, which the check refuses.
    bool txt_Validate(QLineEdit& box, QWidget* newFocus);
    // Back into an invalid box with its text selected.
    void zurueck(QLineEdit& box);
    bool speichern(float MX, float EMSP, float LMSP);

    std::unique_ptr<clsDATEN> TG0, TA1, TE2;
    QString BVERF;
    bool pruefend_ = false;
};
