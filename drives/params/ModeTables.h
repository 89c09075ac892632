#pragma once
// The records of the mode configuration objects and their pages, one set per drive
// family: class ids, versions, names, the pages' parameters and the drive hooks. A family
// that gets its mode pages adds a set here (and its thin classes name it).

#include "drives/params/ModeConfiguration.h"
#include "drives/params/ModePage.h"
#include "drives/params/PresetVelocities.h"

namespace mode_tables {

struct ModeFamily {
    mode_config::ModeRecord mode;
    mode_config::PresetRecord presets;
    mode_config::PageRecord analog;
    mode_config::PageRecord follower;
    mode_config::PageRecord index;
    mode_config::PageRecord homing;
};

const ModeFamily& VexaA();
const ModeFamily& VexaAB();
const ModeFamily& VexaAD();
const ModeFamily& VexaT();
const ModeFamily& Solt();
const ModeFamily& Brenn();
const ModeFamily& Pramo();
// The Fenn mode configuration of that class: -180 (with indexing and homing) or -179.
const mode_config::ModeRecord& Fenn(int classId);

} // namespace mode_tables

// A page class of a family: the page engine under the family's record.
#define TZ_MODE_PAGE(NAME, ENGINE, FAMILY, PAGE, ID)              \
    class NAME : public ENGINE {                                  \
    public:                                                       \
        static constexpr int kClassId = ID;                       \
        NAME() : ENGINE(mode_tables::FAMILY().PAGE) {}            \
    }
