#pragma once
// The "ECAT Homing" page of a Travex drive (a child of the drive object): the EtherCAT
// homing engine under the Travex record. It has no tree node; the drive's group views show
// its parameters.

#include "drives/motion/EcatHoming.h"

class TravexHoming final : public motion::EcatHoming {
public:
    static constexpr int kClassId = -791;
    TravexHoming() : EcatHoming(kClassId) {}
};
