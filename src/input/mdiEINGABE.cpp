// The input form's window: its controls and their places, the set-up of the
// five input grids, the table objects, and what loading and resizing do.

#include "mdiEINGABE.h"

#include "Controls.h"
#include "FlexGrid.h"
#include "Length.h"
#include "ListVariant.h"
#include "PictureBox.h"
#include "RunContext.h"
#include "clsDATEN.h"
#include "clsFLX.h"
#include "vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Places a control within its parent, all four values in twips.
void platz(QWidget* control, double left, double top, double width, double height)
{
    // Converts each of the four twip values to pixels with the control's own logical DPI,
    // horizontal values by the x DPI and vertical ones by the y DPI. At 96 dpi, with 1440 twips to
    // the inch, a width of 1440 becomes 96 pixels and a height of 615 becomes about 41.
    const double dpiX = control->logicalDpiX();
    const double dpiY = control->logicalDpiY();
    control->setGeometry(Length::twips(left).roundedPixels(dpiX), Length::twips(top).roundedPixels(dpiY),
                         Length::twips(width).roundedPixels(dpiX), Length::twips(height).roundedPixels(dpiY));
}

// Builds the Arial font at the given point size; the form uses 11.25 points for its own text and
// headings and 9 points for grid edit boxes and small subscript labels.
QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A label of plain text or of rich text (subscripts, Greek letters) at
// (left, top) twips, as wide as its text.
QLabel* beschriftung(QWidget* parent, const QString& text, double left, double top)
{
    // The label is sized to its text before it is placed, because platzieren only moves a control
    // and keeps its size.
    auto* label = new QLabel(text, parent);
    // Any '<' in the text makes it rich text, so "β<sub>k</sub>" shows a subscript. A text without
    // one, such as "p  [kN/m²] =", shows exactly as written.
    label->setTextFormat(text.contains(u'<') ? Qt::RichText : Qt::PlainText);
    label->adjustSize();
    mdiEINGABE::platzieren(label, left, top);
    return label;
}

// The given horizontal alignment is combined with vertical centring, so callers pass only kLinks
// or kRechts. An empty text or tooltip leaves the box blank or without a tip.
QLineEdit* textfeld(QWidget* parent, const QString& name, double left, double top, double width, double height,
                    Qt::Alignment alignment, const QString& text, const QString& tooltip)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    platz(box, left, top, width, height);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setToolTip(tooltip);
    return box;
}

// A drop-down list with its entries and nothing chosen, as a list starts.
QComboBox* liste(QWidget* parent, const QString& name, double left, double top, double width, double height,
                 const QStringList& entries, const QString& tooltip)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    // Adding items to an empty QComboBox selects its first entry, so the index is reset to -1
    // afterwards. Form_Load later chooses the first entry only for cboNU and cboSTLE0.
    box->setCurrentIndex(-1);
    platz(box, left, top, width, height);
    box->setToolTip(tooltip);
    return box;
}

// A frame with no visible border, used only to hold a group of controls at a twip position.
QFrame* rahmen(QWidget* parent, const QString& name, double left, double top, double width, double height)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    platz(frame, left, top, width, height);
    return frame;
}

QGroupBox* gruppe(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    platz(frame, left, top, width, height);
    return frame;
}

// Heading labels use bold 11.25-point Arial. adjustSize runs again because beschriftung sized the
// label for the inherited font before the bold font was set.
QLabel* ueberschrift(QWidget* parent, const QString& text, double left, double top)
{
    QLabel* label = beschriftung(parent, text, left, top);
    label->setFont(arial(11.25, true));
    label->adjustSize();
    return label;
}

// Short names for the two horizontal alignments the text boxes use.
constexpr Qt::Alignment kRechts = Qt::AlignRight;
constexpr Qt::Alignment kLinks = Qt::AlignLeft;

// One column of an input grid as the form sets it up.
struct Spalte {
    double breite;
    const char* titel;
    const char* einheit;
    const char* tooltip;
    int typ;
    const char* format;
    int ausrichtung;
    double minimum;
    double maximum;
};

// The running-number column shared by grids 1 to 4, with values 0 to 100. Grid 0 defines its own
// copy with a maximum of 10.
const Spalte kLfd{12.5, "Lfd.", "Nr.", "Laufende Nummer", 1, "#0", 1, 0, 100};

