/*
 * Hosts one result page as a picture form: it reads the page's header data from its tables and
 * draws header, footer and pictures on the screen (OBJ 0) or on the current print target (OBJ 1),
 * continuing table pictures onto further sheets until their last row is drawn. Each drawing runs
 * inside a Zeichnung guard whose nesting count, kept on the page, puts header redraws off and
 * drops scroll-bar moves until no drawing runs. Printing builds its drawing objects on a newly
 * bound target, so the screen is drawn anew afterwards to rebuild them. Key, click, resize and
 * activation events all run through amRand, which reports their errors through an ErrorTrap.
 */
#include "Seitenform.h"

#include "Blattausschnitt.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "FrameServices.h"
#include "MarkupText.h"
#include "PictureScrollBar.h"
#include "Printer.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "ScrollBar.h"
#include "Tabellenbild.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "clsKOPFFUSS.h"
#include "clsTABELLE.h"
#include "frmKONTEXT.h"

#include <QDate>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Key codes and shift-state bits in the form Form_KeyDown receives them; shiftState ORs the bits,
// so Ctrl+Alt gives 6.
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
// The margin of header and footer on paper, in mm.
constexpr float kRand = 15;

// The frame around a hosted form: its sub-window in the main window, or the
// form itself when it stands alone.
QWidget* rahmen(QWidget* form)
{
    // A page inside the main window has its QMdiSubWindow as parent; that frame is what zeigen and
    // maximieren hide, show and maximise.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}

// The key code and shift state of a key press, as the page keys read them.
int keyCode(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_PageUp:
        return kPageUp;
    case Qt::Key_PageDown:
        return kPageDown;
    default:
        // Qt's codes for A to Z equal the uppercase letters' character codes, which Form_KeyDown
        // compares with 'Q', 'A' and 'P'; any other key gives 0 and does nothing.
        return key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z ? key.key() : 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? kShift : 0) | (modifiers & Qt::ControlModifier ? kCtrl : 0)
           | (modifiers & Qt::AltModifier ? kAlt : 0);
}

} // namespace

