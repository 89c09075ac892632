#include "drives/models/LinearDevice.h"

#include "drives/models/VexaNetworkDrive.h"
#include "drives/tuning/LinearBodePlot.h"
#include "framework/model/TzAttribute.h"

void LinearDevice::SetNewDefaultValue()
{
    auto* drive = dynamic_cast<VexaNetworkDrive*>(GetDrive());
    if (!drive)
        return;
    VexaNetworkDevice::SetNewDefaultValue();
    auto* bodePlot = dynamic_cast<LinearBodePlot*>(drive->GetPage(VexaNetworkDrive::Page::BodePlot));
    if (!bodePlot)
        return;
    TzAttribute& amplitude = bodePlot->GetExcitationAmplitude();
    amplitude.Refresh(true);
    const std::string text = amplitude.GetAsString();
    if (text != "0" && text != "Unexpected Value")
        return;
    amplitude.SetAsString("4");
    drive->ResetDrive(false);
}