// Returns the column layout of grid n. n must be 0 to 4: soil layers, wall back, terrain, soil
// parameters and strip loads, in the order gridAnlegen numbers them.
const std::vector<Spalte>& spalten(int n)
{
    // Built once on the first call and kept for the program's lifetime, so the returned reference
    // stays valid.
    static const std::array<std::vector<Spalte>, 5> grids{{
        {{12.5, "Lfd.", "Nr.", "Laufende Nummer", 1, "#0", 1, 0, 10},
         {15, "z", "[m]", "Z-Koordinate", 0, "#0.00", 2, 0, 100}},
        {kLfd, {15, "XW", "[m]", "X-Koordinate", 0, "#0.00", 2, 0, 100},
         {15, "ZW", "[m]", "Z-Koordinate", 0, "#0.00", 2, 0, 100}},
        {kLfd, {15, "XG", "[m]", "X-Koordinate", 0, "#0.00", 2, 0, 100},
         {15, "ZG", "[m]", "Z-Koordinate", 0, "#0.00", 2, 0, 100}},
        {kLfd, {15, "{g,1}g{t,1}z", "[kN/m³]", "vertikale Wichte", 0, "#0.00", 2, 0, 100},
         {15, "{g,1}g{t,1}x", "[kN/m³]", "horizontale Wichte", 0, "#0.00", 2, 0, 100},
         {15, "c", "[kN/m²]", "Kohäsion", 0, "#0.00", 2, 0, 100},
         {15, "{g,1}f", "[°]", "Reibungswinkel", 0, "#0.0", 2, 0, 100},
         {15, "a", "[kN/m²]", "Adhäsion", 0, "#0.00", 2, 0, 100},
         {15, "{g,1}d", "[°]", "Erddruckneigungswinkel", 0, "#0.0", 2, -90, 90}},
        {kLfd, {12.5, "l./r. R.", "Nr.", "linker Rand = 0; rechter Rand = 1", 2, "#0", 1, 0, 100},
         {15, "x(l./r. R.)", "[m]", "Abstand des linken (0) oder des rechten (1) Randes der Streifenlast", 0,
          "#0.00", 2, 0, 100},
         {15, "p'{t,1}v", "[kN/m²]", "vertikale linke (0) oder vertikale rechte (1) Randsp. der Streifenlast", 0,
          "#0.00", 2, -100000, 100000},
         {15, "p'{t,1}h", "[kN/m²]", "horizontale linke (0) oder horizontale rechte (1) Randsp. der Streifenlast", 0,
          "#0.00", 2, -100000, 100000}},
    }};
    // std::array::operator[] does no bounds check, so only indexes 0 to 4 are meaningful here.
    return grids[n];
}

// Maps each column of grid n through get and returns the results as a ListVariant, in column
// order.
template <typename Get>
ListVariant spaltenliste(int n, Get get)
{
    std::vector<ListVariant::Entry> entries;
    for (const Spalte& spalte : spalten(n))
        entries.emplace_back(get(spalte));
    return ListVariant::list(std::move(entries));
}

} // namespace

// Makes the form 11880 × 9240 twips, builds everything in Form_Load and only then takes the
// snapshot. The initial list choices and variant rules set during loading therefore do not count
// as changes, and GEAENDERT is false right after construction.
mdiEINGABE::mdiEINGABE(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mdiEINGABE"));
    setFont(arial(11.25));
    platz(this, 0, 0, 11880, 9240);
    Form_Load();
    gespeichert_ = zustand();
}

// Every line edit is included, among them the grid edit boxes txtFLX, so text still typed in an
// editor counts as a change. Lists contribute both index and text, check boxes their state, and
// grids every cell, header rows included.
QString mdiEINGABE::zustand() const
{
    QStringList werte;
    for (const QLineEdit* box : findChildren<QLineEdit*>())
        werte << box->text();
    for (const QComboBox* liste : findChildren<QComboBox*>())
        werte << QString::number(liste->currentIndex()) << liste->currentText();
    for (const QCheckBox* haken : findChildren<QCheckBox*>())
        werte << QString::number(haken->checkState());
    for (const FlexGrid* grid : msgFLX)
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                werte << grid->TextMatrix(r, c);
    // Joined with the control character 0x1F so that values run together cannot look alike. For
    // example, "ab" followed by "c" does not equal "a" followed by "bc".
    return werte.join(QChar(0x1f));
}

// Compares against the snapshot taken at construction or set when a data set is opened; OK and
// OEFFNEN are the methods the header names for that.
bool mdiEINGABE::GEAENDERT() const
{
    return zustand() != gespeichert_;
}

// Unload: the grid drivers go first, then the table objects, as members.
mdiEINGABE::~mdiEINGABE()
{
    // The drivers are released here, while the grid widgets still exist. The table objects are
    // released afterwards by member destruction, and the child widgets go last in the QWidget
    // destructor.
    for (auto& driver : FLX)
        driver.reset();
}

