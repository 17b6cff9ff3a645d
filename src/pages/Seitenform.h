#pragma once

#include "Dialogs.h"
#include "EventPump.h"
#include "FrameServices.h"
#include "PictureBox.h"
#include "VbArray2.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PictureScrollBar;
class QScrollBar;
class ScrollBar;
class ErrorTrap;
class Tabellenbild;
class clsDATEN;
class clsGRAFIK;
class clsKOPFFUSS;
class clsTABELLE;
struct SPI;

// What every output page offers, so that the main window, the page keys and
// the page-layout dialog drive any page alike: its header and footer, its
// printing as one document (DRUCKEN), its re-layout (KONTEXT), the page
// keys and the hiding of the "Anzeigen" panel when it becomes active.
//
// The form's own surface carries the header and footer; its pictures are
// picture boxes placed on it in millimetres. A page names its pictures with
// their print offsets and conditions, and draws each one through BILD.
class Seitenform : public PictureBox {
    Q_OBJECT
public:
    // name is the form name (the object name the main window finds it by),
    // SEITE the page's number on the printout.
    Seitenform(const QString& name, std::int16_t SEITE, QWidget* parent = nullptr);
    ~Seitenform() override;

    // Prints the page as one document to the print target of the dialogs,
    // a table longer than its picture going on over further sheets, then
    // draws the screen again.
    void DRUCKEN();
    // The pictures a document takes of one of the page's boxes: its image;
    // for a box whose table is longer than it, the table from its first row
    // on over as many pictures as its rows take, each showing the box as
    // the sheets of a printout do. The box keeps showing what it showed.
    // None when the user cancelled a drawing.
    std::optional<std::vector<QImage>> dokumentbilder(const PictureBox& box);
    // The page-layout dialog's choices: page and picture colours, header
    // and footer on, page numbers on; draws the page again.
    void KONTEXT(bool HBOKF, bool HBOKFS, std::int32_t FARBEMDI, std::int32_t FARBEPIC);
    // Page up and down, Alt+Q, Ctrl+A and Ctrl+P; Shift holds bit 1 for
    // Shift, 2 for Ctrl and 4 for Alt.
    void Form_KeyDown(int KeyCode, int Shift);
    // Hides command panel 10 ("Anzeigen") of the main window.
    void Form_Activate();
    // A click on the page outside its pictures: the page-layout dialog,
    // preset with the page's switches and colours, shown without blocking.
    void Form_Click();

    bool EBOKF() const { return EBOKF_; }
    bool EBOKFS() const { return EBOKFS_; }
    std::int16_t SEITE() const { return SEITE_; }
    // What a file or a print job of the page is named after: the data
    // set's key and the page number its header prints ("BSP1-Seite2"),
    // the page alone for a data set without a key ("Seite2").
    QString DOKUMENTNAME() const;
    // The header object of the last header drawn; null before the first.
    const clsKOPFFUSS* KOPFFUSSOBJEKT() const { return KOPFFUSSOBJEKT_.get(); }

    // The page count every header shows, by the method and the verification
    // type; none for a method without pages of its own count.
    static std::optional<std::int16_t> SEITENANZAHL(const QString& BVERF, std::int16_t NVERF);
    // The label of the layer above layer boundary i (1 the boundary below
    // the first layer), standing on that boundary in the geometry
    // drawings: it names the layer by the number of its row in the input
    // grid and in the soil table, which count from 0.
    static QString schichtname(std::size_t i);
    // The strokes of a wall's hatching, one every half metre from its top
    // down over the height: counted, so that a depth far from 0 (where a
    // Single no longer grows by half a metre) still ends the loop.
    static long long schraffurStriche(float hoehe);

protected:
    // A command that draws the page, from its start to its end: its load,
    // new scales, a re-layout, a printing, a scroll bar's move. An end of
    // the program waits for it, and no other drawing of the page starts
    // meanwhile, also not from the loop of a box it shows. A box it shows
    // comes once: a box the page has shown since it was made is not shown
    // again until it is made anew, and gives the answer given then. The
    // boxes of a printing's or a document's own trap are no boxes of the
    // page's drawing: they come each time (ErrorTrap::eachTime).
    class Zeichnung {
    public:
        // The page made: loaded, or drawn at new scales; its boxes come
        // anew. Or drawn again as it was made (a re-layout, a printing, a
        // moved view).
        enum Anlass { Anlegen, Wiederholen };
        Zeichnung(Seitenform& seite, Anlass anlass);
        ~Zeichnung();
        Zeichnung(const Zeichnung&) = delete;
        Zeichnung& operator=(const Zeichnung&) = delete;

