#pragma once
// What the resonance node tests of the network and linear families ask of a connected
// node: the notch reset asks first and sends "TAT08" after a yes, the ANF test run sends
// "ETC20", the drive commands are greyed, and off line neither asks nor sends.

#include "platform/MessageBox.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tztest {

// The node's notch reset of a connected drive: a no sends nothing, a yes "TAT08" (the
// drive must answer "TAT" until done). `on` is a NetworkOnLine of the node's family.
template <typename OnLine>
void ExpectNotchResetAsks(OnLine& on, TzNodeMgr& node, unsigned reset)
{
    using Texts = std::vector<std::string>;
    on.link.Clear();
    on.boxes.Clear();
    on.boxes.Answer(platform::MsgAnswer::kNo);
    node.DoCommand(reset);
    EXPECT_EQ(on.boxes.Texts(), Texts{"Caution! Do you want to Reset the Notch Filter parameters?"});
    EXPECT_TRUE(on.link.Commands().empty());

    on.boxes.Clear();
    on.boxes.Answer(platform::MsgAnswer::kYes);
    ASSERT_TRUE(node.OnCmdMsg(reset, nullptr));
    ASSERT_FALSE(on.link.Commands().empty());
    EXPECT_EQ(on.link.Commands().front(), "TAT08");
}

// `Node` is built over the drive's `Page`.
template <typename Page, typename Node, typename OnLine>
void ExpectResetAndTestRun(OnLine& on, unsigned reset)
{
    using Texts = std::vector<std::string>;
    on.link.drive.AddUntilDone("TAT");
    on.link.drive.AddUntilDone("ETC");
    Node node(&PageOf<Page>(*on.drive), nullptr, nullptr);
    ExpectDriveCommandsGreyed(node);
    ExpectNotchResetAsks(on, node, reset);

    on.link.Clear();
    ASSERT_TRUE(node.OnCmdMsg(42516, nullptr));
    ASSERT_FALSE(on.link.Commands().empty());
    EXPECT_EQ(on.link.Commands().front(), "ETC20");

    on.device.SetOffLine(true);
    on.link.Clear();
    on.boxes.Clear();
    node.DoCommand(reset);
    ASSERT_TRUE(node.OnCmdMsg(42516, nullptr));
    EXPECT_EQ(on.boxes.Texts(), (Texts{"The drive is off-line.", "The drive is off-line."}));
    EXPECT_TRUE(on.link.Commands().empty());
}

} // namespace tztest
