// Strip loads cut into pieces: piece counts and widths by the piece length,
// the cut of the conventional theory, and the faults the input can bring.
#include "ErrorBox.h"
#include "LocaleTest.h"
#include "ScriptedDialogs.h"
#include "Streifenteilung.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using S = Streifenteilung;

S::Streifen streifen(float x0, float x1, float pv0 = 0, float pv1 = 0)
{
    return {{x0, pv0, 0}, {x1, pv1, 0}};
}

class StreifenteilungTest : public LocaleTest {
protected:
    std::vector<S::Stueck> teilen(const std::vector<S::Streifen>& s, float DEXMAX, std::optional<float> xCut = {})
    {
        std::vector<S::Stueck> stuecke;
        EXPECT_TRUE(S::teilen(s, DEXMAX, xCut, trap, stuecke));
        return stuecke;
    }

    ScriptedDialogs dialogs;
    ErrorTrap trap{QStringLiteral("Fehler in mdiEINGABE, Nr. "), QStringLiteral("OK")};
};

TEST_F(StreifenteilungTest, PieceCountIsTheWidthOverThePieceLengthRoundedHalfToEven)
{
    struct Fall {
        float breite;
        int stuecke;
    };
    for (const Fall f : {Fall{2, 1}, {2.8f, 1}, {5, 2}, {7, 4}, {9, 4}, {1, 1}}) {
        SCOPED_TRACE(f.breite);
        const auto p = teilen({streifen(1, 1 + f.breite, 10, 10 + 2 * f.breite)}, 2);
        ASSERT_EQ(p.size(), static_cast<std::size_t>(f.stuecke));
        const float dx = f.breite / static_cast<float>(f.stuecke);
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto j = static_cast<float>(i);
            EXPECT_NEAR(p[i].links.x, 1 + j * dx, 1e-5);
            EXPECT_NEAR(p[i].rechts.x, 1 + (j + 1) * dx, 1e-5);
            // The load rises by 2 kN/m² per metre along the strip.
            EXPECT_NEAR(p[i].rechts.pv, 10 + 2 * (j + 1) * dx, 1e-4);
            EXPECT_EQ(p[i].SNR, 0);
        }
    }
}

TEST_F(StreifenteilungTest, NoStripOrStripsAtZeroGiveZeroPieces)
{
    for (const auto& s : {std::vector<S::Streifen>{}, std::vector{streifen(0, 0, 5, 7)}}) {
        const auto p = teilen(s, 2);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].rechts.x, 0);
        EXPECT_EQ(p[0].links.pv, 0);
        EXPECT_EQ(p[0].rechts.pv, 0);
    }
    const auto p = teilen({streifen(0, 0, 5, 7), streifen(0, 0)}, 0);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[1].rechts.x, 0.01f);
    EXPECT_EQ(p[1].SNR, 1);
}

TEST_F(StreifenteilungTest, EmptyOrNegativePieceLengthKeepsStripsWhole)
{
    EXPECT_EQ(teilen({streifen(0, 9)}, 0).size(), 1u);
    EXPECT_EQ(teilen({streifen(0, 9)}, -1).size(), 1u);
    EXPECT_EQ(teilen({streifen(5, 1)}, 2).size(), 1u);
    // Quotient -0.4 rounds to no piece: the division is reported, the strip stays.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 11"), QStringLiteral("OK"));
    const auto p = teilen({streifen(0, 0.4f)}, -1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].rechts.x, 0.4f);
}

TEST_F(StreifenteilungTest, PieceCountBeyondItsRangeIsReportedAndTheStripStaysWhole)
{
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 6"), QStringLiteral("OK"));
    const auto p = teilen({streifen(0, 100)}, 0.001f);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].rechts.x, 100);

    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Nr. 6"), QStringLiteral("OK"));
    std::vector<S::Stueck> stuecke;
    EXPECT_FALSE(S::teilen({streifen(0, 100)}, 0.001f, {}, trap, stuecke));
}

TEST_F(StreifenteilungTest, ConventionalTheoryDropsAndCutsAtTheCutAbscissa)
{
    // Left edge at the cut: dropped; right edge at the cut: kept whole;
    // 1 m to 5 m with the cut at 3 m: 1 m to 3 m, the load interpolated.
    const auto p = teilen({streifen(3, 4), streifen(0, 3, 1, 1), streifen(1, 5, 10, 30)}, 0, 3.0f);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].SNR, 1);
    EXPECT_FLOAT_EQ(p[0].rechts.x, 3);
    EXPECT_EQ(p[1].SNR, 2);
    EXPECT_FLOAT_EQ(p[1].rechts.x, 3);
    EXPECT_FLOAT_EQ(p[1].rechts.pv, 20);
    // A negative cut abscissa drops every strip.
    EXPECT_TRUE(teilen({streifen(0, 2)}, 0, -1.0f).empty());
}

TEST_F(StreifenteilungTest, CutAbscissaFollowsTheFirstLayerAndTheAngles)
{
    const float grad = 0.017453292f;
    const double erwartet = 2 * (std::tan(30.0 * grad) * std::tan(10.0 * grad) + 1)
                            / (std::tan(30.0 * grad) - std::tan(5.0 * grad));
    const auto x = S::schnitt(2, 10 * grad, 5 * grad, 30 * grad);
    ASSERT_TRUE(x.has_value());
    EXPECT_NEAR(*x, erwartet, 1e-5);
    // Friction equal to the terrain slope cuts nothing.
    EXPECT_FALSE(S::schnitt(2, 0, 20 * grad, 20 * grad).has_value());
}

} // namespace