void mdiEINGABE::Form_Load()
{
    // The language code is read once at load; its default of 3 applies only before this line runs.
    SPRACHE = RunContext::current().SPRACHE();

    // The data-set strip and the tab control both start at (0, 0); resizeEvent places them
    // relative to each other.
    fraKEN = rahmen(this, QStringLiteral("fraKEN"), 0, 0, 11535, 615);
    lblKEN = beschriftung(fraKEN, QStringLiteral("Datensatz"), 480, 240);
    txtKEN = textfeld(fraKEN, QStringLiteral("txtKEN"), 1620, 150, 1545, 400, kLinks, {}, {});
    // The key accepts at most 8 characters and the comment at most 50.
    txtKEN->setMaxLength(8);
    lblKOM = beschriftung(fraKEN, QStringLiteral("Kommentar"), 3600, 240);
    txtKOM = textfeld(fraKEN, QStringLiteral("txtKOM"), 4920, 150, 4605, 400, kLinks, {}, {});
    txtKOM->setMaxLength(50);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->setFont(arial(11.25));
    platz(SSTab, 0, 0, 11535, 7695);
    const QStringList captions{QStringLiteral("Allgemeine Daten"), QStringLiteral("Geometrie"),
                               QStringLiteral("Kennwerte"), QStringLiteral("Lasten"),
                               QStringLiteral("Teilsicherheitsbeiwerte"), QStringLiteral("Probabilistik")};
    // Six pages, one per caption. Each page gets a content frame, 6705 twips high on the first
    // page and 6735 on the others.
    for (int tab = 0; tab < 6; ++tab) {
        auto* page = new QWidget;
        SSTab->addTab(page, captions[tab]);
        // The content frame sits at (120, 840) of the tab control, under the
        // row of tabs.
        fraREITER[tab] = rahmen(page, QStringLiteral("fraREITER%1").arg(tab), 120, 0, 11145, tab == 0 ? 6705 : 6735);
        // Subtracting the tab bar's height puts the frame at 840 twips below the tab control's
        // top, whatever the style's tab bar height. At 96 dpi that is 56 px; with a 30-px bar the
        // frame sits 26 px down the page, and it is clamped at 0 if the bar is taller.
        const int below = Length::twips(840).roundedPixels(logicalDpiY()) - SSTab->tabBar()->sizeHint().height();
        fraREITER[tab]->move(fraREITER[tab]->x(), std::max(0, below));
    }
    // The pages must be built before the grids are set up, because gridAnlegen in tabs 1 to 3
    // creates the grids, edit boxes and pictures that gridEinrichten binds.
    tab0Anlegen(fraREITER[0]);
    tab1Anlegen(fraREITER[1]);
    tab2Anlegen(fraREITER[2]);
    tab3Anlegen(fraREITER[3]);
    tab4Anlegen(fraREITER[4]);
    tab5Anlegen(fraREITER[5]);

    // Grid indexes 0 to 4 match the column tables in spalten.
    for (int n = 0; n < 5; ++n)
        gridEinrichten(n);

    // Each table object is created and told its input table's name with ETABELLE.
    auto tabelle = [](const char* name) {
        auto objekt = std::make_unique<clsDATEN>();
        objekt->ETABELLE(QString::fromLatin1(name));
        return objekt;
    };
    datE1 = tabelle("E1");
    datE2 = tabelle("E2");
    datE3_1 = tabelle("E3_1");
    datE3_2 = tabelle("E3_2");
    datE3_3 = tabelle("E3_3");
    datE3_4 = tabelle("E3_4");
    datE4_1 = tabelle("E4_1");
    datE4_2 = tabelle("E4_2");
    datE5_1 = tabelle("E5_1");
    datE5_2 = tabelle("E5_2");
    datE5_3 = tabelle("E5_3");
    datE6 = tabelle("E6");

    // Handlers are connected before the first tab and list choices are made. The mode lists still
    // have nothing chosen at this point.
    ereignisseVerbinden();
    SSTab->setCurrentIndex(0);
    // Of the lists made by liste, only these two start on their first entry ("3" and "allgemeine
    // Formeln").
    cboNU->setCurrentIndex(0);
    cboSTLE0->setCurrentIndex(0);
    TABELLENANPASSEN();
    VARIANTEEINSTELLEN();
}

