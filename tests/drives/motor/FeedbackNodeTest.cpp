// The nodes of the feedback pages: the converter checksum of the VexaAD AqB page (its fault
// walk, a refused check), and the BiSS searches of the VexaAB BiSS page (the search enable
// asked first, the rows reduced to "View Tooltips" while a search runs).

#include "framework/views/TzCommandRow.h"
#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/service/VexaAFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tztest;

namespace {

using VexaABOnLine = AnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
using VexaADOnLine = AnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;
constexpr unsigned char kRefused = 0x1D;
constexpr int kYes = 6;

// The record of a node class; every class of these pages has one.
const feedback_node::Record& RecordOf(const char* nodeClass)
{
    const feedback_node::Record* record = feedback_node::RecordOf(nodeClass);
    EXPECT_NE(record, nullptr) << nodeClass;
    return record ? *record : feedback_node::kVexaABMotor;
}

std::vector<std::string> RowTexts(TzFeedbackNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<std::string> texts;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            texts.push_back(command->GetText());
        delete row;
    }
    return texts;
}

struct FeedbackNodes : ::testing::Test {
    MessageRecorder boxes;
    ~FeedbackNodes() override { feedback::SetWaiter({}); }
};

TEST_F(FeedbackNodes, TheChecksumCheckReadsTheEncoderDataFaultAfterETC23)
{
    VexaADOnLine online;
    TzFeedbackNodeMgr node(online.drive->GetLinear(), nullptr, nullptr,
                           RecordOf("VexaADLinear1NodeMgr"));
    constexpr unsigned kCheckChecksum = 61549;
    feedback::SetWaiter([](int) {});
    for (const char* command : {"RST", "ETC23"}) // the fault clear, the check
        online.link.drive.AddAcknowledged(command);

    boxes.Answer(kYes);
    node.DoCommand(kCheckChecksum);
    EXPECT_EQ(online.Sent({"ETC23"}), (std::vector<std::string>{"ETC23"}));
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumRight);

    // A fault flag of that name set on the drive's fault page makes the sum wrong.
    TzDevice* none = nullptr;
    TzBoolAttribute fault(none, 2, -1);
    fault.SetName("Encoder Data Parameter Fault");
    fault.SetValue(true);
    online.drive->GetFaults()->AddStatus(&fault);
    boxes.Answer(kYes);
    node.DoCommand(kCheckChecksum);
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumWrong);

    online.link.sim.SetResponder([&online](const std::string& frame) {
        return frame.find("ETC23") != std::string::npos ? Ctl(kRefused) : online.link.drive.Respond(frame);
    });
    boxes.Clear();
    boxes.Answer(kYes);
    node.DoCommand(kCheckChecksum);
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumRefused);
    std::erase(online.drive->GetFaults()->GetStatus(), &fault);
}

TEST_F(FeedbackNodes, ABissSearchNeedsItsEnableAndShowsOnlyTheTipsRowWhileItRuns)
{
    VexaABOnLine online;
    auto* linear = dynamic_cast<TzSetupObject*>(online.drive->GetLinear());
    ASSERT_NE(linear, nullptr);
    TzFeedbackNodeMgr node(linear, nullptr, nullptr, RecordOf("VexaABLinear2NodeMgr"));
    constexpr unsigned kSearchAngle = 42829;
    const std::vector<std::string> idle = RowTexts(node);
    ASSERT_GT(idle.size(), 1u);

    auto* enable = static_cast<TzIndexSelection*>(linear->Find("BiSS Commutation Angle Search Enable"));
    ASSERT_NE(enable, nullptr);
    enable->SetValue(0);
    online.link.Clear();
    node.DoCommand(kSearchAngle);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{feedback_node::kSearchDisabled})) << "no question";
    EXPECT_TRUE(online.Sent({"BAS"}).empty());

    enable->SetValue(1);
    std::vector<std::string> during;
    feedback::SetWaiter([&](int ms) {
        if (ms > 1000)
            during = RowTexts(node);
    });
    online.link.drive.AddAcknowledged("BAS");
    boxes.Answer(kYes);
    node.DoCommand(kSearchAngle);
    EXPECT_EQ(online.Sent({"BAS"}), (std::vector<std::string>{"BAS"}));
    EXPECT_EQ(during, (std::vector<std::string>{"View Tooltips"}));
    EXPECT_EQ(RowTexts(node), idle);
}

} // namespace
