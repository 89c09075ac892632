// What the application shows for the drive families, apart from its start-up and command
// table: the host command terminals and the notices a drive model asks for.
#include "app/shell/TzMorvaneApp.h"

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMessageNoshow.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennHostCmnd.h"
#include "drives/models/TzKestHostCmnd.h"
#include "drives/models/SoltHostCmnd.h"

#include <QDockWidget>

namespace {

// The terminal of the slot, made on first use, shown and brought to the front.
template <class Terminal>
void ShowTerminal(std::unique_ptr<QDialog>& terminal)
{
    if (!terminal)
        terminal = std::make_unique<Terminal>();
    terminal->show();
    terminal->raise();
    terminal->activateWindow();
}

} // namespace

void TzMorvaneApp::OnSoltHostCommand()
{
    ShowTerminal<SoltHostCmnd>(m_pSoltHostCmnd);
}

void TzMorvaneApp::OnKestHostCommand()
{
    ShowTerminal<TzKestHostCmnd>(m_pKestHostCmnd);
}

void TzMorvaneApp::OnBrennHostCommand()
{
    ShowTerminal<BrennHostCmnd>(m_pBrennHostCmnd);
}

void TzMorvaneApp::InstallDriveNotices(TzMainFrame* frame)
{
    BrennDrive::SetHardwareNotice([frame](bool oldFirmwareInNewHardware) {
        if (oldFirmwareInNewHardware) {
            TzMessageNoshow message("Message7",
                                    "This drive has old firmware in new hardware.\n\nIn new hardware, cutoff "
                                    "frequencies in digital filter had changed.\n\nPlease check this.",
                                    frame);
            message.ShowIfEnabled();
        }
        // The last drive attached decides whether the bar shows.
        if (QDockWidget* bar = frame ? frame->NoticeBar() : nullptr)
            bar->setVisible(oldFirmwareInNewHardware);
    });
}

void TzMorvaneApp::RemoveDriveNotices()
{
    BrennDrive::SetHardwareNotice({});
}
