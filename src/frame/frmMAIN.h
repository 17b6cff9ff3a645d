#pragma once

#include "Dialogs.h"
#include "Fensterbereich.h"
#include "FrameServices.h"
#include "RunContext.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Connection;
class ErrorTrap;
class QAction;
class QLockFile;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class StatusPanel;
class frmANZEIGEN;
class mdiAUTOSTART;
class mdiEINGABE;

// The main window: the program's shell. It starts the run from the frame
// program's hand-off, keeps the user's work copy of the project database and
// the run values, hosts every other window, offers the menus and the command
// panels of its status bar, and hands the project back when it closes.
//
// Its members live in one file per concern: frmMAIN.cpp (construction, run
// values, child windows), frmMAINStart.cpp (start-up), frmMAINClose.cpp
// (closing and hand-back), frmMAINSpeichern.cpp (saving and compacting),
// frmMAINPanels.cpp (status bar and command panels), frmMAINAusgabe.cpp
// (the commands that put the output pages out: print, screen copy, word
// processor) and frmMAINMenus.cpp (menus, the data-set commands, help and
// documents).
//
// Every command (the start-up, a menu item, a command panel, the closing)
// runs as one EventPump command: no click runs in the middle of it, and an
// end asked for by the session or a termination comes after it.
class frmMAIN : public QMainWindow, public RunContext, public FrameServices {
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
    // Closes the main window for mode: the program's own closing
    // (vbFormCode) at once; the close box, the end of the session and a
    // termination once the running command, if any, is over.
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
    // Off while an evaluation command builds its pages: the windows it
    // hosts meanwhile stay hidden until it shows the one it ends on.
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

    // What the other windows ask of the main window (FrameServices).
    // Runs the command of panel index; run-time error 9 for an index
    // outside 1 to 15.
    void stbMAIN_PanelClick(int index) override;
    void mnuBEENDEN_Click() override;
    void mnuHILFE_Click() override;
    void setPanelVisible(int panel, bool visible) override;
    QWidget* ActiveForm() const override;
    QWidget* loadedForm(const QString& name) const override;
    void host(QWidget* form) override;

    // Panels of the status bar, counted from 1 to 15.
    StatusPanel* Panels(int index) const;
    mdiAUTOSTART* startScreen() const { return startScreen_; }

    Fensterbereich* mdiClient;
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

    // The answer channel of the data-set dialogs: the caller writes the
    // mode, the dialog its answer.
    QString Tag;

signals:
    // The program has ended: the hand-back is done, or the start-up gave up.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main window's error prefix, and the program's short name: it
    // titles the boxes of the start and the end, names the files beside the
    // program and marks the hand-off row.
    static inline const QString kPrefix = QStringLiteral("Fehler in frmMAIN, Nr. ");
    static inline const QString kProgram = QStringLiteral("OXA");
    // The frame program's short name, written back into the hand-off row.
    static inline const QString kFrameProgram = QStringLiteral("MONTRAX");
    static inline const QString kTemplate = QStringLiteral("OXA.mdb");

    // The boundary of every slot of the window: a run-time error that gets
    // past the command's own traps shows the error box and never reaches
    // Qt's event loop.
    static void atSlotBoundary(const std::function<void()>& slot);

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

    // Closes the main window now, for mode.
    void unloadFor(QueryUnloadConstants mode);
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Form_Unload(int UnloadMode);
    void startFrameProgram();
    void endProgram();

