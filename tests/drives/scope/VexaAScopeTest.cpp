// The sample period of the VexaA scope follows the drive's base sample interval; an
// outside program's request arms it.

#include "drives/models/TravexDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaNetworkScope.h"
#include "framework/model/TzValueNotes.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vexa_a_scope_test {
namespace {

using namespace tztest;

TEST(VexaAScope, TheSamplePeriodFollowsTheBaseInterval)
{
    struct Case {
        int sampleTime;
        double scale;
        double increment;
        const char* defaultText;
    };
    const Case cases[] = {
        {0, 8, 0.125, "1.000"},    // 0 counts as 125
        {62, 16, 0.062, "0.496"},  // 1000 / 62 in integers
        {125, 8, 0.125, "1.000"},
        {2000, 8, 2.0, "16.000"},  // a quotient of 0 keeps the previous factor
    };
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    VexaAScope& scope = *drive->GetScopePage();
    for (const Case& c : cases) {
        scope.GetSampleTime().SetInternalValue(c.sampleTime);
        scope.UpdateSampleTimeBase();
        EXPECT_DOUBLE_EQ(scope.GetSamplePeriod().GetScale(), c.scale) << c.sampleTime;
        EXPECT_NEAR(scope.GetSamplePeriod().GetIncrement(), c.increment, 1e-12) << c.sampleTime;
        EXPECT_EQ(scope.GetSamplePeriod().GetDefaultValue(), c.defaultText) << c.sampleTime;
    }
}

// A settings text of another length than the scope's is not taken, whatever its origin: within
// a copy (a collector of its one message) it is a line of that message and no box; outside one
// the box says it. The text held stays.
TEST(VexaAScope, ASettingsTextOfAnotherLengthIsALineOfTheCopysMessage)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    VexaAScope& scope = *drive->GetScopePage();
    for (VexaScopeText* text : {&scope.GetScopeConfig(), &scope.GetScopeScaling()})
        for (const TzValueOrigin origin : {TzValueOrigin::Held, TzValueOrigin::Given})
            for (const bool inCopy : {true, false}) {
                SCOPED_TRACE(text->GetName() + (inCopy ? ", in a copy" : ", alone"));
                const std::string before = text->GetAsString();
                MessageRecorder boxes;
                std::vector<std::string> lines;
                {
                    std::optional<TzValueNotes> notes;
                    if (inCopy)
                        notes.emplace();
                    EXPECT_FALSE(text->SetAsString("0000", origin));
                    EXPECT_FALSE(text->SetInternalAsString("0000"));
                    if (notes) {
                        lines = notes->Lines(TzValueNotes::Kind::NotTaken);
                        notes->Discard();
                    }
                }
                EXPECT_EQ(text->GetAsString(), before);
                EXPECT_EQ(boxes.Texts().size(), inCopy ? 0u : 2u) << ::testing::PrintToString(boxes.Texts());
                ASSERT_EQ(lines.size(), inCopy ? 1u : 0u);
                if (inCopy) {
                    EXPECT_EQ(lines.front().find(": 0000 (not "), text->GetName().size()) << lines.front();
                }
            }
}

TEST(VexaAScope, AFixedSamplePeriodIsLeftAlone)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    VexaAScope& scope = *drive->GetScopePage();
    scope.GetSampleTime().SetInternalValue(62);
    VexaAScope::SetFixedSamplePeriod(true);
    scope.UpdateSampleTimeBase();
    VexaAScope::SetFixedSamplePeriod(false);
    // The scale of Init (raw steps of 0.125 ms), not the 16 a base of 62 would give.
    EXPECT_DOUBLE_EQ(scope.GetSamplePeriod().GetScale(), 8.0);
}

// The VexaAD and Travex pages re-read the base interval in every edition, the WEXO one too,
// and give the period its default text.
TEST(VexaAScope, TheVexaADAndTravexPagesRescaleInEveryEdition)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADDrive> ad(factory.Make<VexaADDrive>());
    std::unique_ptr<TravexDrive> travex(factory.Make<TravexDrive>());
    VexaAScope* scopes[] = {ad->GetScopePage(), travex->GetScopePage()};
    for (const bool wexo : {true, false}) {
        for (VexaAScope* scope : scopes) {
            ASSERT_NE(scope, nullptr);
            SCOPED_TRACE(scope->GetClass());
            SCOPED_TRACE(wexo);
            scope->GetSampleTime().SetInternalValue(wexo ? 62 : 0);
            VexaAScope::SetFixedSamplePeriod(wexo);
            scope->UpdateSampleTimeBase();
            VexaAScope::SetFixedSamplePeriod(false);
            EXPECT_DOUBLE_EQ(scope->GetSamplePeriod().GetScale(), wexo ? 16.0 : 8.0);
            EXPECT_NEAR(scope->GetSamplePeriod().GetIncrement(), wexo ? 0.062 : 0.125, 1e-12);
            EXPECT_EQ(scope->GetSamplePeriod().GetDefaultValue(), wexo ? "0.496" : "1.000");
        }
    }
}

struct VexaAScopeOnLine : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {
    ~VexaAScopeOnLine() override { VexaAScope::SetScopeLog(0, {}); }
};

