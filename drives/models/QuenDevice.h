#pragma once
// The device of one Quen axis: the linear device, routed to the Quen drive linked to it.

#include "drives/models/LinearDevice.h"

class QuenDevice final : public LinearDevice {
};
