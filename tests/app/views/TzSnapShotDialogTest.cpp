// The snapshot windows over a filled snapshot: traces, axes, the scale combo, the cursor
// buttons and readouts, and the keys that keep the tact-time window open.

#include "app/views/TzSnapShotChart.h"
#include "app/views/TzSnapShotDialog.h"
#include "app/shell/TzColorStatic.h"
#include "app/views/TzSnapShotTuningDialog.h"
#include "drives/scope/TzSnapShot.h"
#include "drives/scope/TzSnapShotTuning.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace tz_snap_shot_dialog_test {
namespace {

// The sample buffer is interleaved and four columns wide whatever the channel count is: channel k
// of sample n sits at 4 * n + k, so channel 1 of sample 2 is element 9. A two-channel shot still
// gets four values a row.
void Fill(TzSnapShot& shot, int channels, int points, const std::function<double(int, int)>& value)
{
    shot.channelCount = channels;
    shot.pointCount = points;
    shot.samplePeriod = 0.25;
    for (int k = 0; k < 4; ++k)
        shot.captions[static_cast<std::size_t>(k)] = std::string("Ch ") + static_cast<char>('A' + k) + ": signal";
    std::vector<double> rows(static_cast<std::size_t>(points) * 4, 0.0);
    for (int n = 0; n < points; ++n)
        for (int k = 0; k < 4; ++k)
            rows[4 * static_cast<std::size_t>(n) + static_cast<std::size_t>(k)] = value(n, k);
    // The size is passed in bytes, not in elements: 300 points make 1200 doubles, or 9600 bytes
    // where a double has 8.
    shot.SetChannelData(rows.data(), static_cast<int>(rows.size() * sizeof(double)));
}

// Saves a picture of the window when TZ_SNAPSHOT_SHOT names a file.
void Shoot(QWidget& window)
{
    if (const char* file = std::getenv("TZ_SNAPSHOT_SHOT")) {
        window.show();
        // Lets the pending layout and paint events run, so that the grab shows the finished
        // window.
        QApplication::processEvents();
        window.grab().save(QString::fromUtf8(file));
    }
}

// Compares the whole caption and returns the first match among all nested children, or null when
// no button has that text.
QPushButton* Button(QWidget& window, const char* text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QString::fromLatin1(text))
            return button;
    return nullptr;
}

