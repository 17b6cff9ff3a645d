// The status bar's panel on its own: its tool tip as the user reads it.
#include "ShownText.h"
#include "StatusPanel.h"

#include <gtest/gtest.h>

namespace {

// A panel too narrow for its text shows the whole text in its tool tip, and
// the text it holds now: also after a change to a text as wide as the one
// before, which leaves the panel's size as it was. What it holds shows as
// typed, markup and all.
TEST(StatusPanelTest, ACutTextsToolTipNamesTheTextItHoldsNowAsTyped)
{
    StatusPanel panel(6);
    panel.ToolTipText(QStringLiteral("<b> 5 m"));
    panel.resize(panel.minimumSizeHint().width(), panel.sizeHint().height());
    panel.Text(QStringLiteral("WMWMWMWM"));
    ASSERT_LT(panel.width(), panel.sizeHint().width()) << "the text is cut";
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("WMWMWMWM\n<b> 5 m"));

    panel.Text(QStringLiteral("MWMWMWMW"));
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("MWMWMWMW\n<b> 5 m"));

    panel.Text(QStringLiteral("<i>W</i>MWMWMWMWMW"));
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("<i>W</i>MWMWMWMWMW\n<b> 5 m"));

    // Given room for its whole text, the panel's tool tip is its own.
    panel.resize(panel.sizeHint().width() * 2, panel.height());
    panel.Text(QStringLiteral("M"));
    EXPECT_EQ(shownText(panel.toolTip()), QStringLiteral("<b> 5 m"));
}

} // namespace
