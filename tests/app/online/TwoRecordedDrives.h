#pragma once
// Two simulated drives of the ASCII protocol at two nodes of one line that goes down and up
// (DriveRecord), each hearing only the frames for its node: the user works with the one at
// kNode, the other at kOtherNode shows where a frame meant for the first must not go. The
// scan's user settings look for a family there; the program's first scan finds both.

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzDevice.h"
#include "platform/Settings.h"
#include "tests/app/online/DriveRecord.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

class QTreeWidgetItem;

namespace tztest {

// The tree item of the on-line drive that its storage reaches at the node; null when none.
inline QTreeWidgetItem* ItemAtNode(TzMorvaneApp& app, int node)
{
    for (TzObject* drive : app.GetOnLine().GetChildren()) {
        TzDevice* device = drive->GetDevice();
        auto* storage = device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
        if (storage && storage->GetNode() == node)
            return OnLineItemOf(app, drive);
    }
    ADD_FAILURE() << "no drive at node " << node << " in the tree";
    return nullptr;
}

struct TwoRecordedDrives {
    static constexpr int kNode = 2;
    static constexpr int kOtherNode = 3;

    // Both drives over the VexaA values (the program's model reads answer "0"), named, the
    // line answered from them and heard in `line`; the lost line's question answered Retry
    // with the line back.
    void Install(SimDrive& sim, MessageRecorder& messages)
    {
        ForEach([&](SimAsciiDrive& each) {
            SetVexaAValues(each);
            each.SetValue("SET007", "1");
            each.AnswerEveryRead("0");
            each.SetValue("SET951", &each == &drive ? "Drive-2" : "Drive-3");
        });
        sim.SetResponder(RecordedLine(line, {{kNode, &drive}, {kOtherNode, &other}}));
        line.AnswerTheLostLine(messages);
    }
    void ForEach(const std::function<void(SimAsciiDrive&)>& set)
    {
        set(drive);
        set(other);
    }
    void Acknowledge(std::initializer_list<const char*> commands)
    {
        ForEach([&](SimAsciiDrive& each) {
            for (const char* command : commands)
                each.AddAcknowledged(command);
        });
    }
    // The scan of the family's word looks for the drives at their nodes.
    static void ScanForBoth(const std::string& word)
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzScanInfo::kSection, "Scan" + word, "1");
        user.SetString(TzScanInfo::kSection, word + "NodeFrom", std::to_string(kNode));
        user.SetString(TzScanInfo::kSection, word + "NodeTo", std::to_string(kOtherNode));
        EXPECT_TRUE(user.Sync());
    }
    // Once the program's first scan found both drives: the tree item of the one at kNode
    // (null when a step failed).
    static QTreeWidgetItem* Found(TzMorvaneApp& app, const MessageRecorder& messages)
    {
        if (TwoDrivesOnLine::Found(app, messages).empty())
            return nullptr;
        return ItemAtNode(app, kNode);
    }

    SimAsciiDrive drive{kNode, "310"};
    SimAsciiDrive other{kOtherNode, "310"};
    DriveRecord line;
};

} // namespace tztest
