#pragma once
// The follower page below a drive's "Mode Configuration": how the drive reads the position
// pulses of a master (command type, input type, digital filters) and its gear ratios, each
// a text kept in step with its master and follower counts by the family's update manager
// and checked by the family's ratio check. One engine for every family, fed by a
// `FollowerVariant` row per page class (FollowerPage.cpp): the parameter table, the ratio
// triples, the property list, the copy rule, the filter mirrors and the firmware rules;
// a family without one of these leaves it empty. The node is FollowerNodeMgr.

#include "drives/params/ModePage.h"
#include "platform/Observer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TzIndexSelection;
class TzIvoConverter;
class TzStringAttribute;
class TzUlongAttribute;
class TzValidation;

namespace motion {

class FollowerPage;

// A ratio text and the two counts it shows ("master:follower").
struct FollowerRatio {
    const char* text;
    const char* master;
    const char* follower;
};

// A filter choice that the user edits through a mirror: the mirror shows the field's
// frequency, a mirror choice is written into the field.
struct FollowerMirror {
    const char* name; // the field's and the mirror's name
};

// The option tables of the mirrored filter choices by the drive's CPLD version.
struct FollowerCpldTables {
    std::uint32_t lastOld;                 // this version and below take `old` everywhere
    const drive_param::OptionList* fields; // newer hardware: the fields' table...
    const drive_param::OptionList* mirrors; // ...and the mirrors' table
    const drive_param::OptionList* old;
};

// The drive-firmware rule of the counts: below `fullFrom` no count exceeds `lowLimit`
// and the row `renamed` takes the name `limitedName`.
struct FollowerCountLimit {
    std::uint32_t fullFrom;
    std::uint32_t lowLimit;
    const char* renamed;
    const char* limitedName;
};

struct FollowerVariant {
    int classId;
    // The page's records in build order (a field after its composite).
    const std::vector<drive_param::Def>& (*table)();
    std::span<const FollowerRatio> ratios;
    // The family's update manager over (master, follower, text), and its ratio check
    // (null: none).
    std::unique_ptr<platform::Observer> (*gear)(TzAttribute* master, TzAttribute* follower,
                                               TzStringAttribute* text) = nullptr;
    TzValidation* (*check)(TzAttribute* master, TzAttribute* follower) = nullptr;
    // The property list by record name in its order (empty: every record built).
    std::span<const char* const> properties = {};
    // A copy from anything but a page of its own class, or every copy when `ownCopy`
    // (null: a page of its own class takes its properties, anything else nothing).
    void (*copy)(FollowerPage& page, TzObject& source) = nullptr;
    bool ownCopy = false;
    // The first option of the "Open Collector Input" filter by drive firmware (VexaA).
    bool openCollectorByFirmware = false;
    std::span<const FollowerMirror> mirrors = {};
    const FollowerCpldTables* cpld = nullptr;
    const FollowerCountLimit* limit = nullptr;
    std::span<const drive_param::ModbusAddress> modbus = {};
    // What the page takes of a converted legacy parameter file (null: nothing).
    void (*importPar)(FollowerPage& page, TzIvoConverter& converter) = nullptr;
};

// The variant of a page class; std::out_of_range for a class that has none.
const FollowerVariant& FollowerVariantOf(int classId);

class FollowerPage : public mode_config::ModePage, public platform::Observer {
public:
    explicit FollowerPage(const mode_config::PageRecord& record);
    ~FollowerPage() override;

    void Init() override;
    // Attaches, then adapts the page to its drive (AdaptToDrive).
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool deep) override;
    // Keeps the mirrors and their fields in step.
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const FollowerVariant& Variant() const { return m_variant; }
    // The drive's firmware and CPLD versions (0 without a drive or such a value).
    std::uint32_t DriveFirmware() const;
    std::uint32_t DriveCpld() const;
    // The filter option lists of the drive's CPLD version, every mirror showing its field,
    // and below the variant's firmware the counts' lower limit (a count above it is set to
    // it) and the limited row name.
    void AdaptToDrive();
    TzUlongAttribute& Count(const char* name) const;
    // The field and the mirror of a mirrored filter choice.
    TzIndexSelection& Field(const char* name) const;
    TzIndexSelection& Mirror(const char* name) const;
    // A copied count: above the lower limit of the drive's firmware it takes that limit.
    void SetCount(const char* name, std::uint32_t value);
    // Takes the family's values of a converted legacy parameter file.
    void ImportPar(TzIvoConverter& converter);

protected:
    std::span<const drive_param::Def> Definitions() const override;
    void List() override;

private:
    void SetOptions(TzIndexSelection& selection, const drive_param::OptionList& list);
    void MirrorField(std::size_t index);
    void FieldFromMirror(std::size_t index);
    bool LowLimit() const;

    const FollowerVariant& m_variant;
    std::vector<std::unique_ptr<platform::Observer>> m_gears;
    std::vector<TzIndexSelection*> m_fields;
    std::vector<TzIndexSelection*> m_mirrors;
    bool m_mirroring = false;
};

} // namespace motion
