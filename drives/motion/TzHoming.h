#pragma once
// The homing page of a Fenn indexing drive (class -172), under its Mode Configuration: the
// drive parameters with which it homes itself (home type, velocities, ramps, offset, home
// position, creep velocity, home current), its homing status bits and input bits, and the
// drive command that starts homing (parameter 0xCD, no data).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzIvoConverter;

class TzHoming : public TzDrivePage<-172, legacy::kFennVersion, legacy::TablePage> {
public:
    static constexpr int kHomingCommand = 0xCDFFFF;

    void Init() override;
    // Takes the homing values of a converted legacy parameter file (models 7 and above).
    void ConvertLegacyParameters(TzIvoConverter* converter);
    TzCommand& GetHomingCommand() const { return *CommandOf(kHomingCommand); }
};