    void mnuSCHLIESSEN_Click();
    void mnuNEU_Click();
    void mnuOEFFNEN_Click();
    // Hosts a freshly loaded input form, maximised.
    mdiEINGABE* EINGABELADEN();
    // Input mode on (panels 8 and 9 shown, the file, evaluation and extras
    // menus disabled) or off; a command that may have opened or closed the
    // input form ends with the mode following whether the form is loaded.
    void EINGABEMODUS(bool an);
    // Closes the input form; input mode ends with it.
    void eingabeSchliessen(ErrorTrap& trap);
    // Panel 8: saves the input form as a data set in one transaction and
    // makes it the only active one; true when saved.
    bool EINGABESPEICHERN(const QString& title, ErrorTrap& trap);
    // A command's caption as a box title: the menu text without the
    // marks of its access keys ("&Beenden" → "Beenden", "&&" → "&").
    static QString befehlsTitel(const QAction& befehl);
    // All that panel 8 does: the save, then the data set shown in panel 6
    // and the form closed; true when saved.
    bool EINGABEOK(const QString& title, ErrorTrap& trap);
    // The hourglass of a command panel from the step its command names:
    // the questions and dialogs before it show the normal pointer, and the
    // panel's tail gives the default back.
    void sanduhr();
    // Gives the pointer back when sanduhr set the hourglass.
    void sanduhrAus();
    bool sanduhr_ = false;
    // Shows the data-set choice dialog in mode, its errors through trap;
    // true when it answered "OK".
    bool AUSWAHLANZEIGEN(const QString& mode, ErrorTrap& trap);
    void mnuAUSWAHL_Click();
    void mnuLOESCHEN_Click();
    // Opening "Auswerten": its items follow the number of active data sets
    // and whether the one active data set's results are new (A1.BONEU); a
    // missing A1 row is added with BONEU set.
    void mnuAUSWERTEN_Click();
    // Auswerten: output page 1 from the input ("Eingabegrafik").
    void mnuEINGABEGRAFIK_Click();
    // Output page 2 from the stored results ("Berechnen"), or
    // after a new calculation of the active data set ("Neuberechnen").
    void mnuBERECHNEN_Click();
    void mnuNEUBERECHNEN_Click();
    // Unloads the loaded output pages, so that a new run shows its own.
    void AUSGABESEITENENTLADEN();
    // Loads output page 2 for the active data set, its load's run-time
    // error through trap; false when the user gave up in its box.
    bool AUSGABESEITELADEN(ErrorTrap& trap);
    // Shows the loaded page of that form name and the command panels 10 to
    // 15, marks the project changed and disables the file menu.
    void AUSGABEMODUS(const QString& name);
    // Holds the full progress bar a moment.
    void FORTSCHRITTHALTEN();
    void mnuEXPIMP_Click();
    void mnuSPEICHERN_Click();
    void mnuKOMPRIMIEREN_Click();
    void reconnectWorkCopy(const QString& path);
    QString helpFile() const;
    void mnuFRAGEZEICHEN_Click();
    void openDocument(const QString& fileName, const QString& title);
    // Opens a file with the desktop's default application. missing
    // describes a file that isn't there.
    static void openWithDesktop(const QString& path, const QString& missing);
    void mnuINFO_Click();
    void stbMAIN_MouseDown(int index);
    // Panel 10: the page chooser, opened anew or, while it is open, brought
    // to the front.
    void SEITENWAHL();
    // Panel 11: prints the range of the loaded pages the printer dialog
    // chooses, each page as its own document; into a PDF file, one file per
    // page named by the file chosen and the page's number.
    void SEITENDRUCKEN(const QString& title);
    // Panel 12: saves a bitmap of the main window in the project's folder
    // "JPG" under the name the user confirms.
    void BILDSCHIRMKOPIE(const QString& title, ErrorTrap& trap);
    // The project's folder "JPG", made when it is missing.
    QString KOPIEORDNER() const;
    // Panel 13: the visible pictures of the active child window, each under
    // its name, into a new word-processor document that opens.
    void WORDDOKUMENT(ErrorTrap& trap);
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
    // The main window is closing the input form itself (panel OK or
    // "Abbrechen"); no one else may.
    bool eingabeSchliessen_ = false;
    bool ended_ = false;
    // Held from the start to the end of the run: one run per user, as the
    // runs of a user share the work copy and the hand-off row.
    std::unique_ptr<QLockFile> runLock_;

    std::array<StatusPanel*, 15> panels_{};
    mdiAUTOSTART* startScreen_ = nullptr;
    QPointer<frmANZEIGEN> frmANZEIGEN_;
    // Where this run printed last (a printer or a file), offered again by
    // the print dialog.
    std::optional<Dialogs::PrintChoice> letzterDruck_;
    QMdiSubWindow* startWindow_ = nullptr;
    RunContext* previousContext_ = nullptr;
    FrameServices* previousServices_ = nullptr;
};
