#pragma once
// Motor object of a Galt drive, on the legacy motor page engine: the motor attributes of
// the drive's object model (GaltMotorTables.cpp) chosen from the motor database, and the
// drive's identify service (0x80: read the motor data from the intelligent encoder) run
// when "Auto Motor Iden" is switched on, 0x81 when it is switched off.

#include "drives/models/TzDrivePage.h"
#include "drives/motor/TzLegacyMotor.h"
#include "framework/model/TzCommand.h"

namespace legacy_motor {
const Record& Galt();
} // namespace legacy_motor

class TzMotorGalt : public TzDrivePage<13, 3, TzLegacyMotor> {
public:
    static constexpr int kIdentifyService = 0x80;
    static constexpr int kEndIdentifyService = 0x81;
    static constexpr const char* kIdentifyFailed = "Drive was unable to read data from intelligent encoder";

    void Init() override;
    void Copy(TzObject* source, bool withChildren) override;
    // Attaches the object and reads its model, type and encoder, and "Auto Motor Iden"
    // where the firmware has it ("Disabled" where not), copying nothing.
    void AttachAndRefresh(TzDevice* device, int instance);

    TzCommand& GetIdentify() { return m_identify; }
    TzCommand& GetEndIdentify() { return m_endIdentify; }

protected:
    const legacy_motor::Record& Rec() const override { return legacy_motor::Galt(); }
    void OnOwnUpdate(TzAttribute* subject) override;

private:
    void Identify();

    TzCommand m_identify{GetDevice()};
    TzCommand m_endIdentify{GetDevice()};
};