void mdiEINGABE::tab0Anlegen(QWidget* f)
{
    ueberschrift(f, QStringLiteral("Erddrucktyp"), 240, 360);
    // The entry order defines the list indexes, which zustand records alongside the texts.
    cboETYP = liste(f, QStringLiteral("cboETYP"), 240, 720, 3495, 375,
                    {QStringLiteral("Aktiver Erddruck"), QStringLiteral("Passiver Erddruck"),
                     QStringLiteral("Ruhedruck"), QStringLiteral("Erhöhter aktiver Erddruck"),
                     QStringLiteral("Kriechdruck")},
                    QStringLiteral("Erddrucktyp"));
    ueberschrift(f, QStringLiteral("Berechnungsverfahren"), 240, 1920);
    cboBVERF = liste(f, QStringLiteral("cboBVERF"), 240, 2280, 4215, 375,
                     {QStringLiteral("Konventionelle E. theorie"), QStringLiteral("Allgemeine E. theorie"),
                      QStringLiteral("Charakteristikenverfahren"), QStringLiteral("Ruhedruck nach Günther"),
                      QStringLiteral("Konv. E. theorie und Ruhed. n. Günther")},
                     QStringLiteral("Berechnungsverfahren"));
    ueberschrift(f, QStringLiteral("Flächen"), 210, 3720);
    cboGEOFL = liste(f, QStringLiteral("cboGEOFL"), 210, 4080, 3495, 375,
                     {QStringLiteral("Ebene Flächen"), QStringLiteral("Gebrochene Flächen")},
                     QStringLiteral("Flächen"));
    ueberschrift(f, QStringLiteral("Schichtenverlauf"), 3930, 3720);
    cboGEOSCH = liste(f, QStringLiteral("cboGEOSCH"), 3930, 4080, 3495, 375,
                      {QStringLiteral("Homogener Untergrund"), QStringLiteral("Geschichteter Untergrund")},
                      QStringLiteral("Schichtenverlauf"));
    ueberschrift(f, QStringLiteral("Nachweisverfahren"), 210, 5040);
    cboNVERF = liste(f, QStringLiteral("cboNVERF"), 210, 5400, 3480, 375,
                     {QStringLiteral("Deterministische Berechnung"), QStringLiteral("Prob. - Monte Carlo"),
                      QStringLiteral("Prob. - Punktschätzung")},
                     QStringLiteral("Nachweisverfahren"));

    chkAE = new QCheckBox(QStringLiteral("mit Mindesterddruck"), f);
    chkAE->setObjectName(QStringLiteral("chkAE"));
    chkAE->setLayoutDirection(Qt::RightToLeft); // the box right of the caption
    chkAE->setToolTip(QStringLiteral("Mindesterddruck"));
    platz(chkAE, 8580, 1140, 2385, 405);

    fraKA = rahmen(f, QStringLiteral("fraKA"), 4560, 180, 1845, 855);
    beschriftung(fraKA, QStringLiteral("κ ="), 120, 330);
    // Initial numbers with the user's decimal separator, which the database
    // reads them by.
    txtKA = textfeld(fraKA, QStringLiteral("txtKA"), 570, 270, 1000, 400, kRechts, vb::singleToText(0.5f),
                     QStringLiteral("KA (erhöhter aktiver Erddruck)"));

    fraKD = rahmen(f, QStringLiteral("fraKD"), 6600, 210, 4335, 795);
    beschriftung(fraKD, QStringLiteral("β<sub>k</sub> [°] ="), 60, 300);
    txtBEK = textfeld(fraKD, QStringLiteral("txtBEK"), 1110, 270, 1000, 400, kRechts, QStringLiteral("0"),
                      QStringLiteral("Kriechdruckparameter"));
    beschriftung(fraKD, QStringLiteral("δ<sub>k</sub> [°] ="), 2190, 300);
    txtDEK = textfeld(fraKD, QStringLiteral("txtDEK"), 3120, 270, 1000, 400, kRechts, {},
                      QStringLiteral("Kriechdruckparameter"));

    fraE0 = rahmen(f, QStringLiteral("fraE0"), 4650, 4980, 6015, 1545);
    beschriftung(fraE0, QStringLiteral("ν ="), 240, 420);
    // The concentration factor offers only the entries 3 and 4.
    cboNU = liste(fraE0, QStringLiteral("cboNU"), 750, 390, 1005, 375, {QStringLiteral("3"), QStringLiteral("4")},
                  QStringLiteral("Konzentrationsfaktor"));
    beschriftung(fraE0, QStringLiteral("z<sub>konst.</sub> [m] ="), 3240, 450);
    txtZKONST = textfeld(fraE0, QStringLiteral("txtZKONST"), 4740, 420, 1035, 375, kRechts, QStringLiteral("0"), {});
    beschriftung(fraE0, QStringLiteral("Erhöhungsfaktor:"), 120, 990);
    txtEFR = textfeld(fraE0, QStringLiteral("txtEFR"), 2130, 960, 1005, 375, kRechts, QStringLiteral("2"), {});
    beschriftung(fraE0, QStringLiteral("p [kN/m] ="), 3480, 990);
    txtP = textfeld(fraE0, QStringLiteral("txtP"), 4740, 960, 1035, 375, kRechts, QStringLiteral("0"),
                    QStringLiteral("Äquivalentes Walzengewicht"));

    fraNY = rahmen(f, QStringLiteral("fraNY"), 4590, 2790, 6435, 855);
    beschriftung(fraNY, QStringLiteral("Unterteilung Rückseite:"), 120, 300);
    txtNY = textfeld(fraNY, QStringLiteral("txtNY"), 2550, 270, 1000, 400, kRechts, QStringLiteral("0"),
                     QStringLiteral("Anzahl der Abschnitte"));
    beschriftung(fraNY, QStringLiteral("Δθ<sub>max</sub> [°] ="), 3720, 300);
    txtMAXDETH = textfeld(fraNY, QStringLiteral("txtMAXDETH"), 5190, 270, 1000, 400, kRechts, QStringLiteral("180"),
                          QStringLiteral("Maß für max. Rechengröße des Winkels DETH"));

    fraSTLE0 = gruppe(f, QStringLiteral("fraSTLE0"), QStringLiteral("Streifenlasten"), 4530, 1950, 3405, 855);
    cboSTLE0 = liste(fraSTLE0, QStringLiteral("cboSTLE0"), 360, 330, 2745, 375,
                     {QStringLiteral("allgemeine Formeln"), QStringLiteral("Näherungsdreieck")}, {});
}

