#pragma once
// The capture settings a Vexa drive keeps in two parameters: 958 (32 hexadecimal
// characters: channel signals and scale types, trigger threshold, pretrigger, trigger mode
// and signal, samples per division, sample period) and 959 (64 characters: scale and
// offset of the four channels). A two-channel scope's 958 has the same fields for channels
// A and B (characters 0 to 8 unused) and its 959 is 32 characters. A text of another length or with a character that is not
// hexadecimal is refused and leaves the settings as they were.

#include "drives/scope/VexaScopeFamily.h"

#include <array>
#include <cstdint>
#include <string>

struct VexaScopeSettings {
    enum TriggerMode : int { kImmediate = 0, kFallingEdge = 1, kRisingEdge = 2 };
    enum ScaleType : int { kAuto = 0, kManual = 1, kSameAsA = 2, kSameAsC = 4 };

    int channels = 4;           // 2: the serial line's layout of 959, channels A and B armed
    std::string unused = "000"; // characters 0 to 2 of 958, kept as read
    std::array<unsigned, 4> signal{0, 1, 2, 3};
    std::array<int, 4> scaleType{};
    std::array<std::uint32_t, 4> scale{};
    std::array<std::int32_t, 4> offset{100, 100, 100, 100};
    std::int32_t threshold = 100;
    unsigned pretrigger = 5;
    int triggerMode = kFallingEdge;
    unsigned triggerSignal = 1;
    unsigned samplesPerDivision = 32;
    unsigned samplePeriod = 8;

    // The settings of a new scope of the family (the family's 958 text with its initial
    // channel signals and a sample period of raw 8, and the default 959 text).
    static VexaScopeSettings Initial(const VexaScopeFamily& family);

    // False for a text that is not exactly 32 (16 a channel) hexadecimal characters.
    bool Parse958(const std::string& text);
    bool Parse959(const std::string& text);
    std::string Format958() const;
    std::string Format959() const;
    static bool IsHexText(const std::string& text, std::size_t length);
    // The 959 text of a new scope of that many channels (scale 0, offset 100 each).
    static std::string Default959(int channels);

    // A Brenn drive's two-channel texts as a four-channel scope takes them: a 958 text of 32
    // characters gets channel D signal 3, channel C signal 2 and a sample period of raw 8
    // (characters 6, 8, 24 and 25); any other 958 text stays as it is. Channels D and C of
    // the 959 text get offset 100 and scale 0 before the Brenn channels B and A.
    static void ConvertBrennTexts(std::string& text958, std::string& text959);

    // The largest samples-per-division value the 958 field holds for N samples.
    static unsigned MaxSamplesPerDivision(int points) { return points < 255 ? static_cast<unsigned>(points) : 255u; }
    // False (nothing changed) outside 1 to MaxSamplesPerDivision.
    bool SetSamplesPerDivision(unsigned value, int points);
};
