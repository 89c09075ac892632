#pragma once
// The axis of a Galt drive (class 15, "Tuning"): whether it is "Enabled" (128), the
// services that enable (128) and disable (129) it and that set up an autotuning run (130,
// from object version 3, with 8 bytes of data), the autotuning settings that are never
// stored ("Response", "Velocity IGain", "Bandwidth Filter"), and its position, velocity
// and current regulators.

#include "drives/models/LegacyPage.h"
#include "framework/model/TzCommand.h"

#include <array>
#include <cstdint>

class TzBoolAttribute;
class TzFloatAttribute;
class TzIRegGalt;
class TzPRegGalt;
class TzVRegGalt;

class GaltAxis : public legacy::MemberPages {
public:
    static constexpr int kClassId = 15;
    static constexpr std::uint32_t kObjectVersion = 3;
    static constexpr int kEnableService = 128;
    static constexpr int kDisableService = 129;
    static constexpr int kAutotuneService = 130;
    static constexpr const char* kCorruptText = "Corrupted project database. Data may have been lost.";

    GaltAxis();
    ~GaltAxis() override;
    void Init() override;

    TzBoolAttribute& GetEnabled() const { return *m_enabled; }
    TzFloatAttribute& GetResponse() const { return *m_response; }
    TzBoolAttribute& GetVelocityIGain() const { return *m_velocityIGain; }
    TzBoolAttribute& GetBandwidthFilter() const { return *m_bandwidthFilter; }
    TzCommand& GetEnableCommand() { return m_enable; }
    TzCommand& GetDisableCommand() { return m_disable; }
    TzCommand& GetAutotuneCommand() { return m_autotune; }
    TzPRegGalt* GetPReg() const { return m_pReg; }
    TzVRegGalt* GetVReg() const { return m_vReg; }
    TzIRegGalt* GetIReg() const { return m_iReg; }

    // The data of the set-up that ends a complete run: the response as a 32-bit float, then
    // a 32-bit word with bit 0 for "Velocity IGain" and bit 1 for "Bandwidth Filter" (both
    // little-endian).
    std::array<std::uint8_t, 8> AutotuneResults() const;

protected:
    std::vector<TzObject*> Members() const override;
    const char* CorruptText() const override { return kCorruptText; }

private:
    std::unique_ptr<TzBoolAttribute> m_enabled;
    std::unique_ptr<TzFloatAttribute> m_response;
    std::unique_ptr<TzBoolAttribute> m_velocityIGain;
    std::unique_ptr<TzBoolAttribute> m_bandwidthFilter;
    TzCommand m_enable{GetDevice()};
    TzCommand m_disable{GetDevice()};
    TzCommand m_autotune{GetDevice()};
    TzPRegGalt* m_pReg;
    TzVRegGalt* m_vReg;
    TzIRegGalt* m_iReg;
};
