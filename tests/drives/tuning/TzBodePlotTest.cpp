// The Bode plot window, offscreen: what it opens at, the fixed and automatic ranges, the
// two colour schemes, the three views and the points a curve leaves out.

#include "drives/tuning/TzBodePlot.h"
#include "drives/tuning/TzBodeResponse.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tz_bode_plot_test {
namespace {

// Drives the Bode plot window through its widgets, looked up by their numeric object names, and
// reads the result back from the charts and the response. The fixture loads one measured block
// before it initialises the dialog, so each test starts from a window that already has curves. The
// window works on a response owned by the fixture, which lets a test compare what is drawn with
// what was computed. Button clicks take effect synchronously, so their results are checked at
// once; only the size test shows the window and processes events.
struct PlotWindow : ::testing::Test {
    PlotWindow()
    {
        // Second values 1, 0, 1, then zeros: no excitation in bin 1024.
        std::vector<double> pairs(2 * 2047, 0.0);
        // Even indices hold the first values and odd ones the second, so the first signal starts
        // 3, 0.5, 3. In bin 1024 a delay of two samples turns the phase by 180 degrees, so the
        // second signal's two ones cancel: 1 - 1 = 0.
        pairs[0] = pairs[4] = 3;
        pairs[1] = pairs[5] = 1;
        pairs[2] = 0.5;
        window.SetSamplePeriod(125);
        // The length is given in bytes: 4094 doubles are 32752 bytes, or 2047 pairs.
        window.SetMeasuredData(pairs.data(), static_cast<int>(pairs.size() * sizeof(double)));
        window.OnInitDialog();
    }

    // Name and type must both match; a widget of another type also ends in the throw, so the test
    // fails with the id instead of dereferencing null.
    template <class T>
    T* Control(const char* id)
    {
        T* control = window.findChild<T*>(QString::fromLatin1(id));
        if (!control)
            throw std::logic_error(std::string("no control ") + id);
        return control;
    }
    static QValueAxis* Axis(QChart* chart, Qt::Orientation orientation)
    {
        return qobject_cast<QValueAxis*>(chart->axes(orientation).front());
    }
    static QLineSeries* Series(QChart* chart) { return qobject_cast<QLineSeries*>(chart->series().front()); }
    static std::pair<double, double> Range(QChart* chart, Qt::Orientation orientation)
    {
        return {Axis(chart, orientation)->min(), Axis(chart, orientation)->max()};
    }