TEST(TzSnapShotDialog, ShowsEachEnabledTraceOnItsAxisAndFallsBackToAuto)
{
    TzSnapShot shot;
    // Channel A cycles through 5 to 10, which gives its automatic axis the fixed limits -1 and 11
    // tested below. The other channels are sines of different heights, so their ranges can be told
    // apart.
    Fill(shot, 4, 300, [](int n, int k) { return k == 0 ? 5.0 + n % 6 : (k + 1) * std::sin(n / 20.0) * 100; });
    shot.SetChannelEnabled(2, false);
    shot.Open();
    TzSnapShotDialog dialog(shot);
    Shoot(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Scope Snap Shot");
    TzSnapShotChart* chart = dialog.Chart();
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(chart->Trace(k), nullptr);
        // A disabled channel keeps its 300 points and is merely hidden. A channel beyond the
        // channel count has no trace at all, as the two-channel test shows.
        EXPECT_EQ(chart->Trace(k)->count(), 300) << k;
        EXPECT_EQ(chart->Trace(k)->isVisible(), k != 2) << k;
        EXPECT_EQ(chart->YAxis(k)->isVisible(), k != 2) << k;
    }
    EXPECT_DOUBLE_EQ(chart->YAxis(0)->min(), -1);
    EXPECT_DOUBLE_EQ(chart->YAxis(0)->max(), 11);
    EXPECT_EQ(chart->Trace(1)->name(), "Ch B: signal");

    auto* scale = dialog.findChild<QComboBox*>("scale");
    ASSERT_NE(scale, nullptr);
    // Entry 0 is the automatic scale and entry k + 1 belongs to channel k, so four channels give
    // five entries.
    ASSERT_EQ(scale->count(), 5);
    scale->setCurrentIndex(3); // channel C is off
    EXPECT_EQ(scale->currentIndex(), 0);
    scale->setCurrentIndex(2);
    EXPECT_EQ(scale->currentIndex(), 2);
    // Entry 2 picks channel B: its axis alone stays visible, yet the hidden axes take over its
    // maximum, so all traces are drawn to the same scale.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(chart->YAxis(k)->isVisible(), k == 1) << k;
        EXPECT_DOUBLE_EQ(chart->YAxis(k)->max(), chart->YAxis(1)->max()) << k;
    }

    ASSERT_NE(Button(dialog, "Save"), nullptr);
    EXPECT_FALSE(Button(dialog, "Save")->isEnabled());
    auto* readout = dialog.findChild<QLabel*>("readoutAB");
    EXPECT_EQ(readout->text(), "");
    Button(dialog, "A-B")->click();
    dialog.RefreshReadouts();
    // The cursors start 60 samples apart: 60 * 0.25 = 15.000.
    EXPECT_TRUE(readout->text().startsWith("Ch B - Ch A : Diff. time = 15.000, Diff. Y = ")) << readout->text().toStdString();
    // Three presses in total end with an empty readout. A plain on/off button would be on again
    // after the third, so the button must step through more than two states.
    Button(dialog, "A-B")->click();
    Button(dialog, "A-B")->click();
    dialog.RefreshReadouts();
    EXPECT_EQ(readout->text(), "");
}

TEST(TzSnapShotDialog, TwoChannelsHaveNoSecondPairAndZeroDataGetsAnAxis)
{
    TzSnapShot shot;
    Fill(shot, 2, 300, [](int, int) { return 0.0; });
    shot.Open();
    TzSnapShotDialog dialog(shot);
    // The dialog has not been shown, so isVisible() would be false for every button; isHidden()
    // tells whether this one was hidden explicitly.
    EXPECT_TRUE(Button(dialog, "C-D")->isHidden());
    EXPECT_EQ(dialog.findChild<QComboBox*>("scale")->count(), 3);
    EXPECT_EQ(dialog.Chart()->Trace(2), nullptr);
    // Constant data has no height of its own, so the axis must be widened to keep min below max.
    EXPECT_LT(dialog.Chart()->YAxis(0)->min(), dialog.Chart()->YAxis(0)->max());
}

TEST(TzSnapShotTuningDialog, ReadsTheTactTimeAndStaysOpenOnEnterAndEscape)
{
    TzSnapShotTuning shot;
    // Channel A reaches its end value 400 at sample 400, and channel B drops from 200 to 4, below
    // the threshold of 5, at sample 480. The 80 samples between, at 0.25 each, make the expected
    // 20 ms.
    Fill(shot, 2, 1000, [](int n, int k) { return k == 0 ? std::min(n, 400) : (n < 480 ? 200.0 : 4.0); });
    shot.settleThreshold = 5;
    shot.Open();
    TzSnapShotTuningDialog dialog(shot);
    Shoot(dialog);
    dialog.show();
    auto* readout = dialog.findChild<QLabel*>("tactTime");
    EXPECT_EQ(readout->text(), "Tact time = 20 ms");
    // A coloured static in red text.
    ASSERT_NE(qobject_cast<TzColorStatic*>(readout), nullptr);
    EXPECT_EQ(qobject_cast<TzColorStatic*>(readout)->GetTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(dialog.Chart()->Trace(0)->count(), 1000);
    // A plain QDialog closes on Escape, and Return can press its default button; this window must
    // ignore both and close by its button.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    Button(dialog, "A-B")->click();
    dialog.RefreshReadout();
    EXPECT_EQ(readout->text(), "");
    Button(dialog, "Close")->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace tz_snap_shot_dialog_test
