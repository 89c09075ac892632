#pragma once
// What every pane of the cam editor shares: it observes the cam it is bound to, forgets it
// when the cam goes, and stops observing it when the pane goes.

#include "platform/Observer.h"

class TzCamFile;
class TzCamUpdate;

class TzCamPane : public platform::Observer {
public:
    TzCamPane() = default;
    TzCamPane(const TzCamPane&) = delete;
    TzCamPane& operator=(const TzCamPane&) = delete;
    ~TzCamPane() override;

    TzCamFile* GetCam() const { return m_pCam; }

protected:
    // Observes the cam (none: only stops observing the previous one).
    void BindCam(TzCamFile* cam);
    // The cam hint of a message from the bound cam; null for anything else. The cam's
    // reason 3 unbinds it.
    const TzCamUpdate* HintOf(platform::Subject* subject, platform::Message* message);

    TzCamFile* m_pCam = nullptr;
};
