#pragma once
// Service information page of a Fenn drive. It holds, of its identity values, those the
// drive and its node use: the drive size (the power rating code 0 to 10), the drive model,
// the firmware version and the PICS number.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzIndexSelection;

class TzServiceInfo : public TzDrivePage<-163, legacy::kFennVersion, legacy::TablePage> {
public:
    void Init() override;
    TzIndexSelection& GetDriveSize() const;
    // The option value of the chosen "Drive Size" (0 when none is chosen).
    int GetDriveSizeCode() const;
    // Chooses the "Drive Size" option whose value is the code; false when none has it.
    bool SetDriveSizeCode(int code);
    void ConvertFromIvo(class TzIvoConverter& converter);
};
