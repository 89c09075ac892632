#pragma once
// The digital-input page of a Brenn drive: the nine input allocation strings
// "AllocInputSignal01" to "AllocInputSignal09" (one character per input function, naming its
// input in hexadecimal), one function choice per input 1 to 10 derived from them (not
// stored) and the ten input states. The drive reads the Operation Mode Override input from
// the first character of "AllocInputSignal02".

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/BrennIOUpdateMgr.h"

class BrennDigIn final : public TzPinChoicePage {
public:
    static constexpr int kClassId = -113;
    static constexpr int kInputs = 10;

    // Drives of older firmware lack "Absolute Position Transfer Mode".
    static constexpr std::uint32_t kTransferModeFrom = 70656;

    BrennDigIn();

    TzStringAttribute& GetOverrideAllocation() { return GetAllocation(1); }

    // Gates the input functions by the drive's firmware, then attaches.
    void AttachToDevice(TzDevice* device, int instance) override;
    // From another Brenn drive's input page, or from a Pramo drive (its input page's eight
    // strings, the ninth string cleared); nothing from anything else.
    void Copy(TzObject* source, bool withChildren) override;
    // Without "Absolute Position Transfer Mode" below its firmware, with it from there.
    void ApplyFirmwareGate();

private:
    BrennIOUpdateMgr m_manager;
};
