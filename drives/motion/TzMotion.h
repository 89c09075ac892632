#pragma once
// The motion folder of a Galt drive (class -196): the jog, move, cam, electronic gearing
// and cam table objects of the drive's object store. On line every child attaches with
// instance 1 and the cam's directory is made when it is missing; off line the stored rows
// of those classes attach their child. A cam the drive's firmware lacks has instance -1.

#include "drives/models/LegacyPage.h"

class TzCamGalt;
class TzCamTable;
class TzGearGalt;
class TzJogGalt;
class TzMoveGalt;

class TzMotion : public legacy::MemberPages {
public:
    static constexpr int kClassId = -196;

    TzMotion();
    void Init() override;
    void AttachOnLineChildren() override;
    // A child's own class copies into that child; another motion folder copies child by
    // child; anything else copies nothing.
    void Copy(TzObject* source, bool withChildren) override;
    // The child of that class; null for any other.
    TzObject* GetChild(int classId) override;
    // The drive's own path: the folder groups the motion objects in the tree only, and the
    // cam folder's directory sits directly in the drive's (on line at the drive's root,
    // off line under the drive's path, which keeps every drive's cams apart).
    std::string GetPath() override;

    TzCamGalt* GetCam() const { return m_cam; }
    TzGearGalt* GetGear() const { return m_gear; }
    TzJogGalt* GetJog() const { return m_jog; }
    TzMoveGalt* GetMove() const { return m_move; }
    TzCamTable* GetCamTable() const { return m_camTable; }
    // The cam when the drive has one (its instance is not -1); else null.
    TzCamGalt* PresentCam() const;

protected:
    std::vector<TzObject*> Members() const override;
    const char* CorruptText() const override { return "Corrupted project database. Data may have been lost."; }

private:
    void NameChildren();

    TzJogGalt* m_jog;
    TzMoveGalt* m_move;
    TzCamGalt* m_cam;
    TzGearGalt* m_gear;
    TzCamTable* m_camTable;
};
