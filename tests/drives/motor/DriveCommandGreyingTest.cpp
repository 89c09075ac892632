// "Enable Drive" and "Disable All" node by node across the Vexa families: each connected
// drive's tree is built as the workspace builds it, and every node the table names is asked
// for the state of both commands while it is the active node.

#include "app/factory/TzMasterRowFactory.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNBComm.h"
#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "comm/VexaAComm.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBNodeMgr.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVNodeMgr.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaNetworkMenus.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTNodeMgr.h"
#include "drives/models/VexaTStorage.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <sstream>
#include <string>
#include <vector>

namespace drive_command_greying_test {
namespace {

using namespace tztest;

constexpr unsigned kDisableAll = 32850;

// A node by its path of captions below the drive ("ECAT Objects/Object 3 ").
QTreeWidgetItem* ItemAt(QTreeWidgetItem* item, const std::string& path)
{
    std::istringstream parts(path);
    std::string caption;
    while (item && std::getline(parts, caption, '/')) {
        QTreeWidgetItem* found = nullptr;
        for (int i = 0; i < item->childCount() && !found; ++i)
            if (item->child(i)->text(0).toStdString() == caption)
                found = item->child(i);
        item = found;
    }
    return item;
}

struct Expected {
    const char* path;
    bool enableGreyed;
    bool disableAllGreyed;
};

// Whether the node greys the command: it is shown disabled and unchecked on a connected
// drive, where the framework's own handler enables "Enable Drive" and leaves "Disable All"
// to the main window.
bool Greyed(TzNodeMgr& node, unsigned command)
{
    TzCmdUI state;
    state.checked = true;
    const bool handled = node.OnCmdMsg(command, &state);
    return handled && !state.enabled && !state.checked;
}

template <class OnLine, class NodeT>
void CheckFamily(const char* word, DriveComm* comm, const char* model, std::uint32_t firmware,
                 std::initializer_list<Expected> nodes)
{
    SCOPED_TRACE(word);
    OnLine on(comm, model, firmware);
    TzWorkspaceView tree;
    auto* driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
    auto* root = new NodeT(on.drive.get(), driveItem, &tree);
    TzWorkspaceView::SetNodeMgr(driveItem, root);
    root->SetupNode();
    for (const Expected& e : nodes) {
        QTreeWidgetItem* item = ItemAt(driveItem, e.path);
        ASSERT_NE(item, nullptr) << e.path;
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        ASSERT_NE(node, nullptr) << e.path;
        tree.setCurrentItem(item);
        EXPECT_EQ(Greyed(*node, TzCommandId::kEnableDrive), e.enableGreyed) << e.path << ": Enable Drive";
        EXPECT_EQ(Greyed(*node, kDisableAll), e.disableAllGreyed) << e.path << ": Disable All";
    }
    tree.OnDestroy();
}

class DriveCommandGreying : public ::testing::Test {
protected:
    ScopedConfigHome home;
    TzMorvaneApp app;
    TzMasterRowFactory rows;
    DriveCommandGreying()
    {
        TzNodeMgr::SetFactory(&rows);
        RegisterVexaNetworkMenus();
    }
    ~DriveCommandGreying() override { TzNodeMgr::SetFactory(nullptr); }
};

TEST_F(DriveCommandGreying, EachNodeGreysTheDriveCommandsItsFamilyGreys)
{
    // The rotary set-up folders grey "Enable Drive" alone; the analog Motor node greys neither.
    CheckFamily<NetworkOnLine<VexaTDrive, VexaTStorage, VexaTDevice>, VexaTNodeMgr>(
        "VexaT", VexaAComm::Instance(), "310", 516,
        {{"Motor", false, false}, {"3rd Party Rotary Motor Setup", true, false}});
    CheckFamily<NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice>, VexaNBNodeMgr>(
        "VexaNB", VexaNBComm::Instance(), "1305", 522,
        {{"Motor", true, true}, {"3rd Party Rotary Motor Setup", true, false}, {"Encoders", true, true}});
    CheckFamily<NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice>, VexaNVNodeMgr>(
        "VexaNV", VexaNVComm::Instance(), "307", 256,
        {{"Motor", true, true}, {"ECAT Objects", true, true}, {"ECAT Objects/Object 3 ", true, true}});
    CheckFamily<NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice>, VexaNDNodeMgr>("VexaND", VexaNDComm::Instance(), "515",
                                                                         267, {{"Motor", true, true}});
    // The VexaN "ECAT Objects" folder and its pages as the VexaNV ones.
    CheckFamily<NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>, VexaNNodeMgr>(
        "VexaN", VexaNComm::Instance(), "305", 527,
        {{"Motor", true, true},
         {"Encoders", true, true},
         {"ECAT Objects", true, true},
         {"ECAT Objects/PDOMapping", true, true},
         {"ECAT Objects/Object 3 ", true, true},
         {"ECAT Objects/Object 5 ", true, true},
         {"ECAT Objects/Object 6 ", true, true}});
}

} // namespace
} // namespace drive_command_greying_test
