// The frozen capture behind the snapshot windows: ranges, scaling, cursors, readouts and the
// tact-time search.

#include "drives/scope/TzSnapShot.h"
#include "drives/scope/TzSnapShotTuning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tz_snap_shot_test {
namespace {

// A buffer of `points` records of four values, channel k at point n from `value(n, k)`.
std::vector<double> Records(int points, const std::function<double(int, int)>& value)
{
    // Records are interleaved and four values wide whatever channel count the snapshot is given,
    // so channel k at point n sits at 4 * n + k: channel 1 at point 2 is element 9.
    std::vector<double> rows(static_cast<std::size_t>(points) * 4, 0.0);
    for (int n = 0; n < points; ++n)
        for (int k = 0; k < 4; ++k)
            rows[4 * static_cast<std::size_t>(n) + static_cast<std::size_t>(k)] = value(n, k);
    return rows;
}

// The counts are set before the data is handed over. `rows` dies when this returns, while the
// tests go on reading values, so they rely on the snapshot holding a copy of its own. At a period
// of 0.5, 300 points span 150 ms.
void Fill(TzSnapShot& shot, int channels, int points, const std::function<double(int, int)>& value)
{
    shot.channelCount = channels;
    shot.pointCount = points;
    shot.samplePeriod = 0.5;
    const std::vector<double> rows = Records(points, value);
    // The length is in bytes, not values: 300 points give 300 * 4 * 8 = 9600.
    shot.SetChannelData(rows.data(), static_cast<int>(rows.size() * sizeof(double)));
}

TEST(TzSnapShot, RangesCoverEveryShownPointAndZero)
{
    // `min` and `max` are widened to take in 0, so data from 5 to 10 has a minimum of 0. The rows
    // fit low = min - max / 10 and span = 1.2 * (max - min): 0 to 10 gives -1 and 12, and -4 to 0
    // gives -4 and 4.8.
    struct Case {
        const char* name;
        std::function<double(int, int)> value;
        int channel;
        double min, max, low, span;
    };
    const Case cases[] = {
        {"all zero", [](int, int) { return 0.0; }, 0, 0, 0, 0, 0},
        {"5 to 10", [](int n, int k) { return k == 0 ? 5.0 + n % 6 : 1.0; }, 0, 0, 10, -1, 12},
        {"negative", [](int n, int) { return -2.0 * (n % 3); }, 1, -4, 0, -4, 4.8},
        {"last point counts", [](int n, int) { return n == 299 ? 7.0 : 1.0; }, 1, 0, 7, -0.7, 8.4},
    };
    for (const Case& c : cases) {
        TzSnapShot shot;
        Fill(shot, 2, 300, c.value);
        EXPECT_DOUBLE_EQ(shot.Minimum(c.channel), c.min) << c.name;
        EXPECT_DOUBLE_EQ(shot.Maximum(c.channel), c.max) << c.name;
        EXPECT_NEAR(shot.AxisRange(c.channel).low, c.low, 1e-9) << c.name;
        EXPECT_NEAR(shot.AxisRange(c.channel).span, c.span, 1e-9) << c.name;
    }
    // Channels beyond the count take no range; a zero span is widened for the chart only.
    TzSnapShot shot;
    // The two unused columns hold 50 on purpose: a range scan that ignored the channel count would
    // give 50 for channel 2 instead of 0.
    Fill(shot, 2, 300, [](int, int k) { return k >= 2 ? 50.0 : 0.0; });
    EXPECT_EQ(shot.Maximum(2), 0);
    EXPECT_EQ(shot.AxisRange(0).span, 0);
    EXPECT_EQ(shot.ChartRange(0).low, -1);
    EXPECT_EQ(shot.ChartRange(0).span, 2);
}

TEST(TzSnapShot, DataNeverOverrunsTheBuffer)
{
    TzSnapShot shot;
    // Each value equals its point number, so a value read back tells which record it came from. Of
    // the 1200 points offered, 1000 are kept; the last is 999, and reading past it yields 0.
    std::vector<double> rows = Records(1200, [](int n, int) { return n; });
    shot.channelCount = 4;
    shot.pointCount = 1200;
    shot.SetChannelData(rows.data(), static_cast<int>(rows.size() * sizeof(double)));
    EXPECT_EQ(shot.Points(), 1000);
    EXPECT_EQ(shot.Value(999, 3), 999);
    EXPECT_EQ(shot.Maximum(0), 999);
    EXPECT_EQ(shot.Value(1000, 0), 0);
    // A null source leaves the earlier samples in place, even with a length above zero.
    shot.SetChannelData(nullptr, 100);
    EXPECT_EQ(shot.Value(10, 0), 10);
}

TEST(TzSnapShot, ScaleChoiceFallsBackToAutoForADisabledChannel)
{
    TzSnapShot shot;
    Fill(shot, 4, 300, [](int, int k) { return k * 10.0; });
    shot.SetChannelEnabled(2, false);
    shot.SetChannelEnabled(7, false); // ignored
    shot.Open();
    EXPECT_EQ(shot.ScaleEntries(),
              (std::vector<std::string>{"Auto", "Same As Ch A", "Same As Ch B", "Same As Ch C", "Same As Ch D"}));
    // Entry 0 is "Auto" and entry k stands for channel k - 1. Entry 3 is therefore the disabled
    // channel 2 and falls back to 0, while entry 2 puts all four traces on the axis of channel 1.
    EXPECT_EQ(shot.SelectScale(3), 0);
    EXPECT_EQ(shot.SelectScale(2), 2);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(shot.AxisChannel(k), 1) << k;
        EXPECT_EQ(shot.IsAxisVisible(k), k == 1) << k;
    }
    // Opening again resets the scale choice to "Auto" but keeps the enable flags, so axis 2 stays
    // hidden.
    shot.Open();
    EXPECT_EQ(shot.GetScale(), 0);
    EXPECT_TRUE(shot.IsAxisVisible(3));
    EXPECT_FALSE(shot.IsAxisVisible(2));

