#include "drives/pdo/LinearPDOMapMode.h"

#include "app/shell/TzUserOptions.h"
#include "drives/models/VexaNetworkDrive.h"

void LinearPDOMapMode::Copy(TzObject* source, bool)
{
    if (!source || source->GetClass() != GetClass())
        return;
    TzObject::Copy(source, false);
    if (TzUserOptions::ReadCopyDepth() >= 1)
        if (auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent()))
            drive->SetEcatSavePending(true);
}