Seitenform::Seitenform(const QString& name, std::int16_t SEITE, QWidget* parent)
    : PictureBox(parent), SEITE_(SEITE)
{
    setObjectName(name);
    // Strong focus lets the page take the key presses that keyPressEvent turns into page keys.
    setFocusPolicy(Qt::StrongFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    setFont(font);
}

Seitenform::~Seitenform() = default;

// Counts nested drawings on the page; the remembered answers are cleared only when an Anlegen
// drawing starts while none runs, so repeated drawings reuse them.
Seitenform::Zeichnung::Zeichnung(Seitenform& seite, Anlass anlass)
    : seite_(seite), erinnert_(antworten(seite, anlass))
{
    ++seite_.zeichnungen_;
}

Seitenform::Zeichnung::~Zeichnung()
{
    // Only the outermost drawing to end acts, and only when a header adjustment was put off during
    // it; std::exchange clears that flag so it is queued once.
    if (--seite_.zeichnungen_ > 0 || !std::exchange(seite_.kopfFussNachholen_, false))
        return;
    // Queued, so that the header is drawn as a drawing of its own.
    QMetaObject::invokeMethod(
        &seite_, [seite = &seite_] { seite->amRand([seite] { seite->kopfFussAnpassen(); }); }, Qt::QueuedConnection);
}

Dialogs::Answers& Seitenform::Zeichnung::antworten(Seitenform& seite, Anlass anlass)
{
    if (anlass == Anlegen && !seite.zeichnet())
        seite.antworten_.clear();
    return seite.antworten_;
}

void Seitenform::balkenFolgen(PictureScrollBar& bar, std::function<void()> Change)
{
    QScrollBar* widget = bar.widget();
    // Every move by the user is an action that sets the value right after
    // it; a value the drawing sets comes without one.
    connect(widget, &QAbstractSlider::actionTriggered, this, [this, widget] {
        // During a drawing the pending move is put back to the current value, so a user's scroll
        // is dropped rather than applied halfway through.
        if (zeichnet())
            widget->setSliderPosition(widget->value());
        else
            bewegt_ = widget->sliderPosition() != widget->value() ? widget : nullptr;
    });
    connect(widget, &QAbstractSlider::valueChanged, this, [this, widget, Change = std::move(Change)] {
        if (bewegt_ != widget)
            return;
        // Cleared before Change runs, so a value that Change itself sets does not run it again.
        bewegt_ = nullptr;
        const Zeichnung zeichnung(*this, Zeichnung::Wiederholen);
        amRand(Change);
    });
}

std::optional<std::int16_t> Seitenform::SEITENANZAHL(const QString& BVERF, std::int16_t NVERF)
{
    // KE with a nonzero NVERF gives 7 pages, CH with NVERF 0 gives 3; any other method gives none,
    // and KOPFFUSS then sets no page count.
    if (BVERF == QLatin1String("KE") || BVERF == QLatin1String("AE"))
        return NVERF != 0 ? 7 : 4;
    if (BVERF == QLatin1String("CH") || BVERF == QLatin1String("E0"))
        return NVERF != 0 ? 6 : 3;
    return std::nullopt;
}

// Here every picture number counts as printed and redrawn; DRUCKEN, weitereBlaetter,
// dokumentbilder and neuZeichnen skip those for which these give false.
bool Seitenform::gedruckt(std::int16_t) const
{
    return true;
}

bool Seitenform::neuGezeichnet(std::int16_t) const
{
    return true;
}

PictureBox* Seitenform::seitenbild(const char* name)
{
    // The page is the picture's Qt parent and so deletes it with itself.
    auto* picture = new PictureBox(this);
    picture->setObjectName(QString::fromLatin1(name));
    return picture;
}

std::unique_ptr<clsDATEN> Seitenform::datenZugriff(const char* tabelle)
{
    auto zugriff = std::make_unique<clsDATEN>();
    zugriff->ETABELLE(QString::fromLatin1(tabelle));
    return zugriff;
}

void Seitenform::ordinatenLesen(clsDATEN& tabelle, int letzter, const std::array<const char*, 4>& spalten,
                                const std::array<VbArray2<float>*, 4>& werte, VbArray2<std::int16_t>& OUE,
                                VbArray2<QString>& LAGE)
{
    // Every value array, OUE and LAGE are redimensioned first, for the loop's indexes up to
    // letzter and 1.
    for (VbArray2<float>* w : werte)
        w->ReDim(letzter, 1);
    OUE.ReDim(letzter, 1);
    LAGE.ReDim(letzter, 1);
    for (int i = 0; i <= letzter; ++i)
        for (int j = 0; j < 2; ++j) {
            // Each read is keyed by end j as OUE and by row i as I1; LAGE then marks an end whose
            // OUE reads nonzero with u, the other with o.
            const SPI punkt{QStringLiteral("OUE"), j, QStringLiteral("I1"), i};
            tabelle.DTVS(QString::fromLatin1(spalten[0]), (*werte[0])(i, j), punkt);
            tabelle.DTVI(QStringLiteral("OUE"), OUE(i, j), punkt);
            for (std::size_t k = 1; k < 4; ++k)
                tabelle.DTVS(QString::fromLatin1(spalten[k]), (*werte[k])(i, j), punkt);
            LAGE(i, j) = OUE(i, j) != 0 ? QStringLiteral("u") : QStringLiteral("o");
        }
}

void Seitenform::kopfLesen(clsDATEN& TE1, clsDATEN& TE2, clsDATEN& TA1)
{
    // These members feed KOPFFUSS and DOKUMENTNAME; BVERF and NVERF also decide the page count.
    TE1.DTVL(QStringLiteral("ID"), ID);
    TE1.DTVT(QStringLiteral("KEN"), KEN);
    TE1.DTVT(QStringLiteral("KOM"), KOM);
    TE2.DTVI(QStringLiteral("NVERF"), NVERF);
    TE2.DTVT(QStringLiteral("BVERF"), BVERF);
    TA1.DTVB(QStringLiteral("BONEU"), BONEU);
}

Seitenform::Indexbereich Seitenform::indexbereich(clsDATEN& tabelle, const SPI& keys)
{
    Indexbereich bereich;
    tabelle.INDEX(bereich.MINI, bereich.MAXI, bereich.AN, keys);
    // Indexes count from 0: a row below that (an edited or imported file)
    // has no place in the page's arrays.
    if (bereich.AN > 0 && bereich.MINI < 0) {
        const QString spalte = !keys.SPI4.isEmpty()   ? keys.SPI4
                               : !keys.SPI3.isEmpty() ? keys.SPI3
                               : !keys.SPI2.isEmpty() ? keys.SPI2
                                                      : keys.SPI1;
        throw RuntimeError(RuntimeError::Subscript,
                           QStringLiteral("Die Tabelle %1 hat eine Zeile mit dem Index %2 = %3; Indizes beginnen bei 0. "
                                          "Die Seite kann so nicht geladen werden.")
                               .arg(tabelle.ETABELLE(), spalte)
                               .arg(bereich.MINI));
    }
    return bereich;
}

QString Seitenform::DOKUMENTNAME() const
{
    const QString seite = QStringLiteral("Seite") + QString::number(SEITE_);
    // SEITE_ 3 with KEN W1 gives W1-Seite3.
    return KEN.isEmpty() ? seite : KEN + u'-' + seite;
}

int Seitenform::letzterIndex(clsDATEN& tabelle)
{
    const Indexbereich bereich = indexbereich(tabelle, {QStringLiteral("I1")});
    // -1 for a table without rows, so a loop from 0 to the result runs no step.
    return bereich.AN > 0 ? bereich.MAXI : -1;
}

QString Seitenform::schichtname(std::size_t i)
{
    // The layer number is one less than i: i = 2 gives 1. Schicht.
    return QString::number(i - 1) + QStringLiteral(". Schicht");
}

long long Seitenform::schraffurStriche(float hoehe)
{
    // A wall of more than 50 km comes from no real data set; its hatching
    // stops there rather than hold the page.
    constexpr double kHoechstens = 100000;
    // One stroke per 0.5 of height plus one: 3.2 gives 6 steps and 7 strokes. A negative or NaN
    // height fails the test and gives 1.
    const double schritte = std::floor(static_cast<double>(hoehe) / 0.5);
    if (!(schritte >= 0))
        return 1;
    return static_cast<long long>(std::min(schritte, kHoechstens)) + 1;
}

QString Seitenform::prefix() const
{
    return QStringLiteral("Fehler in ") + objectName() + QStringLiteral(", Nr. ");
}

// Every event the page handles runs through here, so an error in it is reported by an ErrorTrap
// named after the page, with an OK button only.
void Seitenform::amRand(const std::function<void()>& handler) const
{
    ErrorTrap(prefix(), objectName()).okOnly().step(handler);
}

void Seitenform::maximieren()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(rahmen(this));
    if (!sub)
        return;
    // Maximising shows a sub-window; one the main window keeps hidden while
    // it builds its pages stays hidden. The header and footer the load draws
    // on the form need the whole area already.
    const bool verborgen = sub->isHidden();
    sub->setWindowState(sub->windowState() | Qt::WindowMaximized);
    if (verborgen)
        sub->hide();
    // The form is sized to the area's viewport at once, since a hidden sub-window keeps its old
    // size.
    if (QMdiArea* area = sub->mdiArea())
        resize(area->viewport()->size());
}

