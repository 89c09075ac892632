/*
 * Puts together the one record that describes the Ostrel pages to the shared PDO classes.
 * OstrelPdo() joins the dictionary ranges, the view and command ids and the behaviour switches
 * with a pointer to kTables. Maps, objects and assignable PDOs come from the Ostrel tables, while
 * the EtherCAT status, monitors, test panel rows and drive access are those of the Vexa network
 * family, so a change there reaches this drive too.
 */
#include "drives/pdo/OstrelPdoFamily.h"

#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"
#include "drives/pdo/VexaNetworkPdoTables.h"

namespace {

const TzPdoTables kTables{
    .texts = ostrel_pdo::Texts(),
    .receiveObjects = ostrel_pdo::ReceiveObjects(),
    .transmitObjects = ostrel_pdo::TransmitObjects(),
    .ecatStatus = vexan_pdo::EcatStatus(),
    .monitors = vexan_pdo::Monitors(),
    .testPanel = vexan_pdo::TestPanel(),
    .receivePdos = ostrel_pdo::ReceivePdos(),
    .transmitPdos = ostrel_pdo::TransmitPdos(),
    .assignedMost = 3,
};

using Mask = TzDictionaryMask;

// A copy into a connected drive writes no dictionary object but the CiA 402 pages' copy
// sets: the pages take the other values only.
// clang-format off
std::span<const TzDictionaryRange> Ranges()
{
    using namespace ostrel_pdo;
    // A page class finds its row by position, so the order must follow the number in its template
    // arguments: OstrelPDOMap5 has number 4 and class id -1157, which is the fifth row, 0x5000. A
    // row put in the middle would shift the pages after it. Axes A and B share the "Object 6"
    // view, axis C has "Object 7".
    static const TzDictionaryRange ranges[] = {
        {-1161, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 2142, 2183}},
        {-1160, "0x2000", Mask::Every, ManufacturerA(), "Object 2", {4751, "%s - Object 2", 19862, 2143, 2184}},
        {-1159, "0x3000", Mask::Every, ManufacturerB(), "Object 3", {4752, "%s - Object 3", 19863, 2144, 2185}},
        {-1158, "0x4000", Mask::Every, ManufacturerC(), "Object 4", {4753, "%s - Object 4", 19864, 2145, 2186}},
        {-1157, "0x5000", Mask::Every, Diagnostics(), "Object 5", {4754, "%s - Object 5", 19865, 2147, 2188}},
        {-1156, "0x6000", Mask::Every, Profile(0), "Object 6", {4755, "%s - Object 6", 19866, 2147, 2188}, {}, false, ProfileCopied(0)},
        {-1155, "0x6800", Mask::Every, Profile(1), "Object 6", {4755, "%s - Object 6", 19866, 2147, 2188}, {}, false, ProfileCopied(1)},
        {-1154, "0x7000", Mask::Every, Profile(2), "Object 7", {4763, "%s - Object 7", 19867, 2148, 2189}, {}, false, ProfileCopied(2)},
        {-1151, "0xF000", Mask::Every, ModularDevice(), "Object F", {4764, "%s - Object F", 19871, 2149, 2190}},
    };
    return ranges;
}
// clang-format on

} // namespace

const TzPdoFamily& OstrelPdo()
{
    // Built on the first call and shared by all callers, so the reference stays valid until the
    // program ends. The class ids must equal the kClassId of the classes: folderClass -1163 is
    // OstrelPDOMapMode's. The limit of three assigned PDOs in kTables and the three assignment
    // rows here belong together, one for each axis.
    static const TzPdoFamily family{
        .word = "Ostrel",
        .folderClass = -1163,
        .mappingClass = -1162,
        .testPanelClass = -1150,
        .folderVersion = 256,
        .testPanelVersion = 256,
        .ranges = Ranges(),
        .monitorsFrom = 0,
        .menu = 514,
        .subMenu = 19,
        .folderView = {4749, "%s - PDOMapping", 19730, 2121, 0},
        .editorView = {4749, "%s - PDOMapping", 19860, 2141, 2182},
        .testPanelView = {4756, "%s - Online", 19870, 2122, 2167},
        .editWindowHelp = 2162,
        .editorCommands = 61761,
        .firstTestRun = 61761,
        .blankRow = 61760,
        .saveParameters = 42552,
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
        .assignmentCopyTexts = {"00TTTT&03&1700&1710&1720&0000", "00TTTT&03&1B00&1B10&1B20&0000"},
        .testRecordsByNode = true,
    };
    return family;
}
