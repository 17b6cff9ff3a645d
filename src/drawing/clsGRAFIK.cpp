#include "clsGRAFIK.h"

#include "Checked.h"
#include "Connection.h"
#include "Device.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Markup.h"
#include "Recordset.h"
#include "RunContext.h"
#include "vb.h"

#include <cmath>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsGRAFIK, Nr. ");

} // namespace

QString clsGRAFIK::prefix()
{
    return kPrefix;
}

clsGRAFIK::clsGRAFIK()
{
    Connection* connection = RunContext::current().cnnX();
    if (!connection)
        throw RuntimeError(RuntimeError::DbClosed, QStringLiteral("Keine Verbindung zur Datenbank."));
    Recordset rs(*connection, QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true"));
    EID_ = rs.eof() ? 0 : rs.value(0).toLong();
}

void clsGRAFIK::EOBJEKT(Device* device)
{
    EOBJEKT_ = device;
    PIXELFAKTOR_ = static_cast<float>(boundDevice(device).pixelsPerMillimetre());
    ELX(static_cast<float>(device->scaleWidth().millimetres()));
    ELY(static_cast<float>(device->scaleHeight().millimetres()));
    SCHRIFTEINSTELLUNGEN(QString(), 0, 0, 0, 0, 0);
}

void clsGRAFIK::ELX(float value)
{
    ELX_ = value;
    resetRanges(value, ELXMIN_, ELXDIFF_, ELXIT_, ELXGIT_, ELXZL_);
}

void clsGRAFIK::ELY(float value)
{
    ELY_ = value;
    resetRanges(value, ELYMIN_, ELYDIFF_, ELYIT_, ELYGIT_, ELYZL_);
}

void clsGRAFIK::resetRanges(float length, std::vector<float>& minima, std::vector<float>& spans,
                            std::vector<float>& intervals, std::vector<float>& grids, std::vector<float>& labels)
{
    minima = {0, length};
    spans = {length};
    intervals = {1};
    grids = {0};
    labels = {0};
}

void clsGRAFIK::EXYIT(float value)
{
    EXYIT_ = vb::CInt(value);
}

void clsGRAFIK::LINIENEINSTELLUNGEN(std::int16_t LINIENART, float& LINIENBREITE, std::int32_t FARBE)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Linieneinstellungen"));
    if (!trap.step([&] { LINIENBREITE = LINIENBREITE == 0 ? 1 : checked::mul(LINIENBREITE, PIXELFAKTOR_); }))
        return;
    trap.step([&] {
        Device& device = boundDevice(EOBJEKT_);
        device.setPen(LINIENART, LINIENBREITE);
        device.setForeColor(FARBE);
    });
}

void clsGRAFIK::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, std::int16_t FETT,
                                     std::int16_t UNTERSTRICHEN, std::int16_t KURSIV, std::int32_t FARBE)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Schrifteinstellungen"));
    trap.step([&] {
        markup_.setFont(boundDevice(EOBJEKT_), SCHRIFTART, SCHRIFTGROESSE, FETT != 0, UNTERSTRICHEN != 0,
                        KURSIV != 0, FARBE);
    });
}

void clsGRAFIK::TEXT(float X, float Y, QString& TEXT, std::int16_t KO, std::int16_t AL, std::int16_t ARX,
                     std::int16_t ARY)
{
    if (TEXT.isEmpty())
        return;
    ErrorTrap trap(kPrefix, QStringLiteral("Text"));
    bool fits = false;
    float XA = 0, YA = 0;
    const bool placed = trap.must([&] {
        Device& device = boundDevice(EOBJEKT_);
        // Measured as passed, without its tags, and in the call's font.
        const QString measured = Markup::stripTags(TEXT);
        // A number in exponent form: the exponent becomes a superscript
        // after "*10", also in the caller's string.
        double number = 0;
        const qsizetype e = TEXT.indexOf(u'e', 0, Qt::CaseInsensitive);
        if (e >= 0 && vb::parseNumber(TEXT, number))
            TEXT = TEXT.left(e) + QStringLiteral("*10{h,") + QString::number(TEXT.size() - e - 1) + u'}'
                   + TEXT.mid(e + 1);

        const PlotSettings& s = plot_;
        if (KO == 1) {
            if (ESKTX_ == 1)
                X = LOG10(X);
            if (ESKTY_ == 1)
                Y = LOG10(Y);
            if (!KOORDTRANS(X, Y, X, Y))
                return;
        } else if (KO == 2) {
            X = checked::add(checked::add(X, s.XSHIFT), EXDL_);
            Y = checked::add(checked::add(Y, s.YSHIFT), EYDO_);
        }

        float left, top, right, bottom;
        if (KO == 1) {
            left = EXDL_ + s.RL - 1;
            top = EYDO_ + s.RO - 1;
            right = EXDL_ + ELX_ - s.RR + 1;
            bottom = EYDO_ + ELY_ - s.RU + 1;
        } else {
            left = EXDL_ - 1;
            top = EYDO_ - 1;
            right = EXDL_ + ELX_ + 1;
            bottom = EYDO_ + ELY_ + 1;
        }
        const float W = static_cast<float>(AL) * kDegree;
        const float cosW = std::cos(W);
        const float sinW = std::sin(W);
        const auto BX = static_cast<float>(device.textWidth(measured));
        const auto BY = static_cast<float>(device.textHeight());
        if (ARX == 1) {
            left += BX * cosW / 2;
            right -= BX * cosW / 2;
        } else if (ARX == 2) {
            left += BX * cosW;
        } else {
            right -= BX * cosW;
        }
        if (ARY == 1) {
            top += BY * cosW / 2;
            bottom -= BY * cosW / 2;
        } else if (ARY == 2) {
            top += BY * cosW;
        } else {
            bottom -= BY * cosW;
        }
        if (!(left < X && X < right && top < Y && Y < bottom))
            return;

        XA = X;
        YA = Y;
        if (ARX == 1) {
            XA = X - BX * cosW / 2;
            YA = Y + BX * sinW / 2;
        } else if (ARX == 2) {
            XA = X - BX * cosW;
            YA = Y + BX * sinW;
        }
        if (ARY == 1) {
            XA -= BY * sinW / 2;
            YA -= BY * cosW / 2;
        } else if (ARY == 2) {
            XA -= BY * sinW;
            YA -= BY * cosW;
        }
        fits = true;
    });
    if (placed && fits)
        trap.step([&] { markup_.draw(*EOBJEKT_, TEXT, XA, YA, AL); });
}

