#include "drives/models/LinearDevice.h"

#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzAttribute.h"

void LinearDevice::SetNewDefaultValue()
{
    auto* drive = dynamic_cast<VexaNetworkDrive*>(GetDrive());
    if (!drive)
        return;
    VexaNetworkDevice::SetNewDefaultValue();
    // The Bode plot page of any linear drive holds its amplitude under that name.
    TzObject* bodePlot = drive->GetPage(VexaNetworkDrive::Page::BodePlot);
    TzAttribute* found = nullptr;
    if (bodePlot)
        for (TzAttribute* attribute : bodePlot->GetProperties())
            if (attribute->GetName() == "Excitation Amplitude")
                found = attribute;
    if (!found)
        return;
    TzAttribute& amplitude = *found;
    amplitude.Refresh(true);
    const std::string text = amplitude.GetAsString();
    if (text != "0" && text != "Unexpected Value")
        return;
    amplitude.SetAsString("4", TzValueOrigin::Own);
    drive->ResetDrive(false);
}
