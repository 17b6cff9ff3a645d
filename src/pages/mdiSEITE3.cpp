#include "mdiSEITE3.h"

#include "EventPump.h"
#include "Lasten.h"
#include "PictureScrollBar.h"
#include "RunContext.h"
#include "TransactionScope.h"
#include "clsDATEN.h"

namespace {

// The columns of a piece's pressure figure in the order the load reads
// them, and where the table shows each.
struct Figurwert {
    const char* spalte;
    int platz;
};
constexpr Figurwert kFigur[] = {{"ZO", 0},   {"ZU", 1},  {"ESO", 2}, {"ESOV", 4},
                                {"ESOH", 3}, {"ESU", 5}, {"ESUV", 7}, {"ESUH", 6}};

} // namespace

mdiSEITE3::mdiSEITE3(QWidget* parent)
    : Seitenform(QStringLiteral("mdiSEITE3"), 4, parent),
      picBILD30(seitenbild("picBILD30")),
      picBILD31(seitenbild("picBILD31")),
      picBILD32(seitenbild("picBILD32")),
      vscBILD30(std::make_unique<PictureScrollBar>(*picBILD30, Qt::Vertical)),
      vscBILD31(std::make_unique<PictureScrollBar>(*picBILD31, Qt::Vertical)),
      vscBILD32(std::make_unique<PictureScrollBar>(*picBILD32, Qt::Vertical))
{
    setWindowTitle(QStringLiteral("Seite 4"));
    for (PictureScrollBar* bar : {vscBILD30.get(), vscBILD31.get(), vscBILD32.get()})
        bar->setVisible(false);
    balkenFolgen(*vscBILD30, [this] { vscBILD30_Change(); });
    balkenFolgen(*vscBILD31, [this] { vscBILD31_Change(); });
    balkenFolgen(*vscBILD32, [this] { vscBILD32_Change(); });
}

mdiSEITE3::~mdiSEITE3() = default;

void mdiSEITE3::anordnen()
{
    // Pictures 30 and 32 share the upper half of the field in the ratio
    // 2 : 3, picture 31 takes the whole lower half.
    const double breite30 = 2.0 / 5 * (240 - 2.5);
    const double hoehe = (133 - 2.5) / 2;
    picBILD30->place(mm(15), mm(30), mm(breite30), mm(hoehe));
    picBILD31->place(mm(15), mm(30 + hoehe + 2.5), mm(240), mm(hoehe));
    picBILD32->place(mm(15 + breite30 + 2.5), mm(30), mm(3.0 / 5 * (240 - 2.5)), mm(hoehe));
}

void mdiSEITE3::Form_Load()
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
    BILD30(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(75);
    if (BVERF == QLatin1String("KE")) {
        BILD31(0, 0, 0);
        EventPump::doEvents();
    }
    run.setProgress(85);
    if (BVERF == QLatin1String("AE")) {
        picBILD31->hide();
        EventPump::doEvents();
    }
    run.setProgress(95);
    BILD32(0, 0, 0);
    BONEU = false;
    ladung.commit();
}

