#include "mdiSEITE1.h"

#include "EventPump.h"
#include "PictureScrollBar.h"
#include "RunContext.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "mdiSEITE2.h"

namespace {

const Length mm(double value)
{
    return Length::millimetres(value);
}

PictureBox* bildAnlegen(QWidget* form, const char* name)
{
    auto* picture = new PictureBox(form);
    picture->setObjectName(QString::fromLatin1(name));
    return picture;
}

} // namespace

mdiSEITE1::mdiSEITE1(QWidget* parent)
    : Seitenform(QStringLiteral("mdiSEITE1"), 2, parent),
      picBILD10(bildAnlegen(this, "picBILD10")),
      picBILD11(bildAnlegen(this, "picBILD11")),
      picBILD12(bildAnlegen(this, "picBILD12")),
      picBILD13(bildAnlegen(this, "picBILD13")),
      picBILD14(bildAnlegen(this, "picBILD14")),
      hscBILD10(std::make_unique<PictureScrollBar>(*picBILD10, Qt::Horizontal)),
      vscBILD10(std::make_unique<PictureScrollBar>(*picBILD10, Qt::Vertical)),
      hscBILD11(std::make_unique<PictureScrollBar>(*picBILD11, Qt::Horizontal)),
      vscBILD11(std::make_unique<PictureScrollBar>(*picBILD11, Qt::Vertical))
{
    setWindowTitle(QStringLiteral("Seite 2"));
    for (PictureScrollBar* bar : {hscBILD10.get(), vscBILD10.get(), hscBILD11.get(), vscBILD11.get()})
        bar->setVisible(false);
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
    run.setProgress(30);
    run.setProgress(40);
    if (BVERF != QLatin1String("E0"))
        picBILD14->hide();
    folgeseiteLaden<mdiSEITE2>();
    BONEU = false;
}

std::vector<Seitenform::Bild> mdiSEITE1::bilder() const
{
    return {{10, picBILD10, -1, 7}};
}

void mdiSEITE1::BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO)
{
    if (nr == 10)
        BILD10(OBJ, XDL, YDO);
}

QString mdiSEITE1::naechsteSeite() const
{
    return QStringLiteral("mdiSEITE2");
}

QString mdiSEITE1::vorigeSeite() const
{
    return QStringLiteral("mdiESEITE1");
}