void mdiEINGABE::tab1Anlegen(QWidget* f)
{
    // Geometry tab: plane-surface angles above left, soil-layer grid 0 below left, wall-back grid
    // 1 above right, terrain grid 2 below right.
    fraEBENEFL = gruppe(f, QStringLiteral("fraEBENEFL"), QStringLiteral("Ebene Flächen"), 120, 240, 5415, 2805);
    beschriftung(fraEBENEFL, QStringLiteral("Geländeneigung β [°] ="), 240, 780);
    txtBE = textfeld(fraEBENEFL, QStringLiteral("txtBE"), 3480, 720, 975, 405, kLinks, {}, QStringLiteral("Tab: BE"));
    beschriftung(fraEBENEFL, QStringLiteral("Wandneigung α [°] ="), 240, 1710);
    txtAL = textfeld(fraEBENEFL, QStringLiteral("txtAL"), 3510, 1650, 975, 405, kLinks, {}, QStringLiteral("Tab: AL"));

    fraBODENSCH = gruppe(f, QStringLiteral("fraBODENSCH"), QStringLiteral("Bodenschichten"), 150, 3180, 5385, 3435);
    gridAnlegen(0, fraBODENSCH, 150, 360, 3015, 2925, QStringLiteral("Bodenschichten"));
    fraWANDRÜCKS = gruppe(f, QStringLiteral("fraWANDRÜCKS"), QStringLiteral("Wandrückseite"), 5670, 240, 5355, 2805);
    gridAnlegen(1, fraWANDRÜCKS, 120, 390, 3015, 2295, QStringLiteral("Koordinaten Wandrückseite"));
    fraGELÄNDE = gruppe(f, QStringLiteral("fraGELÄNDE"), QStringLiteral("Gelände"), 5670, 3180, 5280, 3435);
    gridAnlegen(2, fraGELÄNDE, 120, 330, 2985, 2925, QStringLiteral("Koordinaten Gelände"));
}

