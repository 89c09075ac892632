#include "drives/pdo/VexaNetworkPdoFamily.h"

#include "drives/models/VexaNetworkDrive.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"
#include "drives/pdo/VexaNetworkPdoTables.h"

namespace {

VexaNetworkDrive* DriveOf(TzObject* drive)
{
    return dynamic_cast<VexaNetworkDrive*>(drive);
}

void SaveEcatObjects(TzObject* drive)
{
    if (VexaNetworkDrive* network = DriveOf(drive))
        network->SaveEcatObjects();
}

std::uint32_t FirmwareVersion(TzObject* drive)
{
    VexaNetworkDrive* network = DriveOf(drive);
    return network ? network->FirmwareVersion() : 0;
}

void MarkPdoMapsCopied(TzObject* drive)
{
    if (VexaNetworkDrive* network = DriveOf(drive))
        network->SetEcatSavePending(true);
}

const TzPdoTables kTables{
    .texts = vexan_pdo::Texts(),
    .receiveObjects = vexan_pdo::ReceiveObjects(),
    .transmitObjects = vexan_pdo::TransmitObjects(),
    .ecatStatus = vexan_pdo::EcatStatus(),
    .monitors = vexan_pdo::Monitors(),
    .testPanel = vexan_pdo::TestPanel(),
};

const TzPdoDrive kDrive{
    .saveEcatObjects = SaveEcatObjects,
    .firmwareVersion = FirmwareVersion,
    .markPdoMapsCopied = MarkPdoMapsCopied,
};

using Mask = TzDictionaryMask;

// clang-format off
std::span<const TzDictionaryRange> VexaNBRanges()
{
    using namespace vexan_pdo;
    static const TzDictionaryRange ranges[] = {
        {-817, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 1736, 1780}},
        {-816, "0x2000", Mask::ReadOnly, VexaNBManufacturer(), "Object 2", {4751, "%s - Object 2", 19862, 1737, 1780},
         CurrentOffsets()},
        {-815, "0x3000", Mask::Every, Commands(), "Object 3", {4752, "%s - Object 3", 19863, 1738, 1780}},
        {-814, "0x4000", Mask::ReadOnly, {}, nullptr, {}},
        {-813, "0x5000", Mask::Every, Diagnostics(), "Object 5", {4754, "%s - Object 5", 19865, 1741, 1781}},
        {-812, "0x6000", Mask::ReadOnly, Profile(), "Object 6", {4755, "%s - Object 6", 19866, 1741, 1781}},
    };
    return ranges;
}

// The VexaN topics are those of VexaNB less 300. The VexaN 0x3000 and 0x5000 pages hold no
// rows yet, and the first versions of its 0x6000 rows are not known yet.
std::span<const TzDictionaryRange> VexaNRanges()
{
    using namespace vexan_pdo;
    static const TzDictionaryRange ranges[] = {
        {-517, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 1436, 1480}},
        {-516, "0x2000", Mask::ReadOnly, VexaNManufacturer(), "Object 2", {4751, "%s - Object 2", 19862, 1437, 1480},
         CurrentOffsets(), true},
        {-515, "0x3000", Mask::Every, {}, "Object 3", {4752, "%s - Object 3", 19863, 1438, 1480}},
        {-514, "0x4000", Mask::ReadOnly, {}, nullptr, {}},
        {-513, "0x5000", Mask::Every, {}, "Object 5", {4754, "%s - Object 5", 19865, 1441, 1481}},
        {-512, "0x6000", Mask::ReadOnly, Profile(), "Object 6", {4755, "%s - Object 6", 19866, 1441, 1481}},
    };
    return ranges;
}
// clang-format on

} // namespace

const TzPdoFamily& VexaNBPdo()
{
    static const TzPdoFamily family{
        .word = "VexaNB",
        .folderClass = -819,
        .mappingClass = -818,
        .testPanelClass = -808,
        .folderVersion = 286,
        .testPanelVersion = 286,
        .ranges = VexaNBRanges(),
        .monitorsFrom = 0,
        .menu = 513,
        .subMenu = 18,
        .folderView = {4749, "%s - PDOMapping", 19730, 1720, 0},
        .editorView = {4749, "%s - PDOMapping", 19860, 1735, 1780},
        .testPanelView = {4756, "%s - Online", 19870, 1721, 1770},
        .editWindowHelp = 1762,
        .editorCommands = 42861,
        .firstTestRun = 42861,
        .blankRow = 42890,
        .saveParameters = 42836,
        .absoluteLabel = "ABSoulte",
        .tables = &kTables,
        .drive = &kDrive,
    };
    return family;
}

const TzPdoFamily& VexaNPdo()
{
    static const TzPdoFamily family{
        .word = "VexaN",
        .folderClass = -519,
        .mappingClass = -518,
        .testPanelClass = -508,
        .folderVersion = 286,
        .testPanelVersion = 527,
        .ranges = VexaNRanges(),
        .monitorsFrom = 522,
        .menu = 390,
        .subMenu = 18,
        .folderView = {4749, "%s - PDOMapping", 19730, 1420, 0},
        .editorView = {4749, "%s - PDOMapping", 19860, 1435, 1480},
        .testPanelView = {4756, "%s - Online", 19870, 1421, 1470},
        .editWindowHelp = 1462,
        .editorCommands = 42591,
        .firstTestRun = 42591,
        .blankRow = 42620,
        .saveParameters = 42550,
        .absoluteLabel = "Absoulte",
        .tables = &kTables,
        .drive = &kDrive,
    };
    return family;
}
