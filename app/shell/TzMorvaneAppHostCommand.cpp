// The application's host command terminals, apart from its start-up and command table.
#include "app/shell/TzMorvaneApp.h"

#include "drives/models/SoltHostCmnd.h"

void TzMorvaneApp::OnSoltHostCommand()
{
    if (!m_pSoltHostCmnd)
        m_pSoltHostCmnd = std::make_unique<SoltHostCmnd>();
    m_pSoltHostCmnd->show();
    m_pSoltHostCmnd->raise();
    m_pSoltHostCmnd->activateWindow();
}
