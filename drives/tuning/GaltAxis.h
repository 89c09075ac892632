#pragma once
// The axis of a Galt drive (class 15): whether it is "Enabled" (128), the services that
// enable (128) and disable (129) it, and its position, velocity and current regulators.

#include "drives/models/LegacyPage.h"
#include "framework/model/TzCommand.h"

class TzBoolAttribute;
class TzIRegGalt;
class TzPRegGalt;
class TzVRegGalt;

class GaltAxis : public legacy::MemberPages {
public:
    static constexpr int kClassId = 15;
    static constexpr int kEnableService = 128;
    static constexpr int kDisableService = 129;

    GaltAxis();
    ~GaltAxis() override;
    void Init() override;

    TzBoolAttribute& GetEnabled() const { return *m_enabled; }
    TzCommand& GetEnableCommand() { return m_enable; }
    TzCommand& GetDisableCommand() { return m_disable; }
    TzPRegGalt* GetPReg() const { return m_pReg; }
    TzVRegGalt* GetVReg() const { return m_vReg; }
    TzIRegGalt* GetIReg() const { return m_iReg; }

protected:
    std::vector<TzObject*> Members() const override;

private:
    std::unique_ptr<TzBoolAttribute> m_enabled;
    TzCommand m_enable{GetDevice()};
    TzCommand m_disable{GetDevice()};
    TzCommand m_third{GetDevice()};
    TzPRegGalt* m_pReg;
    TzVRegGalt* m_vReg;
    TzIRegGalt* m_iReg;
};
