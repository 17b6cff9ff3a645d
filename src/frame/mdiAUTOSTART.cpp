/*
 * Builds the start screen's widgets in the constructor, fills their texts in Form_Load and
 * positions them in layOut. The constructor creates a header frame holding four address labels and
 * a logo, plus the title, subtitle, version label, a picture and a hidden progress bar, and gives
 * them their design sizes and positions in twips. Form_Load sets the texts, sizes most labels to
 * their text, sets loaded_ and lays out for the given size. After that, every resize event lays
 * out again for the new size. All geometry is computed in Length and turned into pixels at the
 * widget's logical horizontal DPI.
 */
#include "mdiAUTOSTART.h"

#include "Installation.h"
#include "Length.h"
#include "RunContext.h"
#include "clsADRESSE.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QResizeEvent>

namespace {

// Takes a fractional point size, so design sizes such as 9.75 and 8.25 are kept exactly.
QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const QString& name, const QFont& font)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text shows address fields containing '<' or '&' literally instead of letting Qt detect
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

QLabel* picture(QWidget* parent, const QString& name, const QString& key)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    // The pixmap is stretched to whatever geometry place and layOut give the label, so the logo
    // follows the height layOut derives from the header frame.
    image->setScaledContents(true);
    // With no path for the key the label gets no pixmap, but it is still placed and sized like the
    // others.
    if (const QString path = Installation::picturePath(key); !path.isEmpty())
        image->setPixmap(QPixmap(path));
    return image;
}

} // namespace

mdiAUTOSTART::mdiAUTOSTART(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mdiAUTOSTART"));
    fraKOPF = new QFrame(this);
    fraKOPF->setObjectName(QStringLiteral("fraKOPF"));
    fraKOPF->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblKOPF[0] = label(fraKOPF, QStringLiteral("lblKOPF0"), arial(12, true));
    lblKOPF[1] = label(fraKOPF, QStringLiteral("lblKOPF1"), arial(9.75, true));
    lblKOPF[2] = label(fraKOPF, QStringLiteral("lblKOPF2"), arial(9.75, true));
    lblKOPF[3] = label(fraKOPF, QStringLiteral("lblKOPF3"), arial(8.25, false));
    imgBRNM = picture(fraKOPF, QStringLiteral("imgBRNM"), QStringLiteral("Bilder/Firmenlogo"));
    lblTITEL = label(this, QStringLiteral("lblTITEL"), arial(33, true));
    lblUNTERTITEL = label(this, QStringLiteral("lblUNTERTITEL"), arial(33, true));
    imgDIA = picture(this, QStringLiteral("imgDIA"), QStringLiteral("Bilder/Startbild"));
    imgDIA->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblVERSION = label(this, QStringLiteral("lblVERSION"), arial(18, false));
    pgbBERECHNEN = new QProgressBar(this);
    pgbBERECHNEN->setObjectName(QStringLiteral("pgbBERECHNEN"));
    pgbBERECHNEN->setRange(0, 100);
    pgbBERECHNEN->setValue(0);
    pgbBERECHNEN->hide();

    // The design's places; the load moves the controls whose content ends
    // with the layout.
    const auto tw = [](double twips) { return Length::twips(twips); };
    // Only the frame's top and height survive from here, because layOut reads them back. Its left
    // and width are replaced by a centred 98% of the window width.
    place(fraKOPF, tw(150), tw(0), tw(11685), tw(1710));
    // An empty width and height make place keep the current size. adjustSize in Form_Load later
    // sizes this label to its text.
    place(lblKOPF[0], tw(120), tw(240), {}, {});
    // This label alone keeps a fixed 4425 by 315 twips. Form_Load does not adjust it, so a long
    // postcode-and-street line is cut off at that width.
    place(lblKOPF[1], tw(120), tw(600), tw(4425), tw(315));
    place(lblKOPF[2], tw(120), tw(930), {}, {});
    place(lblKOPF[3], tw(120), tw(1380), {}, {});
    // Only the size matters here. layOut replaces the position and the height.
    place(imgBRNM, {}, {}, tw(1500), tw(1500));
    place(imgDIA, {}, {}, tw(3735), tw(3405));
    place(pgbBERECHNEN, {}, {}, tw(4125), tw(345));
}

