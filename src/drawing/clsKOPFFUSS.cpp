/*
 * Lays out and draws a page's header and footer on a bound device. AUSGABEOBJEKT must come first:
 * it stores the drawing device and the frame, and every later draw resolves them through
 * boundDevice. The setters only store texts and numbers. KOPFFUSSZEILE then places each text in
 * millimetres from the frame's size and the margins, passing it through TEXT to the markup writer.
 * Widths are measured on the device's own draw font, so its size is set alongside each markup font
 * change.
 */
#include "clsKOPFFUSS.h"

#include "Device.h"
#include "ErrorBox.h"

namespace {

// Prefix of every error this file's traps report.
const QString kPrefix = QStringLiteral("Fehler in clsKOPFFUSS, Nr. ");

} // namespace

void clsKOPFFUSS::AUSGABEOBJEKT(Device* EOBJEKT, Device* RAHMENOBJEKT)
{
    EOBJEKT_ = EOBJEKT;
    RAHMENOBJEKT_ = RAHMENOBJEKT;
    // Binding resets all four margins and the font, so margins set before it are lost.
    RANDABSTAND(15);
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
}

void clsKOPFFUSS::KENNZEICHNUNG(const Variant& value)
{
    // Replaces the whole list with this one identifier.
    KENNZEICHNUNG_ = {value.text()};
}

void clsKOPFFUSS::KENNZEICHNUNG(const std::vector<Variant>& values)
{
    KENNZEICHNUNG_.clear();
    for (const Variant& value : values)
        KENNZEICHNUNG_ << value.text();
}

void clsKOPFFUSS::RANDABSTAND(float millimetres, const QString& LAGE)
{
    // LAGE must match exactly, in lower case; the default empty LAGE falls to the last branch.
    if (LAGE == QLatin1String("oben")) {
        top_ = millimetres;
    } else if (LAGE == QLatin1String("unten")) {
        bottom_ = millimetres;
    } else if (LAGE == QLatin1String("links")) {
        left_ = millimetres;
    } else if (LAGE == QLatin1String("rechts")) {
        right_ = millimetres;
    } else {
        top_ = bottom_ = left_ = right_ = millimetres;
    }
}

