#include "mdiESEITE1.h"

#include "EventPump.h"
#include "PictureScrollBar.h"
#include "RunContext.h"
#include "TransactionScope.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "clsTABELLE.h"

mdiESEITE1::mdiESEITE1(QWidget* parent)
    : Seitenform(QStringLiteral("mdiESEITE1"), 1, parent),
      picBILD110(seitenbild("picBILD110")),
      picBILD130(seitenbild("picBILD130")),
      picBILD140(seitenbild("picBILD140")),
      picBILD120(seitenbild("picBILD120")),
      picBILD150(seitenbild("picBILD150")),
      vscBILD130(std::make_unique<PictureScrollBar>(*picBILD130, Qt::Vertical)),
      hscBILD140(std::make_unique<PictureScrollBar>(*picBILD140, Qt::Horizontal)),
      vscBILD140(std::make_unique<PictureScrollBar>(*picBILD140, Qt::Vertical))
{
    setWindowTitle(QStringLiteral("Seite 1"));
    // The soil table keeps the table's own font and has no title: the line
    // of parameters above it is picture 130's.
    tabelle120_.schriftart.clear();
    tabelle120_.schriftgroesse = 0;
    for (PictureScrollBar* bar : {vscBILD130.get(), hscBILD140.get(), vscBILD140.get()})
        bar->setVisible(false);
    balkenFolgen(*vscBILD130, [this] { vscBILD130_Change(); });
    balkenFolgen(*hscBILD140, [this] { hscBILD140_Change(); });
    balkenFolgen(*vscBILD140, [this] { vscBILD140_Change(); });
}

mdiESEITE1::~mdiESEITE1() = default;

void mdiESEITE1::anordnen()
{
    // A field 240 x 133 mm: a left column (text, soil parameters, safety
    // factors) and the geometry on the right, 2.5 mm apart; the load scale
    // sits in the geometry's lower right corner.
    const double breite = (240 - 2.5) / 2;
    const double hoehe = 51.2;
    const double breite140 = breite + 2.5 / 56.7;
    const double hoehe150 = (133 - 2.5) / 7;
    picBILD110->place(mm(15), mm(30), mm(breite), mm(hoehe));
    picBILD130->place(mm(15), mm(30 + hoehe + 2.5), mm(breite), mm(hoehe));
    picBILD140->place(mm(15 + breite + 2.5), mm(30), mm(breite140), mm(133));
    picBILD120->place(mm(15), mm(30 + hoehe + hoehe + 5), mm(breite140), mm(25.6));
    picBILD150->place(mm(15 + 240 - 75), mm(30 + 133 - hoehe150), mm(75), mm(hoehe150));
}

void mdiESEITE1::Form_Load()
{
    // The load's writes (plot settings, A11) reach the file in one
    // commit; what a load that fails half way wrote before stays.
    TransactionScope ladung(*RunContext::current().cnnX(), TransactionScope::OnError::KeepWrites);
    const Zeichnung zeichnung(*this, Zeichnung::Anlegen);
    maximieren();
    anordnen();
    RunContext& run = RunContext::current();
    run.setProgress(10);
    lesen();
    codetexte();
    KOPFFUSS(0);
    EventPump::doEvents();
    run.setProgress(30);
    BILD110(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(40);
    BILD120(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(50);
    BILD130(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(60);
    BILD140(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(70);
    if (belastet()) {
        BILD150(0, 0, 0);
        EventPump::doEvents();
        run.setProgress(80);
    }
    BILD160(0, 0, 0);
    EventPump::doEvents();
    run.setProgress(90);
    BONEU = false;
    ladung.commit();
}

bool mdiESEITE1::belastet() const
{
    return PV != 0 || PH != 0 || XPS[0][0] != 0 || XPS[0][1] != 0 || ANZAHL != 1;
}

std::vector<Seitenform::Bild> mdiESEITE1::bilder() const
{
    // Picture 130 draws on top of the table of 120 in the same box, and 150
    // shows the scales 140 has just stored.
    return {{110, picBILD110, -2, 7},  {120, picBILD130, -2, 7}, {130, picBILD130, -2, 7},
            {140, picBILD140, -2, 7},  {150, picBILD150, 27, 14}, {160, picBILD120, -2, 15}};
}

void mdiESEITE1::BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO)
{
    switch (nr) {
    case 110:
        BILD110(OBJ, XDL, YDO);
        break;
    case 120:
        BILD120(OBJ, XDL, YDO);
        break;
    case 130:
        BILD130(OBJ, XDL, YDO);
        break;
    case 140:
        BILD140(OBJ, XDL, YDO);
        break;
    case 150:
        BILD150(OBJ, XDL, YDO);
        break;
    case 160:
        BILD160(OBJ, XDL, YDO);
        break;
    default:
        break;
    }
}

bool mdiESEITE1::gedruckt(std::int16_t nr) const
{
    return nr != 150 || lastmassstabGezeigt_;
}

bool mdiESEITE1::neuGezeichnet(std::int16_t nr) const
{
    // The load scale stands for the loads of the data set: without any it
    // is drawn by no re-layout either. The screen after a printing draws it
    // only when it was printed, and otherwise keeps what the box showed.
    return nr != 150 || (belastet() && (!nachDruck() || gedruckt(nr)));
}

Tabellenbild* mdiESEITE1::tabellenbild(std::int16_t nr)
{
    return nr == 120 ? &tabelle120_ : nullptr;
}

QString mdiESEITE1::naechsteSeite() const
{
    return QStringLiteral("mdiSEITE1");
}

QString mdiESEITE1::vorigeSeite() const
{
    return {};
}

void mdiESEITE1::vscBILD130_Change()
{
    BILD120(0, 0, 0);
    BILD130(0, 0, 0);
}

void mdiESEITE1::hscBILD140_Change()
{
    BILD140(0, 0, 0);
}

void mdiESEITE1::vscBILD140_Change()
{
    BILD140(0, 0, 0);
}
