#pragma once
// Current regulator of the Galt axis (the drive's class 11; drives of device version
// 0x10106 on): the user current fault, the self-sensing startup settings, and the torque
// values the axis page shows. Its instance (-1 when the drive has none) decides whether
// the drive shows its "Faults" node. It observes the motor's "Sinusoidal Startup" and
// "Auto Motor Iden": the self-sensing settings show only for a self-sensing startup
// without automatic motor identification.

#include "drives/models/TzDrivePage.h"
#include "drives/tuning/GaltRegulator.h"
#include "platform/Observer.h"

class TzIRegGalt : public TzDrivePage<11, 5, GaltRegulator>, public platform::Observer {
public:
    static constexpr std::uint32_t kFirstDeviceVersion = 0x10106;

    ~TzIRegGalt() override;
    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Observes the motor object's two startup attributes (the drive root's motor, once it
    // is built); null stops observing.
    void ObserveMotor(TzObject* motor);

private:
    void StopObserving();
    void UpdateSelfSensing();

    TzAttribute* m_startup = nullptr;
    TzAttribute* m_autoIden = nullptr;
};
