#pragma once
// What sets the drive object of one family of the engine apart from the others: the
// network variants (VexaN, VexaNB, VexaNV, VexaND) and the linear line (Ostrel, Quen,
// Travex). Its class id, its tables and the few rules that differ; the drive object reads
// it, everything else the families share.

#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaNetworkParameters.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vexaa {
struct StatusTables;
}

// The drive's children, in child-list order.
enum class VexaNetworkPage {
    Travex,
    Index,
    Homing,
    DigIn,
    DigOut,
    Scope,
    Motor,
    Linear,
    Rotary,
    Encoder,
    Tuning,
    Tuningless,
    Resonant,
    Vibration,
    BodePlot,
    AnalogOut,
    Faults,
    Blackbox,
    ServiceInfo,
    FullyClosed,
    GroupMode,
    ControlPanel,
    EcatObjects,
    OperationMode,
};

struct VexaNetworkFamily {
    const char* word;  // "VexaNB": the family's tuning windows and texts
    int classId;
    std::uint32_t newVersion;  // the version field of a new drive object
    const char* firmwareName;  // the firmware-version attribute (id -997)
    const vexan::Tables* tables = nullptr;

    // VexaN alone follows the firmware version: attribute first and last versions,
    // "Statuses" before 512, the vibration page copied from 276 without the "LINEAR"
    // option, and the EtherCAT save from 517.
    bool firmwareGates = false;
    std::uint32_t ecatSaveFrom = 0;
    std::uint32_t vibrationFrom = 0;
    int resetWaitMs = 3000;  // after "ETC16", before the drive is asked whether it answers

    // ---- where the linear line differs ----
    // The drive commands in command-list order, and how many of them the list shows
    // (empty: the network commands, all listed).
    std::span<const vexaa::CommandDef> commands = {};
    std::size_t listedCommands = 0;
    // Its attributes' first and last firmware versions are kept (VexaN keeps them too).
    bool attributeVersions = false;
    // Named by the node of its axis: "Drive-A", "Drive-B", "Drive-C", else one blank.
    bool axisNames = false;
    // Keeps the acceleration limits, the operating mode and the "Fault/Warning" text of
    // "Statuses" (with these tables) in step, and asks for a reset after a write of a
    // parameter that needs one.
    const vexaa::StatusTables* statusTables = nullptr;
    // Off line, the object version while the stored firmware version is read (0: the
    // version is taken as stored), and whether the stored version may be the older form
    // shifted by eight more bits.
    std::uint32_t storedVersionBase = 0;
    // A copy starts with "SF1" and sets the flag that makes the next reset question a
    // reset with "SF2" instead.
    bool copyResetsWithCommand = false;
    // The pages a copy takes, in order, after the motor page and the drive's parameters
    // (empty: every page but the index table, in page order, the motor page in its place).
    std::span<const VexaNetworkPage> copyOrder = {};
    // After a copy: the EtherCAT objects (when the folder's copy asked) or the parameters
    // are saved.
    bool savesAfterCopy = false;
    // "STO Circuit Verification Mode" enabled on line: by every drive (null), or only by
    // the product of this text.
    bool stoOnLine = false;
    const char* stoProduct = nullptr;
    // The service information page is attached first and its firmware text read, which
    // sets the object's special-firmware flags; the device is linked off line too.
    bool specialFirmware = false;
    // Disabled, and neither read nor written, unless the firmware is the special one with
    // collision detection.
    std::span<const char* const> specialFirmwareParameters = {};
    // Whether the drive offers its tuning, tuningless, resonance and scope pages to the
    // shared tuning tools (Travex does not).
    bool offersTuningPages = true;
    // The drive initialises its index table and attaches it (version 0), as its other
    // pages; else the index child is a placeholder left alone.
    bool indexTable = false;
    // After a reset the drive's "Statuses" is read again (the network line's choice); the
    // linear drives re-read the scope's sample time base instead.
    bool statusesAfterReset = true;
    // The pages a copy from a VexaA drive or from a Brenn drive asks, in order, each given
    // the whole source drive (empty: such a source changes nothing; the linear line
    // copies only its own family).
    std::span<const VexaNetworkPage> fromVexaA = {};
    std::span<const VexaNetworkPage> fromBrenn = {};
    // "AC Line Loss Check" offers only "Enable" and "Disable" when the service page's
    // "Drive Model" stands at this position of its list or later (0: never; Travex).
    int lineLossLimitFrom = 0;
};

namespace vexa_network_copy {

// The network variants take a VexaA drive's digital, tuning, encoder, scope and linear
// settings, and a Brenn drive's but the tuningless page's.
inline constexpr VexaNetworkPage kFromVexaA[] = {
    VexaNetworkPage::DigIn,      VexaNetworkPage::DigOut,  VexaNetworkPage::Tuning,
    VexaNetworkPage::Resonant,   VexaNetworkPage::Tuningless, VexaNetworkPage::Encoder,
    VexaNetworkPage::Vibration,  VexaNetworkPage::Scope,   VexaNetworkPage::Linear,
};
inline constexpr VexaNetworkPage kFromBrenn[] = {
    VexaNetworkPage::DigIn,     VexaNetworkPage::DigOut,    VexaNetworkPage::Tuning, VexaNetworkPage::Resonant,
    VexaNetworkPage::Encoder,   VexaNetworkPage::Vibration, VexaNetworkPage::Scope,  VexaNetworkPage::Linear,
};

} // namespace vexa_network_copy
