// The Pramo fault history text: the drive's reply read item by item into numbered lines,
// the items that name no fault, and a failed exchange that leaves the text alone.

#include "drives/models/PramoDevice.h"
#include "drives/service/PramoFaults.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordingStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pramo_fault_history_test {
namespace {

using namespace tztest;

constexpr const char* kHeader = "(Most recent fault is listed first.)\n\n";
constexpr const char* kNoFault = "           No Fault\n"; // eleven blanks

struct PramoFaultHistory : ::testing::Test {
    MessageRecorder boxes;
    RecordingStorage storage;
    PramoDevice device;
    PramoFaults faults;

    PramoFaultHistory()
    {
        device.SetStorage(&storage);
        device.SetOffLine(false);
        faults.Init();
        faults.Attach(&device, 1, 0);
        storage.TakeLog();
    }
    ~PramoFaultHistory() override { faults.Detach(); }

    std::string History(const char* reply)
    {
        storage.replies["EHY*"] = reply;
        std::string text;
        faults.BuildFaultHistoryText(text);
        return text;
    }
};

TEST_F(PramoFaultHistory, EachItemOfTheReplyIsALineMostRecentFirst)
{
    struct Case {
        const char* reply;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {"22&11", "4      Motor Overtemperature Fault\n5      IPM Fault\n"},
        {"14", "114      Motor Phase Over Current\n"},
        // An empty reply is one empty item, which reads as 0.
        {"", kNoFault},
        {"00", kNoFault},
        // Lower case reads as hexadecimal: E2A is not a fault of the table.
        {"2a", kNoFault},
        {"2a&72", std::string(kNoFault) + "25      Sensor Unassigned\n"},
        // An item that is no hexadecimal number reads as 0; an empty last item too.
        {"22&zz&", std::string("4      Motor Overtemperature Fault\n") + kNoFault + kNoFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(History(c.reply), kHeader + c.lines);
    }
    EXPECT_EQ(storage.log.back(), "EHY*");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PramoFaultHistory, AFailedExchangeShowsItsMessageAndAddsNoHeader)
{
    device.SetOffLine(true);
    std::string text = "kept";
    faults.BuildFaultHistoryText(text);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The drive is off-line."});
    EXPECT_TRUE(storage.log.empty());

    // On line, a drive that does not answer.
    device.SetOffLine(false);
    boxes.Clear();
    storage.replies.erase("EHY*");
    faults.BuildFaultHistoryText(text);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(storage.log, std::vector<std::string>{"EHY*"});
}

}  // namespace
}  // namespace pramo_fault_history_test
