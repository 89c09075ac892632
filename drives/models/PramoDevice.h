#pragma once
// The device of a Pramo drive: the Brenn device (the Vexa device routed to the drive linked
// to it on line, its reset always asked), over the Pramo drive.

#include "drives/models/BrennDevice.h"

class PramoDevice final : public BrennDevice {};
