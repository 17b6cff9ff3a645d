#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class mdiAUTOSTART;

// The about box: the maker's address block, the family's name, the
// program's title and version as the start screen shows them, the rights
// notice and the developer credit.
class frmINFO : public QDialog {
    Q_OBJECT
public:
    // Filled at once from the start screen's title, subtitle and version.
    explicit frmINFO(const mdiAUTOSTART& start, QWidget* owner = nullptr);

    std::array<QLabel*, 8> lblADRESSE;
    std::array<QLabel*, 7> lblPROGRAMM;
    QLabel* imgFIRMA;
    QLabel* imgINSTITUT;
    QPushButton* cmdSCHLIESSEN;

private:
    void Form_Load(const mdiAUTOSTART& start);
};
