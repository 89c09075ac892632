#pragma once
// The digital-input page of a Fenn drive: for each of the eight inputs the set of drive
// functions it triggers (a bit field of parameter 0x069, index n - 1, checked before
// "Drive Enable" leaves an input) and its live state (parameter 0x076); and the one input
// a SERCOS drive shows, input 1 with "Drive Enable" as its only function. Older firmware
// on line cannot reset the drive from an input, and says so in that option's text.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongBitField.h"

#include <array>
#include <cstdint>

class TzIvoConverter;

class TzDigInFenn : public TzDrivePage<-168, legacy::kFennVersion> {
public:
    static constexpr int kInputs = 8;
    static constexpr std::uint32_t kDriveEnable = 0x80000000u;
    static constexpr std::int32_t kResetDrive = 0x01000000;
    // The first firmware on line whose inputs can reset the drive.
    static constexpr std::uint32_t kResetDriveFrom = 68870;

    TzDigInFenn();

    void Init() override;
    // Attaches without a firmware gate; on line below kResetDriveFrom the "Reset Drive"
    // option of every input reads "Not Supported (Reset Drive)".
    virtual void AttachToDrive(TzDevice* device, int instance);
    // Inputs 2 to 6 (6 only on a Jorn file) from an older drive's parameter file; input 1
    // keeps its functions. Codes the page has no function for are mapped or dropped with a
    // result line.
    void ImportIvoParameters(TzIvoConverter& converter);

    // Input 1 to 8.
    TzLongBitField& GetInput(int n) { return m_inputs.at(static_cast<std::size_t>(n - 1)); }
    TzBoolAttribute& GetInputState(int n) { return m_states.at(static_cast<std::size_t>(n - 1)); }
    TzLongBitField& GetSercosInput() { return m_sercosInput; }

private:
    std::array<TzLongBitField, kInputs> m_inputs;
    std::array<TzBoolAttribute, kInputs> m_states;
    TzLongBitField m_sercosInput{GetDevice(), 30, 4};
};
