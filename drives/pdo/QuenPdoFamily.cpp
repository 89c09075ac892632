#include "drives/pdo/QuenPdoFamily.h"

#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/QuenPdoTables.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"
#include "drives/pdo/VexaNetworkPdoTables.h"

namespace {

// The PDO maps of the three axes named without their axis, the Ostrel assignments, and the
// EtherCAT state starting on "Fault reaction active (mandatory)"; the monitors and test panel
// values of the network drives.
const TzPdoTables kTables{
    .texts = quen_pdo::Texts(),
    .receiveObjects = quen_pdo::ReceiveObjects(),
    .transmitObjects = quen_pdo::TransmitObjects(),
    .ecatStatus = vexan_pdo::EcatStatusFaultReaction(),
    .monitors = vexan_pdo::Monitors(),
    .testPanel = vexan_pdo::TestPanel(),
    .receivePdos = ostrel_pdo::ReceivePdos(),
    .transmitPdos = ostrel_pdo::TransmitPdos(),
    .assignedMost = 3,
};

using Mask = TzDictionaryMask;

// A copy into a connected drive writes no dictionary object but the CiA 402 pages' copy
// sets (the Ostrel drive's): the pages take the other values only.
// clang-format off
std::span<const TzDictionaryRange> Ranges()
{
    using namespace quen_pdo;
    static const TzDictionaryRange ranges[] = {
        {-961, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 1836, 1880}},
        {-960, "0x2000", Mask::Every, ManufacturerA(), "Object 2", {4751, "%s - Object 2", 19862, 1837, 1880}, {}, false, {}, false},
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
        .editorView = {4749, "%s - PDOMapping", 19860, 1835, 1880},
        .testPanelView = {4756, "%s - Online", 19870, 1821, 1870},
        .editWindowHelp = 1862,
        .editorCommands = 46056,
        .firstTestRun = 46056,
        .blankRow = 46085,
        .saveParameters = 46031,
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
        .editorGroup = "PDOMapping",
        .assignmentRows = 3,
        .editorCountRows = false,
        .windowsTakeBothAssignments = true,
        .editorReadsFirstTexts = true,
        .numbersEditedMaps = false,
        .assignmentCopyTexts = {"00TTTT&03&1600&1610&1620&0000", "00TTTT&03&1A00&1A10&1A20&0000"},
        .testRecordsByNode = true,
        .loadDefaultText = "Load Default ECAT Objects",
        .clearText = "Clear ECAT Objects",
    };
    return family;
}
