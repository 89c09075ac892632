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

// The VexaND drive's state machine reads first as a fault reaction.
const TzPdoTables kVexaNDTables{
    .texts = vexan_pdo::Texts(),
    .receiveObjects = vexan_pdo::ReceiveObjects(),
    .transmitObjects = vexan_pdo::TransmitObjects(),
    .ecatStatus = vexan_pdo::EcatStatusFaultReaction(),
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

// The VexaN topics are those of VexaNB less 300. Its pages came with firmware 517 (2.5),
// a few entries with 522 (2.10).
std::span<const TzDictionaryRange> VexaNRanges()
{
    using namespace vexan_pdo;
    static constexpr VersionRun kCommandsLater[] = {{"3002", "3002", 522}};
    static constexpr VersionRun kDiagnosticsLater[] = {{"5018", "5019", 522}};
    static constexpr VersionRun kProfileLater[] = {{"6068", "6068", 522}};
    static const auto commands = WithVersions(Commands(), 517, kCommandsLater);
    static const auto diagnostics = WithVersions(Diagnostics(), 517, kDiagnosticsLater);
    static const auto profile = WithVersions(Profile(), 517, kProfileLater);
    static const TzDictionaryRange ranges[] = {
        {-517, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 1436, 1480}},
        {-516, "0x2000", Mask::ReadOnly, VexaNManufacturer(), "Object 2", {4751, "%s - Object 2", 19862, 1437, 1480},
         CurrentOffsets(), true},
        {-515, "0x3000", Mask::Every, commands, "Object 3", {4752, "%s - Object 3", 19863, 1438, 1480}, {}, true},
        {-514, "0x4000", Mask::ReadOnly, {}, nullptr, {}},
        {-513, "0x5000", Mask::Every, diagnostics, "Object 5", {4754, "%s - Object 5", 19865, 1441, 1481}, {}, true},
        {-512, "0x6000", Mask::ReadOnly, profile, "Object 6", {4755, "%s - Object 6", 19866, 1441, 1481}, {}, true},
    };
    return ranges;
}

// The VexaNV and VexaND pages share the 0x1000 rows; every row of their other ranges came
// with the family's first firmware (VexaNV 256, 1.0; VexaND 90, 0.90).
std::span<const TzDictionaryRange> VexaNVRanges()
{
    using namespace vexan_pdo;
    static const auto commands = WithVersions(Commands(), 256);
    static const auto diagnostics = WithVersions(Diagnostics(), 256);
    static const auto profile = WithVersions(Profile(), 256);
    static const TzDictionaryRange ranges[] = {
        {-1462, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 2332, 2371}},
        {-1461, "0x2000", Mask::ReadOnly, VexaNVManufacturer(), "Object 2", {4751, "%s - Object 2", 19862, 2333, 2372},
         CurrentOffsets(), true},
        {-1460, "0x3000", Mask::Every, commands, "Object 3", {4752, "%s - Object 3", 19863, 2334, 2373}, {}, true},
        {-1459, "0x4000", Mask::ReadOnly, {}, nullptr, {}},
        {-1458, "0x5000", Mask::Every, diagnostics, "Object 5", {4754, "%s - Object 5", 19865, 2337, 2376}, {}, true},
        {-1457, "0x6000", Mask::ReadOnly, profile, "Object 6", {4755, "%s - Object 6", 19866, 2337, 2376}, {}, true},
    };
    return ranges;
}

std::span<const TzDictionaryRange> VexaNDRanges()
{
    using namespace vexan_pdo;
    static const auto commands = WithVersions(Commands(), 90);
    static const auto diagnostics = WithVersions(Diagnostics(), 90);
    static const auto profile = WithVersions(Profile(), 90);
    static const TzDictionaryRange ranges[] = {
        {-1217, "0x1000", Mask::Every, Communication(), "Object 1", {4750, "%s - Object 1", 19861, 1984, 2023}},
        {-1216, "0x2000", Mask::ReadOnly, VexaNDManufacturer(), "Object 2", {4751, "%s - Object 2", 19862, 1985, 2024},
         CurrentOffsets(), true},
        {-1215, "0x3000", Mask::Every, commands, "Object 3", {4752, "%s - Object 3", 19863, 1986, 2025}, {}, true},
        {-1214, "0x4000", Mask::ReadOnly, {}, nullptr, {}},
        {-1213, "0x5000", Mask::Every, diagnostics, "Object 5", {4754, "%s - Object 5", 19865, 1989, 2028}, {}, true},
        {-1212, "0x6000", Mask::ReadOnly, profile, "Object 6", {4755, "%s - Object 6", 19866, 1989, 2028}, {}, true},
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
        .folderVersion = 527,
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
        .copy = TzPdoCopy::CopyDepth,
        .testPanelNodeNeedsEngineering = true,
        .testPanelNodeFrom = 522,
        .greysEnable = true,
    };
    return family;
}

// The VexaNV and VexaND folders copy as deep as the copy depth option says; their versions
// (256 and 267) are those of the objects, not first firmware versions.
const TzPdoFamily& VexaNVPdo()
{
    static const TzPdoFamily family{
        .word = "VexaNV",
        .folderClass = -1464,
        .mappingClass = -1463,
        .testPanelClass = -1453,
        .folderVersion = 256,
        .testPanelVersion = 256,
        .ranges = VexaNVRanges(),
        .monitorsFrom = 0,
        .menu = 515,
        .subMenu = 18,
        .folderView = {4749, "%s - PDOMapping", 19730, 2311, 0},
        .editorView = {4749, "%s - PDOMapping", 19860, 2331, 2370},
        .testPanelView = {4756, "%s - Online", 19870, 2312, 2355},
        .editWindowHelp = 2350,
        .editorCommands = 6019,
        .firstTestRun = 6019,
        .blankRow = 6018,
        .saveParameters = 6003,
        .absoluteLabel = "Absoulte",
        .tables = &kTables,
        .drive = &kDrive,
        .copy = TzPdoCopy::CopyDepth,
        .ecatStatusHeading = false,
        .testPanelNodeNeedsEngineering = false,
        .greysEnable = true,
    };
    return family;
}

const TzPdoFamily& VexaNDPdo()
{
    static const TzPdoFamily family{
        .word = "VexaND",
        .folderClass = -1219,
        .mappingClass = -1218,
        .testPanelClass = -1208,
        .folderVersion = 267,
        .testPanelVersion = 267,
        .ranges = VexaNDRanges(),
        .monitorsFrom = 0,
        .menu = 61564,
        .subMenu = 18,
        .folderView = {4749, "%s - PDOMapping", 19730, 1963, 0},
        .editorView = {4749, "%s - PDOMapping", 19860, 1983, 2022},
        .testPanelView = {4756, "%s - Online", 19870, 1964, 2007},
        .editWindowHelp = 2002,
        .editorCommands = 61620,
        .firstTestRun = 61620,
        .blankRow = 61649,
        .saveParameters = 61595,
        .absoluteLabel = "ABSoulte",
        .tables = &kVexaNDTables,
        .drive = &kDrive,
        .copy = TzPdoCopy::CopyDepth,
        .ecatStatusHeading = false,
        .testPanelNodeNeedsEngineering = true,
        .greysEnable = true,
    };
    return family;
}

const TzPdoDrive& VexaNetworkPdoDrive()
{
    return kDrive;
}
