#pragma once
// The device of one Ostrel axis: the linear device, routed to the Ostrel drive linked to it.

#include "drives/models/LinearDevice.h"

class OstrelDevice final : public LinearDevice {
};
