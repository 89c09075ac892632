#include "framework/model/TzEye.h"
#include "framework/views/TzEyeWidget.h"

#include "GridFixture.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(TzEyeWidget, BarBouncesBetweenTheEdgesOfTheStrip)
{
    tztest::App();
    TzEyeWidget first;
    TzEyeWidget lamp;
    EXPECT_EQ(lamp.TimerId(), first.TimerId() + 1);
    EXPECT_EQ(lamp.SetScrollDelay(70), 1);
    EXPECT_FALSE(lamp.IsRunning()) << "an unchanged delay starts no timer";

    lamp.resize(50, 10);
    lamp.SetScrollStep(2);
    lamp.show();
    QApplication::processEvents();
    int highest = 0;
    bool turned = false;
    for (int i = 0; i < 40; ++i) {
        TzEye::Instance()->Increment(); // repaints the lamp at once
        const int position = TzEyeWidget::Position();
        if (position < highest)
            turned = true;
        highest = std::max(highest, position);
    }
    EXPECT_EQ(highest, 49) << "the bar stops at the right edge";
    EXPECT_TRUE(turned) << "and then runs back";
}

} // namespace
