/*
 * Ends the default adjustment before any storage access unless a drive and storage both exist.
 */
#include "drives/models/VexaNetworkDevice.h"

#include "framework/model/TzStorage.h"

void VexaNetworkDevice::SetNewDefaultValue()
{
    TzStorage* storage = GetStorage();
    if (!GetDrive() || !storage)
        return;
    std::uint32_t version = 0;
    storage->GetVersion(0, 0, version);
}
