#pragma once

#include <QDialog>
#include <memory>

class Connection;
class QFileSystemModel;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTreeView;

// The export and import dialog: copies whole data sets between the current
// project (the work copy) and another project, the external project, whose
// folder the user chooses in a folder tree. Export writes straight into the
// external project's database file; import writes into the work copy.
class frmEXPIMP : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog. Tag is the main window's answer channel: the dialog
    // writes "OK" into it on closing when it had an external project open
    // or imported. XMDBPFAD is the work copy, never opened as the external
    // project; projectDatabase is the current project's own file, which
    // takes no export, as the next save puts the work copy over it.
    frmEXPIMP(QString& Tag, const QString& XMDBPFAD, const QString& projectDatabase, QWidget* owner);
    ~frmEXPIMP() override;

    // Fills list with the data sets of the database behind cnn, by key.
    static void LISTEFUELLEN(Connection& cnn, QListWidget& list);
    // Copies the data sets chosen in source list from source into target.
    static void DATENSAETZEKOPIEREN(Connection& source, const QListWidget& list, Connection& target);

    // Shows folder in the folder tree and makes it the chosen one.
    void chooseFolder(const QString& folder);

    QGroupBox* fraEXP;
    QTreeView* dirEXP;
    QFileSystemModel* dirEXPModel;
    QListWidget* lstEXP;
    QGroupBox* fraIMP;
    QListWidget* lstIMP;
    QPushButton* cmdEXP;
    QPushButton* cmdIMP;
    QPushButton* cmdSCHLIESSEN;

    // The connection to the external project's database; open from the
    // first folder that holds one.
    Connection& cnnEXP() const { return *cnnEXP_; }

    // Every way out of the dialog (the button, the close box, Esc) unloads
    // it first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the chosen folder in view while the dialog shows and the tree
    // reads the folders around it in the background, each of which can push
    // it down; the user's first scroll ends it.
    void ordnerZeigen();
    bool ordnerFolgen_ = true;
    void Form_Load();
    void Form_Unload();
    void dirEXP_Change();
    void cmdEXP_Click();
    void cmdIMP_Click();
    // Reports a refusal of the arrow buttons.
    void refuse(const QString& german, const QString& english) const;

    QString& Tag;
    QString XMDBPFAD_;
    QString projectDatabase_;
    bool english_ = false;
    bool BOEXP = false;
    bool unloaded_ = false;
    std::unique_ptr<Connection> cnnEXP_;
};