void mdiSEITE3::lesen()
{
    TE1 = datenZugriff("E1");
    TE2 = datenZugriff("E2");
    TE5_2 = datenZugriff("E5_2");
    TE5_3 = datenZugriff("E5_3");
    TA1 = datenZugriff("A1");
    TA5 = datenZugriff("A5");
    TA6 = datenZugriff("A6");
    TA8 = datenZugriff("A8");

    kopfLesen(*TE1, *TE2, *TA1);
    RunContext::current().setProgress(65);

    const bool KE = BVERF == QLatin1String("KE");
    const bool AE = BVERF == QLatin1String("AE");
    const SPI I1{QStringLiteral("I1")};
    // The two edges of strip or piece i.
    const auto raender = [](clsDATEN& t, int i, VbArray2<float>& XPS, VbArray2<float>& PVS, VbArray2<float>& PHS) {
        for (int j = 0; j < 2; ++j) {
            const SPI rand{QStringLiteral("I1"), i, QStringLiteral("I2"), j};
            t.DTVS(QStringLiteral("XPS"), XPS(i, j), rand);
            t.DTVS(QStringLiteral("PVS"), PVS(i, j), rand);
            t.DTVS(QStringLiteral("PHS"), PHS(i, j), rand);
        }
    };

    // A data set whose method and type take no strip loads shows the
    // form's one strip of zeros, as one stored without any.
    QString ETYP;
    TE2->DTVT(QStringLiteral("ETYP"), ETYP);
    const bool streifen = Lasten::streifen(BVERF, ETYP);
    if (KE) {
        const int stuecke = streifen ? indexbereich(*TE5_3, I1).MAXI : 0;
        SNR.ReDim(stuecke);
        for (auto* a : {&XPS3, &PVS3, &PHS3})
            a->ReDim(stuecke, 1);
        for (int i = 0; streifen && i <= stuecke; ++i) {
            TE5_3->DTVS(QStringLiteral("SNR"), SNR(i), {QStringLiteral("I1"), i});
            raender(*TE5_3, i, XPS3, PVS3, PHS3);
        }
        const int figuren = indexbereich(*TA6, I1).MAXI;
        FIGUR.ReDim(figuren, 7);
        for (int i = 0; i <= figuren; ++i)
            for (const Figurwert& f : kFigur)
                TA6->DTVS(QString::fromLatin1(f.spalte), FIGUR(i, f.platz), {QStringLiteral("I1"), i});
    }
    if (KE || AE) {
        STREIFEN = streifen ? indexbereich(*TE5_2, {QStringLiteral("I2"), 0, QStringLiteral("I1")}).AN : 1;
        if (STREIFEN > 0) {
            for (auto* a : {&XPS2, &PVS2, &PHS2})
                a->ReDim(STREIFEN - 1, 1);
            for (int i = 0; streifen && i < STREIFEN; ++i)
                raender(*TE5_2, i, XPS2, PVS2, PHS2);
        }
    }
    if (AE) {
        const int letzter = indexbereich(*TA8, I1).MAXI;
        for (auto* a : {&THG, &EG})
            a->ReDim(letzter);
        QG.ReDim(letzter);
        for (int i = 0; i <= letzter; ++i) {
            const SPI flaeche{QStringLiteral("I1"), i};
            TA8->DTVS(QStringLiteral("THG"), THG(i), flaeche);
            TA8->DTVS(QStringLiteral("EG"), EG(i), flaeche);
            // Null where the slip plane's force has no finite value.
            TA8->DTVV(QStringLiteral("QG"), QG(i), flaeche);
        }
    }
    if (KE) {
        ordinatenLesen(*TA5, indexbereich(*TA5, I1).MAXI, {"Z", "EEG", "EEGV", "EEGH"}, {&Z, &EEG, &EEGV, &EEGH}, OUE,
                       LAGE);
    }
}

std::vector<Seitenform::Bild> mdiSEITE3::bilder() const
{
    return {{30, picBILD30, -2.5f, 7}, {31, picBILD31, -2.5f, 7}, {32, picBILD32, -2.5f, 7}};
}

void mdiSEITE3::BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO)
{
    if (nr == 30)
        BILD30(OBJ, XDL, YDO);
    else if (nr == 31)
        BILD31(OBJ, XDL, YDO);
    else if (nr == 32)
        BILD32(OBJ, XDL, YDO);
}

bool mdiSEITE3::gedruckt(std::int16_t nr) const
{
    // The subdivided strip loads belong to "KE" alone; for "AE" their
    // picture stays hidden.
    return nr != 31 || BVERF == QLatin1String("KE");
}

bool mdiSEITE3::neuGezeichnet(std::int16_t nr) const
{
    return gedruckt(nr);
}

Tabellenbild* mdiSEITE3::tabellenbild(std::int16_t nr)
{
    if (nr == 30)
        return &bild30_;
    if (nr == 31)
        return &bild31_;
    if (nr == 32)
        return &bild32_;
    return nullptr;
}

void mdiSEITE3::vscBILD30_Change()
{
    bild30_.blaettern(*picBILD30);
}

void mdiSEITE3::vscBILD31_Change()
{
    bild31_.blaettern(*picBILD31);
}

void mdiSEITE3::vscBILD32_Change()
{
    bild32_.blaettern(*picBILD32);
}

QString mdiSEITE3::naechsteSeite() const
{
    return {};
}

QString mdiSEITE3::vorigeSeite() const
{
    return QStringLiteral("mdiSEITE2");
}