void mdiEINGABE::tab2Anlegen(QWidget* f)
{
    fraFGA = gruppe(f, QStringLiteral("fraFGA"), QStringLiteral("Gravitationsfaktor"), 150, 240, 10845, 975);
    beschriftung(fraFGA, QStringLiteral("f<sub>γ</sub> ="), 720, 510);
    txtFGA = textfeld(fraFGA, QStringLiteral("txtFGA"), 1320, 480, 975, 315, kRechts, QStringLiteral("1"),
                      QStringLiteral("Gravitationsfaktor"));
    // This box uses 9-point Arial instead of the form's 11.25 points.
    txtFGA->setFont(arial(9));
    fraKENNW = gruppe(f, QStringLiteral("fraKENNW"), QStringLiteral("Kennwerte"), 120, 1320, 10815, 3765);
    gridAnlegen(3, fraKENNW, 180, 360, 7875, 3255, QStringLiteral("Eingabe der Bodenkennwerte"));
    fraKAHMIN = gruppe(f, QStringLiteral("fraKAHMIN"), QStringLiteral("Mindesterddruck"), 120, 5280, 10815, 1335);
    beschriftung(fraKAHMIN, QStringLiteral("K<sub>ah,min</sub> ="), 720, 510);
    txtKAHMIN = textfeld(fraKAHMIN, QStringLiteral("txtKAHMIN"), 1920, 480, 975, 330, kRechts, vb::singleToText(0.2f),
                         QStringLiteral("Mindesterddruckbeiwert"));
    txtKAHMIN->setFont(arial(9));
}

void mdiEINGABE::tab3Anlegen(QWidget* f)
{
    fraGLEICHLAST = gruppe(f, QStringLiteral("fraGLEICHLAST"), QStringLiteral("Gleichlast"), 120, 360, 10935, 975);
    beschriftung(fraGLEICHLAST, QStringLiteral("p<sub>v</sub> [kN/m²] ="), 1920, 420);
    txtPV = textfeld(fraGLEICHLAST, QStringLiteral("txtPV"), 3480, 360, 975, 405, kLinks, {},
                     QStringLiteral("gleichm. verteilte vertikale Oberflächenlast"));
    // "p" and the gap after it, with a separate smaller "h" label placed 90 twips lower, together
    // show p with subscript h as plain text.
    lblPH[0] = beschriftung(fraGLEICHLAST, QStringLiteral("p  [kN/m²] ="), 5280, 420);
    lblPH[1] = beschriftung(fraGLEICHLAST, QStringLiteral("h"), 5400, 510);
    lblPH[1]->setFont(arial(9));
    txtPH = textfeld(fraGLEICHLAST, QStringLiteral("txtPH"), 6840, 360, 975, 405, kLinks, {},
                     QStringLiteral("gleichm. verteilte horizontale Oberflächenlast"));

    fraSTRLASTEN = gruppe(f, QStringLiteral("fraSTRLASTEN"), QStringLiteral("Streifenlasten"), 120, 1440, 10935, 5205);
    gridAnlegen(4, fraSTRLASTEN, 120, 360, 8055, 3855, QStringLiteral("Eingabe der Streifenlasten"));
    // Four plain labels, the third smaller and lower, together show Δx with subscript max and "[m]
    // =".
    lblDEXMAX[0] = beschriftung(fraSTRLASTEN, QStringLiteral("Δ"), 8400, 3765);
    lblDEXMAX[1] = beschriftung(fraSTRLASTEN, QStringLiteral("x"), 8560, 3765);
    lblDEXMAX[2] = beschriftung(fraSTRLASTEN, QStringLiteral("max"), 8700, 3855);
    lblDEXMAX[2]->setFont(arial(9));
    lblDEXMAX[3] = beschriftung(fraSTRLASTEN, QStringLiteral("[m] ="), 9100, 3765);
    txtDEXMAX = textfeld(fraSTRLASTEN, QStringLiteral("txtDEXMAX"), 9810, 3705, 975, 405, kLinks, {},
                         QStringLiteral("max. Streifenlastlängenstück"));
}

void mdiEINGABE::tab4Anlegen(QWidget* f)
{
    // One row per partial safety factor. box points to the member that the loop fills in; the
    // label sits 900 twips left of its box at the same top.
    struct Faktor {
        QLineEdit** box;
        const char* name;
        double left, top;
        const char* index;
        const char* tooltip;
    };
    const Faktor faktoren[] = {
        {&txtGAGAZ, "txtGAGAZ", 1920, 675, "γ<sub>z</sub>", "Teilsicherheitsbeiwert für die vertikale Wichte"},
        {&txtGAGAX, "txtGAGAX", 4320, 720, "γ<sub>x</sub>", "Teilsicherheitsbeiwert für die horizontale Wichte"},
        {&txtGAC, "txtGAC", 1920, 1560, "c", "Teilsicherheitsbeiwert für die Kohäsion"},
        {&txtGAPH, "txtGAPH", 1920, 2520, "φ", "Teilsicherheitsbeiwert für den Reibungswinkel"},
        {&txtGAA, "txtGAA", 1920, 3480, "a", "Teilsicherheitsbeiwert für die Adhäsion"},
        {&txtGADE, "txtGADE", 1920, 4440, "δ", "Teilsicherheitsbeiwert für den Erddruckneigungswinkel"},
    };
    for (const Faktor& faktor : faktoren) {
        // The span and sub tags make beschriftung choose rich text: a 14.25-point γ with the
        // factor's symbol as subscript.
        QLabel* label = beschriftung(f, QStringLiteral("<span style=\"font-size:14.25pt\">γ</span><sub>%1</sub> =")
                                            .arg(QString::fromUtf8(faktor.index)),
                                     faktor.left - 900, faktor.top);
        label->adjustSize();
        *faktor.box = textfeld(f, QString::fromLatin1(faktor.name), faktor.left, faktor.top, 975, 405, kRechts,
                               QStringLiteral("1"), QString::fromUtf8(faktor.tooltip));
    }
}

