#pragma once
// What one Vexa variant's oscilloscope differs in: identity, the default settings text,
// the sample count and read blocks by firmware, how sample words are decoded, and which
// other drives a copy takes the scope settings of.

#include <cstdint>

struct VexaScopeFamily {
    const char* name;
    int classId;
    std::uint32_t version; // the object's version
    const char* default958;
    bool network;      // words of 16 characters carry a double; no factor or mask then
    bool pointsByFirmware; // 1000 samples (100 blocks) from firmware 258, else 300 (30)
    unsigned channelCSignal; // the initial signal of channel C
    unsigned samplesPerDivision;
    unsigned samplePeriod; // initial raw value (steps of 0.125 ms)
    std::int32_t threshold;
    bool copiesFromBrenn; // a copy converts a Brenn drive's two-channel settings
    int copySourceDrive; // the other line's drive class whose scope settings a copy takes; 0 none
    bool writesScopeLog = true; // each read adds its rows to the scope log while it is on

    int Points(std::uint32_t firmware) const { return pointsByFirmware && firmware >= 258 ? 1000 : 300; }
    int Blocks(std::uint32_t firmware) const { return Points(firmware) / 10; }
};

namespace vexa_scope {
inline constexpr const char* kDefault959 = "0000006400000000000000640000000000000064000000000000006400000000";

// clang-format off
inline constexpr VexaScopeFamily kVexaAB{"VexaAB", -891, 260, "00000000000000064510012005000100", false, false, 2, 32, 8, 100, true, -559};
inline constexpr VexaScopeFamily kVexaAD{"VexaAD", -1291, 258, "00000000000000064510012005000100", false, true, 2, 32, 8, 100, true, -559};
inline constexpr VexaScopeFamily kVexaA{"VexaA", -591, 526, "00000000000000064510012005000100", false, false, 2, 32, 8, 100, true, -559};
inline constexpr VexaScopeFamily kVexaNB{"VexaNB", -850, 286, "00000000000000100510012005000100", true, false, 22, 30, 5, 256, true, -600};
inline constexpr VexaScopeFamily kVexaNV{"VexaNV", -1491, 256, "00000000000000064510012005000100", true, false, 22, 30, 5, 256, false, 0};
inline constexpr VexaScopeFamily kVexaND{"VexaND", -1250, 267, "00000000000000064510012005000100", true, true, 22, 30, 40, 256, true, -600};
inline constexpr VexaScopeFamily kVexaN{"VexaN", -550, 527, "00000000000000100510012005000100", true, false, 22, 30, 5, 256, true, -600};
// VexaT takes settings only from another VexaT scope.
inline constexpr VexaScopeFamily kVexaT{"VexaT", -691, 516, "00000000000000064510012005000100", false, false, 2, 32, 8, 100, false, 0, false};
// clang-format on
} // namespace vexa_scope
