#include "drives/pdo/QuenPdoFamily.h"

#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/QuenPdoTables.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"
#include "drives/pdo/VexaNetworkPdoTables.h"

namespace {

// No PDO texts or map objects yet: the EtherCAT state, monitors and test panel values of
// the network drives.
const TzPdoTables kTables{
    .texts = {},
    .receiveObjects = {},
    .transmitObjects = {},
    .ecatStatus = vexan_pdo::EcatStatus(),
    .monitors = vexan_pdo::Monitors(),
    .testPanel = vexan_pdo::TestPanel(),
};

using Mask = TzDictionaryMask;

// A copy into a connected drive writes no dictionary object but the CiA 402 pages' copy
// sets (the Ostrel drive's): the pages take the other values only.
// clang-format off
std::span<const TzDictionaryRange> Ranges()
{
    using namespace quen_pdo;
    static const TzDictionaryRange ranges[] = {
        {-961, "0x1000", Mask::Every, {}, nullptr},
        {-960, "0x2000", Mask::Every, {}, nullptr},
        {-959, "0x3000", Mask::Every, ManufacturerB(), "Object 3", {4752, "%s - Object 3", 19863, 1838, 1880}},
        {-958, "0x4000", Mask::Every, ManufacturerC(), "Object 4", {4753, "%s - Object 4", 19864, 1839, 1880}},
        {-957, "0x5000", Mask::Every, ostrel_pdo::Diagnostics(), "Object 5", {4754, "%s - Object 5", 19865, 1841, 1881}},
        {-956, "0x6000", Mask::Every, Profile(0), "Object 6", {4755, "%s - Object 6", 19866, 1841, 1881}, {}, false, ostrel_pdo::ProfileCopied(0)},
        {-955, "0x6800", Mask::Every, Profile(1), "Object 6", {4755, "%s - Object 6", 19866, 1841, 1881}, {}, false, ostrel_pdo::ProfileCopied(1)},
        {-954, "0x7000", Mask::Every, Profile(2), "Object 7", {4763, "%s - Object 7", 19867, 1842, 2031}, {}, false, ostrel_pdo::ProfileCopied(2)},
        {-951, "0xF000", Mask::Every, ostrel_pdo::ModularDevice(), "Object F", {4764, "%s - Object F", 19871, 1843, 2032}},
    };
    return ranges;
}
// clang-format on

} // namespace

const TzPdoFamily& QuenPdo()
{
    static const TzPdoFamily family{
        .word = "Quen",
        .folderClass = -963,
        .mappingClass = -962,
        .testPanelClass = -950,
        .folderVersion = 260,
        .testPanelVersion = 260,
        .ranges = Ranges(),
        .monitorsFrom = 0,
        .menu = 46000,
        .subMenu = 19,
        .folderView = {4749, "%s - PDOMapping", 19730, 1820, 0},
        .editorView = {4749, "%s - PDOMapping", 19730, 1820, 0},
        .testPanelView = {4756, "%s - Online", 19870, 0, 0},
        .editWindowHelp = 0,
        .editorCommands = 46056,
        .firstTestRun = 0,
        .blankRow = 0,
        .saveParameters = 0,
        .absoluteLabel = "Absolute",
        .tables = &kTables,
        .drive = &VexaNetworkPdoDrive(),
        .copy = TzPdoCopy::CopyDepth,
        .ecatStatusHeading = false,
        .testPanelNodeNeedsEngineering = true,
        .greysEnable = true,
        .copiesFixedMaps = false,
        .appliedStayReadOnly = true,
        .showsRecordCounts = false,
    };
    return family;
}