void Seitenform::KOPFFUSS(std::int16_t OBJ)
{
    ErrorTrap trap(prefix(), QStringLiteral("Kopffusszeile"));
    // On screen the page is cleared and its size recorded; kopfFussAnpassen redraws the header
    // only when the size later differs.
    if (OBJ == 0) {
        Cls();
        kopfFussFuer_ = size();
    }
    // Screen and printer each get a fresh header object; any other OBJ reuses the kept one,
    // creating it only if none exists, and binds it to no output.
    if (OBJ == 0 || OBJ == 1 || !KOPFFUSSOBJEKT_)
        KOPFFUSSOBJEKT_ = std::make_unique<clsKOPFFUSS>();
    clsKOPFFUSS& kopf = *KOPFFUSSOBJEKT_;
    // If binding the output fails, the trap reports it and nothing is filled in.
    if (!trap.step([&] {
            if (OBJ == 0) {
                kopf.AUSGABEOBJEKT(this, this);
            } else if (OBJ == 1) {
                Device& printer = boundDevice(druckziel_.get());
                kopf.AUSGABEOBJEKT(&printer, &printer);
            }
        }))
        return;
    const RunContext& run = RunContext::current();
    kopf.BEARBEITER(run.BEARBEITER());
    kopf.COPYRIGHT(QStringLiteral(OXA_COPYRIGHT));
    kopf.EBOKFS(EBOKFS_);
    kopf.KENNZEICHNUNG(Variant(KEN));
    kopf.DATUM(QDate::currentDate());
    kopf.KOMMENTAR(KOM);
    kopf.RANDABSTAND(kRand);
    if (OBJ == 0) {
        // On screen the top and bottom margins are 7.5 mm instead of the 15 mm set for all sides.
        kopf.RANDABSTAND(7.5f, QStringLiteral("oben"));
        kopf.RANDABSTAND(7.5f, QStringLiteral("unten"));
    }
    kopf.SEITE(SEITE_);
    if (const auto seiten = SEITENANZAHL(BVERF, NVERF))
        kopf.SEITENANZAHL(*seiten);
    kopf.PROGRAMMIERER(QStringLiteral(OXA_PROGRAMMIERER));
    kopf.PROJEKT(run.PROJEKT());
    kopf.UEBERSCHRIFT(QStringLiteral(OXA_PRODUKT));
    kopf.UHRZEIT(QTime::currentTime());
    trap.step([&] { kopf.KOPFFUSSZEILE(); });
}