    TzSnapShot two;
    Fill(two, 2, 300, [](int, int) { return 1.0; });
    EXPECT_EQ(two.ScaleEntries(), (std::vector<std::string>{"Auto", "Same As Ch A", "Same As Ch B"}));
    EXPECT_FALSE(two.HasPairCD());
}

TEST(TzSnapShot, CursorPairsStepThroughBothReadoutsAndHide)
{
    TzSnapShot shot;
    // Channel k rises by k + 1 a point, which makes the differences easy to check: B at point 120
    // is 240, A at point 60 is 60, hence 180 over 60 * 0.5 = 30 ms.
    Fill(shot, 4, 300, [](int n, int k) { return n * (k + 1.0); });
    shot.Open();
    EXPECT_EQ(shot.PairReadout(0), "");
    // Cursors at 20 % and 40 % of 150 ms: points 60 and 120.
    shot.StepPair(0);
    EXPECT_EQ(shot.PairReadout(0), "Ch B - Ch A : Diff. time = 30.000, Diff. Y = 180.000");
    shot.StepPair(0);
    EXPECT_EQ(shot.PairReadout(0), "Ch A - Ch B : Diff. time = -30.000, Diff. Y = -180.000");
    // The third step closes the cycle: hidden, second minus first, first minus second, hidden
    // again.
    shot.StepPair(0);
    EXPECT_FALSE(shot.IsCursorVisible(0));
    EXPECT_FALSE(shot.IsCursorVisible(1));
    EXPECT_EQ(shot.PairReadout(0), "");
    EXPECT_EQ(shot.PairState(0), 0);

    // The C-D pair on its own; the nearest sample decides Y.
    shot.StepPair(1);
    // 10.2 ms is 20.4 samples, so Y comes from point 20, where C is 60. The other cursor stands at
    // 120 ms, point 240, where D is 960, hence 900. The time difference keeps the exact 10.2.
    shot.SetCursorX(2, 10.2);
    EXPECT_EQ(shot.PairReadout(1), "Ch D - Ch C : Diff. time = 109.800, Diff. Y = 900.000");

    // A remembered readout is given once per change.
    std::string text;
    EXPECT_TRUE(shot.RefreshReadout(1, text));
    EXPECT_FALSE(shot.RefreshReadout(1, text));
    shot.SetCursorX(3, 100);
    EXPECT_TRUE(shot.RefreshReadout(1, text));
    EXPECT_EQ(text, "Ch D - Ch C : Diff. time = 89.800, Diff. Y = 740.000");

    // Reopened with the pair shown: its cursors show again and the readout comes at once.
    shot.Open();
    EXPECT_TRUE(shot.IsCursorVisible(2));
    EXPECT_FALSE(shot.IsCursorVisible(0));
    EXPECT_TRUE(shot.RefreshReadout(1, text));

    TzSnapShot two;
    Fill(two, 2, 300, [](int, int) { return 1.0; });
    two.Open();
    // With two channels there is no C-D pair, so stepping it shows nothing.
    two.StepPair(1);
    EXPECT_FALSE(two.IsCursorVisible(2));
    EXPECT_EQ(two.PairReadout(1), "");
}

