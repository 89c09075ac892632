// The motion folder of a Galt drive and its jog, move, gear and ratchet objects: the
// children and their attach on line (with the cam directory) and off line, the services
// the nodes' commands run, the entry checks, the gear copy with its ratchet, and cams
// pasted or dropped on the "Motion" node.

#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamTable.h"
#include "drives/models/TzLumeq.h"
#include "drives/motion/GaltMotionNodes.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzMotionNodeMgr.h"
#include "drives/motion/TzMoveGalt.h"
#include "drives/motion/TzRatchet.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace galt_motion_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

// A connected drive's storage that records the services run and the directory requests,
// and refuses what it is told to.
class GaltStore : public MemoryStorage {
public:
    GaltStore()
    {
        // The drive's motion objects answer their names (attribute 2).
        for (auto [classId, name] : {std::pair{1, "Jog"}, {7, "Move"}, {17, "Gear"}, {18, "Cam"}, {19, "Gear Ratchet"},
                                     {27, "Cam Table"}})
            objects[{classId, 1}][2] = std::string(name);
        service = [this](int classId, int instance, int number, std::optional<Bytes>&) {
            log.push_back(std::to_string(classId) + "/" + std::to_string(instance) + "/" + std::to_string(number));
            if (classId == refuseClass && number == refuseService)
                throw TzError(0, "Execute Service:  Object busy");
            return true;
        };
    }
    bool DirExists(const std::string& path) override
    {
        log.push_back("exists " + path);
        return dirExists;
    }
    bool AddDir(const std::string& path) override
    {
        log.push_back("mkdir " + path);
        if (refuseDir)
            throw TzError(0, "Create Directory:  Disk full");
        return true;
    }

    Strings log;
    bool dirExists = false;
    bool refuseDir = false;
    int refuseClass = 0;
    int refuseService = 0;
};

struct GaltMotion : ::testing::Test {
    GaltMotion()
    {
        RegisterGaltMotionMenus();
        TzClipboard::Instance()->Clear();
        root.Init();
        motion = root.GetMotion();
    }
    ~GaltMotion() override { TzClipboard::Instance()->Clear(); }

    // The motion folder on line (every child attached with instance 1), the log cleared.
    void Connect()
    {
        motion->Attach(&online, 1, 0);
        store.log.clear();
    }
    TzMotionNodeMgr* ShowMotion() { return space.Show<TzMotionNodeMgr>(motion, "Motion"); }
    template <class Node>
    Node* ChildNode(TzMotionNodeMgr& folder, const char* caption)
    {
        for (int i = 0; i < folder.GetNode()->childCount(); ++i)
            if (folder.GetNode()->child(i)->text(0).toStdString() == caption)
                return dynamic_cast<Node*>(TzWorkspaceView::NodeMgrOf(folder.GetNode()->child(i)));
        return nullptr;
    }
    static bool Enabled(TzNodeMgr& node, unsigned command)
    {
        TzCmdUI ui;
        return node.OnCmdMsg(command, &ui) && ui.answered && ui.enabled;
    }

    LegacyWorkspace space;
    GaltStore store;
    TestDevice online{&store, false};
    TestDevice offline{&store, true};
    TzLumeq root;
    TzMotion* motion = nullptr;
};

TEST_F(GaltMotion, TheFolderHoldsItsChildrenInDriveOrderUnderTheirNamesAndClasses)
{
    Strings names;
    for (TzObject* child : motion->GetChildren())
        names.push_back(child->GetName()->GetValue());
    EXPECT_EQ(names, (Strings{"Jog", "Move", "Cam", "Gear", "Cam Table"}));
    EXPECT_EQ(motion->GetName()->GetValue(), "Motion");
    EXPECT_EQ(motion->GetVersion(), 1u);

    struct Child {
        int classId;
        TzObject* object;
        std::uint32_t version;
    };
    const Child children[] = {{1, motion->GetJog(), 1u},
                              {7, motion->GetMove(), 2u},
                              {17, motion->GetGear(), 2u},
                              {18, motion->GetCam(), 1u},
                              {27, motion->GetCamTable(), 1u}};
    for (const Child& child : children) {
        EXPECT_EQ(motion->GetChild(child.classId), child.object) << child.classId;
        EXPECT_EQ(child.object->GetClass(), child.classId);
        EXPECT_EQ(child.object->GetVersion(), child.version) << child.classId;
    }
    // The ratchet belongs to the gear, not to the folder.
    EXPECT_EQ(motion->GetChild(19), nullptr);
    EXPECT_EQ(motion->GetGear()->GetChild(19), motion->GetGear()->GetRatchet());
    EXPECT_EQ(motion->GetGear()->GetRatchet()->GetVersion(), 2u);
}

