/*
 * Checks the lamp that moves a bar along its strip as TzEye counts increments. The counter is a
 * singleton and the bar position is static, so both outlast a single lamp and are shared by the
 * tests here.
 */
#include "framework/model/TzEye.h"
#include "framework/views/TzEyeWidget.h"

#include "GridFixture.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tz_eye_widget_test {
namespace {

TEST(TzEyeWidget, BeforeItsWindowExistsTheLampOnlyCounts)
{
    tztest::App();
    TzEyeWidget first;
    TzEyeWidget lamp;
    // Ids follow the order of construction, so the two lamps have to be made back to back.
    EXPECT_EQ(lamp.TimerId(), first.TimerId() + 1);
    lamp.Start();
    EXPECT_FALSE(lamp.IsRunning()) << "Start before creation does nothing";
    EXPECT_EQ(lamp.SetScrollDelay(70), 1);
    EXPECT_FALSE(lamp.IsRunning()) << "an unchanged delay starts no timer";
    const auto count = TzEye::Instance()->GetCount();
    const int position = TzEyeWidget::Position();
    TzEye::Instance()->Increment();
    EXPECT_EQ(TzEye::Instance()->GetCount(), count + 1);
    EXPECT_EQ(TzEyeWidget::Position(), position) << "nothing was drawn";
}

TEST(TzEyeWidget, BarBouncesBetweenTheEdgesOfTheStripAndIdleShowsWhenNothingHappened)
{
    tztest::App();
    QWidget bar;
    bar.resize(200, 20);
    bar.show();
    TzEyeWidget lamp;
    // The strip is 50 pixels wide, so its columns run from 0 to 49, which is the highest position
    // expected below.
    ASSERT_EQ(lamp.Create(QRect(0, 0, 50, 10), &bar, 0xFFFF), 1);
    EXPECT_EQ(lamp.Create(QRect(0, 0, 50, 10), &bar, 0xFFFF), 0) << "only once";
    lamp.SetScrollStep(2);
    lamp.Start();
    EXPECT_TRUE(lamp.IsRunning());
    // A delay of 2 ms is shorter than the 3 ms slept in each pass, so a step is due at each
    // increment. Forty passes of 2 pixels allow up to 80, enough to reach 49 and turn.
    ASSERT_EQ(lamp.SetScrollDelay(2), 1);
    QApplication::processEvents();
    int highest = 0;
    bool turned = false;
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        TzEye::Instance()->Increment(); // repaints the lamp once its step is due
        EXPECT_FALSE(lamp.ShowedIdle());
        const int position = TzEyeWidget::Position();
        if (position < highest)
            turned = true;
        highest = std::max(highest, position);
    }
    EXPECT_EQ(highest, 49) << "the bar stops at the right edge";
    EXPECT_TRUE(turned) << "and then runs back";

    lamp.repaint();
    EXPECT_TRUE(lamp.ShowedIdle()) << "no Increment since the last paint";
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    TzEye::Instance()->Increment();
    EXPECT_FALSE(lamp.ShowedIdle());

    // A burst of records within one step redraws the lamp once at the most.
    ASSERT_EQ(lamp.SetScrollDelay(1000), 1);
    lamp.repaint();
    const int before = TzEyeWidget::Position();
    // This relies on the loop taking less than the 1000 ms delay; a step falling due within it
    // could move the bar.
    for (int i = 0; i < 1000; ++i)
        TzEye::Instance()->Increment();
    EXPECT_EQ(TzEyeWidget::Position(), before);
}

}  // namespace
}  // namespace tz_eye_widget_test