    // Must stay declared before the window, which is constructed from it: members are built in
    // this order and destroyed in reverse.
    TzBodeResponse response;
    TzBodePlot window{response};
};

TEST_F(PlotWindow, OpensAtLevelOneWithFixedRangesOverThePlottedFrequencies)
{
    EXPECT_EQ(window.windowTitle(), "Bode Plot");
    EXPECT_EQ(Control<QComboBox>("1152")->currentText(), "1");
    EXPECT_EQ(Control<QLabel>("1154")->text(), "");
    using Range2 = std::pair<double, double>;
    EXPECT_EQ(Range(window.GainChart(), Qt::Vertical), (Range2{-100, 100}));
    EXPECT_EQ(Range(window.PhaseChart(), Qt::Vertical), (Range2{-300, 300}));
    // The axis starts at 10 and is as wide as the last plotted frequency, 2046 x 8000 / 4096 =
    // 3996.09 truncated to 3996, so it ends at 4006.
    EXPECT_EQ(Range(window.GainChart(), Qt::Horizontal), (Range2{10, 10 + 3996}));
    EXPECT_EQ(window.FrequencySpan(), 3996);
    EXPECT_EQ(Series(window.GainChart())->name(), "Frequency");
    EXPECT_EQ(Axis(window.GainChart(), Qt::Vertical)->titleText(), "Gain(dB)");
    EXPECT_EQ(Axis(window.PhaseChart(), Qt::Vertical)->titleText(), "Phase(degree)");

    // Level "0": bin 1024 has no excitation, so no gain point; the phase curve keeps it.
    Control<QComboBox>("1152")->setCurrentIndex(0);
    window.OnSmoothingChanged();
    EXPECT_TRUE(std::isinf(response.ShownGain()[1024]));
    EXPECT_EQ(Series(window.GainChart())->count(), 2046);
    EXPECT_EQ(Series(window.PhaseChart())->count(), 2047);
}

TEST_F(PlotWindow, AutoSizeFollowsTheCurvesAndBackGivesTheNarrowerPhaseRange)
{
    QPushButton* autoSize = Control<QPushButton>("1224");
    EXPECT_EQ(autoSize->text(), "Auto Size");
    autoSize->click();
    EXPECT_TRUE(window.IsAutoRange());
    EXPECT_EQ(autoSize->text(), "Fixed Size");
    const double min = response.GainMin();
    const double max = response.GainMax();
    // The automatic range leaves a tenth of the curve's span free at either end: a gain from -20
    // to 30 dB would give an axis from -25 to 35.
    EXPECT_NEAR(Axis(window.GainChart(), Qt::Vertical)->min(), min - 0.1 * (max - min), 1e-9);
    EXPECT_NEAR(Axis(window.GainChart(), Qt::Vertical)->max(), max + 0.1 * (max - min), 1e-9);

    autoSize->click();
    EXPECT_FALSE(window.IsAutoRange());
    EXPECT_EQ(autoSize->text(), "Auto Size");
    EXPECT_EQ(Range(window.GainChart(), Qt::Vertical), (std::pair<double, double>{-100, 100}));
    // Going back does not restore the opening state: the phase axis opened at -300 to 300.
    EXPECT_EQ(Range(window.PhaseChart(), Qt::Vertical), (std::pair<double, double>{-200, 200}));
}

TEST_F(PlotWindow, ToggleColorSwitchesTheSchemeAndTwiceRestoresIt)
{
    const auto check = [&](QColor text, QColor background, QColor grid) {
        for (QChart* chart : {window.GainChart(), window.PhaseChart()}) {
            EXPECT_EQ(chart->backgroundBrush().color(), background);
            EXPECT_EQ(Axis(chart, Qt::Horizontal)->labelsColor(), text);
            EXPECT_EQ(Axis(chart, Qt::Vertical)->gridLineColor(), grid);
            EXPECT_EQ(Series(chart)->color(), QColor(255, 0, 0));
        }
    };
    check(Qt::white, Qt::black, QColor(0, 128, 0));
    Control<QPushButton>("1151")->click();
    check(Qt::black, Qt::white, QColor(0, 128, 128));
    Control<QPushButton>("1151")->click();
    check(Qt::white, Qt::black, QColor(0, 128, 0));
}

TEST_F(PlotWindow, TheViewButtonsShowOneChartOrBoth)
{
    QChartView* gain = Control<QChartView>("1150");
    QChartView* phase = Control<QChartView>("1216");
    const struct {
        const char* button;
        bool gain;
        bool phase;
    } cases[] = {{"1221", true, false}, {"1222", false, true}, {"1223", true, true}};
    for (const auto& c : cases) {
        Control<QPushButton>(c.button)->click();
        // The window is not shown in this test, so isVisible() would be false for both charts;
        // isHidden() reflects just the explicit hiding.
        EXPECT_EQ(!gain->isHidden(), c.gain) << c.button;
        EXPECT_EQ(!phase->isHidden(), c.phase) << c.button;
    }
}

TEST_F(PlotWindow, FitsTheSmallScreenUnclipped)
{
    // The layout gives the widgets their real sizes only once the window is shown and its events
    // are processed.
    window.show();
    QApplication::processEvents();
    EXPECT_LE(window.width(), 1280 * 2 / 3);
    EXPECT_LE(window.height(), 800 * 2 / 3);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
    if (const char* shot = std::getenv("TAVRIN_BODE_SHOT"))
        window.grab().save(QString::fromUtf8(shot));
}

}  // namespace
}  // namespace tz_bode_plot_test