clsGRAFIK& Seitenform::grafikAnlegen(std::unique_ptr<clsGRAFIK>& kept, std::int16_t nr, PictureBox& picture,
                                      std::int16_t OBJ, float XDL, float YDO, ScrollBar* h, ScrollBar* v)
{
    // As in KOPFFUSS: OBJ 0 clears the picture and draws on it at no offset, OBJ 1 draws on the
    // print target, other values reuse the kept object.
    if (OBJ == 0)
        picture.Cls();
    if (OBJ == 0 || OBJ == 1 || !kept)
        kept = std::make_unique<clsGRAFIK>();
    clsGRAFIK& grafik = *kept;
    grafik.EIDOBJEKT(nr);
    if (OBJ == 0) {
        grafik.EOBJEKT(&picture);
        grafik.EXDL(0);
        grafik.EYDO(0);
    } else if (OBJ == 1) {
        // The picture prints in its screen size at its place on the form,
        // moved by the offsets.
        grafik.EOBJEKT(&boundDevice(druckziel_.get()));
        grafik.EXDL(millimeter(picture.x()) + XDL);
        grafik.EYDO(millimeter(picture.y()) + YDO);
        grafik.ELX(static_cast<float>(picture.scaleWidth().millimetres()));
        grafik.ELY(static_cast<float>(picture.scaleHeight().millimetres()));
    }
    grafik.EXBALKEN(h);
    grafik.EYBALKEN(v);
    grafik.EID(ID);
    return grafik;
}

clsGRAFIK* Seitenform::grafikImTrap(ErrorTrap& trap, std::unique_ptr<clsGRAFIK>& kept, std::int16_t nr,
                                     PictureBox& picture, std::int16_t OBJ, float XDL, float YDO, ScrollBar* h,
                                     ScrollBar* v)
{
    clsGRAFIK* grafik = nullptr;
    // nullptr when creating the object fails inside the trap.
    trap.must([&] { grafik = &grafikAnlegen(kept, nr, picture, OBJ, XDL, YDO, h, v); });
    return grafik;
}

clsTABELLE& Seitenform::tabelleAnlegen(std::unique_ptr<clsTABELLE>& kept, PictureBox& picture, std::int16_t OBJ,
                                        float XDL, float YDO, ScrollBar* v)
{
    if (OBJ == 0)
        picture.Cls();
    if (OBJ == 0 || OBJ == 1 || !kept)
        kept = std::make_unique<clsTABELLE>();
    clsTABELLE& tabelle = *kept;
    if (OBJ == 0) {
        tabelle.EOBJEKT(&picture);
        tabelle.EXDL(0);
        tabelle.EYDO(0);
    } else if (OBJ == 1) {
        tabelle.EOBJEKT(&boundDevice(druckziel_.get()));
        tabelle.EXDL(millimeter(picture.x()) + XDL);
        tabelle.EYDO(millimeter(picture.y()) + YDO);
    }
    tabelle.EYBALKEN(v);
    return tabelle;
}

