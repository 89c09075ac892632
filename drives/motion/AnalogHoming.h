#pragma once
// The homing page of an analog Vexa drive: the parameters with which the drive finds its
// home position (homing type, velocities, accelerations, distances, home current and time
// limit), parameter 1006 in its two forms (a one-byte "Home Sensor Polarity" flag on older
// firmware, the "Homing Control" composite with its polarity and reverse-homing fields on
// newer firmware) and the three motion status flags. One engine for the four variants, fed
// by a variant record: the firmware that switches the two forms of 1006 (only one of them
// is read and written), the Homing Type start value, the copy rules and the registers.

#include "drives/params/ModePage.h"
#include "platform/Observer.h"

#include <cstdint>
#include <span>

class TzAttribute;
class TzIndexSelection;

namespace motion {

enum class HomingCopy : std::uint8_t {
    Convert,      // the flag and the field are converted across the gating threshold
    FlagToField,  // the field always takes the source's flag, reverse homing "Enable"
    AsIs,         // properties only
};

struct HomingVariant {
    int classId;
    std::uint32_t polarityThreshold; // the flag below it, the composite from it on (0: no gating)
    bool backOffVelocity;            // "Sensor Back-Off Velocity" exists
    bool typeByFirmware;             // Homing Type starts at 5 and defaults to it below 259
    bool typeDefaultText;            // Attach sets the Homing Type default text
    HomingCopy copy;
    bool copiesOtherDrives;          // fixed values from a VexaN drive
    bool modbus;                     // the parameters have Modbus registers
    bool rowsByFirmware;             // the short row order below 517
};

// The option value of a choice (its list's data), or -1.
long long OptionValue(TzIndexSelection& choice);
// Selects the option of that value; false when the list has none.
bool SelectValue(TzIndexSelection& choice, long long value);

// The variant of a page class; std::out_of_range for a class that has none.
const HomingVariant& HomingVariantOf(int classId);

class AnalogHoming : public mode_config::ModePage, public platform::Observer {
public:
    static constexpr int kVexaNClassId = -559;
    static constexpr int kBrennHomingClassId = -103;
    static constexpr std::uint32_t kTypeThreshold = 259;
    static constexpr std::uint32_t kLongOrder = 517;

    explicit AnalogHoming(const mode_config::PageRecord& record);
    ~AnalogHoming() override;

    void Init() override;
    // Keeps the drive's firmware, sets the Homing Type default text and the access of the two
    // forms of parameter 1006, then attaches.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool deep) override;
    // "Auto Start Homing on Enable" written to the drive asks for a reset at the next idle.
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const HomingVariant& Variant() const { return m_variant; }
    // The drive's firmware version (0 without a drive).
    std::uint32_t DriveFirmware() const;
    // Below the threshold the drive holds the flag form of parameter 1006 (by the firmware
    // of the last attach or copy).
    bool FlagForm() const;
    // Takes the drive's firmware value as the page's firmware.
    void RefreshFirmware();
    TzAttribute& Flag() const;
    TzAttribute& Control() const { return Attr("Homing Control"); }
    TzAttribute& PolarityField() const;
    TzAttribute& Reverse() const { return Attr("Reverse Homing after Collision"); }
    // The node's rows in their order for the drive's firmware.
    std::vector<TzAttribute*> Rows() const;

    enum class Access : std::uint8_t { Both, WriteOnly, ReadOnly };
    // The active form of 1006 readable, writable and shown, the other neither; WriteOnly
    // (a copy's destination) reads neither, ReadOnly (a copy's source) writes neither.
    void SetPolarityAccess(Access access);

protected:
    std::span<const drive_param::Def> Definitions() const override;
    void List() override;

private:
    void UpdateHomingTypeDefault();
    // Everything of a page of this class but the gated forms of parameter 1006, which then
    // goes over once in this page's form (the flag, or the composite) from the source's
    // other form (VexaAB: the composite from the flag, and the flag as it is).
    void CopyPolarityInto(AnalogHoming& other, bool toFlag);
    void CopyFromVexaN();
    void CopyFromBrenn(TzObject& drive);

    const HomingVariant& m_variant;
    std::uint32_t m_firmware = 0;
};

} // namespace motion