    private:
        static Dialogs::Answers& antworten(Seitenform& seite, Anlass anlass);

        Seitenform& seite_;
        const EventPump::Command befehl_;
        const Dialogs::Recall erinnert_;
    };
    // Whether a drawing command of the page is under way.
    bool zeichnet() const { return zeichnungen_ > 0; }
    // Follows a scroll bar of the page: a move by the user (arrows, track,
    // slider, wheel, keys) runs Change as a drawing of the page; a value
    // that a drawing sets draws nothing. A move while the page draws (from
    // the loop of a box its drawing shows) is taken back: the view stays as
    // it is drawn, and the bar with it.
    void balkenFolgen(PictureScrollBar& bar, std::function<void()> Change);

    // A picture of the page: its number, its box and its print offsets.
    struct Bild {
        std::int16_t nr;
        PictureBox* picture;
        float XDL;
        float YDO;
    };
    // The page's pictures in drawing order.
    virtual std::vector<Bild> bilder() const = 0;
    // Draws picture nr: OBJ 0 on its box, 1 on the printer at the offsets.
    virtual void BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO) = 0;
    // Whether picture nr is printed, and drawn again on the screen after a
    // printing or a re-layout.
    virtual bool gedruckt(std::int16_t nr) const;
    virtual bool neuGezeichnet(std::int16_t nr) const;
    // The table that picture nr shows, for a table that goes on over
    // further sheets of the printout and further pictures of a document;
    // null for a picture of another kind.
    virtual Tabellenbild* tabellenbild(std::int16_t nr);
    // The form names page up and page down show; empty for none.
    virtual QString naechsteSeite() const = 0;
    virtual QString vorigeSeite() const = 0;

    // Header and footer on the form (OBJ 0) or the printer (OBJ 1).
    void KOPFFUSS(std::int16_t OBJ);
    // Maximises the form within the main window.
    void maximieren();

    // The part every drawn picture shares before it draws: a new drawing
    // object for OBJ 0 and 1 kept in kept (the kept one otherwise), its
    // picture number, the device and drawing area by OBJ, the scroll bars
    // and the data-set key.
    clsGRAFIK& grafikAnlegen(std::unique_ptr<clsGRAFIK>& kept, std::int16_t nr, PictureBox& picture,
                             std::int16_t OBJ, float XDL, float YDO, ScrollBar* h, ScrollBar* v);
    // The same as the first step of a picture's trap: null when it failed
    // and the draw ends.
    clsGRAFIK* grafikImTrap(ErrorTrap& trap, std::unique_ptr<clsGRAFIK>& kept, std::int16_t nr, PictureBox& picture,
                            std::int16_t OBJ, float XDL, float YDO, ScrollBar* h = nullptr, ScrollBar* v = nullptr);
    // The same for a table picture: a new table object for OBJ 0 and 1 on
    // the box or the printer at the box's place moved by the offsets, its
    // scroll bar.
    clsTABELLE& tabelleAnlegen(std::unique_ptr<clsTABELLE>& kept, PictureBox& picture, std::int16_t OBJ, float XDL,
                               float YDO, ScrollBar* v);
    // Whether the screen is being drawn again after a printing (and not
    // after a re-layout), for pictures that follow different rules then.
    bool nachDruck() const { return nachDruck_; }

    // The same for a table picture, as the first step of its trap: the box
    // cleared for OBJ 0, a new table object and empty cells for OBJ 0 and 1
    // (the kept object otherwise), the device and offsets by OBJ and the
    // picture's scroll bar. Null when the step failed.
    clsTABELLE* tabellenbildAnlegen(ErrorTrap& trap, Tabellenbild& bild, PictureBox& picture, std::int16_t OBJ,
                                    float XDL, float YDO, ScrollBar* v);

    // A length on the page in millimetres.
    static Length mm(double value) { return Length::millimetres(value); }
    // A page picture of the form by its name.
    PictureBox* seitenbild(const char* name);
    // A data-access object of the page on one table of the active data set.
    static std::unique_ptr<clsDATEN> datenZugriff(const char* tabelle);
    // First and last value of an index column and the number of rows, as
    // clsDATEN.INDEX gives them; all 0 without rows. Run-time error 9 for a
    // negative index, which no array of a page can hold.
    struct Indexbereich {
        std::int16_t MINI = 0;
        std::int16_t MAXI = 0;
        std::int16_t AN = 0;
    };
    static Indexbereich indexbereich(clsDATEN& tabelle, const SPI& keys);
    // The last I1 of the table's rows; -1 without rows.
    static int letzterIndex(clsDATEN& tabelle);

    // The ordinates just above (OUE 0) and just below (OUE 1) each point
    // I1 = 0 .. letzter of a result table: the depth column, the stored
    // OUE, then the three ordinate columns, into arrays sized here, with
    // each entry's position letter "o" or "u" by its stored OUE.
    static void ordinatenLesen(clsDATEN& tabelle, int letzter, const std::array<const char*, 4>& spalten,
                               const std::array<VbArray2<float>*, 4>& werte, VbArray2<std::int16_t>& OUE,
                               VbArray2<QString>& LAGE);

    // The data set's head every page reads first: E1.ID, KEN and KOM,
    // E2.NVERF and BVERF, A1.BONEU.
    void kopfLesen(clsDATEN& TE1, clsDATEN& TE2, clsDATEN& TA1);

    // Loads the page that follows this one: the main window hosts it, and
    // its load runs to its end inside this one.
    template <class Seite>
    static void folgeseiteLaden()
    {
        auto* seite = new Seite;
        FrameServices::current().host(seite);
        seite->Form_Load();
    }

    // The page's error prefix.
    QString prefix() const;
    // Runs a handler of the page so that no run-time error reaches the
    // event loop: it shows the error box instead.
    void amRand(const std::function<void()>& handler) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A page drawn for its window keeps matching it: when the window
    // changes its size (the main window widens for its command panels after
    // the page was drawn, or the user resizes it), header and footer are
    // drawn anew for the new size. The pictures keep their places.
    void resizeEvent(QResizeEvent* event) override;
    // A page shown again fills the window area as it is now, also when the
    // area changed its size while the page was hidden.
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

    // Page state read at load.
    bool BONEU = false;
    std::int32_t ID = 0;
    QString KEN;
    QString KOM;
    QString BVERF;
    std::int16_t NVERF = 0;

