#pragma once
// The "Mode Configuration" page of a Fenn drive: class -180 on the indexing drive, with
// the analog, preset, follower, indexing and homing pages below it, or -179 on the drive
// without indexing, without the last two. The drive makes it with its own type's id. It is
// the mode engine under the Fenn record of that class (ModeTables.h); it also takes a
// page of its own classes as a copy source and hands a legacy parameter file to its pages.

#include "drives/params/ModeConfiguration.h"

class FennAnalog;
class TzFollower;
class TzHoming;
class TzIvoConverter;
class TzIndexing;
class TzPreset;

class TzOperMode : public mode_config::ModeConfiguration {
public:
    static constexpr int kIndexingClassId = -180;
    static constexpr int kClassId = -179;

    // The class id: -180 or -179 (any other id makes the one without indexing).
    explicit TzOperMode(int classId);
    // Hands a legacy parameter file to the pages that take values from it.
    void ImportPar(TzIvoConverter& converter);

    FennAnalog* GetAnalog() const;
    TzPreset* GetPreset() const;
    TzFollower* GetFollower() const;
    // Null on the drive without indexing.
    TzIndexing* GetIndexing() const;
    TzHoming* GetHoming() const;
};
