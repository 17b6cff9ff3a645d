// Captions, fonts and tooltips of the grid. The grid can't show markup in
// its caption row, so the captions are printed on the caption picture laid
// over that row.

#include "clsFLX.h"

#include "Colour.h"
#include "ErrorBox.h"
#include "Markup.h"
#include "RuntimeError.h"
#include "vb.h"

namespace {

// The caption picture lays out in twips and draws in millimetres.
double twips(double millimetres)
{
    return Length::millimetres(millimetres).twips();
}

double millimetres(double twips)
{
    return Length::twips(twips).millimetres();
}

// An editor writes in the grid's font and colour.
void schriftUebernehmen(QWidget& editor, const QFont& schrift, const QColor& farbe)
{
    QFont font = editor.font();
    font.setFamily(schrift.family());
    font.setPointSizeF(schrift.pointSizeF());
    font.setBold(schrift.bold());
    font.setItalic(schrift.italic());
    font.setUnderline(schrift.underline());
    editor.setFont(font);
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, farbe);
    editor.setPalette(palette);
}

} // namespace

void clsFLX::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                                  bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Schrifteinstellungen"));
    const auto schrift = [&](auto aendern) {
        return trap.step([&] {
            QFont font = grid().Font();
            aendern(font);
            grid().Font(font);
        });
    };
    if (!schrift([&](QFont& f) { f.setFamily(SCHRIFTART.isEmpty() ? QStringLiteral("Arial") : SCHRIFTART); }))
        return;
    if (!schrift([&](QFont& f) { f.setPointSize(SCHRIFTGROESSE < 1 ? 11 : SCHRIFTGROESSE); }))
        return;
    if (!schrift([&](QFont& f) {
            f.setBold(FETT);
            f.setItalic(KURSIV);
            f.setUnderline(UNTERSTRICHEN);
        }))
        return;
    // System colours are negative numbers: they give black too.
    if (!trap.step([&] { grid().ForeColor(colour::toQColor(FARBE < 1 ? colour::RGB(0, 0, 0) : FARBE)); }))
        return;
    // The caption row holds the unit as a second line while ELST2 is a list.
    if (!trap.step([&] {
            if (ELST2_.isList())
                grid().RowHeight(0, 2 * grid().CellHeight());
            else if (ELST2_.isEmpty())
                grid().RowHeight(0, grid().CellHeight());
        }))
        return;
    if (!trap.step([&] {
            if (ETXT_)
                schriftUebernehmen(*ETXT_, grid().Font(), grid().ForeColor());
        }))
        return;
    if (!trap.step([&] {
            if (ECBO_)
                schriftUebernehmen(*ECBO_, grid().Font(), grid().ForeColor());
        }))
        return;
    // Greek runs arrive as Greek letters, so the Greek fonts keep the grid's
    // face; sub- and superscripts are set smaller.
    trap.step([&] {
        const QFont font = grid().Font();
        DeviceFont normal;
        normal.face = font.family();
        normal.size = font.pointSizeF();
        normal.bold = font.bold();
        normal.italic = font.italic();
        normal.underline = font.underline();
        normal.strikeout = font.strikeOut();
        DeviceFont klein = normal;
        klein.size = vb::roundHalfEven(normal.size / 1.175);
        FONT[1] = FONT[2] = FONT[3] = normal;
        FONT[4] = FONT[5] = klein;
    });
}

void clsFLX::BESCHRIFTEN()
{
    if (!EPIC_ || !ELST1_.isList())
        return;
    FlexGrid& flx = grid();
    PictureBox& bild = *EPIC_;

    // As wide as the columns in view, but inside the grid and clear of its
    // vertical scroll bar.
    double breite = 0;
    for (int i = 0; i < flx.Cols(); ++i) {
        if (!flx.ColIsVisible(i))
            continue;
        breite += flx.ColWidth(i);
        if (breite > flx.Width()) {
            const bool ohneBildlauf = flx.RowIsVisible(flx.Rows() - 1) && flx.RowIsVisible(flx.FixedRows());
            breite = flx.Width() - (ohneBildlauf ? 56.7 : 311.85);
            break;
        }
    }
    bild.resize(pixel(bild, Length::twips(breite)), pixel(bild, Length::twips(flx.RowHeight(0))));
    bild.Cls();

    double x = 56.7;
    for (int i = 0; i < flx.Cols(); ++i) {
        if (!flx.ColIsVisible(i))
            continue;
        const double mitte = x + flx.ColWidth(i) / 2.0;
        TEXT(static_cast<float>(mitte), 0, ELST1_(i), 1, 0);
        if (ELST2_.isList())
            TEXT(static_cast<float>(mitte), static_cast<float>(flx.RowHeight(0) / 2.0), ELST2_(i), 1, 0);
        x += flx.ColWidth(i);
        if (x > flx.Width())
            break;
    }
    ELA(ELA_);
}

// The runs of a text follow each other on one line by their widths; the
// text is placed by the width of its characters without the tags, in the
// picture's own font. Greek runs sit on the line like plain ones.
void clsFLX::TEXT(float X, float Y, const Variant& TEXT, std::int16_t ARX, std::int16_t ARY)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Text"));
    Device* bild = nullptr;
    if (!trap.must([&] {
            bild = &boundDevice(EPIC_.data());
            FONT[0] = bild->drawFont();
        }))
        return;
    const QString text = TEXT.isNull() ? QString() : TEXT.toString();

    const QString messtext = Markup::stripTags(text);
    const double w = twips(FONT[0].width(messtext));
    const double h = twips(FONT[0].height());
    double x0 = X;
    double y0 = Y;
    if (ARX == 1)
        x0 -= w / 2;
    else if (ARX == 2)
        x0 -= w;
    if (ARY == 1)
        y0 -= h / 2;
    else if (ARY == 2)
        y0 -= h;

    for (const MarkupRun& run : Markup::parse(text)) {
        const bool gehoben = run.type == MarkupRun::Type::Super || run.type == MarkupRun::Type::GreekSuper
                             || run.type == MarkupRun::Type::Sub || run.type == MarkupRun::Type::GreekSub;
        if (!trap.step([&] {
                const DeviceFont& font = FONT[static_cast<std::size_t>(run.font)];
                const double off = gehoben ? run.shift * twips(font.height()) : 0;
                bild->setDrawFont(font);
                bild->moveTo(millimetres(x0), millimetres(y0 - off));
                bild->print(run.text);
                x0 += twips(font.width(run.text));
                bild->setDrawFont(FONT[0]);
            }))
            return;
    }
}

void clsFLX::TOOLTIP(float X, float Y)
{
    Q_UNUSED(Y);
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / ToolTip"));
    trap.step([&] {
        FlexGrid& flx = grid();
        QString text;
        double summe = 0;
        for (int i = 0; i < flx.Cols(); ++i) {
            if (!flx.ColIsVisible(i))
                continue;
            summe += flx.ColWidth(i);
            if (summe > X) {
                text = ELSTTT_(i).toString();
                break;
            }
        }
        flx.ToolTipText(text);
        if (EPIC_)
            EPIC_->setToolTip(text);
    });
}