void mdiEINGABE::tab5Anlegen(QWidget* f)
{
    const QStringList kopf{QStringLiteral("Variable"), QStringLiteral("Wert"), QStringLiteral("Verteilungstyp"),
                           QStringLiteral("Variationskoeff."), QStringLiteral("Koppelung")};
    // x positions, in twips, of the five column headings; only the fifth, Koppelung, gets a
    // tooltip.
    const double spalten[] = {240, 1920, 3360, 6480, 8400};
    for (int i = 0; i < kopf.size(); ++i) {
        QLabel* label = beschriftung(f, kopf[i], spalten[i], 240);
        if (i == 4)
            label->setToolTip(QStringLiteral("Keine Koppelung oder Auswahl der gekoppelten Variablen"));
    }
    auto* linie = new QFrame(f);
    linie->setFrameShape(QFrame::HLine);
    platz(linie, 120, 660, 10900, 30);
    // Five variable rows, each 540 twips high and 600 apart from 840 down: the last starts at
    // 3240.
    const char* const namen[] = {"XPE", "YPE", "ZPE", "VPE", "WPE"};
    for (int i = 0; i < 5; ++i) {
        fraVAR[i] = rahmen(f, QStringLiteral("fraVAR%1").arg(i), 120, 840 + i * 600, 10900, 540);
        beschriftung(fraVAR[i], QString::fromLatin1(namen[i]), 120, 90);
        beschriftung(fraVAR[i], QStringLiteral("[m]"), 1080, 90);
        txtW[i] = textfeld(fraVAR[i], QStringLiteral("txtW%1").arg(i), 1800, 60, 1000, 400, kRechts, {}, {});
        cboT[i] = liste(fraVAR[i], QStringLiteral("cboT%1").arg(i), 3240, 60, 2880, 375,
                        {QStringLiteral("Festwert"), QStringLiteral("Normalverteilung"),
                         QStringLiteral("Dreiecksverteilung")},
                        {});
        txtV[i] = textfeld(fraVAR[i], QStringLiteral("txtV%1").arg(i), 6480, 60, 1000, 400, kRechts, {}, {});
        cboKOP[i] = liste(fraVAR[i], QStringLiteral("cboKOP%1").arg(i), 8280, 60, 2000, 375,
                          {QStringLiteral("Keine")}, {});
    }
}

void mdiEINGABE::gridAnlegen(int n, QWidget* frame, int left, int top, int width, int height,
                             const QString& tooltip)
{
    // All five grids share the object name msgFLX and are told apart by control index n. The same
    // holds for picFLX, txtFLX and the buttons, so a handler finds grid n by its index.
    msgFLX[n] = new FlexGrid(frame);
    msgFLX[n]->setObjectName(QStringLiteral("msgFLX"));
    controls::setControlIndex(*msgFLX[n], n);
    platz(msgFLX[n], left, top, width, height);
    msgFLX[n]->ToolTipText(tooltip);
    picFLX[n] = new PictureBox(frame);
    picFLX[n]->setObjectName(QStringLiteral("picFLX"));
    controls::setControlIndex(*picFLX[n], n);
    picFLX[n]->setMouseTracking(true);
    txtFLX[n] = new QLineEdit(frame);
    txtFLX[n]->setObjectName(QStringLiteral("txtFLX"));
    controls::setControlIndex(*txtFLX[n], n);
    txtFLX[n]->setFont(arial(9));

    // Four buttons stacked right of the grid.
    const double x = left + width + 180;
    // The frame's pixel width is converted back to twips, and the buttons end 120 twips before the
    // frame's edge, at most 2295 wide. Grid 4 starts them at x = 120 + 8055 + 180 = 8355 in a
    // 10935-wide frame: 10935 − 8355 − 120 = 2460, capped to 2295. Grid 0: 5385 − 3345 − 120 =
    // 1920.
    const double wFrame = Length::pixels(frame->width(), frame->logicalDpiX()).twips();
    const double breite = std::min(2295.0, wFrame - x - 120);
    // Button i sits 480 twips below button i − 1, starting at the grid's top, each 405 high.
    auto knopf = [&](const QString& text, const QString& name, int i) {
        auto* button = new QPushButton(text, frame);
        button->setObjectName(name);
        controls::setControlIndex(*button, n);
        platz(button, x, top + i * 480, breite, 405);
        return button;
    };
    // The terrain grid's row buttons are the separate members cmdFLX1 and cmdFLX2, so cmdH[2] and
    // cmdW[2] stay null.
    if (n == 2) {
        cmdFLX1 = knopf(QStringLiteral("Zeile einfügen"), QStringLiteral("cmdFLX1"), 0);
        cmdFLX2 = knopf(QStringLiteral("Zeile entfernen"), QStringLiteral("cmdFLX2"), 1);
    } else {
        cmdH[n] = knopf(QStringLiteral("Zeile einfügen"), QStringLiteral("cmdH"), 0);
        cmdW[n] = knopf(QStringLiteral("Zeile entfernen"), QStringLiteral("cmdW"), 1);
    }
    cmdK[n] = knopf(QStringLiteral("Kopieren"), QStringLiteral("cmdK"), 2);
    cmdE[n] = knopf(QStringLiteral("Einfügen"), QStringLiteral("cmdE"), 3);
}