TEST_F(GaltMotion, OnLineTheCamDirectoryIsMadeWhenMissingAndOnlyWhenTheDriveHasTheCam)
{
    const std::string path = motion->GetCam()->GetPath();
    struct Case {
        const char* name;
        bool camTooNew;
        bool exists;
        bool refuse;
        Strings requests;
        Strings messages;
    };
    const Case cases[] = {
        {"missing", false, false, false, {"exists " + path, "mkdir " + path}, {}},
        {"there", false, true, false, {"exists " + path}, {}},
        {"refused",
         false,
         false,
         true,
         {"exists " + path, "mkdir " + path},
         {"Error creating the Cam directory " + path + " in the drive.\nCreate Directory:  Disk full"}},
        {"no cam", true, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TzMotion folder;
        folder.Init();
        online.SetVersion(3);
        folder.GetCam()->SetFirstVersion(c.camTooNew ? 4 : 0);
        store.dirExists = c.exists;
        store.refuseDir = c.refuse;
        store.log.clear();
        space.boxes.Clear();
        folder.Attach(&online, 1, 0);
        Strings requests;
        for (const std::string& line : store.log)
            if (line.rfind("exists", 0) == 0 || line.rfind("mkdir", 0) == 0)
                requests.push_back(line);
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(space.boxes.Texts(), c.messages);
        EXPECT_EQ(folder.GetCam()->GetInstance(), c.camTooNew ? -1 : 1);
        EXPECT_EQ(folder.GetJog()->GetInstance(), 1) << "attaching is not undone";
        EXPECT_EQ(folder.GetCam()->GetName()->GetValue(), "Cam");
    }
}

TEST_F(GaltMotion, TheMotionNodeShowsTheCamOnlyWhenTheDriveHasItAndReportsItsLine)
{
    online.SetVersion(3);
    motion->GetCam()->SetFirstVersion(4);
    Connect();
    TzMotionNodeMgr* without = ShowMotion();
    EXPECT_EQ(LegacyWorkspace::Children(*without), (Strings{"Jog", "Move", "Gear"}));
    EXPECT_FALSE(without->Overwrite(motion->GetCam())) << "no cam node to overwrite";
    LegacyWorkspace::Drop(without);

    motion->GetCam()->SetFirstVersion(0);
    Connect();
    TzMotionNodeMgr* node = ShowMotion();
    EXPECT_EQ(LegacyWorkspace::Children(*node), (Strings{"Jog", "Move", "Cam", "Gear"}));
    EXPECT_EQ(node->GetMenuID(), 250u);
    EXPECT_EQ(node->GetMenuSubIndex(), 2u);
    TzNodeMgr::s_Indent = 4;
    std::string report;
    node->Report(report);
    TzNodeMgr::s_Indent = 0;
    EXPECT_EQ(report, "    Motion\r\n");
    LegacyWorkspace::Drop(node);
}

TEST_F(GaltMotion, TheNodesCommandsRunTheirServicesInOrderOnLineOnly)
{
    Connect();
    TzMotionNodeMgr* folder = ShowMotion();
    auto* move = ChildNode<TzMoveNodeMgrGalt>(*folder, "Move");
    auto* jog = ChildNode<TzJogNodeMgrGalt>(*folder, "Jog");
    auto* gear = ChildNode<TzGearNodeMgrGalt>(*folder, "Gear");
    ASSERT_TRUE(move && jog && gear);

    struct Case {
        TzNodeMgr* node;
        unsigned command;
        int refuseClass, refuseService;
        Strings services;
        Strings messages;
    };
    const Case cases[] = {
        {move, TzMoveNodeMgrGalt::kStart, 0, 0, {"7/1/128", "7/1/129"}, {}},
        {move, TzMoveNodeMgrGalt::kStart, 7, 128, {"7/1/128"}, {"Execute Service:  Object busy"}},
        {move, TzMoveNodeMgrGalt::kStop, 0, 0, {"7/1/130"}, {}},
        {move, TzMoveNodeMgrGalt::kAbort, 0, 0, {"7/1/131"}, {}},
        {move, TzMoveNodeMgrGalt::kFifth, 0, 0, {"7/1/132"}, {}},
        {jog, TzJogNodeMgrGalt::kJogForward, 0, 0, {"1/1/128"}, {}},
        {jog, TzJogNodeMgrGalt::kJogReverse, 0, 0, {"1/1/129"}, {}},
        {jog, TzJogNodeMgrGalt::kStop, 0, 0, {"1/1/130"}, {}},
        {jog, TzJogNodeMgrGalt::kAbort, 0, 0, {"1/1/131"}, {}},
        {gear, TzGearNodeMgrGalt::kEnableGear, 0, 0, {"17/1/128"}, {}},
        {gear, TzGearNodeMgrGalt::kDisableGear, 0, 0, {"17/1/129"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        store.log.clear();
        space.boxes.Clear();
        store.refuseClass = c.refuseClass;
        store.refuseService = c.refuseService;
        EXPECT_TRUE(Enabled(*c.node, c.command));
        c.node->OnCmdMsg(c.command, nullptr);
        EXPECT_EQ(store.log, c.services);
        EXPECT_EQ(space.boxes.Texts(), c.messages);
    }
    // The rows that end a motion give a stop: they act at once while the program waits on a
    // silent line, as a stop button does; the starts wait for the line.
    struct StopCase {
        TzNodeMgr* node;
        unsigned command;
        bool stop;
    };
    for (const StopCase& c : {StopCase{move, TzMoveNodeMgrGalt::kStart, false}, {move, TzMoveNodeMgrGalt::kStop, true},
                              {move, TzMoveNodeMgrGalt::kAbort, true}, {jog, TzJogNodeMgrGalt::kJogForward, false},
                              {jog, TzJogNodeMgrGalt::kStop, true}, {jog, TzJogNodeMgrGalt::kAbort, true},
                              {gear, TzGearNodeMgrGalt::kEnableGear, false}, {gear, TzGearNodeMgrGalt::kDisableGear, true}})
        EXPECT_EQ(c.node->GivesStop(c.command), c.stop) << c.command;
    // "Test Run" is in the jog's menu without a handler: greyed.
    EXPECT_FALSE(Enabled(*jog, TzJogNodeMgrGalt::kTestRun));
    EXPECT_EQ(LegacyWorkspace::RowTexts(*move), (Strings{"Start", "Stop", "Abort"}));
    EXPECT_EQ(LegacyWorkspace::RowTexts(*jog), (Strings{"Jog Forward", "Jog Reverse", "Stop", "Abort"}));
    EXPECT_EQ(LegacyWorkspace::RowTexts(*gear), (Strings{"Enable Gear", "Disable Gear"}));

    // Off line the entries are greyed and a row's click says so, sending nothing.
    online.SetOffLine(true);
    store.log.clear();
    space.boxes.Clear();
    for (auto [node, command] : {std::pair<TzNodeMgr*, unsigned>{move, TzMoveNodeMgrGalt::kStart},
                                 {jog, TzJogNodeMgrGalt::kJogForward},
                                 {gear, TzGearNodeMgrGalt::kEnableGear}}) {
        EXPECT_FALSE(Enabled(*node, command)) << command;
        node->DoCommand(command);
    }
    EXPECT_TRUE(store.log.empty());
    EXPECT_EQ(space.boxes.Texts(), Strings(3, "The Drive is Offline."));
    LegacyWorkspace::Drop(folder);
}

TEST_F(GaltMotion, EntriesAreCheckedAgainstTheirRanges)
{
    TzAttribute& ratio = motion->GetGear()->Attr("Gear Ratio");
    struct Case {
        TzAttribute* attribute;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {&motion->GetJog()->Attr("Program Acceleration"), "-1", false},
        {&motion->GetJog()->Attr("Program Acceleration"), "0", true},
        {&motion->GetJog()->Attr("Program Deceleration"), "-0.5", false},
        {&motion->GetJog()->Attr("Program Velocity"), "-250", true},
        {&ratio, "-2147483648", true},
        {&ratio, "2147483647", true},
        {&ratio, "2147483648", false},
        {&ratio, "-2147483649", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.attribute->Validate(c.text), c.valid) << c.attribute->GetName() << " " << c.text;
    EXPECT_TRUE(ratio.SetAsString("-2147483648", TzValueOrigin::Given));
    EXPECT_EQ(ratio.GetAsString(), "-2147483648");
    EXPECT_FALSE(ratio.SetAsString("2147483648", TzValueOrigin::Given));
    EXPECT_EQ(ratio.GetAsString(), "-2147483648") << "a refused entry keeps the value";
}

TEST_F(GaltMotion, ANewGearShowsZeroRatiosAndTheSelectionsTheirTexts)
{
    TzGearGalt& gear = *motion->GetGear();
    for (const char* name : {"Gear Ratio", "Offset", "Current Gear Ratio"})
        EXPECT_EQ(gear.Attr(name).GetAsString(), "0") << name;
    EXPECT_EQ(gear.Attr("Gear Slew").GetAsString(), "Disabled");
    EXPECT_EQ(gear.Attr("State").GetAsString(), "Locked");
    EXPECT_EQ(motion->GetJog()->Attr("Mode").GetAsString(), "Stopped");
    EXPECT_EQ(motion->GetMove()->Attr("State").GetAsString(), "Idle");
    EXPECT_EQ(motion->GetCam()->Find("State")->GetAsString(), "Disabled");
    // Only the gear's own values are listed; the ratchet's options are the encoders page's.
    Strings listed;
    for (TzAttribute* attribute : gear.GetProperties())
        listed.push_back(attribute->GetName());
    EXPECT_EQ(listed, (Strings{"Name", "Gear Ratio", "Gear Slew", "Acceleration", "Deceleration"}));
}

TEST_F(GaltMotion, CopyingAGearCopiesItsRatchetAndAFolderCopiesChildByChild)
{
    TzLumeq other;
    other.Init();
    TzMotion& source = *other.GetMotion();
    TzRatchet& theirs = *source.GetGear()->GetRatchet();
    for (TzAttribute* option : theirs.GetProperties())
        option->SetAsString("Yes", TzValueOrigin::Given);
    source.GetGear()->Attr("Gear Ratio").SetAsString("2.5", TzValueOrigin::Given);
    source.GetJog()->Attr("Program Velocity").SetAsString("1200", TzValueOrigin::Given);

    motion->Copy(source.GetGear(), true);
    EXPECT_EQ(motion->GetGear()->Attr("Gear Ratio").GetAsString(), "2.5");
    for (TzAttribute* option : motion->GetGear()->GetRatchet()->GetProperties())
        EXPECT_EQ(option->GetAsString(), "Yes") << option->GetName();
    EXPECT_EQ(motion->GetJog()->Attr("Program Velocity").GetAsString(), "0") << "a gear copies into the gear only";

    motion->Copy(&source, true);
    EXPECT_EQ(motion->GetJog()->Attr("Program Velocity").GetAsString(), "1200");
    // Any other object copies nothing.
    source.GetJog()->Attr("Program Velocity").SetAsString("5", TzValueOrigin::Given);
    motion->Copy(&other, true);
    EXPECT_EQ(motion->GetJog()->Attr("Program Velocity").GetAsString(), "1200");
}

TEST_F(GaltMotion, OnlyACamFromElsewhereIsPastedOrDroppedOnTheMotionNode)
{
    Connect();
    TzMotionNodeMgr* node = ShowMotion();
    // Nothing on the clipboard: Paste is greyed, and run all the same it says why.
    EXPECT_FALSE(Enabled(*node, TzCommandId::kPaste));
    node->OnCmdMsg(TzCommandId::kPaste, nullptr);
    EXPECT_EQ(space.boxes.Texts(), Strings{"Paste failed - Unable to access internal clipboard"});
    EXPECT_FALSE(node->Overwrite(nullptr));

    TzClipboard& clipboard = *TzClipboard::Instance();
    auto* jog = new TzJogGalt;
    jog->Init();
    clipboard.SetObject(jog);
    clipboard.SetType(1);
    EXPECT_FALSE(Enabled(*node, TzCommandId::kPaste)) << "a jog is no cam";
    EXPECT_FALSE(node->Overwrite(nullptr));
    clipboard.Clear();

    auto* cam = new TzCamGalt;
    cam->Init();
    clipboard.SetObject(cam);
    clipboard.SetType(TzCamGalt::kClassId);
    EXPECT_TRUE(Enabled(*node, TzCommandId::kPaste));
    EXPECT_TRUE(node->Overwrite(nullptr));
    // The cam node's overwrite is the shared one: its own cam is there already, nothing asked.
    space.boxes.Clear();
    EXPECT_TRUE(node->Overwrite(motion->GetCam())) << "its own cam";
    EXPECT_TRUE(space.boxes.Texts().empty()) << ::testing::PrintToString(space.boxes.Texts());
    EXPECT_FALSE(node->Overwrite(motion->GetJog()));

    // A dragged cam node may drop here, always as a copy; a dragged gear may not.
    QTreeWidgetItem* camItem = node->FindChild("Cam", TzCamGalt::kClassId);
    QTreeWidgetItem* gearItem = node->FindChild("Gear", TzGearGalt::kClassId);
    ASSERT_TRUE(camItem && gearItem);
    QTreeWidgetItem* target = nullptr;
    bool plain = false, ctrl = false;
    node->CanDrop(camItem, target, plain, ctrl);
    EXPECT_EQ(target, node->GetNode());
    EXPECT_TRUE(plain && ctrl);
    node->CanDrop(gearItem, target, plain, ctrl);
    EXPECT_EQ(target, nullptr);
    LegacyWorkspace::Drop(node);
}

}  // namespace
}  // namespace galt_motion_test