TEST(TzSnapShot, ADisabledChannelsCursorFollowsAnEnabledTrace)
{
    struct Case {
        std::vector<int> disabled;
        int cursor, followed;
    };
    // A disabled channel's cursor looks upward first: 1 goes to 2 although 0 is enabled too. With
    // nothing enabled above, it takes the nearest one below, so 3 goes to 1 and not to 0.
    const Case cases[] = {
        {{1}, 1, 2},
        {{1, 2, 3}, 1, 0},
        {{2, 3}, 3, 1},
        {{}, 3, 3},
    };
    for (const Case& c : cases) {
        TzSnapShot shot;
        // The level is 100 times the channel number, so the cursor's Y shows which trace it
        // follows.
        Fill(shot, 4, 300, [](int, int k) { return k * 100.0; });
        for (int k : c.disabled)
            shot.SetChannelEnabled(k, false);
        EXPECT_EQ(shot.FollowedChannel(c.cursor), c.followed) << c.cursor;
        EXPECT_EQ(shot.CursorY(c.cursor), c.followed * 100.0) << c.cursor;
    }
}

TEST(TzSnapShot, ColoursStartOnTheLightSchemeAndToggle)
{
    TzSnapShot shot;
    EXPECT_EQ(shot.GetColors().background, 0xFFFFFFu);
    EXPECT_EQ(shot.GetColors().channel[2], 0x000000u);
    shot.ToggleColor();
    EXPECT_EQ(shot.GetColors().background, 0x000000u);
    EXPECT_EQ(shot.GetColors().channel[2], 0xC0C0C0u);
    // Opening also drops a toggled colour scheme and returns to scheme 0.
    shot.Open();
    EXPECT_EQ(shot.GetColorScheme(), 0);
}

TEST(TzSnapShot, WithoutAViewerNothingIsShown)
{
    TzSnapShot shot;
    EXPECT_EQ(shot.DoModal(), TzSnapShot::kNotShown);
    int seen = 0;
    TzSnapShot::SetViewer([&](TzSnapShot& s) {
        seen = s.channelCount;
        return 1;
    });
    shot.channelCount = 4;
    EXPECT_EQ(shot.DoModal(), 1);
    EXPECT_EQ(seen, 4);
    // The viewer is shared by all snapshots and captures the local `seen` by reference, so it must
    // be removed before this test returns.
    TzSnapShot::SetViewer({});
}

