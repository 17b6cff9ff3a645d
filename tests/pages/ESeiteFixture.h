#pragma once

#include "PdfText.h"
#include "PictureBox.h"
#include "SeiteFixture.h"
#include "mdiESEITE1.h"

#include <QImage>
#include <cmath>
#include <vector>

// A data set's input shown on page 1: the set is stored as entered, without
// a calculation, and the page loaded on a surface of the A4 landscape sheet.
class ESeiteFixture : public SeiteFixture {
protected:
    mdiESEITE1& eingabeLaden(const DataSet& s)
    {
        store(s);
        return eseiteLaden();
    }

    // Loads page 1 from what the data set holds now.
    mdiESEITE1& eseiteLaden()
    {
        context.progress.clear();
        eseite = std::make_unique<mdiESEITE1>();
        eseite->resize(Length::millimetres(297).roundedPixels(eseite->dotsPerInch()),
                       Length::millimetres(210).roundedPixels(eseite->dotsPerInch()));
        eseite->Form_Load();
        return *eseite;
    }

    // A value of the plot settings of a picture of page 1.
    double plot(int bild, const char* column)
    {
        return number(QStringLiteral("SELECT %1 FROM G0 WHERE ID = 1 AND IDOBJEKT = %2")
                          .arg(QLatin1String(column))
                          .arg(bild));
    }

    // Prints the loaded page 1 and reads the sheet back.
    PdfText gedruckt(const QString& name = QStringLiteral("seite1.pdf"))
    {
        const QString pdf = druckenNachPdf(name);
        eseite->DRUCKEN();
        return PdfText(pdf);
    }

    // A PDF point in millimetres.
    static double mm(double points) { return Length::points(points).millimetres(); }

    // The word of that text whose top left corner lies at (x, y) mm on the
    // sheet, within the tolerance of the text extraction; null when none.
    static const PdfText::Word* wortBei(const PdfText& text, const QString& wort, double x, double y)
    {
        for (const PdfText::Word& w : text.words())
            if (w.text == wort && std::abs(mm(w.left) - x) < 0.8 && std::abs(mm(w.top) - y) < 1.2)
                return &w;
        return nullptr;
    }

    // What the loaded page's pictures hold: the page without its header and
    // footer, whose clock would tell two loads a minute apart.
    std::vector<QImage> bilder() const
    {
        std::vector<QImage> images;
        for (const PictureBox* box :
             {eseite->picBILD110, eseite->picBILD120, eseite->picBILD130, eseite->picBILD140, eseite->picBILD150})
            images.push_back(box->image());
        return images;
    }

    // The pixels of a colour in a picture, as a count.
    static int pixel(const QImage& image, QRgb farbe)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == farbe;
        return n;
    }

    std::unique_ptr<mdiESEITE1> eseite;
};
