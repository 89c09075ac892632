#pragma once
// The values of a parameter file of an older Ivo or Jorn drive (".par") that a new Fenn
// drive takes, and the text of the conversion's results. The reading of the file's
// records is a loader of its own (SetLoader); the drive's import reads the values here.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>

class TzIvoConverter {
public:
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
        // The file's parameter list by entry number (the digital pages read theirs).
        std::map<int, std::int32_t> entries;
    };

    // Reads the file into the converter: false when the file cannot be opened; an
    // exception for a file it cannot read.
    using Loader = std::function<bool(const std::string& path, TzIvoConverter& converter)>;
    // Replaces the loader (an empty one restores the built-in); returns the previous one.
    static Loader SetLoader(Loader loader);

    bool Open(const std::string& path);

    Values& GetValues() { return m_values; }
    const Values& GetValues() const { return m_values; }

    int GetModelBit0() const { return m_values.modelCode & 1; }
    // Entry e of the file's parameter list; 0 when the file has none.
    std::int32_t GetEntry(int e) const
    {
        const auto found = m_values.entries.find(e);
        return found == m_values.entries.end() ? 0 : found->second;
    }
    int GetModelBit1() const { return (m_values.modelCode >> 1) & 1; }
    bool IsSercosModel() const { return m_values.modelCode >= 4 && m_values.modelCode <= 7; }
    bool IsDeviceNetModel() const { return m_values.modelCode >= 8 && m_values.modelCode <= 11; }

    // The file's parameter of that legacy number as an integer; 0 when the file has none.
    std::int64_t GetParameter(int number) const;
    void SetParameter(int number, std::int64_t value) { m_parameters[number] = value; }
    // The model name of a legacy motor code; false when the table has none.
    bool FindMotorModel(int code, std::string& model) const;
    void AddMotorCode(int code, std::string model) { m_motorCodes[code] = std::move(model); }

    // Appends the text and a line feed to the results.
    void AddResultLine(const std::string& text);
    const std::string& GetResultText() const { return m_results; }

private:
    Values m_values;
    std::map<int, std::int64_t> m_parameters;
    std::map<int, std::string> m_motorCodes;
    std::string m_results;
};
