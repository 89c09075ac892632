#pragma once
// Electronic gearing object of a Galt drive (class 17): the ratio of motor counts to master
// counts with an optional slew, enabled by service 128 and disabled by 129, and its ratchet
// (class 19), a member made with the gear: on line it attaches with instance 1, off line
// with the gear's first stored child row; a copy copies the ratchet too.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzRatchet;

class TzGearGalt : public TzDrivePage<17, 2, legacy::TablePage> {
public:
    enum Service : int { kEnable = 128, kDisable = 129 };

    TzGearGalt();
    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    TzObject* GetChild(int classId) override;

    TzRatchet* GetRatchet() const { return m_ratchet; }

private:
    TzRatchet* m_ratchet; // a child of the gear, which owns it
};
