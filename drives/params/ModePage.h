#pragma once
// A page below a drive's "Mode Configuration" (analog inputs, presets, follower, indexing,
// homing): its identity and its parameters come from a family record, the units, scale and
// motor-type default objects of its parameters from the drive two levels up. A family adds
// records, not code; a page the program does not fill yet has a record without parameters.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class TzDefault;
class TzScale;
class TzUnits;

namespace mode_config {

// What a mode page asks of the drive above it; each drive family gives one.
struct DriveHooks {
    // The drive's units or scale object of a record's kind ("VelocityUnits"); null if none.
    TzUnits* (*units)(TzObject& drive, const char* kind) = nullptr;
    TzScale* (*scale)(TzObject& drive, const char* kind) = nullptr;
    // A new default of the family made for the drive, following its motor type; null: none.
    TzDefault* (*motorDefault)(TzObject& drive, const char* rotary, const char* linear) = nullptr;
    // A drive-level attribute by name (the composite of a page's field); null if none.
    TzAttribute* (*attribute)(TzObject& drive, const char* name) = nullptr;
    // The drive's Save Parameters operation (nothing off line).
    void (*save)(TzObject& drive) = nullptr;
};

struct PageRecord {
    int classId;
    std::uint32_t version;
    int nameId;        // string table id of the name (0: the fixed text)
    const char* name;
    std::span<const drive_param::Def> parameters = {};
    const DriveHooks* drive = nullptr;
};

// The drive of a page: its parent when that is a drive (the Travex and Quen index tables),
// else the parent's parent (a page under a mode configuration), or null.
TzObject* DriveOf(const TzObject& page);

class ModePage : public TzObject {
public:
    explicit ModePage(const PageRecord& record);
    ~ModePage() override;

    void Init() override;
    // From a page of its own class: its properties; any other source: nothing.
    void Copy(TzObject* source, bool deep) override;
    const PageRecord& Record() const { return m_record; }
    // A parameter by name; null when the page has none.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    const drive_param::Builder& Parameters() const { return m_params; }

protected:
    // The records the page builds; the record's own unless a page makes them itself.
    virtual std::span<const drive_param::Def> Definitions() const { return m_record.parameters; }
    // Gives a builder of the page the units, scale, default and composite objects of the
    // drive above (none without a drive).
    void ConnectToDrive(drive_param::Builder& builder);
    // Fills the page's lists once its parameters are built: every one a property, unless a
    // page lists its own.
    virtual void List();

private:
    const PageRecord& m_record;
    drive_param::Builder m_params;
};

} // namespace mode_config
