#include "framework/views/TzPaneSizing.h"

#include <gtest/gtest.h>

namespace tz_pane_sizing_test {
namespace {

TEST(TzPaneSizing, TheHelpPaneGetsAtMost250Pixels)
{
    struct Case {
        int height;
        int rows;
        int expected;
    };
    for (const Case& c : {Case{1000, 5000, 750}, Case{1000, 100, 750}, Case{500, 5000, 300}, Case{500, 120, 250},
                          Case{100, 5000, 60}, Case{0, 10, 0}}) {
        EXPECT_EQ(TzPaneSizing::TipsRow(c.height, 0.6f, c.rows), c.expected) << c.height << " " << c.rows;
    }
}

TEST(TzPaneSizing, TheServicesColumnIsAsWideAsItsButtonsWhereTheWidthAllows)
{
    struct Case {
        int width, grids, services, expected;
    };
    for (const Case& c : {Case{1000, 600, 150, 850},  // room for both
                          Case{700, 600, 150, 550},   // services first, the grids take less
                          Case{250, 600, 150, 175},   // half a button column
                          Case{100, 600, 150, 25},    // narrower than the buttons
                          Case{100, 600, 250, 50}}) { // far narrower: half each
        EXPECT_EQ(TzPaneSizing::CommandsColumn(c.width, c.grids, c.services), c.expected) << c.width;
    }
}

TEST(TzPaneSizing, TheStatusPaneGetsWhatItsRowsNeed)
{
    EXPECT_EQ(TzPaneSizing::StatusRow(1000, 0.6f, 300, 200), 800);
    EXPECT_EQ(TzPaneSizing::StatusRow(1000, 0.6f, 900, 700), 600);
}

TEST(TzPaneSizing, AResizeIsSharedBetweenTheColumns)
{
    struct Case {
        int current, change, total, ideal, other;
        std::optional<int> expected;
    };
    for (const Case& c : {
             Case{500, 0, 800, 600, 150, std::nullopt}, // no change: leave it
             Case{500, 50, 850, 600, 150, 550},         // grows towards its ideal
             Case{500, 300, 1100, 600, 150, 800},       // the other already had its share
             Case{500, 300, 900, 600, 200, 700},        // the other reaches its share, the first takes the rest
             Case{700, 50, 850, 600, 200, 700},         // beyond its ideal: the other takes the growth
             Case{700, -50, 1000, 600, 150, 700},       // the other gives up its excess first
             Case{700, -400, 700, 600, 150, 600},       // then the first down to its ideal
             Case{500, -100, 600, 600, 150, 500},       // at its ideal the first keeps its size
         }) {
        EXPECT_EQ(TzPaneSizing::Share(c.current, c.change, c.total, c.ideal, c.other), c.expected)
            << c.current << " " << c.change << " " << c.total;
    }
}

}  // namespace
}  // namespace tz_pane_sizing_test
