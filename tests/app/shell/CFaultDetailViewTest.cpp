#include "app/shell/CFaultDetailServicesView.h"
#include "app/shell/CFaultDetailView.h"
#include "drives/service/Faults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/views/TzDropComboBox.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace c_fault_detail_view_test {
namespace {

// A fault page with fixed traces: the scale type by its text, the visible flag and the
// "Same As" choice as real attributes.
class FaultsDouble : public Faults {
public:
    FaultsDouble()
    {
        SetDevice(&device);
        for (int channel = 0; channel < 4; ++channel) {
            visible[static_cast<std::size_t>(channel)] = std::make_unique<TzBoolAttribute>(GetDevice(), 1, -1);
            visible[static_cast<std::size_t>(channel)]->SetValue(true, TzValueOrigin::Given);
            auto selection = std::make_unique<TzIndexSelection>(GetDevice());
            auto* options = new TzLongOptions(this, 4);
            for (const char* text : {"Auto", "Manual", "Same As ChA", "Same As ChB", "Same As ChC"})
                options->Add(options->GetCount(), text);
            selection->SetOptions(options);
            scaleType[static_cast<std::size_t>(channel)] = std::move(selection);
        }
    }
    bool IsTraceChannelValid(int channel) override { return valid[static_cast<std::size_t>(channel)]; }
    int GetTraceData(int channel, std::vector<float>& data) override
    {
        if (data.size() < static_cast<std::size_t>(points))
            throw std::invalid_argument("trace buffer");
        const auto& values = samples[static_cast<std::size_t>(channel)];
        for (std::size_t i = 0; i < static_cast<std::size_t>(points); ++i)
            data[i] = i < values.size() ? values[i] : 0.0f;
        return points;
    }
    std::string GetTraceSignalName(int channel) override { return names[static_cast<std::size_t>(channel)]; }
    std::string GetTraceUnits(int) override { return "rpm"; }
    double GetSamplePeriod() override { return period; }
    int GetNumTracePoints() override { return points; }
    double GetTraceScale(int channel) override { return scale[static_cast<std::size_t>(channel)]; }
    std::string GetTraceScaleTypeText(int channel) override { return scaleType[static_cast<std::size_t>(channel)]->GetAsString(); }
    double GetTraceOffset(int channel) override { return offset[static_cast<std::size_t>(channel)]; }
    int GetSamplesPerDivision() override { return 10; }
    TzBoolAttribute* GetTraceVisibleAttr(int channel) override { return visible[static_cast<std::size_t>(channel)].get(); }
    TzIndexSelection* GetTraceScaleTypeAttr(int channel) override { return scaleType[static_cast<std::size_t>(channel)].get(); }
    void ReadTraceChannel(int channel) override { reads.push_back(channel); }

