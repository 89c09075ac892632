#pragma once
// Tuning page of a Fenn drive: the velocity, position and current regulator gains and the
// velocity low-pass filter (its properties), the settings of the drive's three tuning
// procedures that its panels show (autotuning, manual velocity and manual position
// tuning), the loop monitor values (its status), and read-only values outside both lists
// (the operating mode, the autotune result flags, a few loop values). Its command starts
// the drive's autotune procedure; it takes its values from an older drive's parameter file.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzCommand.h"

class TzIvoConverter;

class TzTuning : public TzDrivePage<-170, legacy::kFennVersion, legacy::TablePage> {
public:
    // The parameter whose write without data starts the autotune procedure.
    static constexpr int kAutotuneParameter = 0x048;

    void Init() override;

    // Copies the tuning values of an older drive's parameter file (the converter's values
    // by number) into the page; out-of-range step values are clamped and reported.
    void ImportIvoParameters(TzIvoConverter& converter);

    TzCommand& GetAutotuneCommand() { return m_autotune; }

private:
    TzCommand m_autotune{GetDevice()};
};
