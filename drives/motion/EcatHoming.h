#pragma once
// The EtherCAT homing page of a network drive (VexaN, VexaNB, VexaNV, VexaND), of an
// Ostrel or Quen axis and of a Travex drive: the parameters of the drive profile's homing mode (method, time-out, offset,
// two speeds, acceleration, the absolute origin offset, home current and its time),
// "Absolute Homing Completed" (a digit of the drive's "Auxiliary Function Selection 2"),
// a caption row, and the drive's homing state and error. One engine fed by a variant
// record: firmware gates, names and start values chosen by firmware and edition, the
// engineering-mode number lists, the home current parameters, the copy rule.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <vector>

namespace motion {

enum class EcatCopy : std::uint8_t {
    ByFirmware, // VexaN: by the two drives' firmware versions
    Generic,    // the properties of a page of the same class
    KeepOffset, // the properties except "ECAT Abs Orgin Offset", which stays
    // Quen: as KeepOffset, the source's offset read again first (a source of another class
    // is not read at all)
    KeepOffsetReread,
    // Travex: the properties when both drives run the page's firmware, else the start
    // values (0, home current 100)
    FirmwareOrReset,
};

enum class EcatRows : std::uint8_t {
    ByFirmware, // VexaN: unless HBR, completion from 514, caption and home current from 276
    NotHbr,     // unless HBR: completion, caption, home current
    Always,     // completion, caption, home current in every edition
    Ostrel,     // completion, home current, the two halves of the 64-bit offset; no caption
};

struct EcatHomingVariant {
    int classId;
    std::uint32_t version;
    bool firmwareDependent; // first versions, names, start values and status table by firmware
    bool engineeringStatus; // engineering mode lists the states as numbers
    EcatCopy copy;
    EcatRows rows;
    bool ostrel;            // home current as ordinary parameters 549/550, 64-bit offset halves
    // Travex: the older names ("Speed"), start values 0 and the older state table on every
    // firmware; the status values named "Plx"; every row from this firmware on (0: none).
    bool older = false;
    std::uint32_t firstVersion = 0;
    // The offsets reach down to -2147483648 (else -2147483647).
    bool fullRange = false;
};

// The variant of a page class; std::out_of_range for a class that has none.
const EcatHomingVariant& EcatHomingVariantOf(int classId);

class EcatHoming : public TzObject, public platform::Observer {
public:
    static constexpr std::uint32_t kCurrentTable = 514;
    static constexpr std::uint32_t kNewerNames = 276;
    static constexpr std::uint32_t kFirstVersion = 262;
    static constexpr std::uint32_t kStartValues = 517;

    explicit EcatHoming(int classId);
    ~EcatHoming() override;

    void Init() override;
    // As any object; then the rows that are not stored (the caption row, the completion
    // flag) are unsupported below their first firmware, as the stored ones are.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool deep) override;
    // The page follows its parameters without acting on them.
    void OnUpdate(platform::Subject*, platform::Message*) override {}

    const EcatHomingVariant& Variant() const { return m_variant; }
    TzAttribute* Find(const std::string& name) const { return m_params ? m_params->Find(name) : nullptr; }
    TzAttribute& Attr(const std::string& name) const;
    TzAttribute& Caption() const { return *m_caption; }
    // The homing state and error values (named "Plx" on Travex).
    TzAttribute& HomingStatus() const;
    TzAttribute& HomingError() const;
    // The drive's firmware version (0 without a drive).
    std::uint32_t DriveFirmware() const;
    // The node's rows in their order for the drive's firmware and the edition.
    std::vector<TzAttribute*> Rows() const;

private:
    void StopObserving();
    void CopyByFirmware(EcatHoming& source);
    void CopyOrReset(EcatHoming& source);

    const EcatHomingVariant& m_variant;
    std::unique_ptr<drive_param::Builder> m_params;
    TzAttribute* m_caption = nullptr;
    std::vector<TzAttribute*> m_observed;
};

} // namespace motion