    tztest::TestDevice device;
    int points = 50;
    double period = 1.0;
    std::array<bool, 4> valid{};
    std::array<std::vector<float>, 4> samples;
    std::array<double, 4> scale{};
    std::array<double, 4> offset{};
    std::array<std::string, 4> names{"Velocity", "Torque", "Current", "Position"};
    std::array<std::unique_ptr<TzBoolAttribute>, 4> visible;
    std::array<std::unique_ptr<TzIndexSelection>, 4> scaleType;
    std::vector<int> reads;
};

std::vector<float> Ramp(float low, float high, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(low + (high - low) * static_cast<float>(i) / static_cast<float>(count - 1));
    return values;
}

struct FaultDetailFixture : ::testing::Test {
    std::string Label(int channel) const
    {
        QLabel* label = view.GetServicesView()->GetChannelLabel(channel);
        return label->isVisibleTo(&view) ? label->text().toStdString() : std::string();
    }
    FaultsDouble faults;
    CFaultDetailView view;
};

TEST_F(FaultDetailFixture, AxesFollowTheScaleTypes)
{
    faults.valid = {true, true, true, true};
    faults.samples = {Ramp(0, 500, 50), Ramp(-7, 3, 50), std::vector<float>(50, 5.0f), Ramp(1, 2, 50)};
    faults.scaleType[1]->SetValue(1, TzValueOrigin::Given); // Manual, scale 2, offset 1
    faults.scale[1] = 2;
    faults.offset[1] = 1;
    faults.scaleType[3]->SetValue(2, TzValueOrigin::Given); // Same As ChA
    view.SetObject(&faults);
    faults.UpdateAllObservers(TzUpdate::ValueChanged); // a setting changed: the view rebuilds
    const auto& ranges = view.GetLastRanges();
    EXPECT_EQ(ranges[0], (TzScopeRange{-170, 510, 170}));
    EXPECT_EQ(ranges[1], (TzScopeRange{-3, 5, 2}));
    EXPECT_EQ(ranges[2], (TzScopeRange{4, 6, 0.5}));
    EXPECT_EQ(ranges[3], ranges[0]);
    EXPECT_EQ(Label(0), "Velocity: 170 rpm/grid");
    EXPECT_EQ(Label(2), "Current: 0.5 rpm/grid");
    EXPECT_EQ(view.GetGraphControl()->GetGraph()->GetComponentCount(), 4);

    // Manual with scale 0 ranges itself; "Same As ChA" with channel A hidden too.
    faults.scale[1] = 0;
    faults.visible[0]->SetValue(false, TzValueOrigin::Given);
    faults.valid[2] = false;
    view.UpdateGraphs();
    EXPECT_EQ(view.GetLastRanges()[1], TzScopeRange::Automatic({-7, 3}, false));
    EXPECT_EQ(view.GetLastRanges()[3], TzScopeRange::Automatic({1, 2}, false));
    EXPECT_EQ(Label(0), "");
    EXPECT_EQ(view.GetGraphControl()->GetGraph()->GetComponentCount(), 2);
}

TEST_F(FaultDetailFixture, SaveWritesTabSeparatedLinesWithCrLf)
{
    tztest::TempDir dir;
    const std::string path = dir.File("FaultDetails.txt");
    faults.points = 3;
    faults.valid = {true, true, true, false};
    faults.visible[1]->SetValue(false, TzValueOrigin::Given); // hidden but valid: still saved
    faults.samples = {std::vector<float>{12.5f, 1, 2}, {7, 8, 9}, {-0.25f, 0, 1}, {}};
    view.SetObject(&faults);
    view.UpdateGraphs();
    TzFileDialog::SetChooser([&](const TzFileDialog::Request& request) {
        EXPECT_EQ(request.fileName, "FaultDetails.txt");
        return path;
    });
    view.OnSave();
    TzFileDialog::SetChooser({});
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "Time (ms)\tVelocity (rpm)\tTorque (rpm)\tCurrent (rpm)\r\n"
                                            "0\t12.500\t7.000\t-0.250\r\n"
                                            "1\t1.000\t8.000\t0.000\r\n"
                                            "2\t2.000\t9.000\t1.000\r\n");
}

TEST_F(FaultDetailFixture, SaveFailuresAreReported)
{
    tztest::MessageRecorder boxes;
    tztest::TempDir dir;
    view.SetObject(&faults);
    view.OnSave();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"No data to save"}));

    faults.valid[0] = true;
    view.UpdateGraphs();
    boxes.Clear();
    EXPECT_FALSE(view.SaveTo(dir.File("missing/FaultDetails.txt")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("could not be saved"), std::string::npos);
}

TEST_F(FaultDetailFixture, RefreshReadsEveryChannelAndThePageCanGoFirst)
{
    CFaultDetailServicesView& pane = *view.GetServicesView();
    EXPECT_EQ(pane.GetYLabels()->currentIndex(), -1);
    pane.OnDropDownYLabels();
    EXPECT_EQ(pane.GetYLabels()->count(), 5);
    pane.GetYLabels()->setCurrentIndex(0);
    pane.OnSelChangeYLabels();
    EXPECT_EQ(view.GetYLabelChannel(), -1);

    auto page = std::make_unique<FaultsDouble>();
    view.SetObject(page.get());
    pane.OnRefreshData();
    EXPECT_EQ(page->reads, (std::vector<int>{0, 1, 2, 3}));
    page.reset();
    EXPECT_EQ(view.GetObject(), nullptr);
    pane.OnRefreshData(); // nothing left to read
}

TEST(FaultDetailLegend, ALegendTooLongBesideTheButtonsGoesBelowThem)
{
    CFaultDetailServicesView services;
    services.resize(700, 300);
    services.show();
    services.SetChannelLabel(0, "Short: 1 A/grid");
    QLabel* label = services.GetChannelLabel(0);
    const auto fits = [&] {
        const QRect box = label->geometry();
        return box.right() < services.width() && box.width() >= label->fontMetrics().horizontalAdvance(label->text());
    };
    EXPECT_TRUE(fits());
    const int beside = label->x();
    services.SetChannelLabel(0, "Velocity Feedback Filtered: 0.5 RPM/grid");
    services.resize(480, 300);
    EXPECT_TRUE(fits());
    EXPECT_LT(label->x(), beside);
    EXPECT_GT(label->y(), services.GetYLabels()->geometry().bottom());
    EXPECT_LE(services.GetChannelLabel(3)->geometry().bottom(), services.height());
    // Wide again: back beside the buttons.
    services.resize(900, 300);
    EXPECT_EQ(label->x(), beside);
}

}  // namespace
}  // namespace c_fault_detail_view_test
