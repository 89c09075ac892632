#pragma once
// The follower page of a Fenn drive, under its Mode Configuration: eight preset gear
// ratios (each a "master:follower" gear attribute) and the slew limit that bounds the
// follower's acceleration; a row of the follower engine.

#include "drives/motion/FollowerPage.h"

class TzIvoConverter;

class TzFollower : public motion::FollowerPage {
public:
    static constexpr int kClassId = -174;

    TzFollower();
    // Takes the gearing settings of a converted legacy parameter file.
    void ConvertLegacyParameters(TzIvoConverter* converter);
};
