/*
 * Keeps the observer registration in step with the cam pointer, so that one cam at most is
 * observed.
 */
#include "app/programs/TzCamPane.h"

#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamUpdate.h"

TzCamPane::~TzCamPane()
{
    BindCam(nullptr);
}

void TzCamPane::BindCam(TzCamFile* cam)
{
    if (m_pCam)
        static_cast<TzMvcModel*>(m_pCam)->RemoveObserver(this);
    m_pCam = cam;
    if (cam)
        static_cast<TzMvcModel*>(cam)->AddObserver(this);
}

const TzCamUpdate* TzCamPane::HintOf(platform::Subject* subject, platform::Message* message)
{
    if (!m_pCam || subject != static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pCam)))
        return nullptr;
    if (TzUpdate::ReasonOf(message) == TzUpdate::Destroying) {
        // Only the pointer is cleared, as the cam is already going; BindCam then has nothing to
        // unregister.
        m_pCam = nullptr;
        return nullptr;
    }
    return TzCamUpdate::Of(message);
}