void clsKOPFFUSS::KOPFFUSSZEILE()
{
    ErrorTrap trap(kPrefix, QStringLiteral("Kopffuß-Zeile"));
    trap.step([&] {
        Device& device = boundDevice(EOBJEKT_);
        const Device& frame = boundDevice(RAHMENOBJEKT_);
        const auto W = static_cast<float>(frame.scaleWidth().millimetres());
        const auto H = static_cast<float>(frame.scaleHeight().millimetres());
        const auto width = [&device](const QString& text) { return static_cast<float>(device.textWidth(text)); };
        const auto height = [&device] { return static_cast<float>(device.textHeight()); };
        // SPRACHE 1 gives English texts and 3 German. Any other value leaves label_ as it was and
        // the project, page, credit and editor texts empty.
        const bool english = SPRACHE_ == 1;
        const bool german = SPRACHE_ == 3;
        const QString page = QString::number(SEITE_) + u'/' + QString::number(SEITENANZAHL_);

        if (english)
            label_ = KENNZEICHNUNG_.size() == 1 ? QStringLiteral("File") : QStringLiteral("Files");
        else if (german)
            label_ = KENNZEICHNUNG_.size() == 1 ? QStringLiteral("Datensatz") : QStringLiteral("Datensätze");

        // The data-set line holds as many identifiers as fit beside its
        // label; the first always.
        DeviceFont font = device.drawFont();
        // The device font is set to 10 so that the widths measured below match the 10-point
        // data-set line.
        font.size = 10;
        device.setDrawFont(font);
        // The room for identifiers is the width between the margins less the label's.
        const float available = W - left_ - right_ - width(label_);
        list_ = KENNZEICHNUNG_.first();
        for (qsizetype i = 1; i < KENNZEICHNUNG_.size(); ++i) {
            // Each candidate is measured with a trailing comma. The first that does not fit ends
            // the list with ", ...", and all later ones are dropped.
            if (width(list_ + KENNZEICHNUNG_[i] + u',') > available) {
                list_ += QStringLiteral(", ...");
                break;
            }
            list_ += QStringLiteral(", ") + KENNZEICHNUNG_[i];
        }

        SCHRIFTEINSTELLUNGEN(QString(), 16, true, false, false, 0);
        TEXT(left_, top_, UEBERSCHRIFT_, 0, 0);
        // Measured right after the heading font is set, before the 10-point change.
        const float headingHeight = height();

        SCHRIFTEINSTELLUNGEN(QString(), 10, false, false, false, 0);
        if (!list_.isEmpty())
            TEXT(left_, top_ + 9, label_ + u' ' + list_, 0, 0);
        const float lineHeight = height();
        if (!KOMMENTAR_.isEmpty())
            TEXT(left_, top_ + 9 + 1.5f * lineHeight, KOMMENTAR_, 0, 0);

        // Project and page number stand on the heading's bottom line, the
        // project ending at the right margin.
        const float rightTop = top_ + headingHeight - lineHeight;
        const QString project = english  ? QStringLiteral("Project ") + PROJEKT_
                                : german ? QStringLiteral("Projekt ") + PROJEKT_
                                         : QString();
        const float projectLeft = W - right_ - width(project);
        TEXT(projectLeft, rightTop, project, 0, 0);
        // The page number ends 15 spaces left of the project; the gap is measured with the German
        // word in every language.
        const float pageLeft = projectLeft - width(QString(15, u' ') + QStringLiteral("Seite ") + page);
        // EBOKFS false leaves the page number out.
        if (EBOKFS_)
            TEXT(pageLeft, rightTop, english ? QStringLiteral("Page ") + page
                                     : german ? QStringLiteral("Seite ") + page
                                              : QString(),
                 0, 0);

        SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, 0);
        // The device font follows to 7 so that footer widths are measured at the drawn size.
        font = device.drawFont();
        font.size = 7;
        device.setDrawFont(font);
        // The wider of credit and copyright line ends at the right margin.
        const QString credit = english  ? QStringLiteral("Program developed by ") + PROGRAMMIERER_
                               : german ? QStringLiteral("Programmentwicklung: ") + PROGRAMMIERER_
                                        : QString();
        // Both footer lines start at this same x.
        const float creditLeft = width(COPYRIGHT_) > width(credit) ? W - right_ - width(COPYRIGHT_)
                                                                     : W - right_ - width(credit);
        const float footerBottom = H - bottom_;
        const float footerLine = height();
        TEXT(creditLeft, footerBottom, credit, 0, 2);
        TEXT(creditLeft, footerBottom + footerLine, COPYRIGHT_, 0, 2);
        const float middle = (left_ + W - right_ - width(COPYRIGHT_)) / 2;
        if (DATUM_.isValid())
            TEXT(middle, footerBottom, Variant(QDateTime(DATUM_, QTime(0, 0))).text(), 1, 2);
        if (UHRZEIT_.isValid())
            TEXT(middle, footerBottom + footerLine, UHRZEIT_.toString(QStringLiteral("hh:mm")), 1, 2);
        // The editor stands at the left margin, level with the credit.
        TEXT(left_, footerBottom,
             english  ? QStringLiteral("Project Manager: ") + BEARBEITER_
             : german ? QStringLiteral("Bearbeiter: ") + BEARBEITER_
                      : QString(),
             0, 2);
    });
}

void clsKOPFFUSS::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                                       bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Schrifteinstellungen"));
    trap.step([&] {
        // Resolves the bound device on each call; a failure is reported through the trap.
        markup_.setFont(boundDevice(EOBJEKT_), SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, FARBE);
    });
}

void clsKOPFFUSS::TEXT(float X, float Y, const QString& text, std::int16_t ARX, std::int16_t ARY)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Sub TEXT, Klassenmodul clsGRAFIK"));
    trap.step([&] { markup_.drawAligned(boundDevice(EOBJEKT_), text, X, Y, ARX, ARY); });
}
