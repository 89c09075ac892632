#pragma once
// The digital-output page of a Fenn drive: for the four outputs and the relay the set of
// drive conditions that switch it on (a bit field of parameter 0x0CE, index k), its live
// state (parameter 0x077), and the override of parameter 0x044 (bits 0 to 4 select the
// override per output, bits 8 to 12 the level forced); the two brake delays. The override
// window works on a mode control per output that is not stored: switched to "Override" it
// first reads the output's present state and takes it as the forced level, then writes the
// mode; a state that cannot be read stops the switch with a message, writing nothing.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "platform/Observer.h"

#include <array>
#include <memory>
#include <string>

class TzIvoConverter;

class TzDigOutFenn : public TzDrivePage<-167, legacy::kFennVersion>, public platform::Observer {
public:
    static constexpr int kOutputs = 5; // outputs 1 to 4 and the relay

    TzDigOutFenn();
    ~TzDigOutFenn() override;

    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The output functions and brake delays from an older drive's parameter file: the
    // relay is the brake, "Ready" goes to output 4 (Ivo) or the first free output (Jorn).
    void ImportIvoParameters(TzIvoConverter& converter);

    // Output 0 to 4 (4 is the relay).
    TzLongBitField& GetFunction(int k) { return Output(k).function; }
    TzBoolAttribute& GetState(int k) { return Output(k).state; }
    TzBoolAttribute& GetOverrideState(int k) { return Output(k).overrideState; }
    TzBoolAttribute& GetOverrideMode(int k) { return Output(k).overrideMode; }
    TzBoolAttribute& GetModeControl(int k) { return Output(k).modeControl; }
    TzLongAttribute& GetBrakeActiveDelay() { return m_brakeActive; }
    TzLongAttribute& GetBrakeInactiveDelay() { return m_brakeInactive; }
    // The mode controls take the modes the drive holds, read now on line, and nothing is
    // written: the drive holds them already. False, after saying so, when the modes could not
    // be read; the controls are then left as they are.
    bool ShowDriveModes();

private:
    struct Pin {
        explicit Pin(TzDevice*& device, int k);
        TzLongBitField function;
        TzBoolAttribute state;
        TzBoolAttribute overrideState;
        TzBoolAttribute overrideMode;
        TzBoolAttribute modeControl;
    };
    Pin& Output(int k) { return *m_outputs.at(static_cast<std::size_t>(k)); }
    // On line, reads the output's state from the drive; false, after saying so, when the
    // read fails or the state may not be read.
    bool ReadState(Pin& pin);

    std::array<std::unique_ptr<Pin>, kOutputs> m_outputs;
    bool m_stopping = false; // the page sets a control itself: no switch follows
    TzLongAttribute m_brakeActive{GetDevice(), 2};
    TzLongAttribute m_brakeInactive{GetDevice(), 2};
};