struct VexaTScopeOnLine : VexaAnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice> {
    ~VexaTScopeOnLine() override { VexaAScope::SetScopeLog(0, {}); }
};

// Reads a capture of 30 blocks from the simulated drive with the scope log on; how many
// times channel A was handed to the log.
template <class Fixture>
int ReadWithTheScopeLog(Fixture& test)
{
    std::string words;
    for (int word = 0; word < 40; ++word)
        words += (word ? "&" : "") + std::string("0001");
    char block[8];
    for (int b = 0; b < 30; ++b) {
        std::snprintf(block, sizeof block, "MOT%02X", b);
        test.link.drive.SetValue(block, words);
    }
    test.Attach();
    VexaAScope& scope = *test.drive->GetScopePage();
    int published = 0;
    VexaAScope::SetScopeLog(1, [&published](const std::vector<double>&) { ++published; });
    scope.ReadChannelData(0);
    EXPECT_TRUE(scope.IsChannelDataValid(3)) << ::testing::PrintToString(test.link.Commands());
    VexaAScope::SetScopeLog(0, {});
    return published;
}

// An outside program asks for a capture by the scope log's time stamp 3.14: an idle scope
// arms once; another stamp, a scope already armed or the log off arm nothing.
TEST_F(VexaAScopeOnLine, TheScopeLogsTimeStampArmsAnIdleScope)
{
    link.drive.AddUntilDone("MOT");
    link.drive.SetBusyPolls(-1);
    Attach();
    VexaAScope& scope = *drive->GetScopePage();
    const auto arms = [this] {
        int count = 0;
        for (const std::string& command : link.Commands())
            count += command.size() > 5 && command.rfind("MOT", 0) == 0 ? 1 : 0;
        return count;
    };
    double stamp = 0;
    VexaAScope::SetScopeLog(1, {}, [&stamp](double& time) {
        time = stamp;
        return true;
    });
    struct Case {
        double stamp;
        int arms; // after the poll
        const char* status;
    };
    const Case cases[] = {
        {3.0, 0, "Idle"},
        {3.14, 1, "Awaiting Trigger"},
        {3.14, 1, "Awaiting Trigger"}, // already armed: polled, not armed again
    };
    for (const Case& c : cases) {
        stamp = c.stamp;
        EXPECT_FALSE(scope.PollTrigger());
        EXPECT_EQ(arms(), c.arms) << c.stamp << " " << ::testing::PrintToString(link.Commands());
        EXPECT_EQ(scope.GetTriggerStatus().GetAsString(), c.status) << c.stamp;
    }
    // With the log off nothing reads the stamp.
    scope.StopTriggering();
    link.Clear();
    VexaAScope::SetScopeLog(0, {});
    scope.PollTrigger();
    EXPECT_EQ(arms(), 0);
}

// Each read of the VexaA scope goes to the scope log while it is on; the VexaT scope's never.
TEST_F(VexaAScopeOnLine, EachReadGoesToTheScopeLog)
{
    EXPECT_EQ(ReadWithTheScopeLog(*this), 1);
}

TEST_F(VexaTScopeOnLine, ReadsGoNotToTheScopeLog)
{
    EXPECT_EQ(ReadWithTheScopeLog(*this), 0);
}

struct OstrelScopeOnLine : VexaAnalogOnLine<OstrelDrive, OstrelStorage, OstrelDevice> {
    ~OstrelScopeOnLine() override { VexaAScope::SetScopeLog(0, {}); }
};

// With a log of two captures, run continuously: the first two reads add their rows to
// "ScopeLog.txt" with the samples as "%g", numbered on from 0; the third adds none. Each
// read hands channel A to the log.
TEST_F(OstrelScopeOnLine, TheScopeLogTakesTwoCapturesInDoubles)
{
    std::string words;
    for (int word = 0; word < 40; ++word)
        words += (word ? "&" : "") + std::string("3FF8000000000000"); // 1.5
    for (int b = 0; b <= 100; ++b) {
        char block[8];
        std::snprintf(block, sizeof block, "MOT%02X", b);
        link.drive.SetValue(block, words);
    }
    Attach();
    VexaAScope& scope = *drive->GetScopePage();
    const int points = scope.GetCapture().GetPoints();
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / ("tz-scopelog-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    fs::remove("ScopeLog.txt");
    std::vector<std::size_t> published;
    VexaAScope::SetScopeLog(2, [&published](const std::vector<double>& a) { published.push_back(a.size()); });
    scope.SetRunContinuous(true);
    for (int capture = 0; capture < 3; ++capture) {
        scope.ReadChannelData(0);
        ASSERT_TRUE(scope.IsChannelDataValid(3)) << capture;
    }
    scope.SetRunContinuous(false);
    std::ifstream log("ScopeLog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    fs::current_path(before);
    fs::remove_all(folder);
    EXPECT_EQ(published, std::vector<std::size_t>(3, static_cast<std::size_t>(points)));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * points));
    EXPECT_EQ(lines.front(), "0,\t1.5,\t1.5,\t1.5,\t1.5");
    EXPECT_EQ(lines.back(), std::to_string(2 * points - 1) + ",\t1.5,\t1.5,\t1.5,\t1.5");
}

}  // namespace
}  // namespace vexa_a_scope_test
