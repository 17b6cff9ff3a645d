#include "mdiSEITE1.h"

#include "ErrorBox.h"
#include "EventPump.h"
#include "PictureScrollBar.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "TransactionScope.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "mdiSEITE2.h"

mdiSEITE1::mdiSEITE1(QWidget* parent)
    : Seitenform(QStringLiteral("mdiSEITE1"), 2, parent),
      picBILD10(seitenbild("picBILD10")),
      picBILD11(seitenbild("picBILD11")),
      picBILD12(seitenbild("picBILD12")),
      picBILD13(seitenbild("picBILD13")),
      picBILD14(seitenbild("picBILD14")),
      hscBILD10(std::make_unique<PictureScrollBar>(*picBILD10, Qt::Horizontal)),
      vscBILD10(std::make_unique<PictureScrollBar>(*picBILD10, Qt::Vertical)),
      hscBILD11(std::make_unique<PictureScrollBar>(*picBILD11, Qt::Horizontal)),
      vscBILD11(std::make_unique<PictureScrollBar>(*picBILD11, Qt::Vertical))
{
    setWindowTitle(QStringLiteral("Seite 2"));
    for (PictureScrollBar* bar : {hscBILD10.get(), vscBILD10.get(), hscBILD11.get(), vscBILD11.get()})
        bar->setVisible(false);
    verbinden();
}

mdiSEITE1::~mdiSEITE1() = default;

void mdiSEITE1::anordnen()
{
    // Pictures 10 and 11 share 235 mm in the ratio 3 : 2; 12, 13 and 14 sit
    // at the right edge of 11.
    const double hoehe = 133;
    const double breite10 = 235.0 * 3 / 6;
    const double links11 = 15 + breite10 + 2.5;
    const double breite11 = 235.0 * 2 / 6;
    const double rechts11 = links11 + breite11;
    const double hoehe12 = (hoehe - 2.5) / 5;
    picBILD10->place(mm(15), mm(30), mm(breite10), mm(hoehe));
    picBILD11->place(mm(links11), mm(30), mm(breite11), mm(hoehe));
    picBILD12->place(mm(rechts11 - 18), mm(30), mm(68), mm(hoehe12));
    picBILD13->place(mm(rechts11 + 5), mm(30 + 93), mm(45), mm(40));
    picBILD14->place(mm(rechts11 - 5), mm(30 + hoehe12 + 3.5), mm(55), mm(60));
}

void mdiSEITE1::Form_Load()
{
    // The load's writes (plot settings, A11) reach the file in one
    // commit; what a load that fails half way wrote before stays.
    TransactionScope ladung(*RunContext::current().cnnX(), TransactionScope::OnError::KeepWrites);
    const Zeichnung zeichnung(*this, Zeichnung::Anlegen);
    maximieren();
    anordnen();
    RunContext& run = RunContext::current();
    run.setProgress(5);
    lesen();
    KOPFFUSS(0);
    EventPump::doEvents();
    run.setProgress(10);
    BILD10(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(20);
    BILD11(0, 0, 0);
    EventPump::doEvents();
    const bool E0 = BVERF == QLatin1String("E0");
    if (E0)
        A11SCHREIBEN();
    run.setProgress(30);
    BILD12(0, 0, 0);
    EventPump::doEvents();
    BILD13(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(40);
    if (E0) {
        BILD14(0, 0, 0);
        EventPump::doEvents();
    } else {
        picBILD14->hide();
    }
    folgeseiteLaden<mdiSEITE2>();
    EventPump::doEvents();
    BONEU = false;
    ladung.commit();
}

void mdiSEITE1::A11SCHREIBEN()
{
    TransactionScope scope(*RunContext::current().cnnX());
    auto gelungen = [](bool ok) {
        if (!ok)
            throw RuntimeError(RuntimeError::DbUnspecified,
                               QStringLiteral("Der resultierende Ruhedruck konnte nicht in A11 gespeichert werden."));
    };
    gelungen(TA11->LOESCHEN());
    const std::vector<RuhedruckFiguren::Stelle>& R = ruhedruck_.resultierend;
    for (std::size_t i = 0; i < R.size(); ++i)
        for (int j = 0; j < 2; ++j) {
            const SPI stelle{QStringLiteral("OUE"), j, QStringLiteral("I1"), static_cast<int>(i)};
            gelungen(TA11->DVTS(QStringLiteral("ZE0S"), R[i].z[j], stelle));
            gelungen(TA11->DVTS(QStringLiteral("E0S"), R[i].wert[j], stelle));
        }
    scope.commit();
}

std::vector<Seitenform::Bild> mdiSEITE1::bilder() const
{
    return {{10, picBILD10, -1, 7},
            {11, picBILD11, -2, 7},
            {12, picBILD12, 17, 7},
            {13, picBILD13, 6, 7},
            {14, picBILD14, 16.5f, 7}};
}

void mdiSEITE1::BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO)
{
    switch (nr) {
    case 10:
        BILD10(OBJ, XDL, YDO);
        break;
    case 11:
        BILD11(OBJ, XDL, YDO);
        break;
    case 12:
        BILD12(OBJ, XDL, YDO);
        break;
    case 13:
        BILD13(OBJ, XDL, YDO);
        break;
    case 14:
        BILD14(OBJ, XDL, YDO);
        break;
    default:
        break;
    }
}

bool mdiSEITE1::gedruckt(std::int16_t nr) const
{
    // The legend belongs to the at-rest method and prints only when shown.
    return nr != 14 || (BVERF == QLatin1String("E0") && BO_[3] == 1);
}

bool mdiSEITE1::neuGezeichnet(std::int16_t nr) const
{
    return nr != 14 || BVERF == QLatin1String("E0");
}

QString mdiSEITE1::naechsteSeite() const
{
    return QStringLiteral("mdiSEITE2");
}

QString mdiSEITE1::vorigeSeite() const
{
    return QStringLiteral("mdiESEITE1");
}
