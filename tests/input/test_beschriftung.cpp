// The caption pictures of the input grids on every tab.
#include "EingabeFixture.h"

#include "Length.h"
#include "PictureBox.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using BeschriftungTest = EingabeTest;

// The tab that holds a grid.
int reiterVon(const mdiEINGABE& form, const QWidget* grid)
{
    for (int tab = 0; tab < 6; ++tab)
        if (form.fraREITER[tab]->isAncestorOf(grid))
            return tab;
    return -1;
}

// The caption picture's least width in twips: every column that fits into
// the grid, or the grid less its scroll bar.
double erwarteteBreite(const FlexGrid& grid)
{
    double alle = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        alle += grid.ColWidth(c);
    return std::min(alle, grid.Width() - 311.85);
}

double bildBreite(const QWidget& bild)
{
    return Length::pixels(bild.width(), bild.logicalDpiX()).twips();
}

// Each grid's caption picture, once its tab is shown, spans the columns in
// view, not just those a grid out of sight happens to measure.
TEST_F(BeschriftungTest, CaptionPictureSpansTheColumnsInViewOnEveryTab)
{
    form->show();
    QApplication::processEvents();
    int gezeigt = 0;
    for (int n = 0; n < 5; ++n) {
        const FlexGrid& grid = *form->msgFLX[n];
        const int tab = reiterVon(*form, &grid);
        ASSERT_GE(tab, 0) << n;
        form->SSTab->setCurrentIndex(tab);
        QApplication::processEvents();
        // The variant rules keep some grids out of sight.
        if (!grid.isVisible())
            continue;
        ++gezeigt;
        EXPECT_GE(bildBreite(*form->picFLX[n]), erwarteteBreite(grid) - 30) << "grid " << n << " on tab " << tab;
    }
    EXPECT_GE(gezeigt, 3);
}

// A form loaded with another tab current shows that tab's captions whole
// when it comes into sight.
TEST_F(BeschriftungTest, CaptionsOfATabChosenBeforeTheFormIsShown)
{
    const int tab = reiterVon(*form, form->msgFLX[3]);
    form->SSTab->setCurrentIndex(tab);
    form->show();
    QApplication::processEvents();
    EXPECT_GE(bildBreite(*form->picFLX[3]), erwarteteBreite(*form->msgFLX[3]) - 30);
}

} // namespace