private slots:
    void fensterZustand(Qt::WindowStates alt, Qt::WindowStates neu);

private:
    // A length on the form in its pixels, in mm: where a picture sits.
    float millimeter(int pixels) const;
    // What a further sheet of the printout says of itself: that it
    // continues the page.
    void fortsetzungsvermerk();
    // The further sheets of the tables on the print target, each begun by
    // blattBeginnen (false: the user cancelled): on each, every table that
    // goes on shows the rows that follow at its place, with what else its
    // box shows. False when the user cancelled.
    bool weitereBlaetter(ErrorTrap& trap, std::vector<Bild> tabellen, const std::function<bool()>& blattBeginnen);
    // The screen after a printing or a re-layout: header and footer when
    // they are on, the pictures under their screen condition.
    void neuZeichnen();
    // Hides this form and shows the loaded form name maximised; nothing
    // when it is not loaded.
    void zeigen(const QString& name);
    // Header and footer drawn anew for the form's size when they were drawn
    // for another; after the drawing under way, if there is one.
    void kopfFussAnpassen();

    std::int16_t SEITE_;
    int zeichnungen_ = 0;
    // The boxes the page's drawings have shown since it was last made.
    Dialogs::Answers antworten_;
    // Whether the form changed its size while it was drawn.
    bool kopfFussNachholen_ = false;
    // The bar the user is moving, until its change arrives.
    QScrollBar* bewegt_ = nullptr;
    bool EBOKF_ = true;
    bool EBOKFS_ = true;
    bool nachDruck_ = false;
    // The size of the form its header and footer on the screen were last
    // drawn for; invalid before the first.
    QSize kopfFussFuer_;
    std::unique_ptr<clsKOPFFUSS> KOPFFUSSOBJEKT_;
    // What OBJ 1 draws on: the printer of the last printing, or the part of
    // a sheet of the last document picture. It stays until the next, as the
    // drawing objects a cancelled drawing leaves still name it.
    std::unique_ptr<Device> druckziel_;

    // Makes ziel what OBJ 1 draws on.
    template <class Ziel>
    Ziel* druckzielSetzen(std::unique_ptr<Ziel> ziel)
    {
        Ziel* gesetzt = ziel.get();
        druckziel_ = std::move(ziel);
        return gesetzt;
    }
};