clsTABELLE* Seitenform::tabellenbildAnlegen(ErrorTrap& trap, Tabellenbild& bild, PictureBox& picture,
                                             std::int16_t OBJ, float XDL, float YDO, ScrollBar* v)
{
    clsTABELLE* angelegt = nullptr;
    trap.must([&] {
        // The table picture is emptied whenever its table object is replaced.
        if (OBJ == 0 || OBJ == 1 || !bild.tabelle)
            bild.leeren();
        angelegt = &tabelleAnlegen(bild.tabelle, picture, OBJ, XDL, YDO, v);
    });
    return angelegt;
}

void Seitenform::DRUCKEN()
{
    // A Wiederholen drawing never clears the remembered answers, so printing reuses those of the
    // last Anlegen drawing.
    const Zeichnung zeichnung(*this, Zeichnung::Wiederholen);
    // A printer or a file that fails says so at every printing.
    ErrorTrap trap(prefix(), QStringLiteral("Drucken von Seite ") + QString::number(SEITE_));
    trap.eachTime();
    Printer* printer = nullptr;
    if (!trap.must([&] { printer = druckzielSetzen(std::make_unique<Printer>(Dialogs::current().printTarget())); }))
        return;
    printer->setDocumentName(DOKUMENTNAME());
    // The header goes on the first sheet before any picture, and on each further sheet as it
    // begins.
    if (EBOKF_)
        KOPFFUSS(1);
    EventPump::doEvents();
    std::vector<Bild> tabellen;
    for (const Bild& bild : bilder()) {
        if (!gedruckt(bild.nr))
            continue;
        BILD(bild.nr, 1, bild.XDL, bild.YDO);
        EventPump::doEvents();
        // Only pictures that are tables go on beyond the first sheet.
        if (tabellenbild(bild.nr))
            tabellen.push_back(bild);
    }
    const bool vollstaendig = weitereBlaetter(trap, tabellen, [&] {
        printer->NewPage();
        if (EBOKF_)
            KOPFFUSS(1);
        if (!trap.step([&] { fortsetzungsvermerk(); }))
            return false;
        EventPump::doEvents();
        return true;
    });
    // A failed sheet or a failed EndDoc kills the whole document, and the screen is then not drawn
    // anew.
    if (!vollstaendig || !trap.step([&] { printer->EndDoc(); })) {
        printer->KillDoc();
        return;
    }
    // Printing rebuilt the drawing objects on the printer; neuZeichnen rebuilds them on screen,
    // with nachDruck_ true only until this function returns.
    const QScopedValueRollback nachDruck(nachDruck_, true);
    neuZeichnen();
}

bool Seitenform::weitereBlaetter(ErrorTrap& trap, std::vector<Bild> tabellen,
                                 const std::function<bool()>& blattBeginnen)
{
    // A table goes on at its place until its last row is drawn; a table
    // that ended leaves its place empty.
    const std::vector<Bild> alle = bilder();
    for (;;) {
        // The tables are checked before every sheet, so a table with no row left opens no sheet;
        // with none left the loop ends complete.
        std::erase_if(tabellen, [this](const Bild& bild) { return !tabellenbild(bild.nr)->weitereZeilen(); });
        if (tabellen.empty())
            return true;
        if (!blattBeginnen())
            return false;
        for (const Bild& tabelle : tabellen) {
            // A continuation that fails ends the loop incomplete, and the caller then drops its
            // output.
            if (!tabellenbild(tabelle.nr)->fortsetzen(trap))
                return false;
            // What else the table's box shows comes along: the line that
            // heads page 1's soil table.
            for (const Bild& bild : alle)
                if (bild.picture == tabelle.picture && bild.nr != tabelle.nr && gedruckt(bild.nr))
                    BILD(bild.nr, 1, tabelle.XDL, tabelle.YDO);
            EventPump::doEvents();
        }
    }
}

