#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"

#include "GridFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace tztest::tz_graph_test {
namespace {

// Counts the chart's paints and the layouts of its plot area.
class Activity : public QObject {
public:
    explicit Activity(TzGraphControl& chart) : m_chart(chart)
    {
        connect(chart.GetGraph(), &QChart::plotAreaChanged, this, [this] { ++plotAreas; });
        chart.viewport()->installEventFilter(this);
    }
    int plotAreas = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_chart.viewport() && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    TzGraphControl& m_chart;
};

void TurnEvents(int rounds)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

struct Capture {
    const char* what;
    int samples;
    double period;   // ms
    int perDivision; // samples a division
};

// The chart of one capture shown at every width from 200 to 600 pixels: each layout comes to
// rest (a few turns of the event loop later nothing lays the plot area out or paints it), and
// the time labels painted are the whole texts of the labelled grid lines, apart and inside
// the chart. With the step chosen from the plot area's width while the labels moved its
// edges, the Ostrel capture of 1000 samples of 0.625 ms laid itself out for ever at about one
// width in six, every other time with its labels cut short.
TEST(TzGraph, AtEveryWidthTheChartComesToRestWithWholeTimeLabelsApart)
{
    App();
    const Capture captures[] = {
        {"1000 samples of 0.625 ms, 30 a division", 1000, 0.625, 30},
        {"300 samples of 0.5 ms, 30 a division", 300, 0.5, 30},
        {"1000 samples of 0.3125 ms, 32 a division", 1000, 0.3125, 32},
    };
    for (const Capture& capture : captures) {
        SCOPED_TRACE(capture.what);
        TzGraphControl chart;
        TzGraph& graph = *chart.GetGraph();
        TzGraphDisplay& display = *graph.GetComponent(0);
        QList<QPointF> points;
        for (int k = 0; k < capture.samples; ++k)
            points.append(QPointF(k * capture.period, 1000.0 * k));
        display.SetData(points, Qt::red);
        display.SetTimeBetweenDivisions(capture.period * capture.perDivision);
        display.SetRangeX(0, capture.samples * capture.period);
        display.SetRangeY(-100, 1000.0 * capture.samples);
        chart.resize(200, 295);
        chart.show();
        Activity activity(chart);
        const QValueAxis& axis = *graph.GetAxisX();
        const QFontMetrics metrics(axis.labelsFont());
        for (int width = 200; width <= 600; width += 3) {
            SCOPED_TRACE(width);
            chart.resize(width, 295);
            TurnEvents(10);
            activity.plotAreas = activity.paints = 0;
            TurnEvents(10);
            EXPECT_EQ(activity.plotAreas, 0);
            EXPECT_EQ(activity.paints, 0);

            const std::vector<TzGraph::TimeLabel>& labels = graph.GetPaintedTimeLabels();
            ASSERT_GE(labels.size(), 2u);
            for (std::size_t k = 0; k < labels.size(); ++k) {
                const std::string text = TzGraph::TimeLabelText(axis.min() + static_cast<double>(k) * axis.tickInterval());
                EXPECT_EQ(labels[k].text, text);
                EXPECT_EQ(labels[k].box.width(), metrics.horizontalAdvance(QString::fromStdString(text))) << text;
                EXPECT_TRUE(QRectF(chart.rect()).contains(labels[k].box)) << text;
                if (k > 0) {
                    EXPECT_LT(labels[k - 1].box.right(), labels[k].box.left()) << text;
                }
            }
        }
    }
}

TEST(TzGraph, TimeLabelsAreMillisecondsWithASpaceEachSide)
{
    EXPECT_EQ(TzGraph::TimeLabelText(0), " 0 ms ");
    EXPECT_EQ(TzGraph::TimeLabelText(206.25), " 206.25 ms ");
    EXPECT_EQ(TzGraph::TimeLabelText(-37.5), " -37.5 ms ");
}

} // namespace
} // namespace tztest::tz_graph_test
