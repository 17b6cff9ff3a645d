// The table scroll bars of pages 1, 3 and 4: each moves the rows of its own
// table and leaves every other picture of its page as it is.

#include "ESeiteFixture.h"
#include "PictureScrollBar.h"
#include "clsTABELLE.h"
#include "mdiSEITE2.h"
#include "mdiSEITE3.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace {

// A table scroll bar: the page it lies on and the picture whose table it
// scrolls.
struct Balken {
    int seite;
    int bild;
};

std::string name(const Balken& b)
{
    return "Seite" + std::to_string(b.seite) + "_Bild" + std::to_string(b.bild);
}

std::ostream& operator<<(std::ostream& out, const Balken& b)
{
    return out << name(b);
}

// A table of a loaded page: its box, its bar and the table object its last
// draw left.
struct Tabelle {
    PictureBox* box;
    PictureScrollBar* balken;
    std::function<const clsTABELLE*()> gezeichnet;
};

class TabellenBalkenTest : public ESeiteFixture, public testing::WithParamInterface<Balken> {
protected:
    // Loads the page of the case with every one of its tables longer than
    // its picture; the page and its tables by picture number.
    Seitenform& seiteLaden(int nr, std::map<int, Tabelle>& tabellen)
    {
        if (nr == 1) {
            // 14 layers; the picture holds fewer.
            DataSet s;
            for (int i = 0; i < 13; ++i)
                s.lowerLayers.push_back({18, 0, 0, 30, 0, 0});
            mdiESEITE1& erste = eingabeLaden(s);
            tabellen[120] = {erste.picBILD130, erste.vscBILD130.get(), [&erste] { return erste.TABELLE120(); }};
            return erste;
        }
        if (nr == 3) {
            // 41 depths of the general theory in both tables, 31 fit.
            DataSet s;
            s.BVERF = QStringLiteral("AE");
            s.NY = 40;
            laden(s);
            mdiSEITE2* dritte = folgeseite<mdiSEITE2>("mdiSEITE2");
            EXPECT_NE(dritte, nullptr);
            tabellen[20] = {dritte->picBILD20, dritte->vscBILD20.get(),
                            [dritte] { return dritte->bild20().tabelle.get(); }};
            tabellen[21] = {dritte->picBILD21, dritte->vscBILD21.get(),
                            [dritte] { return dritte->bild21().tabelle.get(); }};
            return *dritte;
        }
        // 15 strips in 30 pieces and the pressure from self weight at 10
        // depths, 20 ordinates; 12 rows fit.
        ladenGeaendert(vieleStreifen(), "UPDATE E5_3 SET SNR = I1 / 2; DELETE FROM A5;"
                          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
                          "INSERT INTO A5 (ID, I1, OUE, Z, EEG, EEGV, EEGH) "
                          "SELECT 1, i, o, i * 0.5, i * 3.0, i, i * 2.8 FROM n, (SELECT 0 AS o UNION ALL SELECT 1)");
        mdiSEITE3* vierte = folgeseite<mdiSEITE3>("mdiSEITE3");
        EXPECT_NE(vierte, nullptr);
        tabellen[30] = {vierte->picBILD30, vierte->vscBILD30.get(), [vierte] { return vierte->bild30().tabelle.get(); }};
        tabellen[31] = {vierte->picBILD31, vierte->vscBILD31.get(), [vierte] { return vierte->bild31().tabelle.get(); }};
        tabellen[32] = {vierte->picBILD32, vierte->vscBILD32.get(), [vierte] { return vierte->bild32().tabelle.get(); }};
        return *vierte;
    }
};

} // namespace

// The user turns a page down on the bar: its table shows a later window of
// rows, drawn anew; every other table keeps its rows and every other picture
// of the page what it showed.
TEST_P(TabellenBalkenTest, APageDownOnATablesBarMovesThatTableAlone)
{
    const Balken fall = GetParam();
    std::map<int, Tabelle> tabellen;
    Seitenform& blatt = seiteLaden(fall.seite, tabellen);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(tabellen.count(fall.bild), 1u);
    for (const auto& [nr, tabelle] : tabellen) {
        ASSERT_TRUE(tabelle.balken->visible()) << "table " << nr << " is longer than its picture";
        ASSERT_NE(tabelle.gezeichnet(), nullptr);
        ASSERT_EQ(tabelle.gezeichnet()->EEZ(), 0) << "table " << nr << " shows its first row";
    }
    std::map<const PictureBox*, QImage> vorher;
    for (const PictureBox* box : blatt.findChildren<PictureBox*>(Qt::FindDirectChildrenOnly))
        vorher[box] = box->image().copy();

    blatt.show();
    QApplication::setActiveWindow(&blatt);
    const Tabelle& eigene = tabellen.at(fall.bild);
    QScrollBar* bar = eigene.balken->widget();
    QTest::keyClick(bar, Qt::Key_PageDown);
    ASSERT_EQ(bar->value(), bar->pageStep());

    for (const auto& [nr, tabelle] : tabellen) {
        SCOPED_TRACE(nr);
        if (nr == fall.bild)
            EXPECT_GT(tabelle.gezeichnet()->EEZ(), 0);
        else
            EXPECT_EQ(tabelle.gezeichnet()->EEZ(), 0);
    }
    for (const auto& [box, bild] : vorher) {
        SCOPED_TRACE(box->objectName().toStdString());
        if (box == eigene.box)
            EXPECT_NE(box->image(), bild);
        else
            EXPECT_EQ(box->image(), bild);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(AlleTabellen, TabellenBalkenTest,
                         testing::Values(Balken{1, 120}, Balken{3, 20}, Balken{3, 21}, Balken{4, 30},
                                         Balken{4, 31}, Balken{4, 32}),
                         [](const testing::TestParamInfo<Balken>& p) { return name(p.param); });
