#pragma once
// What the tuning pages of the Vexa lines, Ostrel and Quen share: the tuningless page,
// the auto-setup and tact-time windows and the Bode plot test reach a drive's gain tuning
// page through it without knowing the family.

#include "framework/model/TzObject.h"

class TzAttribute;

// TzObject is a virtual base: a page engine that needs no `Tuning` shares it.
class Tuning : public virtual TzObject {
public:
    // The attribute that holds the page's system gain.
    virtual TzAttribute* GetSystemGainAttribute() = 0;
};