void mdiAUTOSTART::Form_Load(Length W, Length H)
{
    // SPRACHE 1 selects the English captions and installation text index 1. Any other value gives
    // the German captions and index 3.
    const std::int16_t SPRACHE = RunContext::current().SPRACHE();
    // This prefix is set first and extended further down with the installation's version text.
    lblVERSION->setText(QStringLiteral("Version "));
    {
        // The address object is needed only while the header texts are filled, so it lives in this
        // block.
        const clsADRESSE ADRESSE;
        lblKOPF[0]->setText(ADRESSE.FIRMA1());
        lblKOPF[1]->setText(ADRESSE.PLZ() + QStringLiteral(", ") + ADRESSE.STR());
        const bool english = SPRACHE == 1;
        lblKOPF[2]->setText((english ? QStringLiteral("Head of Found.: ") : QStringLiteral("Vorsitzender: "))
                            + ADRESSE.VORSITZ());
        lblKOPF[3]->setText((english ? QStringLiteral("Phone: ") : QStringLiteral("Telefon: ")) + ADRESSE.TEL()
                            + QStringLiteral(", E-Mail: ") + ADRESSE.EMAIL() + QStringLiteral(", Internet: ")
                            + ADRESSE.URL());
        lblTITEL->setText(QStringLiteral("Velmora"));
        lblUNTERTITEL->setText(QString());
        lblVERSION->setText(lblVERSION->text()
                            + Installation::text(QStringLiteral("Programm/Version"), english ? 1 : 3));
    }
    // lblKOPF[1] is left out so it keeps its constructor size. The others are resized to their
    // texts before layOut centres them by their widths.
    for (QLabel* l : {lblKOPF[0], lblKOPF[2], lblKOPF[3], lblTITEL, lblUNTERTITEL, lblVERSION})
        l->adjustSize();
    // Resize events before this point are ignored, because the title is centred by its adjusted
    // size. From here on every resize lays out again.
    loaded_ = true;
    layOut(W, H);
}

void mdiAUTOSTART::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, so the widget's own size is already the new one.
    QWidget::resizeEvent(event);
    // The event size is in pixels. It is turned back into Length so layOut works in the same units
    // as Form_Load's W and H.
    if (loaded_)
        layOut(length(event->size().width()), length(event->size().height()));
}

void mdiAUTOSTART::layOut(Length W, Length H)
{
    // The picture and the version line are kept 1000 twips from the bottom, and the picture also
    // from the right edge.
    const Length margin = Length::twips(1000);
    // The header frame is 98% of the width, centred. For W of 12000 twips it is 11760 wide with a
    // left edge of 120.
    const Length frameWidth = W * 0.98;
    place(fraKOPF, (W - frameWidth) / 2, top(fraKOPF), frameWidth, height(fraKOPF));

    // For the design header height of 1710 twips, imageTop is 171 and the logo is 1453.5 high. Its
    // right edge sits 85.5 twips inside the frame's right edge.
    const Length imageTop = height(fraKOPF) * 0.1;
    place(imgBRNM, width(fraKOPF) - width(imgBRNM) - imageTop / 2, imageTop, width(imgBRNM),
          height(fraKOPF) * 0.85);

    // Dividing by 2.75 instead of 2 raises the title above the middle. With H 9000 and a title 800
    // high, the top is about 2982 rather than 4100.
    place(lblTITEL, (W - width(lblTITEL)) / 2, (H - height(lblTITEL)) / 2.75, width(lblTITEL), height(lblTITEL));
    // The subtitle is positioned from the title's geometry just set, so the title must be placed
    // first.
    place(lblUNTERTITEL, (W - width(lblUNTERTITEL)) / 2, top(lblTITEL) + height(lblUNTERTITEL) * 1.15,
          width(lblUNTERTITEL), height(lblUNTERTITEL));

    // This uses the screen widget's own font, not lblVERSION's 18-point font. The picture's bottom
    // ends up that far below the margin line.
    const Length versionTextHeight = length(QFontMetrics(font()).height());
    place(imgDIA, W - width(imgDIA) - margin, H - height(imgDIA) - margin + versionTextHeight, width(imgDIA),
          height(imgDIA));
    // The version line's top lies on the margin line, 200 twips from the left.
    place(lblVERSION, Length::twips(200), H - margin, width(lblVERSION), height(lblVERSION));
    // The bar is a quarter of the width, with its top three bar heights above the version label.
    // It therefore depends on lblVERSION having been placed just before.
    place(pgbBERECHNEN, Length::twips(200), top(lblVERSION) - height(pgbBERECHNEN) * 3, W / 4, height(pgbBERECHNEN));
}

void mdiAUTOSTART::place(QWidget* widget, Length l, Length t, Length w, Length h)
{
    // Both width and height must be positive to resize. If either is not, the widget keeps its
    // whole current size, even when the other was given.
    const QSize size = (w > Length() && h > Length()) ? QSize(pixels(w), pixels(h)) : widget->size();
    widget->setGeometry(pixels(l), pixels(t), size.width(), size.height());
}

// Vertical lengths are converted with the horizontal DPI too, so both axes share one scale.
int mdiAUTOSTART::pixels(Length length) const { return length.roundedPixels(logicalDpiX()); }
// A round trip through rounded pixels can differ from the original Length by a fraction of a
// pixel.
Length mdiAUTOSTART::length(int pixels) const { return Length::pixels(pixels, logicalDpiX()); }
Length mdiAUTOSTART::width(const QWidget* widget) const { return length(widget->width()); }
Length mdiAUTOSTART::height(const QWidget* widget) const { return length(widget->height()); }
Length mdiAUTOSTART::top(const QWidget* widget) const { return length(widget->y()); }
