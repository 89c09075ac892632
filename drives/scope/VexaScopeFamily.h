#pragma once
// What one Vexa variant's oscilloscope differs in: identity, the default settings text,
// the sample count and read blocks by firmware, how sample words are decoded, and which
// other drives a copy takes the scope settings of. The serial line's scopes (Solt, Pramo,
// Brenn) are records of two channels: 958 holds only channels A and B, 959 is 32 characters,
// a block's words alternate A, B (or all go to both when both show one signal).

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
    int channels = 4;
    int capturePoints = 300;              // samples a channel outside the long capture
    int lastBlock = 30;                   // the number of the last block a read asks for
    const char* immediateTrigger = "021"; // the trigger field of an "Immediate" arm
    bool swapsDigitalSlope = true;        // a trigger at code 268 and above swaps slopes 1 and 2
    const char* pretriggerName = "Pretrigger, %10";
    const char* triggerSignalName = "Trigger Signal";
    const char* periodUnits = "ms";
    int periodPrecision = 3;
    double periodStep = 0.125;
    unsigned periodMax = 200;      // the largest stored sample period
    bool publishesLog = true;      // channel A to the shared scope-log record, which may ask for a capture
    bool numberedCaptions = false; // snapshot captions "Ch1: %s" (else "Ch A: %s")
    // In the WEXO edition Sample Period goes in sixteenths of a millisecond from 1 ms; a
    // family without that form keeps its own scale, precision and default there too.
    bool wexoSamplePeriod = true;

    bool IsLong(std::uint32_t firmware) const { return pointsByFirmware && firmware >= longCaptureFrom; }
    int Points(std::uint32_t firmware) const { return IsLong(firmware) ? 1000 : capturePoints; }
    int Blocks(std::uint32_t firmware) const { return IsLong(firmware) ? 100 : lastBlock; }
};

namespace vexa_scope {
inline constexpr const char* kDefault959 = "0000006400000000000000640000000000000064000000000000006400000000";

// clang-format off
inline constexpr VexaScopeFamily kVexaAB{"VexaAB", -891, 260, "00000000000000064510012005000100", false, false, 2, 32, 8, 100, true, -559};
inline constexpr VexaScopeFamily kVexaAD{.name = "VexaAD", .classId = -1291, .version = 258,
                                         .default958 = "00000000000000064510012005000100", .network = false,
                                         .pointsByFirmware = true, .channelCSignal = 2, .samplesPerDivision = 32,
                                         .samplePeriod = 8, .threshold = 100, .copiesFromBrenn = true,
                                         .copySourceDrive = -559, .wexoSamplePeriod = false};
inline constexpr VexaScopeFamily kVexaA{"VexaA", -591, 526, "00000000000000064510012005000100", false, false, 2, 32, 8, 100, true, -559};
inline constexpr VexaScopeFamily kVexaNB{"VexaNB", -850, 286, "00000000000000100510012005000100", true, false, 22, 30, 5, 256, true, -600};
inline constexpr VexaScopeFamily kVexaNV{"VexaNV", -1491, 256, "00000000000000064510012005000100", true, false, 22, 30, 5, 256, false, 0};
inline constexpr VexaScopeFamily kVexaND{.name = "VexaND", .classId = -1250, .version = 267,
                                         .default958 = "00000000000000064510012005000100", .network = true,
                                         .pointsByFirmware = true, .channelCSignal = 22, .samplesPerDivision = 30,
                                         .samplePeriod = 40, .threshold = 256, .copiesFromBrenn = true,
                                         .copySourceDrive = -600, .writesScopeLog = true, .longCaptureFrom = 258,
                                         .channelDSignal = 3, .periodScale = 8, .periodDefault = nullptr,
                                         .initialScale = 0, .initialOffset = 100, .captionsWithUnits = true,
                                         .wexoSamplePeriod = false};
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

// The serial line: two channels, the sample period in steps of 0.2 ms (stored 1 to 100).
// Solt captures 128 samples in blocks 0 to 13, Pramo 300 in the same blocks, Brenn 300 in
// blocks 0 to 30; Solt arms "Immediate" on "01D" and never swaps the slope.
inline constexpr VexaScopeFamily kSolt{.name = "Solt", .classId = -144, .version = 77,
                                       .default958 = "00000000000000100510011E05000100", .network = false,
                                       .pointsByFirmware = false, .channelCSignal = 0, .samplesPerDivision = 32,
                                       .samplePeriod = 5, .threshold = 100, .copiesFromBrenn = false,
                                       .copySourceDrive = 0, .writesScopeLog = false, .channelDSignal = 0,
                                       .periodScale = 5, .periodDefault = "1.0", .initialScale = 0,
                                       .initialOffset = 100, .channels = 2, .capturePoints = 128, .lastBlock = 13,
                                       .immediateTrigger = "01D", .swapsDigitalSlope = false,
                                       .pretriggerName = "Trigger Position", .triggerSignalName = "Trigger Source",
                                       .periodUnits = "msec", .periodPrecision = 1, .periodStep = 0.2,
                                       .periodMax = 100, .publishesLog = false};
inline constexpr VexaScopeFamily kPramo{.name = "Pramo", .classId = -128, .version = 256,
                                        .default958 = "00000000000000100510011E05000100", .network = false,
                                        .pointsByFirmware = false, .channelCSignal = 0, .samplesPerDivision = 32,
                                        .samplePeriod = 5, .threshold = 100, .copiesFromBrenn = false,
                                        .copySourceDrive = 0, .writesScopeLog = false, .channelDSignal = 0,
                                        .periodScale = 5, .periodDefault = "", .initialScale = 0,
                                        .initialOffset = 100, .channels = 2, .capturePoints = 300, .lastBlock = 13,
                                        .pretriggerName = "Trigger Position", .triggerSignalName = "Trigger Source",
                                        .periodPrecision = 1, .periodStep = 0.2, .periodMax = 100,
                                        .publishesLog = false, .numberedCaptions = true};
// Brenn takes a Pramo drive's settings texts verbatim and logs its reads.
inline constexpr VexaScopeFamily kBrenn{.name = "Brenn", .classId = -111, .version = 75525,
                                        .default958 = "00000000000000064510012005000100", .network = false,
                                        .pointsByFirmware = false, .channelCSignal = 0, .samplesPerDivision = 32,
                                        .samplePeriod = 5, .threshold = 100, .copiesFromBrenn = false,
                                        .copySourceDrive = -136, .writesScopeLog = true, .channelDSignal = 0,
                                        .periodScale = 5, .periodDefault = "", .initialScale = 0,
                                        .initialOffset = 100, .logsDoubles = true, .channels = 2,
                                        .capturePoints = 300, .lastBlock = 30, .pretriggerName = "Trigger Position",
                                        .triggerSignalName = "Trigger Source", .periodPrecision = 1,
                                        .periodStep = 0.2, .periodMax = 100, .publishesLog = false,
                                        .numberedCaptions = true};
} // namespace vexa_scope
