#pragma once
// The "Mode Configuration" object of a drive: a container without parameters of its own
// that makes, initialises, attaches and copies the pages of the drive's command sources
// (analog inputs, presets, follower and, where the family has them, indexing and homing).
// The pages and the differences between the families are a record (ModeTables.h).

#include "framework/model/TzObject.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace mode_config {

enum class Child : std::uint8_t { Analog, Preset, Follower, Index, Homing };

struct ChildSlot {
    Child kind;
    TzObject* (*make)();
};

// Another family's drive a mode configuration copies from: each page takes from that drive;
// its own mode configuration (when given) is read from the drive first. The copy stops on
// a cancel after any page, or, with `ownClassStops`, where a copy of its own class stops.
struct DriveSource {
    int driveClassId;
    int modeClassId; // 0: nothing to read first
    bool ownClassStops = false;
};

// One page of a copy from an object of the same design: when `stopBefore`, the copy ends
// if the user cancelled; the page is copied; then, when `stopOnCancel`, the copy ends if
// the user cancelled.
struct CopyStep {
    Child kind;
    bool stopOnCancel;
    bool stopBefore = false;
};

struct ModeRecord {
    int classId;
    std::uint32_t version;
    int nameId;       // 0: the fixed text
    const char* name;
    std::span<const ChildSlot> children; // in the order the constructor makes them
    // On line the pages take the drive's firmware version (else version 0).
    bool attachWithDriveVersion = true;
    // The other families' drives it copies from (none: only its own class).
    std::span<const DriveSource> otherDrives = {};
    int corruptTextId = 0; // the corrupted-database message (0: the fixed text)
    // The order the pages are linked, initialised, attached on line and saved (empty:
    // analog, presets, indexing, follower, homing).
    std::span<const Child> order = {};
    // The order of a copy from the same design (empty: presets, indexing, homing, a stop on
    // cancel, analog, a stop on cancel, follower).
    std::span<const CopyStep> copySteps = {};
    int twinClassId = 0;        // another class of the same design, copied as its own (0: none)
    bool copiesPages = false;   // a source of one of the page classes is copied into that page
};

class ModeConfiguration : public TzObject {
public:
    explicit ModeConfiguration(const ModeRecord& record);
    ~ModeConfiguration() override;

    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool deep) override;
    // Its own properties, then the pages in the record's order.
    void SaveAll() override;
    // The page of that class id, or null.
    TzObject* GetChild(int classId) override;

    // The page of that kind, or null when the family has none.
    TzObject* Page(Child kind) const;
    const ModeRecord& Record() const { return m_record; }

private:
    // The pages of these kinds that the family has, in that order.
    std::vector<TzObject*> InOrder(std::initializer_list<Child> kinds) const;
    std::vector<TzObject*> InOrder(std::span<const Child> kinds) const;
    // The pages in the record's order of linking, attaching and saving.
    std::vector<TzObject*> Pages() const;
    bool SameDesign(int classId) const;
    // The pages in the order of a copy of its own class, each from the object `from` gives
    // for its kind, with that copy's stops on a cancel.
    void CopyInSteps(const std::function<TzObject*(Child)>& from);

    const ModeRecord& m_record;
    std::vector<std::pair<Child, TzObject*>> m_pages;
    bool m_added = false;
};

} // namespace mode_config
