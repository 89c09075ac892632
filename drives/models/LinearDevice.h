#pragma once
// The device of an Ostrel or Quen axis: the network device operations, and after a
// firmware download a sound Bode plot "Excitation Amplitude": one that reads "0" (or a
// value no choice holds) becomes "4" and the drive is reset without a question.

#include "drives/models/VexaNetworkDevice.h"

class LinearDevice : public VexaNetworkDevice {
public:
    void SetNewDefaultValue() override;
};
