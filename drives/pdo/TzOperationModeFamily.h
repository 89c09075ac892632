#pragma once
// What the CiA 402 operation mode pages of one network family are made of: the class ids
// and version of the configuration object and its five mode objects, the help topics, the
// firmware from which the family shows "PP", and the family's EtherCAT objects (whose
// CiA 402 page the mode pages show, whose menu and "Save ECAT Objects" they take). The mode
// pages themselves and which 0x6000 entries each shows are the same for every family, but
// for the entries a family leaves out.

#include "drives/pdo/TzPdoFamily.h"

#include <array>
#include <cstdint>
#include <span>

// One mode page: its tree item, property group, view and the class of its mode object.
struct TzOperationPage {
    const char* text;  // "CSP"
    int image;
    const char* group;  // "Homing" for "HM"
    int titleId;        // 0: the title is the text
    const char* title;  // "%s - CSP"
    std::uint16_t icon;
    const char* name;  // the mode object's name
};

// One 0x6000 entry of the mode pages and on which of the five pages it is shown (in the
// page order CSP, CSV, CST, HM, PP).
struct TzOperationEntry {
    int id;
    const char* name;  // as the 0x6000 page names it
    std::array<bool, 5> shown;
};

struct TzOperationModeFamily {
    int configClass;                 // the configuration object
    std::array<int, 5> modeClasses;  // its five mode objects, in page order
    std::uint32_t version;
    unsigned helpTopic;       // the configuration node's
    unsigned pageHelpTopic;   // the mode pages'
    unsigned pagePropsHelp;   // the mode pages' properties help
    std::uint32_t ppFrom;     // "PP" from this firmware of the drive on (0: always)
    const TzPdoFamily& (*ecatObjects)();
    // The configuration node's report of values that differ from their defaults holds its
    // report line too; otherwise it adds nothing (the configuration has no values).
    bool diffReportLine = true;
    // The ids of the shared entries that the family's mode pages do not show.
    std::span<const int> leftOut{};
    // A drive of several axes: the entries are axis A's, moved by (axis - 1) x axisStep for
    // the drive's axis, and each is found on the dictionary page its index's high byte names
    // ("0x6800" for 0x68xx). 0: one axis, on the 0x6000 page.
    int axisStep = 0;
};

namespace operation_mode {

inline constexpr std::size_t kPages = 5;
inline constexpr std::size_t kPP = 4;  // the page that a family may show from a firmware on

std::span<const TzOperationPage, kPages> Pages();
std::span<const TzOperationEntry> Entries();

} // namespace operation_mode

const TzOperationModeFamily& VexaNBOperationModes();
const TzOperationModeFamily& VexaNOperationModes();
const TzOperationModeFamily& VexaNVOperationModes();
const TzOperationModeFamily& VexaNDOperationModes();
const TzOperationModeFamily& OstrelOperationModes();
const TzOperationModeFamily& QuenOperationModes();
