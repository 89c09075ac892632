#pragma once
// The encoder output of a Galt drive (object class 28): its mode, and the frequency limit
// and divider that only a software output uses.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "platform/Observer.h"

class TzEncoderOutputGalt : public TzDrivePage<28, 1, legacy::TablePage>, public platform::Observer {
public:
    static constexpr std::uint32_t kFirstVersion = 0x10304;

    TzEncoderOutputGalt();
    ~TzEncoderOutputGalt() override;
    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    TzAttribute* m_mode = nullptr;
};