std::optional<std::vector<QImage>> Seitenform::dokumentbilder(const PictureBox& box)
{
    const Zeichnung zeichnung(*this, Zeichnung::Wiederholen);
    // The box's pictures, at the box's own place on the sheet.
    std::vector<Bild> imBild;
    std::vector<Bild> tabellen;
    for (Bild bild : bilder()) {
        if (bild.picture != &box || !gedruckt(bild.nr))
            continue;
        bild.XDL = 0;
        bild.YDO = 0;
        imBild.push_back(bild);
        // Only a table that does not already show all its rows needs further sheets.
        if (const Tabellenbild* tabelle = tabellenbild(bild.nr); tabelle && !tabelle->zeigtAlleZeilen())
            tabellen.push_back(bild);
    }
    if (tabellen.empty())
        return std::vector<QImage>{box.image()};

    ErrorTrap trap(prefix(), QStringLiteral("Bilder von Seite ") + QString::number(SEITE_));
    trap.eachTime();
    Blattausschnitt* blatt = nullptr;
    if (!trap.must([&] {
            blatt = druckzielSetzen(std::make_unique<Blattausschnitt>(box, mm(millimeter(box.x())),
                                                                      mm(millimeter(box.y()))));
        }))
        return std::nullopt;
    for (const Bild& bild : imBild) {
        BILD(bild.nr, 1, bild.XDL, bild.YDO);
        EventPump::doEvents();
    }
    std::vector<QImage> ergebnis;
    const bool vollstaendig = weitereBlaetter(trap, tabellen, [&] {
        // Each sheet's image is taken before the next sheet begins; the last one is taken after
        // the loop.
        ergebnis.push_back(blatt->image());
        blatt->NewPage();
        return true;
    });
    ergebnis.push_back(blatt->image());
    // The box's drawing objects named the sheet: the box is drawn again as
    // it was, at the rows its scroll bar shows.
    for (const Bild& bild : bilder())
        if (bild.picture == &box && neuGezeichnet(bild.nr))
            BILD(bild.nr, 0, 0, 0);
    // The box is redrawn even after a failure, before nothing is returned.
    if (!vollstaendig)
        return std::nullopt;
    return ergebnis;
}

float Seitenform::millimeter(int pixels) const
{
    // Example: 96 px at 96 dpi gives 25.4 mm.
    return static_cast<float>(Length::pixels(pixels, dotsPerInch()).millimetres());
}

Tabellenbild* Seitenform::tabellenbild(std::int16_t)
{
    // No picture here is a table, so DRUCKEN collects none and prints a single sheet.
    return nullptr;
}

void Seitenform::fortsetzungsvermerk()
{
    // Right above the pictures, ending at the header's right margin.
    float oben = std::numeric_limits<float>::max();
    // oben ends as the highest picture top on the sheet in mm, offsets included.
    for (const Bild& bild : bilder())
        oben = std::min(oben, millimeter(bild.picture->y()) + bild.YDO);
    Device& printer = boundDevice(druckziel_.get());
    MarkupText vermerk(MarkupText::Style::Header);
    vermerk.setFont(printer, QStringLiteral("Arial"), 10, false, false, false, 0);
    vermerk.drawAligned(printer, QStringLiteral("Fortsetzung von Seite ") + QString::number(SEITE_),
                        static_cast<float>(printer.scaleWidth().millimetres()) - kRand, oben, 2, 2);
}

void Seitenform::neuZeichnen()
{
    // The header is drawn before the pictures; EventPump::doEvents between pictures keeps the
    // window responsive while each one draws.
    if (EBOKF_)
        KOPFFUSS(0);
    for (const Bild& bild : bilder()) {
        if (!neuGezeichnet(bild.nr))
            continue;
        BILD(bild.nr, 0, 0, 0);
        EventPump::doEvents();
    }
}

void Seitenform::KONTEXT(bool HBOKF, bool HBOKFS, std::int32_t FARBEMDI, std::int32_t FARBEPIC)
{
    const Zeichnung zeichnung(*this, Zeichnung::Wiederholen);
    // FARBEMDI colours the page, FARBEPIC each picture directly on it; the page is then cleared
    // and everything drawn anew with the new switches.
    setBackColor(FARBEMDI);
    for (PictureBox* picture : findChildren<PictureBox*>(Qt::FindDirectChildrenOnly))
        picture->setBackColor(FARBEPIC);
    EBOKF_ = HBOKF;
    EBOKFS_ = HBOKFS;
    Cls();
    neuZeichnen();
}

void Seitenform::zeigen(const QString& name)
{
    if (name.isEmpty())
        return;
    // Nothing happens for an empty name or a form not loaded; otherwise this page's frame is
    // hidden and the target's shown maximised.
    QWidget* target = FrameServices::current().loadedForm(name);
    if (!target)
        return;
    rahmen(this)->hide();
    QWidget* frame = rahmen(target);
    frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
    frame->show();
    target->show();
}

