#pragma once
// A parameter file of an older Ivo or Jorn drive (".par") read into typed value slots (12
// header records, 323 main slots, 7 two-value slots, 12 string slots), and the text of the
// conversion's results. A new Fenn drive and its pages take their values from here.
//
// Where the file's layout names no slot, this project's rule is one table (kNamedSlots in
// TzIvoConverter.cpp): a legacy parameter number is its main slot; the unit factors and
// labels are header records 0 (position), 1 (velocity) and 2 (acceleration); the other
// named values (address, command sources, speeds, limits, presets, follower...) are the
// main slots that table lists. The file's counts are checked against the slot tables: a
// count beyond them is a wrong format.

#include "drives/programs/TzIvoVal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class TzIvoConverter {
public:
    static constexpr int kHeaderSlots = 12;
    static constexpr int kMainSlots = 323;
    static constexpr int kTwoValSlots = 7;
    static constexpr int kStringSlots = 12;

    // The named values the drive's conversion and its pages take.
    struct Values {
        int modelCode = 0;     // bit 0: Ivo (1) or Jorn (0); bit 1: with indexing
        int formatVersion = 0;
        bool metricUnits = false;
        std::string driveName;
        float positionFactor = 1.0f;
        float velocityFactor = 1.0f;
        float accelerationFactor = 1.0f;
        std::string positionLabel;
        std::string velocityLabel;
        std::string accelerationLabel;
        std::uint32_t address = 0;
        std::uint32_t broadcastAddress = 255;
        // The operation mode (0) and the operation mode override (1).
        std::uint32_t commandSource[2] = {0, 0};
        std::uint32_t commandType[2] = {0, 0};
        std::uint32_t acceleration = 0;
        std::uint32_t directionFlag = 0;
        std::uint32_t inPositionSize = 0;
        std::uint32_t inPositionTime = 0;
        std::uint32_t zeroSpeed = 0;
        std::uint32_t speedWindow = 0;
        std::uint32_t upToSpeed = 0;
        // In 1/128 A.
        std::uint32_t forwardCurrentLimit = 0;
        std::uint32_t reverseCurrentLimit = 0;
        // The eight presets (velocity and current) and the preset velocity limits.
        std::int64_t presetVelocity[8] = {};
        std::int32_t presetCurrent[8] = {};
        std::int32_t presetAccelerationLimit = 0;
        std::int32_t presetDecelerationLimit = 0;
        std::int32_t presetLimitsActive = 0;
        // The follower's gear ratio (a signed follower count and a master count), the
        // slew limit and whether it is on (non-zero).
        std::int16_t followerCount = 1;
        std::uint16_t masterCount = 1;
        std::int64_t slewLimit = 0;
        std::int32_t slewLimitEnable = 0;
        // The encoder output code (0 buffered; 1, 2, 3 divided by 2, 4, 8).
        int encoderOutput = 0;
    };

    struct HeaderRecord {
        double value = 0;
        std::string text;
    };

    // The format version is outside 2 to 8 (the user is told "Not supported").
    class Unsupported : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Reads the file into the converter: false when the file cannot be opened; an
    // exception for a file it cannot read (TzIvoArchive::Error with the offset reached,
    // Unsupported after the "Not supported" box).
    using Loader = std::function<bool(const std::string& path, TzIvoConverter& converter)>;
    // Replaces the loader (an empty one restores the built-in); returns the previous one.
    static Loader SetLoader(Loader loader);

    TzIvoConverter();

    bool Open(const std::string& path);
    // Reads the records (headless): TzIvoArchive::Error for a file cut short or a count
    // beyond its slots, Unsupported for a format version outside 2 to 8.
    void Load(std::istream& in);

    Values& GetValues() { return m_values; }
    const Values& GetValues() const { return m_values; }

    int GetFormatFlag() const { return m_formatFlag; }
    int GetFormatVersion() const { return m_values.formatVersion; }
    int GetModelBit0() const { return m_values.modelCode & 1; }
    int GetModelBit1() const { return (m_values.modelCode >> 1) & 1; }
    bool IsSercosModel() const { return m_values.modelCode >= 4 && m_values.modelCode <= 7; }
    bool IsDeviceNetModel() const { return m_values.modelCode >= 8 && m_values.modelCode <= 11; }

    // The slots (created by the model code when the file is read; main slot defaults
    // before).
    const TzIvoVal& GetMainSlot(int index) const { return m_main.at(static_cast<std::size_t>(index)); }
    const TzIvoTwoVal& GetTwoValSlot(int index) const { return m_twoVal.at(static_cast<std::size_t>(index)); }
    const TzIvoString& GetStringSlot(int index) const { return m_strings.at(static_cast<std::size_t>(index)); }
    const HeaderRecord& GetHeaderRecord(int index) const { return m_headers.at(static_cast<std::size_t>(index)); }
    // The counts the file gave: header records, main values, two-value records, strings.
    int GetCount(int which) const { return m_counts[which]; }

    // The value of the main slot of that legacy number; 0 outside the slots.
    std::int64_t GetParameter(int number) const;
    std::int32_t GetEntry(int number) const { return static_cast<std::int32_t>(GetParameter(number)); }
    void SetParameter(int number, std::int64_t value);
    // The model name of a legacy motor code; false when the table has none.
    bool FindMotorModel(int code, std::string& model) const;
    void AddMotorCode(int code, std::string model) { m_motorCodes[code] = std::move(model); }

    // Appends the text and a line feed to the results.
    void AddResultLine(const std::string& text);
    const std::string& GetResultText() const { return m_results; }

private:
    // Creates the main slots by the slot table and the model code's overrides.
    void BuildSlots();
    void FillNamedValues();

    Values m_values;
    int m_formatFlag = 0;
    std::array<HeaderRecord, kHeaderSlots> m_headers;
    std::vector<TzIvoVal> m_main;
    std::vector<TzIvoTwoVal> m_twoVal;
    std::vector<TzIvoString> m_strings;
    int m_counts[4] = {};
    std::map<int, std::string> m_motorCodes;
    std::string m_results;
};
