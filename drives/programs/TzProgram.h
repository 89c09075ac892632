#pragma once
// A program of the Galt drive (class 8): a file whose contents are the executable, with
// its "Powerup Mode" (0x83: "Idle" 0, "Run" 1, whether the drive starts it at power-up).
// Run, stop and the run state belong to the programs work and are not built here.

#include "drives/programs/TzFile.h"

#include <memory>

class TzIndexSelection;

class TzProgram : public TzFile {
public:
    static constexpr int kClassId = 8;

    TzProgram();
    ~TzProgram() override;
    void Init() override;
    TzIndexSelection* GetPowerupMode() const { return m_powerupMode.get(); }

private:
    std::unique_ptr<TzIndexSelection> m_powerupMode;
};
