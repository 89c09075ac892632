#pragma once
// The monitor's "Reset Peaks" of a Galt drive: runs the reset command of the drive's four
// sequencer frames ("The drive is off-line" when the drive is not connected).

#include "framework/model/TzBaseCommand.h"

#include <utility>
#include <vector>

class TzObject;
class TzSequencerFrame;

class TzResetPeaksGalt : public TzBaseCommand {
public:
    void SetFrames(std::vector<TzSequencerFrame*> frames) { m_frames = std::move(frames); }
    void SetOwner(TzObject* owner) { m_pOwner = owner; }
    bool Execute(bool show) override;

private:
    std::vector<TzSequencerFrame*> m_frames;
    TzObject* m_pOwner = nullptr;
};