void Seitenform::Form_KeyDown(int KeyCode, int Shift)
{
    // Page Up shows the page naechsteSeite names, Page Down the one vorigeSeite names, whatever
    // the shift state.
    if (KeyCode == kPageUp)
        zeigen(naechsteSeite());
    else if (KeyCode == kPageDown)
        zeigen(vorigeSeite());
    // The shift state is tested by bit, so Alt+Q also quits with Ctrl or Shift held.
    if ((Shift & kAlt) && KeyCode == 'Q')
        FrameServices::current().mnuBEENDEN_Click();
    if ((Shift & kCtrl) && KeyCode == 'A')
        FrameServices::current().stbMAIN_PanelClick(12);
    else if ((Shift & kCtrl) && KeyCode == 'P')
        FrameServices::current().stbMAIN_PanelClick(13);
}

void Seitenform::Form_Activate()
{
    // An activated page hides status panel 10.
    FrameServices::current().setPanelVisible(10, false);
}

void Seitenform::Form_Click()
{
    frmKONTEXT& dialog = frmKONTEXT::laden();
    // The dialog takes the switches as "1" or "0" and the colours of the page and its first
    // picture; a page without pictures leaves the second colour as the dialog had it.
    dialog.tagBOKF = EBOKF_ ? QStringLiteral("1") : QStringLiteral("0");
    dialog.tagBOKFS = EBOKFS_ ? QStringLiteral("1") : QStringLiteral("0");
    dialog.cdlFARBEN[0] = backColor();
    const QList<PictureBox*> bilder = findChildren<PictureBox*>(Qt::FindDirectChildrenOnly);
    if (!bilder.isEmpty())
        dialog.cdlFARBEN[1] = bilder.front()->backColor();
    // The page became active by its click, so the dialog becomes active
    // anew and takes the page's switches.
    dialog.Form_Activate();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void Seitenform::mouseReleaseEvent(QMouseEvent* event)
{
    // Clicks on a picture reach the page only when the picture passes them
    // on; those are no clicks on the page.
    const QPoint punkt = event->position().toPoint();
    // Only a left release inside the page and not over a child picture counts as a click.
    if (event->button() == Qt::LeftButton && rect().contains(punkt) && !childAt(punkt))
        amRand([&] { Form_Click(); });
}

void Seitenform::resizeEvent(QResizeEvent* event)
{
    PictureBox::resizeEvent(event);
    // A resize during a drawing is not lost: kopfFussAnpassen then flags it for the guard's end.
    amRand([this] { kopfFussAnpassen(); });
}

void Seitenform::kopfFussAnpassen()
{
    // No header redraw when headers are off, none was drawn on screen yet, or the size matches the
    // one it was drawn for.
    if (!EBOKF_ || !kopfFussFuer_.isValid() || kopfFussFuer_ == size())
        return;
    if (zeichnet()) {
        kopfFussNachholen_ = true;
        return;
    }
    const Zeichnung zeichnung(*this, Zeichnung::Wiederholen);
    KOPFFUSS(0);
}

void Seitenform::showEvent(QShowEvent* event)
{
    PictureBox::showEvent(event);
    // The window area resizes the maximised windows it shows; a hidden one
    // keeps its size, and after a screen copy it counts as maximised at
    // that size, so that maximising it again changes nothing.
    auto* sub = qobject_cast<QMdiSubWindow*>(rahmen(this));
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (area && sub->isMaximized() && sub->size() != area->viewport()->size())
        sub->resize(area->viewport()->size());
}

void Seitenform::keyPressEvent(QKeyEvent* event)
{
    const int code = keyCode(*event);
    const int shift = shiftState(event->modifiers());
    amRand([&] { Form_KeyDown(code, shift); });
}

// Qt::UniqueConnection keeps repeated parent changes to the same sub-window from connecting
// fensterZustand twice.
bool Seitenform::event(QEvent* event)
{
    // A child window of the main window learns that it became the active
    // one from its sub-window.
    if (event->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this, &Seitenform::fensterZustand, Qt::UniqueConnection);
    return PictureBox::event(event);
}

void Seitenform::fensterZustand(Qt::WindowStates alt, Qt::WindowStates neu)
{
    // Only the change from inactive to active runs Form_Activate, not every state change such as
    // maximising.
    if (!(alt & Qt::WindowActive) && (neu & Qt::WindowActive))
        amRand([&] { Form_Activate(); });
}
