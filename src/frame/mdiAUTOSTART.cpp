#include "mdiAUTOSTART.h"

#include "Installation.h"
#include "RunContext.h"
#include "Twips.h"
#include "clsADRESSE.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QResizeEvent>

namespace {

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
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

QLabel* picture(QWidget* parent, const QString& name, const QString& key)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setScaledContents(true);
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
    place(fraKOPF, 150, 0, 11685, 1710);
    place(lblKOPF[0], 120, 240, 0, 0);
    place(lblKOPF[1], 120, 600, 4425, 315);
    place(lblKOPF[2], 120, 930, 0, 0);
    place(lblKOPF[3], 120, 1380, 0, 0);
    place(imgBRNM, 0, 0, 1500, 1500);
    place(imgDIA, 0, 0, 3735, 3405);
    place(pgbBERECHNEN, 0, 0, 4125, 345);
}

void mdiAUTOSTART::Form_Load(double W, double H)
{
    const std::int16_t SPRACHE = RunContext::current().SPRACHE();
    lblVERSION->setText(QStringLiteral("Version "));
    {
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
    for (QLabel* l : {lblKOPF[0], lblKOPF[2], lblKOPF[3], lblTITEL, lblUNTERTITEL, lblVERSION})
        l->adjustSize();
    loaded_ = true;
    layOut(W, H);
}

void mdiAUTOSTART::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded_)
        layOut(twips::fromPixels(event->size().width(), *this), twips::fromPixels(event->size().height(), *this));
}

void mdiAUTOSTART::layOut(double W, double H)
{
    const double frameWidth = W * 0.98;
    place(fraKOPF, (W - frameWidth) / 2, top(fraKOPF), frameWidth, height(fraKOPF));

    const double imageTop = height(fraKOPF) * 0.1;
    place(imgBRNM, width(fraKOPF) - width(imgBRNM) - imageTop / 2, imageTop, width(imgBRNM),
          height(fraKOPF) * 0.85);

    place(lblTITEL, (W - width(lblTITEL)) / 2, (H - height(lblTITEL)) / 2.75, width(lblTITEL), height(lblTITEL));
    place(lblUNTERTITEL, (W - width(lblUNTERTITEL)) / 2, top(lblTITEL) + height(lblUNTERTITEL) * 1.15,
          width(lblUNTERTITEL), height(lblUNTERTITEL));

    const double versionTextHeight = twips::fromPixels(QFontMetrics(font()).height(), *this);
    place(imgDIA, W - width(imgDIA) - 1000, H - height(imgDIA) - 1000 + versionTextHeight, width(imgDIA),
          height(imgDIA));
    place(lblVERSION, 200, H - 1000, width(lblVERSION), height(lblVERSION));
    place(pgbBERECHNEN, 200, top(lblVERSION) - 3 * height(pgbBERECHNEN), W / 4, height(pgbBERECHNEN));
}

void mdiAUTOSTART::place(QWidget* widget, double l, double t, double w, double h)
{
    const QSize size = (w > 0 && h > 0) ? QSize(twips::toPixels(w, *this), twips::toPixels(h, *this)) : widget->size();
    widget->setGeometry(twips::toPixels(l, *this), twips::toPixels(t, *this), size.width(), size.height());
}

double mdiAUTOSTART::width(const QWidget* widget) const { return twips::fromPixels(widget->width(), *this); }
double mdiAUTOSTART::height(const QWidget* widget) const { return twips::fromPixels(widget->height(), *this); }
double mdiAUTOSTART::top(const QWidget* widget) const { return twips::fromPixels(widget->y(), *this); }