void mdiEINGABE::gridEinrichten(int n)
{
    // The driver is bound to its grid, edit box and caption picture first, then given the
    // per-column lists from spalten.
    FLX[n] = std::make_unique<clsFLX>();
    clsFLX& flx = *FLX[n];
    flx.EFLX(msgFLX[n]);
    flx.ETXT(txtFLX[n]);
    flx.EPIC(picFLX[n]);
    // The widths first: they reset every other column setting.
    flx.ELSB(spaltenliste(n, [](const Spalte& s) { return Variant(s.breite); }));
    flx.ELST1(spaltenliste(n, [](const Spalte& s) { return Variant(QString::fromUtf8(s.titel)); }));
    flx.ELST2(spaltenliste(n, [](const Spalte& s) { return Variant(QString::fromUtf8(s.einheit)); }));
    flx.ELSTTT(spaltenliste(n, [](const Spalte& s) { return Variant(QString::fromUtf8(s.tooltip)); }));
    flx.ELSTYP(spaltenliste(n, [](const Spalte& s) { return Variant(static_cast<std::int16_t>(s.typ)); }));
    flx.ELFORMAT(spaltenliste(n, [](const Spalte& s) { return Variant(QString::fromLatin1(s.format)); }));
    flx.ELA(spaltenliste(n, [](const Spalte& s) { return Variant(static_cast<std::int16_t>(s.ausrichtung)); }));
    flx.ELMIN(spaltenliste(n, [](const Spalte& s) { return Variant(s.minimum); }));
    flx.ELMAX(spaltenliste(n, [](const Spalte& s) { return Variant(s.maximum); }));
    if (n == 4) {
        // Strip numbers from 0, edges 0 and 1 within each strip.
        flx.ELINDEXMIN(ListVariant::list({Variant(std::int16_t{0}), Variant(std::int16_t{0})}));
        flx.ELINDEXMAX(Variant(std::int16_t{1}));
    }
    // BESCHRIFTEN is called last, after every column list and the font settings have been handed
    // to the driver.
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9, false, false, false, 0);
    flx.BESCHRIFTEN();
}

// Moves only; the size set before, such as by adjustSize, stays.
void mdiEINGABE::platzieren(QWidget* control, double left, double top)
{
    control->move(Length::twips(left).roundedPixels(control->logicalDpiX()),
                  Length::twips(top).roundedPixels(control->logicalDpiY()));
}

// Re-centres the tab control horizontally and keeps the data-set strip above it, both measured
// from the strip's height. Nothing moves while the form is minimized.
void mdiEINGABE::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    const int h = fraKEN->height();
    // With a 41-px strip, the tab control's top is lround(61.5) = 62 and the strip's top is
    // lround(62 − 47.15) = 15, leaving about 6 px between them.
    const int top = static_cast<int>(std::lround(1.5 * h));
    // Integer division; when the form is narrower than the tab control, left becomes negative and
    // both controls extend past the left edge.
    const int left = (width() - SSTab->width()) / 2;
    SSTab->move(left, top);
    fraKEN->move(left, static_cast<int>(std::lround(top - 1.15 * h)));
}
