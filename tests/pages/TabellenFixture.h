#pragma once

#include "PdfText.h"
#include "SeiteFixture.h"
#include "mdiSEITE2.h"
#include "mdiSEITE3.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

// The result table pages of a computed data set, and what their tables
// show: the rows a printout holds, and the numbers as the tables should
// write them in the German user locale.
class TabellenFixture : public SeiteFixture {
protected:
    // Loads page 2 for s and gives the pages it loaded after it.
    mdiSEITE2& seite3(const DataSet& s)
    {
        laden(s);
        mdiSEITE2* gefunden = folgeseite<mdiSEITE2>("mdiSEITE2");
        EXPECT_NE(gefunden, nullptr);
        return *gefunden;
    }
    mdiSEITE3& seite4(const DataSet& s)
    {
        laden(s);
        mdiSEITE3* gefunden = folgeseite<mdiSEITE3>("mdiSEITE3");
        EXPECT_NE(gefunden, nullptr);
        return *gefunden;
    }

    // Page 3 on its own, from what the data set holds now, on a surface of
    // the A4 landscape sheet.
    mdiSEITE2& seite3Laden()
    {
        eigeneSeite3 = std::make_unique<mdiSEITE2>();
        eigeneSeite3->resize(Length::millimetres(297).roundedPixels(eigeneSeite3->dotsPerInch()),
                             Length::millimetres(210).roundedPixels(eigeneSeite3->dotsPerInch()));
        eigeneSeite3->Form_Load();
        return *eigeneSeite3;
    }

    // The rows of numbers a query gives; Null reads as 0, as the pages
    // read it.
    std::vector<std::vector<double>> werte(const QString& sql)
    {
        std::vector<std::vector<double>> zeilen;
        for (Recordset rs(cnn, sql); !rs.eof(); rs.MoveNext()) {
            zeilen.emplace_back();
            for (int i = 0; i < rs.fieldCount(); ++i)
                zeilen.back().push_back(rs.value(i).isNull() ? 0 : rs.value(i).toDouble());
        }
        return zeilen;
    }

    // A number with that many decimals and the German decimal comma.
    static QString zahl(double wert, int stellen)
    {
        return QString::number(wert, 'f', stellen).replace(QLatin1Char('.'), QLatin1Char(','));
    }

    // The lines of words of a printout's sheet (the first unless told)
    // between the left and right edge and below the top (mm), each sorted
    // from left to right; words whose tops lie within 1 mm of each other
    // share a line.
    static std::vector<QStringList> zeilen(const PdfText& pdf, double links, double rechts, double oben,
                                           double unten = 180, int blatt = 0)
    {
        std::vector<const PdfText::Word*> woerter;
        for (const PdfText::Word& w : pdf.words())
            if (w.page == blatt && mm(w.left) >= links && mm(w.right) <= rechts && mm(w.top) >= oben
                && mm(w.bottom) <= unten)
                woerter.push_back(&w);
        std::sort(woerter.begin(), woerter.end(), [](auto* a, auto* b) { return a->top < b->top; });
        std::vector<std::vector<const PdfText::Word*>> gruppen;
        for (const PdfText::Word* w : woerter) {
            if (gruppen.empty() || mm(w->top) - mm(gruppen.back().front()->top) >= 1)
                gruppen.emplace_back();
            gruppen.back().push_back(w);
        }
        std::vector<QStringList> ergebnis;
        for (auto& gruppe : gruppen) {
            std::sort(gruppe.begin(), gruppe.end(), [](auto* a, auto* b) { return a->left < b->left; });
            ergebnis.emplace_back();
            for (const PdfText::Word* w : gruppe)
                ergebnis.back() << w->text;
        }
        return ergebnis;
    }

    // The same lines over every sheet of the printout, sheet by sheet.
    static std::vector<QStringList> zeilenAllerBlaetter(const PdfText& pdf, double links, double rechts, double oben,
                                                       double unten = 180)
    {
        std::vector<QStringList> alle;
        for (int blatt = 0; blatt < static_cast<int>(pdf.pages().size()); ++blatt)
            for (QStringList& zeile : zeilen(pdf, links, rechts, oben, unten, blatt))
                alle.push_back(std::move(zeile));
        return alle;
    }

    // The words of one sheet of a printout, in the order they were read.
    static QStringList woerter(const PdfText& pdf, int blatt)
    {
        QStringList auf;
        for (const PdfText::Word& w : pdf.words())
            if (w.page == blatt)
                auf << w.text;
        return auf;
    }

    static double mm(double punkte) { return Length::points(punkte).millimetres(); }

    // Expects every word printed in a table's body, between the tops oben
    // and unten (mm), to lie between the rules of the column it stands in:
    // the table's frame starts links mm from the left of the sheet with
    // columns of these widths; linien gives the rule after each column but
    // the last, whose second line (2, a double rule) lies 0.5 mm into the
    // next column. A word counts as many as it has; none is no table.
    static int zwischenDenRegeln(const PdfText& pdf, double links, const std::vector<double>& breiten,
                                 const std::vector<int>& linien, double oben, double unten)
    {
        int gezaehlt = 0;
        double x = links;
        for (std::size_t c = 0; c < breiten.size(); ++c) {
            const double innen = x + (c > 0 && linien[c - 1] == 2 ? 0.5 : 0);
            const double rand = x + breiten[c];
            for (const PdfText::Word& w : pdf.words()) {
                const double mitte = (mm(w.left) + mm(w.right)) / 2;
                if (mitte <= x || mitte >= rand || mm(w.top) < oben || mm(w.bottom) > unten)
                    continue;
                ++gezaehlt;
                EXPECT_GT(mm(w.left), innen) << w.text.toStdString() << " in column " << c;
                EXPECT_LT(mm(w.right), rand) << w.text.toStdString() << " in column " << c;
            }
            x = rand;
        }
        return gezaehlt;
    }

    std::unique_ptr<mdiSEITE2> eigeneSeite3;
};
