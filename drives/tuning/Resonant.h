#pragma once
// What the resonance suppression pages share: the tuningless node lists the adaptive
// notch filter switch and the dwell time, the Bode plot test switches the filter off.

#include "framework/model/TzObject.h"

class TzAttribute;

// TzObject is a virtual base: a page engine that needs no `Resonant` shares it.
class Resonant : public virtual TzObject {
public:
    virtual TzAttribute* GetAnfFunctionAttribute() = 0;
    virtual TzAttribute* GetDwellTimeAttribute() = 0;
};
