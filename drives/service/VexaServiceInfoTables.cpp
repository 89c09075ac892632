// The service pages of the Vexa families as data: the attributes of each family, written
// as the differences from the VexaA page, the property and status orders, the status
// option lists and the drive-model lists with the rules that choose them. The model names
// are this program's own catalog names: "Undefined" first, then one model per size value.

#include "drives/service/ServiceInfoRows.h"
#include "drives/service/VexaAServiceInfo.h"

#include <array>

namespace service_info {

namespace {

using drive_param::Def;
using drive_param::Edit;
using drive_param::EditOp;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;
using drive_param::List;
using drive_param::Option;
using drive_param::OptionList;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;

// ---- Status lists -------------------------------------------------------------------

// VexaAB and VexaNB: every OS version of the first revision.
constexpr std::array<Option, 21> kOsVersionRevAEntries{{
    {0, "Not Support"},  {10, "Rev.A OS 10"}, {11, "Rev.A OS 11"}, {12, "Rev.A OS 12"}, {13, "Rev.A OS 13"},
    {14, "Rev.A OS 14"}, {15, "Rev.A OS 15"}, {16, "Rev.A OS 16"}, {17, "Rev.A OS 17"}, {18, "Rev.A OS 18"},
    {19, "Rev.A OS 19"}, {20, "Rev.A OS 20"}, {21, "Rev.A OS 21"}, {22, "Rev.A OS 22"}, {23, "Rev.A OS 23"},
    {24, "Rev.A OS 24"}, {25, "Rev.A OS 25"}, {26, "Rev.A OS 26"}, {27, "Rev.A OS 27"}, {28, "Rev.A OS 28"},
    {29, "Rev.A OS 29"},
}};
constexpr std::array<Option, 3> kRevisionABEntries{{{0, "Not Support"}, {1, "Rev.A"}, {2, "Rev.A"}}};
constexpr std::array<Option, 4> kRevisionNBEntries{{{0, "Not Support"}, {1, "Rev.A"}, {2, "Rev.A"}, {4, "Rev.D"}}};
constexpr std::array<Option, 3> kSeriesEntries{{{0, "Rev.A"}, {1, "Rev.A"}, {2, "Series B"}}};

constexpr OptionList kOsVersionRevA = List(Options::Ulong, 2, kOsVersionRevAEntries);
constexpr OptionList kRevisionAB = List(Options::Ulong, 2, kRevisionABEntries);
constexpr OptionList kRevisionNB = List(Options::Ulong, 2, kRevisionNBEntries);
constexpr OptionList kSeries = List(Options::Ulong, 2, kSeriesEntries);

// ---- Drive-model lists --------------------------------------------------------------

// VexaA Advanced list
constexpr std::array<Option, 10> kVexaAAdvancedEntries{{
    {0, "Undefined"}, {100, "VXA-01A"}, {200, "VXA-02A"}, {400, "VXA-04A"}, {800, "VXA-08A"},
    {1000, "VXA-10A"}, {1500, "VXA-15A"}, {2500, "VXA-25A"}, {3500, "VXA-35A"}, {5000, "VXA-50A"},
}};
// VexaA standard list (product code 301)
constexpr std::array<Option, 10> kVexaAStandardEntries{{
    {0, "Undefined"}, {100, "VXA-01S"}, {200, "VXA-02S"}, {400, "VXA-04S"}, {800, "VXA-08S"},
    {1000, "VXA-10S"}, {1500, "VXA-15S"}, {2500, "VXA-25S"}, {3500, "VXA-35S"}, {5000, "VXA-50S"},
}};
// VexaAB standard list (1301)
constexpr std::array<Option, 7> kVexaABStandardEntries{{
    {0, "Undefined"}, {100, "VXL-01S"}, {200, "VXL-02S"}, {400, "VXL-04S"}, {800, "VXL-08S"},
    {1000, "VXL-10S"}, {1500, "VXL-15S"},
}};
// VexaAB Advanced list (1310)
constexpr std::array<Option, 7> kVexaABAdvancedEntries{{
    {0, "Undefined"}, {100, "VXL-01A"}, {200, "VXL-02A"}, {400, "VXL-04A"}, {800, "VXL-08A"},
    {1000, "VXL-10A"}, {1500, "VXL-15A"},
}};
// VexaAD Dulan list (510)
constexpr std::array<Option, 10> kVexaADDulanEntries{{
    {0, "Undefined"}, {100, "DXA-01A"}, {200, "DXA-02A"}, {400, "DXA-04A"}, {800, "DXA-08A"},
    {1000, "DXA-10A"}, {1500, "DXA-15A"}, {2500, "DXA-25A"}, {3500, "DXA-35A"}, {5000, "DXA-50A"},
}};
// VexaT standard list
constexpr std::array<Option, 10> kVexaTStandardEntries{{
    {0, "Undefined"}, {100, "VXT-01S"}, {200, "VXT-02S"}, {400, "VXT-04S"}, {800, "VXT-08S"},
    {1000, "VXT-10S"}, {1500, "VXT-15S"}, {2500, "VXT-25S"}, {3500, "VXT-35S"}, {5000, "VXT-50S"},
}};
// VexaT Advanced list (312)
constexpr std::array<Option, 10> kVexaTAdvancedEntries{{
    {0, "Undefined"}, {100, "VXT-01A"}, {200, "VXT-02A"}, {400, "VXT-04A"}, {800, "VXT-08A"},
    {1000, "VXT-10A"}, {1500, "VXT-15A"}, {2500, "VXT-25A"}, {3500, "VXT-35A"}, {5000, "VXT-50A"},
}};
// VexaNB standard list (1305), first generation
constexpr std::array<Option, 7> kVexaNBStandard1Entries{{
    {0, "Undefined"}, {100, "VNL-01S"}, {200, "VNL-02S"}, {400, "VNL-04S"}, {800, "VNL-08S"},
    {1000, "VNL-10S"}, {1500, "VNL-15S"},
}};
// second generation
constexpr std::array<Option, 7> kVexaNBStandard2Entries{{
    {0, "Undefined"}, {100, "VNL-01S2"}, {200, "VNL-02S2"}, {400, "VNL-04S2"}, {800, "VNL-08S2"},
    {1000, "VNL-10S2"}, {1500, "VNL-15S2"},
}};
// VexaNB Advanced list (1315), first generation
constexpr std::array<Option, 7> kVexaNBAdvanced1Entries{{
    {0, "Undefined"}, {100, "VNL-01A"}, {200, "VNL-02A"}, {400, "VNL-04A"}, {800, "VNL-08A"},
    {1000, "VNL-10A"}, {1500, "VNL-15A"},
}};
// second generation
constexpr std::array<Option, 7> kVexaNBAdvanced2Entries{{
    {0, "Undefined"}, {100, "VNL-01A2"}, {200, "VNL-02A2"}, {400, "VNL-04A2"}, {800, "VNL-08A2"},
    {1000, "VNL-10A2"}, {1500, "VNL-15A2"},
}};
// the VexaNV edit copy's first list
constexpr std::array<Option, 10> kVexaNVEditEntries{{
    {0, "Undefined"}, {100, "VNV-01"}, {200, "VNV-02"}, {400, "VNV-04"}, {800, "VNV-08"},
    {1000, "VNV-10"}, {1500, "VNV-15"}, {2500, "VNV-25"}, {3500, "VNV-35"}, {5000, "VNV-50"},
}};
// VexaN and VexaND standard list, first generation
constexpr std::array<Option, 10> kNetworkStandard1Entries{{
    {0, "Undefined"}, {100, "VXN-01S"}, {200, "VXN-02S"}, {400, "VXN-04S"}, {800, "VXN-08S"},
    {1000, "VXN-10S"}, {1500, "VXN-15S"}, {2500, "VXN-25S"}, {3500, "VXN-35S"}, {5000, "VXN-50S"},
}};
// second generation
constexpr std::array<Option, 10> kNetworkStandard2Entries{{
    {0, "Undefined"}, {100, "VXN-01S2"}, {200, "VXN-02S2"}, {400, "VXN-04S2"}, {800, "VXN-08S2"},
    {1000, "VXN-10S2"}, {1500, "VXN-15S2"}, {2500, "VXN-25S2"}, {3500, "VXN-35S2"}, {5000, "VXN-50S2"},
}};
// HBR edition list, first generation
constexpr std::array<Option, 10> kNetworkHbr1Entries{{
    {0, "Undefined"}, {100, "HXN-01"}, {200, "HXN-02"}, {400, "HXN-04"}, {800, "HXN-08"},
    {1000, "HXN-10"}, {1500, "HXN-15"}, {2500, "HXN-25"}, {3500, "HXN-35"}, {5000, "HXN-50"},
}};
// second generation
constexpr std::array<Option, 10> kNetworkHbr2Entries{{
    {0, "Undefined"}, {100, "HXN-01G2"}, {200, "HXN-02G2"}, {400, "HXN-04G2"}, {800, "HXN-08G2"},
    {1000, "HXN-10G2"}, {1500, "HXN-15G2"}, {2500, "HXN-25G2"}, {3500, "HXN-35G2"}, {5000, "HXN-50G2"},
}};
// VexaN basic list (305), first generation
constexpr std::array<Option, 10> kVexaNBasic1Entries{{
    {0, "Undefined"}, {100, "VXN-01B"}, {200, "VXN-02B"}, {400, "VXN-04B"}, {800, "VXN-08B"},
    {1000, "VXN-10B"}, {1500, "VXN-15B"}, {2500, "VXN-25B"}, {3500, "VXN-35B"}, {5000, "VXN-50B"},
}};
// second generation
constexpr std::array<Option, 10> kVexaNBasic2Entries{{
    {0, "Undefined"}, {100, "VXN-01B2"}, {200, "VXN-02B2"}, {400, "VXN-04B2"}, {800, "VXN-08B2"},
    {1000, "VXN-10B2"}, {1500, "VXN-15B2"}, {2500, "VXN-25B2"}, {3500, "VXN-35B2"}, {5000, "VXN-50B2"},
}};
// VexaND Dulan list (515), first generation
constexpr std::array<Option, 10> kVexaNDDulan1Entries{{
    {0, "Undefined"}, {100, "DXN-01"}, {200, "DXN-02"}, {400, "DXN-04"}, {800, "DXN-08"},
    {1000, "DXN-10"}, {1500, "DXN-15"}, {2500, "DXN-25"}, {3500, "DXN-35"}, {5000, "DXN-50"},
}};
// second generation
constexpr std::array<Option, 10> kVexaNDDulan2Entries{{
    {0, "Undefined"}, {100, "DXN-01G2"}, {200, "DXN-02G2"}, {400, "DXN-04G2"}, {800, "DXN-08G2"},
    {1000, "DXN-10G2"}, {1500, "DXN-15G2"}, {2500, "DXN-25G2"}, {3500, "DXN-35G2"}, {5000, "DXN-50G2"},
}};
// VexaNV: "Undefined" and its one model, named by the generation.
constexpr std::array<Option, 2> kVexaNVModel1Entries{{{0, "Undefined"}, {1000, "VNV-10"}}};
constexpr std::array<Option, 2> kVexaNVModel2Entries{{{0, "Undefined"}, {1000, "VNV-10G2"}}};

constexpr std::array<Option, 0> kNoModelEntries{};

#define TZ_MODEL_LIST(name) constexpr OptionList name = List(Options::Ulong, 2, name##Entries)
TZ_MODEL_LIST(kVexaAAdvanced);
TZ_MODEL_LIST(kVexaAStandard);
TZ_MODEL_LIST(kVexaABStandard);
TZ_MODEL_LIST(kVexaABAdvanced);
TZ_MODEL_LIST(kVexaADDulan);
TZ_MODEL_LIST(kVexaTStandard);
TZ_MODEL_LIST(kVexaTAdvanced);
TZ_MODEL_LIST(kVexaNBStandard1);
TZ_MODEL_LIST(kVexaNBStandard2);
TZ_MODEL_LIST(kVexaNBAdvanced1);
TZ_MODEL_LIST(kVexaNBAdvanced2);
TZ_MODEL_LIST(kVexaNVEdit);
TZ_MODEL_LIST(kVexaNVModel1);
TZ_MODEL_LIST(kVexaNVModel2);
TZ_MODEL_LIST(kNetworkStandard1);
TZ_MODEL_LIST(kNetworkStandard2);
TZ_MODEL_LIST(kNetworkHbr1);
TZ_MODEL_LIST(kNetworkHbr2);
TZ_MODEL_LIST(kVexaNBasic1);
TZ_MODEL_LIST(kVexaNBasic2);
TZ_MODEL_LIST(kVexaNDDulan1);
TZ_MODEL_LIST(kVexaNDDulan2);
TZ_MODEL_LIST(kNoModel);
#undef TZ_MODEL_LIST

constexpr ModelLists kVexaAStandardLists{&kVexaAStandard, &kVexaAStandard};
constexpr ModelLists kVexaABStandardLists{&kVexaABStandard, &kVexaABStandard};
constexpr ModelLists kVexaABAdvancedLists{&kVexaABAdvanced, &kVexaABAdvanced};
constexpr ModelLists kVexaADDulanLists{&kVexaADDulan, &kVexaADDulan};
constexpr ModelLists kVexaTAdvancedLists{&kVexaTAdvanced, &kVexaTAdvanced};
constexpr ModelLists kVexaNBStandardLists{&kVexaNBStandard1, &kVexaNBStandard2};
constexpr ModelLists kVexaNBAdvancedLists{&kVexaNBAdvanced1, &kVexaNBAdvanced2};
constexpr ModelLists kVexaNVModelLists{&kVexaNVModel1, &kVexaNVModel2};
constexpr ModelLists kNetworkStandardLists{&kNetworkStandard1, &kNetworkStandard2};
constexpr ModelLists kNetworkHbrLists{&kNetworkHbr1, &kNetworkHbr2};
constexpr ModelLists kVexaNBasicLists{&kVexaNBasic1, &kVexaNBasic2};
constexpr ModelLists kVexaNDDulanLists{&kVexaNDDulan1, &kVexaNDDulan2};
constexpr ModelLists kNoModelLists{&kNoModel, &kNoModel};

// ---- Attributes ---------------------------------------------------------------------

using namespace rows;
constexpr int kSeriesId = Id(5, 800);
constexpr int Copy(int k)
{
    return Local(k);
}

constexpr unsigned kStatus = Flag::ReadOnly;

// The VexaA page, in the order of its members.
const Def kVexaARows[] = {
    {.id = 700, .name = "Drive Model", .kind = Kind::Choice, .size = 2},
    {.id = 707, .name = "DC Bus Measurement Scaling Calibration", .kind = Kind::Long, .units = "%", .scale = 10,
     .precision = 1, .range = Range::Shown, .min = -100, .max = 100, .valueKind = Value::Internal, .value = "0"},
    {.id = 600, .name = "U Phase Current Offset", .kind = Kind::Long, .units = "mA", .scale = 100, .precision = 2,
     .range = Range::Drive, .min = -60000, .max = 60000, .valueKind = Value::Internal, .value = "0"},
    {.id = 601, .name = "W Phase Current Offset", .kind = Kind::Long, .units = "mA", .scale = 100, .precision = 2,
     .range = Range::Drive, .min = -60000, .max = 60000, .valueKind = Value::Internal, .value = "0"},
    {.id = 701, .name = "DC Bus Voltage Offset", .kind = Kind::Long, .units = "Volts", .range = Range::Shown,
     .min = -100, .max = 100, .valueKind = Value::Internal, .value = "0"},
    {.id = 703, .name = "Analog Monitor Output CH1 Offset", .kind = Kind::Long, .units = "mV", .range = Range::Shown,
     .min = -1000, .max = 1000, .valueKind = Value::Internal, .value = "0"},
    {.id = 705, .name = "Analog Monitor Output CH2 Offset", .kind = Kind::Long, .units = "mV", .range = Range::Shown,
     .min = -1000, .max = 1000, .valueKind = Value::Internal, .value = "0"},
    {.id = 704, .name = "Analog Monitor Output CH1 Scale", .kind = Kind::Long, .scale = 10, .precision = 1,
     .range = Range::Shown, .min = -100, .max = 100, .valueKind = Value::Internal, .value = "0"},
    {.id = 706, .name = "Analog Monitor Output CH2 Scale", .kind = Kind::Long, .scale = 10, .precision = 1,
     .range = Range::Shown, .min = -100, .max = 100, .valueKind = Value::Internal, .value = "0"},
    {.id = 603, .name = "Dynamic Brake Circuit Protection", .kind = Kind::Bool, .valueKind = Value::Text,
     .value = "false", .falseText = "Disable", .trueText = "Enable"},
    {.id = 702, .name = "Product Code", .kind = Kind::Choice, .size = 2},
    {.id = 602, .name = "Absolute Single-Turn Offset", .kind = Kind::Long, .units = "Counts", .range = Range::Shown,
     .min = 0, .max = 67108863, .valueKind = Value::Internal, .value = "0"},
    {.id = 609, .name = "AQB Swap", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .falseText = "Disable", .trueText = "Enable"},
    {.id = 611, .name = "Writing BiSS Commutation Angle to Flash Status", .kind = Kind::Choice, .size = 2,
     .units = "", .valueKind = Value::Index, .value = "0", .options = &kBiss, .firstVersion = 517,
     .defaultText = "Not Finish"},
    {.id = kFirmwareVersion, .name = "Firmware Version", .kind = Kind::String, .size = 0, .flags = kStatus},
    // Composed from the two words; it has no default of its own.
    {.id = -1, .name = "Serial Number", .kind = Kind::String, .size = 0, .flags = kStatus, .defaultText = " "},
    {.id = 708, .name = "Serial Number 1", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "4294967295",
     .flags = Flag::Hidden},
    {.id = 709, .name = "Serial Number 2", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "4294967295",
     .flags = Flag::Hidden},
    {.id = kPowerTime, .name = "Power Accumulated Time", .kind = Kind::Ulong, .valueKind = Value::Internal,
     .value = "0", .flags = kStatus, .format = 2},
    {.id = kFirmwareBuildDate, .name = "Firmware Build Date", .kind = Kind::String, .size = 0, .flags = kStatus},
    {.id = kMotionBuildDate, .name = "Motion Build Date", .kind = Kind::String, .size = 0, .flags = kStatus},
    {.id = kOsVersionId, .name = "OS Version", .kind = Kind::Choice, .size = 2, .valueKind = Value::Index,
     .value = "0", .options = &kOsVersion, .flags = kStatus},
    {.id = kRevisionId, .name = "Product Revision", .kind = Kind::Choice, .size = 2, .valueKind = Value::Index,
     .value = "0", .options = &kRevision, .flags = kStatus},
    {.id = kTypeId, .name = "Product Type", .kind = Kind::Choice, .size = 2, .valueKind = Value::Index, .value = "0",
     .options = &kType, .flags = kStatus},
    {.id = Copy(1), .name = "Firmware Version String", .kind = Kind::String, .size = 0},
    {.id = Copy(8), .name = "Serial Number String", .kind = Kind::String, .size = 0},
    {.id = Copy(7), .name = "Power On Hour", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "0"},
    {.id = Copy(5), .name = "Motion Build Date String", .kind = Kind::String, .size = 0},
    {.id = Copy(4), .name = "OS Version String", .kind = Kind::String, .size = 0},
    {.id = Copy(2), .name = "Control Board Revision String", .kind = Kind::String, .size = 0},
    {.id = Copy(3), .name = "Control Board Type String", .kind = Kind::String, .size = 0},
};

// Rows that other families add or change.
constexpr Def kEtherCatBuildDateRow = {.id = kEtherCatBuildDate, .name = "EtherCAT Build Date", .kind = Kind::String,
                                       .size = 0, .flags = kStatus};
constexpr Def kEtherCatCopyRow = {.id = Copy(6), .name = "EtherCAT Build Date String", .kind = Kind::String, .size = 0};
constexpr Def kSeriesRow = {.id = kSeriesId, .name = "Product Series", .kind = Kind::Choice, .size = 2,
                            .valueKind = Value::Index, .value = "0", .options = &kSeries, .flags = kStatus};
constexpr Def kSeriesCopyRow = {.id = Copy(9), .name = "Control Board Series String", .kind = Kind::String, .size = 0};
constexpr Def kBuildDateCopyRow = {.id = Copy(10), .name = "Firmware Build Date String", .kind = Kind::String,
                                   .size = 0};
constexpr Def kOsRevARow = {.id = kOsVersionId, .name = "OS Version", .kind = Kind::Choice, .size = 2,
                            .valueKind = Value::Index, .value = "0", .options = &kOsVersionRevA, .flags = kStatus};
constexpr Def RevisionRow(const OptionList* list)
{
    return {.id = kRevisionId, .name = "Product Revision", .kind = Kind::Choice, .size = 2, .valueKind = Value::Index,
            .value = "0", .options = list, .flags = kStatus};
}

using E = Edit<Def>;
constexpr const char* kCh1Offset = "Analog Monitor Output CH1 Offset";
constexpr const char* kCh2Offset = "Analog Monitor Output CH2 Offset";
constexpr const char* kCh1Scale = "Analog Monitor Output CH1 Scale";
constexpr const char* kCh2Scale = "Analog Monitor Output CH2 Scale";
constexpr const char* kBissName = "Writing BiSS Commutation Angle to Flash Status";

const E kVexaABEdits[] = {
    {EditOp::Replace, kBissName, kBissRow},
    {EditOp::Replace, "OS Version", kOsRevARow},
    {EditOp::InsertAfter, "OS Version", kSeriesRow},
    {EditOp::Replace, "Product Revision", RevisionRow(&kRevisionAB)},
    {EditOp::InsertAfter, "Power On Hour", kBuildDateCopyRow},
    {EditOp::InsertAfter, "OS Version String", kSeriesCopyRow},
};
const E kVexaADEdits[] = {
    {EditOp::Replace, "U Phase Current Offset", PhaseOffset(600, "U Phase Current Offset", "%")},
    {EditOp::Replace, "W Phase Current Offset", PhaseOffset(601, "W Phase Current Offset", "%")},
    {EditOp::Replace, kBissName, kBissRow},
};
const E kVexaTEdits[] = {
    {EditOp::Remove, kBissName},
};
const E kVexaNEdits[] = {
    {EditOp::Remove, kCh1Offset}, {EditOp::Remove, kCh2Offset}, {EditOp::Remove, kCh1Scale},
    {EditOp::Remove, kCh2Scale},
    {EditOp::InsertAfter, "Motion Build Date", kEtherCatBuildDateRow},
    {EditOp::Replace, "Product Revision", RevisionRow(&kRevisionNetwork)},
    {EditOp::InsertAfter, "Motion Build Date String", kEtherCatCopyRow},
};
const E kVexaNBEdits[] = {
    {EditOp::Remove, kCh1Offset}, {EditOp::Remove, kCh2Offset}, {EditOp::Remove, kCh1Scale},
    {EditOp::Remove, kCh2Scale},
    {EditOp::Replace, kBissName, kBissRow},
    {EditOp::InsertAfter, "Motion Build Date", kEtherCatBuildDateRow},
    {EditOp::Replace, "OS Version", kOsRevARow},
    {EditOp::InsertAfter, "OS Version", kSeriesRow},
    {EditOp::Replace, "Product Revision", RevisionRow(&kRevisionNB)},
    {EditOp::InsertAfter, "Power On Hour", kBuildDateCopyRow},
    {EditOp::InsertAfter, "Motion Build Date String", kEtherCatCopyRow},
    {EditOp::InsertAfter, "OS Version String", kSeriesCopyRow},
};
const E kVexaNVEdits[] = {
    {EditOp::Remove, kCh1Offset}, {EditOp::Remove, kCh2Offset}, {EditOp::Remove, kCh1Scale},
    {EditOp::Remove, kCh2Scale},
    {EditOp::Replace, kBissName, kBissRow},
    {EditOp::InsertAfter, "Motion Build Date", kEtherCatBuildDateRow},
    {EditOp::Replace, "Product Revision", RevisionRow(&kRevisionNetwork)},
    {EditOp::InsertAfter, "Motion Build Date String", kEtherCatCopyRow},
};
const E kVexaNDEdits[] = {
    {EditOp::Replace, "U Phase Current Offset", PhaseOffset(600, "U Phase Current Offset", "%")},
    {EditOp::Replace, "W Phase Current Offset", PhaseOffset(601, "W Phase Current Offset", "%")},
    {EditOp::Replace, kBissName, kBissRow},
    {EditOp::InsertAfter, "Motion Build Date", kEtherCatBuildDateRow},
    {EditOp::Replace, "Product Revision", RevisionRow(&kRevisionNetwork)},
    {EditOp::InsertAfter, "Motion Build Date String", kEtherCatCopyRow},
};

// A family's table, made once from its edits and kept for the program's life.
template <const auto& Edits>
std::span<const Def> Rows()
{
    static const std::vector<Def> rows = drive_param::Edited(kVexaARows, Edits);
    return rows;
}

// ---- Property and status orders -------------------------------------------------------

const std::vector<int> kAnalogProperties = {700, 707, 600, 601, 701, 703, 705, 704, 706, 603, 702, 602,
                                            Copy(1), Copy(8), Copy(7), Copy(5), Copy(4), Copy(2), Copy(3), 611};
const std::vector<int> kAnalogStatuses = {kFirmwareVersion, -1, 708, 709, kPowerTime, kFirmwareBuildDate,
                                          kMotionBuildDate, kOsVersionId, kRevisionId, kTypeId};

} // namespace

const Record& VexaA()
{
    static const Record record{.classId = -585, .version = 526, .productCode = "ZYN : VexaA Advanced",
                               .rows = kVexaARows, .properties = kAnalogProperties, .statuses = kAnalogStatuses,
                               .initial = &kVexaAAdvanced, .byType = {{301, kVexaAStandardLists}},
                               .editList = &kVexaAAdvanced, .lowOffsetBelow = 515};
    return record;
}

const Record& VexaAB()
{
    static const Record record{
        .classId = -885, .version = 260, .productCode = "ZYN : VexaA_L Advanced", .rows = Rows<kVexaABEdits>(),
        .properties = {700, 707, 600, 601, 701, 703, 705, 704, 706, 603, 702, 602, Copy(1), Copy(8), Copy(7),
                       Copy(10), Copy(5), Copy(4), Copy(2), Copy(3), Copy(9), 611},
        .statuses = {kFirmwareVersion, -1, 708, 709, kPowerTime, kFirmwareBuildDate, kMotionBuildDate, kOsVersionId,
                     kSeriesId, kRevisionId, kTypeId},
        .initReadsType = true,
        .byType = {{1301, kVexaABStandardLists}, {1310, kVexaABAdvancedLists}},
        .otherwise = &kNoModelLists,
        .editList = &kVexaABStandard};
    return record;
}

const Record& VexaAD()
{
    static const Record record{.classId = -1285, .version = 258, .productCode = "DULAN : VexaA Advanced",
                               .rows = Rows<kVexaADEdits>(), .properties = kAnalogProperties,
                               .statuses = kAnalogStatuses, .initial = &kVexaAAdvanced,
                               .byType = {{510, kVexaADDulanLists}}, .editList = &kVexaAAdvanced,
                               .firmwareFromDrive = true};
    return record;
}

const Record& VexaT()
{
    static const Record record{
        .classId = -685, .version = 516, .productCode = "TARSK : VexaA_T", .rows = Rows<kVexaTEdits>(),
        .properties = {700, 707, 600, 601, 701, 703, 705, 704, 706, 603, 702, 602, Copy(1), Copy(8), Copy(7), Copy(5),
                       Copy(4), Copy(2), Copy(3)},
        .statuses = kAnalogStatuses,
        .initial = &kVexaTStandard,
        .byType = {{301, kVexaAStandardLists}, {312, kVexaTAdvancedLists}},
        .listLast = true,
        .typeFromProductCode = true,
        .editList = &kVexaTStandard,
        .lowOffsetBelow = kAlwaysLow};
    return record;
}

namespace {

const std::vector<int> kNetworkProperties = {700, 707, 600, 601, 701, 603, 702, 602, Copy(1), Copy(8), Copy(7),
                                             Copy(5), Copy(6), Copy(4), Copy(2), Copy(3), 611};
const std::vector<int> kNetworkStatuses = {kFirmwareVersion, -1, 708, 709, kPowerTime, kFirmwareBuildDate,
                                           kMotionBuildDate, kEtherCatBuildDate, kOsVersionId, kRevisionId, kTypeId};

} // namespace

const Record& VexaN()
{
    static const Record record{.classId = -544, .version = 527, .productCode = "ZYN : VexaN Advanced",
                               .rows = Rows<kVexaNEdits>(), .properties = kNetworkProperties,
                               .statuses = kNetworkStatuses, .initReadsType = true,
                               .byType = {{305, kVexaNBasicLists}}, .otherwise = &kNetworkStandardLists,
                               .hbr = &kNetworkHbrLists, .byRevision = true, .listLast = true,
                               .editList = &kNetworkStandard1, .lowOffsetBelow = 515};
    return record;
}

const Record& VexaNB()
{
    static const Record record{
        .classId = -844, .version = 286, .productCode = "ZYN : VexaN_L Advanced", .rows = Rows<kVexaNBEdits>(),
        .properties = {700, 707, 600, 601, 701, 603, 702, 602, Copy(1), Copy(8), Copy(7), Copy(10), Copy(5), Copy(6),
                       Copy(4), Copy(9), Copy(2), Copy(3), 611},
        .statuses = {kFirmwareVersion, -1, 708, 709, kPowerTime, kFirmwareBuildDate, kMotionBuildDate,
                     kEtherCatBuildDate, kOsVersionId, kSeriesId, kRevisionId, kTypeId},
        .initReadsType = true,
        .byType = {{1305, kVexaNBStandardLists}, {1315, kVexaNBAdvancedLists}},
        .otherwise = &kNoModelLists,
        .byRevision = true,
        .listLast = true,
        .editList = &kVexaNBStandard1};
    return record;
}

const Record& VexaNV()
{
    static const Record record{.classId = -1485, .version = 256, .productCode = "ZYN : VexaN Advanced",
                               .rows = Rows<kVexaNVEdits>(), .properties = kNetworkProperties,
                               .statuses = kNetworkStatuses, .initial = &kVexaNVModel1,
                               .otherwise = &kVexaNVModelLists, .byRevision = true, .listLast = true,
                               .editList = &kVexaNVEdit};
    return record;
}

const Record& VexaND()
{
    static const Record record{
        .classId = -1244, .version = 267, .productCode = "DULAN : VexaN Advanced", .rows = Rows<kVexaNDEdits>(),
        .properties = {700, 707, 600, 601, 701, 703, 705, 704, 706, 603, 702, 602, Copy(1), Copy(8), Copy(7), Copy(5),
                       Copy(6), Copy(4), Copy(2), Copy(3), 611},
        .statuses = kNetworkStatuses,
        .initReadsType = true,
        .byType = {{515, kVexaNDDulanLists}},
        .otherwise = &kNetworkStandardLists,
        .hbr = &kNetworkHbrLists,
        .byRevision = true,
        .listLast = true,
        .editList = &kNetworkStandard1,
        .firmwareFromDrive = true};
    return record;
}

const Record* Find(int classId)
{
    for (const Record* record : {&VexaA(), &VexaAB(), &VexaAD(), &VexaT(), &VexaN(), &VexaNB(), &VexaNV(), &VexaND(),
                                 &Ostrel(), &Quen(), &Travex(), &Solt(), &Brenn(), &Pramo()})
        if (record->classId == classId)
            return record;
    return nullptr;
}

} // namespace service_info
