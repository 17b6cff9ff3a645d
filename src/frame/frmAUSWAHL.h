#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The data-set choice dialog: lists the data sets of the work copy by key
// and makes the one the user chooses the only active one. The caller writes
// the mode letter into Tag before it shows the dialog ("O" open, "A"
// select, "L" delete, "E" export to the information system); OK and
// Abbrechen write their answer back into it, the close box leaves the mode.
class frmAUSWAHL : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog: caption by mode and language, the list with the
    // active data set chosen, the place beside owner. Tag is the main
    // window's answer channel and must outlive the dialog.
    frmAUSWAHL(QString& Tag, QWidget* owner);

    QListWidget* lstKEN;
    QPushButton* cmdOK;
    QPushButton* cmdABBRECHEN;

protected:
    // Esc is the Abbrechen button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load(QWidget* owner);
    void lstKEN_Click();
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

    QString& Tag;
};
