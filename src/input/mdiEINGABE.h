#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class FlexGrid;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class clsDATEN;
class clsFLX;

// The input form: one data set on six tabs. A data-set strip (key and
// comment) sits above the tab control; the tabs hold text boxes, drop-down
// lists, a check box and five input grids, each value belonging to one column
// of an input table. The variant rules keep the mode lists on the offered
// calculation variants; OK stores the form as a data set, OEFFNEN fills a
// freshly made form with one. Layout is in twips.
//
// Making the form is its load: it builds the controls, binds and sets up the
// grid drivers, creates the table objects (which take the data set active at
// that moment) and applies the variant rules. Destroying it is its unload.
class mdiEINGABE : public QWidget {
    Q_OBJECT
public:
    explicit mdiEINGABE(QWidget* parent = nullptr);
    ~mdiEINGABE() override;

    // Stores the form as data set AKTID. All of its writes form one
    // transaction: False (a write that failed, or Cancel in an error box)
    // leaves the database as it was before the call, and the form as it is.
    bool OK(std::int32_t AKTID);
    // Fills the form with data set AKTID, then applies the variant rules.
    void OEFFNEN(std::int32_t AKTID);
    // The data-set key check: True when txtKEN holds more than blanks;
    // otherwise the warning in the form's language and False.
    bool KENPRUEFEN();
    // Whether the form holds input that is not stored: it differs from what
    // it showed when it was made or opened, or an editor holds a text.
    bool GEAENDERT() const;
    // Commits what is still typed in a grid's editor, as Enter does, before
    // the form is saved: False when a value is refused (its editor stays
    // open with the check's warning) or a commit failed. An editor's page
    // comes to the front before its commit, so that a warning shows beside
    // its cell.
    bool EINGABEUEBERNEHMEN();

    // Moves a control within its parent to (left, top) twips.
    static void platzieren(QWidget* control, double left, double top);

    // Data-set strip.
    QFrame* fraKEN;
    QLabel* lblKEN;
    QLineEdit* txtKEN;
    QLabel* lblKOM;
    QLineEdit* txtKOM;

    QTabWidget* SSTab;
    std::array<QWidget*, 6> fraREITER{};

    // Tab 0 "Allgemeine Daten".
    QComboBox* cboETYP;
    QComboBox* cboBVERF;
    QComboBox* cboGEOFL;
    QComboBox* cboGEOSCH;
    QComboBox* cboNVERF;
    QCheckBox* chkAE;
    QFrame* fraKA;
    QLineEdit* txtKA;
    QFrame* fraKD;
    QLineEdit* txtBEK;
    QLineEdit* txtDEK;
    QFrame* fraE0;
    QComboBox* cboNU;
    QLineEdit* txtZKONST;
    QLineEdit* txtEFR;
    QLineEdit* txtP;
    QFrame* fraNY;
    QLineEdit* txtNY;
    QLineEdit* txtMAXDETH;
    QGroupBox* fraSTLE0;
    QComboBox* cboSTLE0;

    // Tab 1 "Geometrie".
    QGroupBox* fraEBENEFL;
    QLineEdit* txtBE;
    QLineEdit* txtAL;
    QGroupBox* fraBODENSCH;
    QGroupBox* fraWANDRÜCKS;
    QGroupBox* fraGELÄNDE;

    // Tab 2 "Kennwerte".
    QGroupBox* fraFGA;
    QLineEdit* txtFGA;
    QGroupBox* fraKENNW;
    QGroupBox* fraKAHMIN;
    QLineEdit* txtKAHMIN;

    // Tab 3 "Lasten".
    QGroupBox* fraGLEICHLAST;
    QLineEdit* txtPV;
    QLineEdit* txtPH;
    std::array<QLabel*, 2> lblPH{};
    QGroupBox* fraSTRLASTEN;
    QLineEdit* txtDEXMAX;
    std::array<QLabel*, 4> lblDEXMAX{};

    // Tab 4 "Teilsicherheitsbeiwerte".
    QLineEdit* txtGAGAZ;
    QLineEdit* txtGAGAX;
    QLineEdit* txtGAC;
    QLineEdit* txtGAPH;
    QLineEdit* txtGAA;
    QLineEdit* txtGADE;

