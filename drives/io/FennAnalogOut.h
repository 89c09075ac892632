#pragma once
// Analog output page of a Fenn drive. It holds the output's signal selection and its
// scale, kept in two attributes: the 16-bit "Scale" of every firmware and the 32-bit one
// of newer firmware, shown in place of the other for a position signal. The drive gives
// both its analog output scale and units objects, which follow the selected signal.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "platform/Observer.h"

class FennAnalogOut : public TzDrivePage<-166, legacy::kFennVersion, legacy::TablePage>, public platform::Observer {
public:
    static constexpr int kScale16Id = 0x4DFFFF;
    static constexpr int kScale32Id = 0x1C8FFFF;

    ~FennAnalogOut() override;
    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // Signal codes 1, 2 and 7.
    static bool IsPositionSignal(int code);

private:
    // Shows the scale attribute that carries the selected signal's scale.
    void ShowScaleOfSignal();

    TzAttribute* m_signal = nullptr;
};