TEST(TzSnapShotTuning, FindsTheCommandEndAndTheSettlingPoint)
{
    struct Case {
        const char* name;
        std::function<double(int, int)> value;
        double start, end;
        const char* readout;
    };
    // Channel 0 is the command, channel 1 the error. The start is where the command reaches the
    // value it keeps to the end; the last row starts at 200 although point 199 is higher. The end
    // is the first point from there with an error at or below the threshold, compared with its
    // sign: 10 and -90 settle, 11 does not. If none does, the end stays 0, giving (0 - 40) * 0.5 =
    // -20 ms.
    const Case cases[] = {
        {"settles later",
         [](int n, int k) { return k == 0 ? std::min(n, 100) : (n < 150 ? 50.0 : 3.0); }, 100, 150,
         "Tact time = 25 ms"},
        {"constant command", [](int n, int k) { return k == 0 ? 7.0 : (n < 5 ? 20.0 : 0.0); }, 1, 5, "Tact time = 2 ms"},
        {"already settled", [](int n, int k) { return k == 0 ? std::min(n, 40) : 10.0; }, 40, 40, "Tact time = 0 ms"},
        {"negative error settles", [](int n, int k) { return k == 0 ? std::min(n, 40) : (n < 60 ? 50.0 : -90.0); },
         40, 60, "Tact time = 10 ms"},
        {"never settles", [](int n, int k) { return k == 0 ? std::min(n, 40) : 11.0; }, 40, 0, "Tact time = -20 ms"},
        {"point 0 is never the start",
         [](int n, int k) { return k == 0 ? (n == 0 || n >= 200 ? 500.0 : n + 1000.0) : 0.0; }, 200, 200,
         "Tact time = 0 ms"},
    };
    for (const Case& c : cases) {
        TzSnapShotTuning shot;
        Fill(shot, 2, 300, c.value);
        // The threshold has to be set before opening, because the search runs then.
        shot.settleThreshold = 10;
        shot.Open();
        EXPECT_EQ(shot.GetStartIndex(), c.start) << c.name;
        EXPECT_EQ(shot.GetEndIndex(), c.end) << c.name;
        EXPECT_TRUE(shot.IsCursorVisible(0)) << c.name;
        EXPECT_EQ(shot.TactReadout(), c.readout) << c.name;
    }
}

TEST(TzSnapShotTuning, CursorsToggleAndTheThresholdResetsOnClose)
{
    TzSnapShotTuning shot;
    Fill(shot, 2, 1000, [](int n, int k) { return k == 0 ? std::min(n, 900) : (n < 950 ? 100.0 : 0.0); });
    shot.settleThreshold = 2.5;
    double threshold = 0;
    std::string text;
    // The viewer runs inside DoModal, after the search and before the threshold is reset, so it
    // still sees 2.5 and a tact time of (950 - 900) * 0.5 = 25 ms.
    TzSnapShotTuning::SetViewer([&](TzSnapShotTuning& s) {
        threshold = s.settleThreshold;
        s.RefreshTact(text);
        s.SetCursorX(1, s.CursorX(1) + 1);
        return 1;
    });
    EXPECT_EQ(shot.DoModal(), 1);
    TzSnapShotTuning::SetViewer({});
    EXPECT_EQ(threshold, 2.5);
    EXPECT_EQ(text, "Tact time = 25 ms");
    EXPECT_EQ(shot.settleThreshold, TzSnapShotTuning::kDefaultThreshold);
    // The cursor moved in the viewer keeps its place after the close. Its position is in
    // milliseconds, not samples, so adding 1 turns 25 into 26.
    EXPECT_EQ(shot.TactReadout(), "Tact time = 26 ms");
    shot.ToggleCursors();
    EXPECT_FALSE(shot.IsCursorVisible(1));
    EXPECT_EQ(shot.TactReadout(), "");
    shot.ToggleCursors();
    EXPECT_TRUE(shot.IsCursorVisible(0));
}

}  // namespace
}  // namespace tz_snap_shot_test