bool clsGRAFIK::KOORDTRANS(float X, float Y, float& XP, float& YP)
{
    if (scaleRefused_)
        return false;
    const PlotSettings& s = plot_;
    // A zero scale, or a plot area with no room, has no mapping.
    if (s.MX == 0 || s.MY == 0 || ELX_ - s.RL - s.RR <= 0 || ELY_ - s.RO - s.RU <= 0) {
        refuseScale();
        return false;
    }
    using namespace checked;
    ErrorTrap trap(kPrefix, QStringLiteral("Koordinatentransformation"));
    if (!trap.step([&] {
            const float offset = s.OX == 1 ? sub(sub(X, EXMOD_), s.XMIN) : sub(s.XMAX, sub(X, EXMOD_));
            XP = add(add(add(EXDL_, s.XSHIFT), s.RL), div(offset, s.MX));
        }))
        return false;
    if (!trap.step([&] {
            const float offset = s.OY == 1 ? sub(s.YMAX, sub(Y, EYMOD_)) : sub(sub(Y, EYMOD_), s.YMIN);
            YP = add(add(add(EYDO_, s.YSHIFT), s.RO), div(offset, s.MY));
        }))
        return false;
    return !trap.failed();
}

bool clsGRAFIK::KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX, std::int16_t SKTY)
{
    using namespace checked;
    const PlotSettings& s = plot_;
    ErrorTrap trap(kPrefix, QStringLiteral("Inverse Koordinatentransformation"));
    // Each coordinate is worked out on its own: one that fails keeps its
    // value and is not worked on further, the other still comes back. A
    // step is false when the user cancelled.
    bool xDone = true, yDone = true;
    const auto coordinateStep = [&trap](bool& done, const auto& compute) {
        if (!done)
            return true;
        done = false;
        return trap.step([&] {
            compute();
            done = true;
        });
    };
    float x = 0, y = 0;
    if (!coordinateStep(xDone, [&] {
            x = s.OX == 1 ? add(mul(s.MX, sub(sub(sub(XP, EXDL_), s.XSHIFT), s.RL)), s.XMIN)
                          : add(mul(sub(add(add(EXDL_, s.XSHIFT), s.RL), XP), s.MX), s.XMAX);
        })
        || !coordinateStep(yDone, [&] {
               y = s.OY == 1 ? add(mul(s.MY, sub(add(add(s.RO, EYDO_), s.YSHIFT), YP)), s.YMAX)
                             : add(mul(sub(sub(sub(YP, EYDO_), s.YSHIFT), s.RO), s.MY), s.YMIN);
           })
        || (SKTX == 1 && !coordinateStep(xDone, [&] { x = pow(10.0f, x); }))
        || (SKTY == 1 && !coordinateStep(yDone, [&] { y = pow(10.0f, y); }))
        || !coordinateStep(xDone, [&] { X = add(x, EXMOD_); })
        || !coordinateStep(yDone, [&] { Y = add(y, EYMOD_); }))
        return false;
    return xDone && yDone;
}

float clsGRAFIK::LININT(float x1, float x2, float x, float y1, float y2)
{
    if (x2 == x1) {
        Dialogs::current().msgBox(QStringLiteral("Division durch Null!"), Dialogs::OKOnly, Dialogs::NoIcon,
                                  QStringLiteral("LININT"));
        return 0;
    }
    return y2 - (y2 - y1) * (x2 - x) / (x2 - x1);
}

float clsGRAFIK::MINIMUM(float a, float b)
{
    return a < b ? a : b;
}

float clsGRAFIK::LOG10(float v)
{
    return v > 0 ? static_cast<float>(std::log(v) / std::log(10.0)) : 0;
}

float clsGRAFIK::RICHTUNGSWINKEL(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return dy > 0 ? kHalfPi : 3 * kHalfPi;
    if (dy == 0)
        return dx > 0 ? 0 : kPi;
    float angle = std::atan(dy / dx);
    if (dx < 0)
        angle += kPi;
    else if (dy < 0)
        angle += kTwoPi;
    return angle;
}

void clsGRAFIK::refuseScale()
{
    scaleRefused_ = true;
    ErrorBox::show(kPrefix, RuntimeError::standard(RuntimeError::DivisionByZero),
                   QStringLiteral("Koordinatentransformation"));
}
