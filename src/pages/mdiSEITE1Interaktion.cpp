#include "mdiSEITE1.h"

#include "Checked.h"
#include "Dialogs.h"
#include "EventPump.h"
#include "PictureScrollBar.h"
#include "clsGRAFIK.h"
#include "frmKONTEXT11.h"
#include "vb.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>

namespace {

constexpr int kLinks = 1;
constexpr int kRechts = 2;
constexpr int kMitte = 4;

int knopf(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? kLinks : 0) | (buttons & Qt::RightButton ? kRechts : 0)
           | (buttons & Qt::MiddleButton ? kMitte : 0);
}

int umschalt(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

// The crosshair is the picture's own pointer; without one it shows the
// default pointer.
bool fadenkreuz(const QWidget& picture)
{
    return picture.testAttribute(Qt::WA_SetCursor) && picture.cursor().shape() == Qt::CrossCursor;
}

} // namespace

void mdiSEITE1::verbinden()
{
    balkenFolgen(*hscBILD10, [this] { hscBILD10_Change(); });
    balkenFolgen(*vscBILD10, [this] { vscBILD10_Change(); });
    balkenFolgen(*hscBILD11, [this] { hscBILD11_Change(); });
    balkenFolgen(*vscBILD11, [this] { vscBILD11_Change(); });
    for (PictureBox* picture : {picBILD10, picBILD11}) {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
}

void mdiSEITE1::hscBILD10_Change()
{
    rollen(true);
}

void mdiSEITE1::vscBILD10_Change()
{
    rollen(true);
}

void mdiSEITE1::hscBILD11_Change()
{
    rollen(false);
}

void mdiSEITE1::vscBILD11_Change()
{
    // The two depth pictures share their vertical position.
    vscBILD10->setValue(vscBILD11->value());
    rollen(true);
}

void mdiSEITE1::rollen(bool mitBild10)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto zeiger = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (mitBild10) {
        BILD10(0, 0, 0);
        EventPump::doEvents();
    }
    BILD(11, 0, 0, 0);
    EventPump::doEvents();
}

void mdiSEITE1::BILDER()
{
    const Zeichnung zeichnung(*this, Zeichnung::Anlegen);
    for (const Bild& bild : bilder()) {
        BILD(bild.nr, 0, 0, 0);
        EventPump::doEvents();
    }
}

void mdiSEITE1::picBILD10_MouseDown(int Button, int, float, float)
{
    mausGedrueckt(*picBILD10, Button);
}

void mdiSEITE1::picBILD11_MouseDown(int Button, int, float, float)
{
    mausGedrueckt(*picBILD11, Button);
}

void mdiSEITE1::mausGedrueckt(PictureBox& picture, int Button)
{
    if (Button == kRechts) {
        frmKONTEXT11 dialog(window());
        if (dialog.Form_Load())
            Dialogs::current().exec(dialog);
        return;
    }
    if (fadenkreuz(picture))
        picture.unsetCursor();
    else if (!picture.testAttribute(Qt::WA_SetCursor))
        picture.setCursor(Qt::CrossCursor);
}

std::pair<float, float> mdiSEITE1::weltpunkt(std::unique_ptr<clsGRAFIK>& grafik, float X, float Y)
{
    if (!grafik)
        grafik = std::make_unique<clsGRAFIK>();
    float x = 0, z = 0;
    grafik->KOORDTRANSINV(X, Y, x, z, 0, 0);
    return {x, z};
}

void mdiSEITE1::picBILD10_MouseMove(int, int, float X, float Y)
{
    if (!fadenkreuz(*picBILD10)) {
        picBILD10->setToolTip(QString());
        return;
    }
    const float z = weltpunkt(GRAFIK10_, X, Y).second;
    picBILD10->setToolTip(QStringLiteral("z = ") + vb::Format(z, QStringLiteral("0.00")));
}

void mdiSEITE1::picBILD11_MouseMove(int, int, float X, float Y)
{
    if (!fadenkreuz(*picBILD11)) {
        picBILD11->setToolTip(QString());
        return;
    }
    const auto [x, z] = weltpunkt(GRAFIK11_, X, Y);
    // Picture 11 draws a pressure p at x = p * MX / MSP.
    const float p = checked::div(checked::mul(x, MSP11_), MX_);
    picBILD11->setToolTip(QStringLiteral("x = ") + vb::Format(p, QStringLiteral("0.00")) + QStringLiteral(" [kN/m²]; z = ")
                          + vb::Format(z, QStringLiteral("0.00")) + QStringLiteral(" [m]"));
}

bool mdiSEITE1::eventFilter(QObject* watched, QEvent* event)
{
    const bool bild10 = watched == picBILD10;
    if (!bild10 && watched != picBILD11)
        return Seitenform::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return Seitenform::eventFilter(watched, event);
    const auto* maus = static_cast<QMouseEvent*>(event);
    auto* picture = static_cast<PictureBox*>(watched);
    const float X = static_cast<float>(Length::pixels(maus->position().x(), picture->dotsPerInch()).millimetres());
    const float Y = static_cast<float>(Length::pixels(maus->position().y(), picture->dotsPerInch()).millimetres());
    const int shift = umschalt(maus->modifiers());
    const bool druck = event->type() == QEvent::MouseButtonPress;
    using Handler = void (mdiSEITE1::*)(int, int, float, float);
    const Handler handler = druck ? (bild10 ? &mdiSEITE1::picBILD10_MouseDown : &mdiSEITE1::picBILD11_MouseDown)
                                  : (bild10 ? &mdiSEITE1::picBILD10_MouseMove : &mdiSEITE1::picBILD11_MouseMove);
    // The button that went down; for a move, the buttons held.
    const int button = knopf(druck ? Qt::MouseButtons(maus->button()) : maus->buttons());
    amRand([&] { (this->*handler)(button, shift, X, Y); });
    // The picture keeps its clicks.
    return druck;
}
