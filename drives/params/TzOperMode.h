#pragma once
// The "Mode Configuration" page of a Fenn drive: class -180 on the indexing drive, with
// the analog, preset, follower, indexing and homing pages below it, or -179 on the drive
// without indexing, without the last two. The drive makes it with its own type's id.

#include "drives/models/LegacyPage.h"

class FennAnalog;
class TzFollower;
class TzHoming;
class TzIvoConverter;
class TzIndexing;
class TzPreset;

class TzOperMode : public legacy::MemberPages {
public:
    static constexpr int kIndexingClassId = -180;
    static constexpr int kClassId = -179;

    // The class id: -180 or -179.
    explicit TzOperMode(int classId);
    void Init() override;
    // The page of that class; null for any other id and, without indexing, for the
    // indexing and homing ids (nothing is made).
    TzObject* GetChild(int classId) override;
    // Hands a legacy parameter file to the pages that take values from it.
    void ImportPar(TzIvoConverter& converter);

    FennAnalog* GetAnalog() const { return m_analog; }
    TzPreset* GetPreset() const { return m_preset; }
    TzFollower* GetFollower() const { return m_follower; }
    // Null on the drive without indexing.
    TzIndexing* GetIndexing() const { return m_indexing; }
    TzHoming* GetHoming() const { return m_homing; }

protected:
    std::vector<TzObject*> Members() const override;

private:
    FennAnalog* m_analog;
    TzPreset* m_preset;
    TzFollower* m_follower;
    TzIndexing* m_indexing = nullptr;
    TzHoming* m_homing = nullptr;
};
