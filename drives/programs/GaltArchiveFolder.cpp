#include "drives/programs/GaltArchiveFolder.h"

#include "app/programs/TzProjectsFolder.h"
#include "framework/model/TzUpdate.h"

GaltArchiveFolder::GaltArchiveFolder()
{
    SetClass(kClassId);
    SetVersion(1);
    SetExtension("dir");
}

void GaltArchiveFolder::AttachOnLineChildren()
{
    TzProjectsFolder::ListProjectsAndSources(*this);
}

void GaltArchiveFolder::Reset()
{
    while (!GetChildren().empty()) {
        TzObject* child = GetChildren().front();
        // Detached, the child has no instance that the removal could unlink in a storage.
        child->Detach();
        RemoveChild(child);
        delete child;
    }
    UpdateAllObservers(TzUpdate::ChildRemoved);
}