    // Tab 5 "Probabilistik": shown only, never read or written.
    std::array<QFrame*, 5> fraVAR{};
    std::array<QLineEdit*, 5> txtW{};
    std::array<QComboBox*, 5> cboT{};
    std::array<QLineEdit*, 5> txtV{};
    std::array<QComboBox*, 5> cboKOP{};

    // The five input grids with their edit boxes, caption pictures and
    // buttons; the terrain grid (2) has its row buttons as cmdFLX1, cmdFLX2.
    std::array<FlexGrid*, 5> msgFLX{};
    std::array<QLineEdit*, 5> txtFLX{};
    std::array<PictureBox*, 5> picFLX{};
    std::array<QPushButton*, 5> cmdH{};
    std::array<QPushButton*, 5> cmdW{};
    std::array<QPushButton*, 5> cmdK{};
    std::array<QPushButton*, 5> cmdE{};
    QPushButton* cmdFLX1;
    QPushButton* cmdFLX2;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The form's error prefix.
    static inline const QString kPrefix = QStringLiteral("Fehler in mdiEINGABE, Nr. ");

    // --- Load (layout and set-up) --------------------------------------------
    void Form_Load();
    void tab0Anlegen(QWidget* frame);
    void tab1Anlegen(QWidget* frame);
    void tab2Anlegen(QWidget* frame);
    void tab3Anlegen(QWidget* frame);
    void tab4Anlegen(QWidget* frame);
    void tab5Anlegen(QWidget* frame);
    // A grid frame's grid, caption picture, edit box and buttons; the grid
    // at (left, top), width × height twips within its frame.
    void gridAnlegen(int n, QWidget* frame, int left, int top, int width, int height, const QString& tooltip);
    void gridEinrichten(int n);
    void ereignisseVerbinden();

    // --- Variant rules -------------------------------------------------------
    void VARIANTEEINSTELLEN();
    void TABELLENANPASSEN();
    void verweigern();
    void guentherWarnungen();
    // The five code fields from the entries the mode lists show.
    void codesUebernehmen();
    void cboETYP_Click();
    void cboBVERF_Click();
    void cboGEOFL_Click();
    void cboGEOSCH_Click();
    void cboNVERF_Click();

    // --- Saving --------------------------------------------------------------
    // The strip-load pieces of the conventional (KE) or general (AE) theory
    // from the strips just stored; false after Cancel in an error box.
    bool streifenTeilen(bool konventionell, class ErrorTrap& trap);

    // --- Keys and grid events ------------------------------------------------
    // The grid whose control (grid or its view) is watched; -1 for none.
    int gridIndex(const QObject* watched) const;
    bool tasteGedrueckt(QObject* watched, class QKeyEvent* key);
    // Turns from page von to the next (forward) or the previous page that
    // is enabled, round the end, as the tab control does by itself.
    void blaettern(int von, bool forward);
    // A key typed in the edit box of grid n, or in grid n itself; true when
    // it ends there.
    bool editorTaste(int n, const QKeyEvent& key);
    bool gridTaste(int n, const QKeyEvent& key);
    // Runs a handler so that no run-time error escapes into the event loop.
    static void amRand(const std::function<void()>& handler);
    // The same for the action a click or key in a grid starts: none while
    // the key check has just refused the focus's move out of txtKEN.
    void aktion(const std::function<void()>& handler) const;
    // Runs a command on grid n once what its editor holds went into its
    // cell; a value the check refuses keeps the editor on its cell and the
    // grid as it stands, and the command does nothing.
    void nachUebernahme(int n, const std::function<void()>& befehl);
    // Set from the key check's refusal until the event loop has its turn
    // again: the click that moved the focus out of txtKEN does nothing.
    bool kenVerweigert_ = false;

    std::array<std::unique_ptr<clsFLX>, 5> FLX;
    // The table objects, one per input table.
    std::unique_ptr<clsDATEN> datE1, datE2, datE3_1, datE3_2, datE3_3, datE3_4, datE4_1, datE4_2, datE5_1, datE5_2,
        datE5_3, datE6;

    // Every value the form shows, for the question whether it changed.
    QString zustand() const;
    // The form's values as made or opened.
    QString gespeichert_;

    // Codes of the mode lists.
    QString ETYP, BVERF, GEOFL, GEOSCH;
    std::int16_t NVERF = 0;
    std::int16_t SPRACHE = 3;
};
