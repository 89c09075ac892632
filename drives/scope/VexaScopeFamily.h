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
    std::uint32_t longCaptureFrom = 258; // the firmware from which a capture holds 1000 samples
    unsigned channelDSignal = 3;         // the initial signal of channel D
    unsigned periodScale = 8;            // the initial scale of Sample Period outside the WEXO edition
    const char* periodDefault = nullptr; // its default text; null: the initial raw value at that scale
    std::uint32_t initialScale = 0;      // each channel's Scale and Offset after Init
    std::int32_t initialOffset = 100;
    bool captionsWithUnits = false; // snapshot captions "Ch A: %s [%s]" with the channel's unit
    bool logsDoubles = false;       // the scope log writes samples as "%g" (else whole numbers)

    int Points(std::uint32_t firmware) const { return pointsByFirmware && firmware >= longCaptureFrom ? 1000 : 300; }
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
inline constexpr VexaScopeFamily kVexaND{"VexaND", -1250, 267, "00000000000000064510012005000100", true, true, 22, 30, 40, 256, true, -600,
                                         true, 258, 3, 8, nullptr, 0, 100, true};
inline constexpr VexaScopeFamily kVexaN{"VexaN", -550, 527, "00000000000000100510012005000100", true, false, 22, 30, 5, 256, true, -600};
// VexaT takes settings only from another VexaT scope.
inline constexpr VexaScopeFamily kVexaT{"VexaT", -691, 516, "00000000000000064510012005000100", false, false, 2, 32, 8, 100, false, 0, false};
// clang-format on

// The linear line: an Ostrel or Quen axis captures 1000 samples from its firmware 256 (257),
// with a sample period of 0.100 ms steps shown from "0.500"; Travex is the VexaN scope with
// its own defaults.
inline constexpr VexaScopeFamily kOstrel{.name = "Ostrel", .classId = -1191, .version = 256,
                                         .default958 = "00000000000000064510012005000100", .network = true,
                                         .pointsByFirmware = true, .channelCSignal = 0, .samplesPerDivision = 30,
                                         .samplePeriod = 5, .threshold = 256, .copiesFromBrenn = true,
                                         .copySourceDrive = -600, .writesScopeLog = true, .longCaptureFrom = 256,
                                         .channelDSignal = 0, .periodScale = 10,
                                         .periodDefault = "0.500", .initialScale = 256, .initialOffset = 0,
                                         .captionsWithUnits = false, .logsDoubles = true};
inline constexpr VexaScopeFamily kQuen{.name = "Quen", .classId = -991, .version = 260,
                                       .default958 = "00000000000000064510012005000100", .network = true,
                                       .pointsByFirmware = true, .channelCSignal = 22, .samplesPerDivision = 30,
                                       .samplePeriod = 5, .threshold = 256, .copiesFromBrenn = true,
                                       .copySourceDrive = -600, .writesScopeLog = true, .longCaptureFrom = 257,
                                       .channelDSignal = 3, .periodScale = 10,
                                       .periodDefault = "0.500", .initialScale = 256, .initialOffset = 0,
                                       .captionsWithUnits = true, .logsDoubles = true};
inline constexpr VexaScopeFamily kTravex{.name = "Travex", .classId = -788, .version = 276,
                                         .default958 = "00000000000000064510012005000100", .network = true,
                                         .pointsByFirmware = false, .channelCSignal = 2, .samplesPerDivision = 32,
                                         .samplePeriod = 8, .threshold = 100, .copiesFromBrenn = true,
                                         .copySourceDrive = -600};
} // namespace vexa_scope
