#include "mdiSEITE2.h"

#include "EventPump.h"
#include "PictureScrollBar.h"
#include "RunContext.h"
#include "TransactionScope.h"
#include "clsDATEN.h"
#include "mdiSEITE3.h"

namespace {

// The coefficient columns in the order the load reads them, and where the
// table shows each.
struct Beiwert {
    const char* spalte;
    int platz;
};
constexpr Beiwert kBeiwerteA4[] = {{"KGZ", 0}, {"KGX", 1}, {"KV", 2}, {"KH", 4}, {"KVS", 3},
                                   {"KHS", 5}, {"KC", 6},  {"KAA", 7}, {"TH", 8}};
constexpr Beiwert kBeiwerteA7[] = {{"KGZ", 0}, {"KGX", 1}, {"KV", 2}, {"KH", 4}, {"KVS", 3},
                                   {"KHS", 5}, {"KC", 6},  {"KA", 7},  {"TH", 8}};

} // namespace

mdiSEITE2::mdiSEITE2(QWidget* parent)
    : Seitenform(QStringLiteral("mdiSEITE2"), 3, parent),
      picBILD20(seitenbild("picBILD20")),
      picBILD21(seitenbild("picBILD21")),
      vscBILD20(std::make_unique<PictureScrollBar>(*picBILD20, Qt::Vertical)),
      vscBILD21(std::make_unique<PictureScrollBar>(*picBILD21, Qt::Vertical))
{
    setWindowTitle(QStringLiteral("Seite 3"));
    vscBILD20->setVisible(false);
    vscBILD21->setVisible(false);
    balkenFolgen(*vscBILD20, [this] { vscBILD20_Change(); });
    balkenFolgen(*vscBILD21, [this] { vscBILD21_Change(); });
}

mdiSEITE2::~mdiSEITE2() = default;

void mdiSEITE2::anordnen()
{
    // The two tables share 240 mm less one gap in the ratio 2 : 3.
    const double breite20 = 2.0 / 5 * (240 - 2.5);
    picBILD20->place(mm(15), mm(30), mm(breite20), mm(133));
    picBILD21->place(mm(15 + breite20 + 2.5), mm(30), mm(3.0 / 5 * (240 - 2.5)), mm(133));
}

void mdiSEITE2::Form_Load()
{
    // The load's writes (plot settings, A11) reach the file in one
    // commit; what a load that fails half way wrote before stays.
    TransactionScope ladung(*RunContext::current().cnnX(), TransactionScope::OnError::KeepWrites);
    const Zeichnung zeichnung(*this, Zeichnung::Anlegen);
    maximieren();
    anordnen();
    RunContext& run = RunContext::current();
    lesen();
    KOPFFUSS(0);
    EventPump::doEvents();
    BILD20(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(55);
    BILD21(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(60);
    if (BVERF == QLatin1String("KE") || BVERF == QLatin1String("AE")) {
        folgeseiteLaden<mdiSEITE3>();
    }
    EventPump::doEvents();
    BONEU = false;
    ladung.commit();
}

void mdiSEITE2::lesen()
{
    TE1 = datenZugriff("E1");
    TE2 = datenZugriff("E2");
    TA1 = datenZugriff("A1");
    TA2 = datenZugriff("A2");
    TA4 = datenZugriff("A4");
    TA7 = datenZugriff("A7");
    TA11 = datenZugriff("A11");

    kopfLesen(*TE1, *TE2, *TA1);
    RunContext::current().setProgress(45);

    const SPI I1{QStringLiteral("I1")};
    const auto beiwerteLesen = [&](clsDATEN& t, const Beiwert (&spalten)[9], int letzter) {
        BEIWERTE.ReDim(letzter, 8);
        for (int i = 0; i <= letzter; ++i)
            for (const Beiwert& b : spalten)
                t.DTVV(QString::fromLatin1(b.spalte), BEIWERTE(i, b.platz), {QStringLiteral("I1"), i});
    };

    if (BVERF == QLatin1String("KE") || BVERF == QLatin1String("CH")) {
        ordinatenLesen(*TA2, indexbereich(*TA2, I1).MAXI, {"ZE", "E", "EV", "EH"}, {&ZE, &E, &EV, &EH}, OUE, LAGE);
        beiwerteLesen(*TA4, kBeiwerteA4, indexbereich(*TA4, I1).MAXI);
    } else if (BVERF == QLatin1String("AE")) {
        // The coefficients of every depth step of the ordinates.
        const int letzter = indexbereich(*TA2, I1).MAXI;
        for (auto* a : {&ZE, &E, &EV, &EH})
            a->ReDim(letzter, 0);
        for (int i = 0; i <= letzter; ++i) {
            const SPI schritt{QStringLiteral("I1"), i};
            TA2->DTVS(QStringLiteral("ZE"), ZE(i, 0), schritt);
            TA2->DTVS(QStringLiteral("E"), E(i, 0), schritt);
            TA2->DTVS(QStringLiteral("EH"), EH(i, 0), schritt);
            TA2->DTVS(QStringLiteral("EV"), EV(i, 0), schritt);
        }
        beiwerteLesen(*TA7, kBeiwerteA7, letzter);
    } else if (BVERF == QLatin1String("E0")) {
        // As many points as rows, both ordinates of a point counted.
        const int n = indexbereich(*TA11, I1).AN;
        ZE0S.ReDim(std::max(n, 1) - 1, 1);
        E0S.ReDim(std::max(n, 1) - 1, 1);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < 2; ++j) {
                const SPI punkt{QStringLiteral("OUE"), j, QStringLiteral("I1"), i};
                TA11->DTVS(QStringLiteral("ZE0S"), ZE0S(i, j), punkt);
                TA11->DTVS(QStringLiteral("E0S"), E0S(i, j), punkt);
            }
    }
}

std::vector<Seitenform::Bild> mdiSEITE2::bilder() const
{
    return {{20, picBILD20, -2.5f, 7}, {21, picBILD21, -2.5f, 7}};
}

void mdiSEITE2::BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO)
{
    if (nr == 20)
        BILD20(OBJ, XDL, YDO);
    else if (nr == 21)
        BILD21(OBJ, XDL, YDO);
}

Tabellenbild* mdiSEITE2::tabellenbild(std::int16_t nr)
{
    if (nr == 20)
        return &bild20_;
    if (nr == 21)
        return &bild21_;
    return nullptr;
}

void mdiSEITE2::vscBILD20_Change()
{
    bild20_.blaettern(*picBILD20);
}

void mdiSEITE2::vscBILD21_Change()
{
    bild21_.blaettern(*picBILD21);
}

QString mdiSEITE2::naechsteSeite() const
{
    return BVERF == QLatin1String("KE") || BVERF == QLatin1String("AE") ? QStringLiteral("mdiSEITE3") : QString();
}

QString mdiSEITE2::vorigeSeite() const
{
    return QStringLiteral("mdiSEITE1");
}
