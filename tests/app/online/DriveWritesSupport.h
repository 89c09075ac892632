#pragma once
// What the end-to-end tests look at when they ask which values went to a simulated drive:
// the frames that write (a parameter, an extended parameter, a dictionary object, the first
// frame of an until-done write), and every node of a drive's tree opened as a double-click
// opens it, with the writes each opening sent.

#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDrive.h"
#include "platform/CText.h"
#include "tests/support/SimDriveLink.h"

#include <QTreeWidgetItem>

#include <string>
#include <utility>
#include <vector>

namespace tztest {

// The write frames the drive received since the log was cleared, in order; the log is
// cleared. An until-done write's polls ("STR", "XTR" alone) carry no value and are left out.
inline std::vector<std::string> TakeWrites(SimDrive& sim)
{
    std::vector<std::string> writes;
    for (const std::string& command : CommandsOf(sim))
        for (const char* start : {"CHP", "XHP", "PDW", "STR", "XTR"})
            if (command.rfind(start, 0) == 0 && command.size() > 3)
                writes.push_back(command);
    sim.ClearLog();
    return writes;
}

// The read command under which a simulated drive keeps a parameter of the drive: by its data
// class (a serial drive numbers its extended parameters with four digits, a Solt drive its
// parameters in hexadecimal); empty for a class the simulated drive keeps no text of.
inline std::string ReadCommandOf(const TzObject& drive, int id)
{
    const int dataClass = id >> 16;
    const int number = id & 0xFFFF;
    if (drive.GetClass() == SoltDrive::kClassId)
        return dataClass == 0 ? platform::FormatC("SET%03X", number) : std::string();
    const bool serial = drive.GetClass() == BrennDrive::kClassId || drive.GetClass() == PramoDrive::kClassId;
    if (dataClass == 0 || dataClass == (serial ? 5 : 6))
        return platform::FormatC("SET%03d", number);
    if (dataClass == (serial ? 6 : 9) || dataClass == (serial ? 7 : 10))
        return platform::FormatC(serial ? "XET%04d" : "XET%05d", number);
    return {};
}

// A node's path in the tree ("Drive/Motion/Homing") and the writes its opening sent.
using NodeWrites = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Opens the item's node and then every node under it, depth first, each as a double-click
// does (the item made current first); the nodes whose opening wrote, with their writes.
inline NodeWrites OpenEveryNode(TzWorkspaceView& tree, QTreeWidgetItem* item, SimDrive& sim)
{
    NodeWrites writes;
    const auto open = [&](auto& self, QTreeWidgetItem* at, const std::string& path) -> void {
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(at)) {
            tree.setCurrentItem(at);
            node->DoDefaultAction();
            IdleRounds().RunFor(1);  // the pages' first polls
            if (std::vector<std::string> sent = TakeWrites(sim); !sent.empty())
                writes.emplace_back(path, sent);
        }
        for (int i = 0; i < at->childCount(); ++i)
            self(self, at->child(i), path + "/" + at->child(i)->text(0).toStdString());
    };
    sim.ClearLog();
    open(open, item, item->text(0).toStdString());
    return writes;
}

} // namespace tztest
