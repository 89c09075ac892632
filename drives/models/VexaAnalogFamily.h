#pragma once
// What sets the drive object of one Vexa analog variant (VexaA, VexaAB, VexaAD, VexaT)
// apart from the others: its class id, its tables and the few rules that differ. The
// drive object reads it; everything else the variants share.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaAnalogCopyLists.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAStatusText.h"

#include <cstdint>
#include <span>

struct VexaAnalogFamily {
    int classId;
    std::uint32_t newVersion;     // the version field of a new drive object
    const char* firmwareName;     // the firmware-version attribute (id -997)
    const char* advancedProduct;  // the "Product Code" text that enables the STO choice

    std::span<const drive_param::Def> settings;
    std::span<const drive_param::Def> status;
    std::span<const char* const> properties;
    std::span<const char* const> statusOrder;
    std::span<const drive_param::ModbusAddress> modbus = {};
    // The 16-bit status tables; null: VexaA's, chosen by the firmware version.
    const vexaa::StatusTables* statusTables = nullptr;

    // VexaA alone follows the firmware version: ranges, parameter first versions,
    // "Statuses", "Zero Clamp", and the pages copied. The others are built as for this
    // version.
    bool firmwareGates = true;
    std::uint32_t builtVersion = 0;
    // The rotary or fully closed page comes right after the linear page (VexaAB, VexaT).
    bool extraPageAfterLinear = false;
    // Pages of another variant whose stored rows the drive keeps in its file without showing
    // them: the VexaA fully closed page, which a VexaA drive the Tarsk edition reads as a VexaT
    // drive keeps under its VexaA class (the VexaT line has no such page).
    std::span<const int> keptPages = {};
    // The drive hands its tuning, tuningless, resonance and scope pages to callers.
    bool pagesThroughDrive = true;
    // A drive loaded from a ".tdb" takes the stored firmware version as its version.
    bool versionFromDatabase = true;
    // "AC Line Loss Check" loses its single-phase choice on a known drive model.
    bool lineLossByDriveModel = false;
    // A copy from the own family gives "Zero Clamp" a new default capped at its maximum.
    bool copyZeroClamp = true;
    // The pages a copy asks, in order, for each kind of source (VexaAnalogCopyLists.h):
    // VexaA and VexaAD take a VexaN or Brenn drive too, VexaAB and VexaT only their own.
    VexaAnalogCopies copies = {vexa_analog_copy::kOwnFamily};
    // The reset question first lets the motor page warn about a pending angle search.
    bool angleSearchWarning = true;
    int resetWaitMs = 3000; // after "ETC16", before "LIV"
    // Set while a drive of the family writes dependent attributes from its update
    // handler; each family has its own.
    bool* updating = nullptr;
};
