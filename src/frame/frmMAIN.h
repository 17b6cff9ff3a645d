#pragma once

#include "RunContext.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Connection;
class QAction;
class QLockFile;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class StatusPanel;
class mdiAUTOSTART;

// The main window: the program's shell. It starts the run from the frame
// program's hand-off, keeps the user's work copy of the project database and
// the run values, hosts every other window, offers the menus and the command
// panels of its status bar, and hands the project back when it closes.
class frmMAIN : public QMainWindow, public RunContext {
    Q_OBJECT
public:
    // Why the window closes, as the closing question is told: the user's
    // close box, the program's own "Schließen" or "Beenden", the end of the
    // session, and a termination request.
    enum QueryUnloadConstants { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

    // programFolder is the folder of the program and its template database;
    // by default the folder of the executable.
    explicit frmMAIN(const QString& programFolder = {}, QWidget* parent = nullptr);
    ~frmMAIN() override;

    // The start-up. When it ends the program (another run of this user, no
    // hand-off, missing project or template, no sound work copy), ended()
    // is true afterwards.
    void Form_Load();
    // Whether the program has come to its end; programEnded() said so.
    bool ended() const { return ended_; }
    // Closes the main window for a reason other than the close box.
    void closeFor(QueryUnloadConstants mode);

    // Run values and connections (RunContext).
    Connection* cnnX() override;
    Connection* cnnX_V() override;
    QString PROJEKT() const override { return PROJEKT_; }
    QString PROJEKTSPFAD() const override { return PROJEKTSPFAD_; }
    QString BEARBEITER() const override { return BEARBEITER_; }
    std::int16_t SPRACHE() const override { return SPRACHE_; }
    QString DEZIMALPUNKT() const override { return DEZIMALPUNKT_; }
    // The user's login name in upper case, read anew; "UNBEK." when the
    // system knows none.
    QString BENUTZER() const override;
    QString programFolder() const override { return programFolder_; }
    void setProgress(int value) override;
    void showProgress(bool visible) override;
    bool busySwitch() const override { return busy_; }
    void setBusySwitch(bool value) override { busy_ = value; }

    // The folder of ARCHIV.mdb and VORGABE.mdb, from the frame program's
    // per-user settings, read anew.
    QString DATENBANKPFAD() const;
    // The user's work copy; makes its folders when they are missing.
    QString XMDBPFAD() const;

    // Panel 1's text for a project-folder path: the path shortened to about
    // 20 characters, behind " ... ", and a separator.
    static QString shortenedFolderText(const QString& path);

    void mnuBEENDEN_Click();
    void mnuHILFE_Click();
    void stbMAIN_PanelClick(StatusPanel* PANEL);

    // Panels of the status bar, counted from 1 to 15.
    StatusPanel* Panels(int index) const;
    mdiAUTOSTART* startScreen() const { return startScreen_; }

    QMdiArea* mdiClient;
    QStatusBar* stbMAIN;
    QMenu* mnuDATEI;
    QAction* mnuNEU;
    QAction* mnuOEFFNEN;
    QAction* mnuAUSWAHL;
    QAction* mnuLOESCHEN;
    QAction* mnuEXPIMP;
    QAction* mnuEXPINF;
    QAction* mnuSPEICHERN;
    QAction* mnuSCHLIESSEN;
    QAction* mnuBEENDEN;
    QMenu* mnuAUSWERTEN;
    QAction* mnuEINGABEGRAFIK;
    QAction* mnuBERECHNEN;
    QAction* mnuMBERECHNEN;
    QAction* mnuFBERECHNEN;
    QAction* mnuNEUBERECHNEN;
    QMenu* mnuEXTRAS;
    QAction* mnuVVORGABEN;
    QAction* mnuVEVORGABEN;
    QMenu* mnuWERKZEUGE;
    QAction* mnuTEXT;
    QAction* mnuPOLYGON;
    QAction* mnuKREIS;
    QAction* mnuKOMPRIMIEREN;
    QMenu* mnuFRAGEZEICHEN;
    QAction* mnuHILFE;
    QAction* mnuREADME;
    QAction* mnuHINWEISE;
    QAction* mnuINFO;

signals:
    // The program has ended: the hand-back is done, or the start-up gave up.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createStatusBar();
    void englishCaptions();

    bool developmentMode() const;
    bool startChecks();
    // Takes the lock of this user's run; when another run of this user
    // holds it, says so and takes nothing.
    void lockRun();
    void startMessage(const QString& german, const QString& english);
    void endStart();
    void setProgramInHandOff(const QString& program);
    QString projectFolder() const;
    QString projectDatabase() const;
    void removeWorkCopy();
    void showPanels();
    void DATENSATZANZEIGEN();
    void showStartScreen();

    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Form_Unload(int UnloadMode);
    void startFrameProgram();
    void endProgram();

    void mnuSCHLIESSEN_Click();
    void mnuSPEICHERN_Click();
    void mnuKOMPRIMIEREN_Click();
    void reconnectWorkCopy(const QString& path);
    QString helpFile() const;
    void mnuFRAGEZEICHEN_Click();
    void openDocument(const QString& fileName, const QString& title);
    void mnuINFO_Click();
    void stbMAIN_MouseDown(StatusPanel* panel);
    void closeChildWindows(const std::function<bool(const QString&)>& which);

    QString programFolder_;
    std::unique_ptr<Connection> cnnX_;
    std::unique_ptr<Connection> cnnX_V_;
    std::unique_ptr<Connection> cnnX_A_;
    QString PROJEKT_;
    QString PROJEKTSPFAD_;
    QString BEARBEITER_;
    std::int16_t SPRACHE_ = 3;
    QString DEZIMALPUNKT_;
    bool GEAENDERT = false;
    bool ZURUECK = false;
    bool busy_ = true;

    // The start set PROG of the hand-off row to this program.
    bool handOffTaken_ = false;
    // The start made the work copy itself, a plain copy of the project
    // database that may go again when the start gives up.
    bool workCopyMade_ = false;
    int unloadMode_ = vbFormControlMenu;
    bool restartFrame_ = false;
    // The work copy must outlive this run: it could not be opened again
    // and may hold the user's changes.
    bool keepWorkCopy_ = false;
    bool unloading_ = false;
    bool ended_ = false;
    // The start is running; a close asked for meanwhile comes after it.
    bool starting_ = false;
    std::optional<QueryUnloadConstants> closeWhenStarted_;
    // Held from the start to the end of the run: one run per user, as the
    // runs of a user share the work copy and the hand-off row.
    std::unique_ptr<QLockFile> runLock_;

    std::array<StatusPanel*, 15> panels_{};
    mdiAUTOSTART* startScreen_ = nullptr;
    QMdiSubWindow* startWindow_ = nullptr;
    RunContext* previousContext_ = nullptr;
};
