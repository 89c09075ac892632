#pragma once
// The motion folder of a Galt drive (class -196): the jog, move, electronic gearing and
// cam objects and the cam table.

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

    TzCamGalt* GetCam() const { return m_cam; }
    TzGearGalt* GetGear() const { return m_gear; }
    TzJogGalt* GetJog() const { return m_jog; }
    TzMoveGalt* GetMove() const { return m_move; }

protected:
    std::vector<TzObject*> Members() const override;
    int OnLineInstance(const TzObject&) const override { return 1; }

private:
    TzJogGalt* m_jog;
    TzMoveGalt* m_move;
    TzGearGalt* m_gear;
    TzCamGalt* m_cam;
    TzCamTable* m_camTable;
};
