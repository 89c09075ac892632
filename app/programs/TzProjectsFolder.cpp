/*
 * Turns a directory listing into child objects. AttachOnLineChildren hands the folder itself to
 * the static ListProjectsAndSources, which works on whichever folder it is given. Entries are
 * first gathered in a local list, directories before files, and then created through the factory
 * and added one by one, so projects come ahead of loose files.
 */
#include "app/programs/TzProjectsFolder.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"

TzProjectsFolder::TzProjectsFolder()
{
    SetClass(kClassId);
    SetVersion(1);
}

// The delegated constructor sets class -194 and version 1 first; only the class is then replaced.
TzProjectsFolder::TzProjectsFolder(int classId) : TzProjectsFolder()
{
    SetClass(classId);
}

void TzProjectsFolder::AttachOnLineChildren()
{
    ListProjectsAndSources(*this);
}

void TzProjectsFolder::ListProjectsAndSources(TzFolder& folder)
{
    TzFactory* factory = GetFactory();
    std::vector<std::string> dirs;
    std::vector<std::string> files;
    // Without a factory or a listing the folder gets no children from this call.
    if (!factory || !programs::ListDirectory(folder, dirs, files))
        return;
    struct Listed {
        int classId;
        std::string name;
    };
    std::vector<Listed> listed;
    // Directory "pump.prj" is listed as project "pump", whereas a file such as "main.c" keeps its
    // extension in its name.
    for (const std::string& dir : dirs)
        if (TzFile::ExtensionOf(dir) == "prj" && IsSafeName(dir))
            listed.push_back({TzProject::kClassId, TzFile::BaseOf(dir)});
    for (const std::string& file : files) {
        const std::string extension = TzFile::ExtensionOf(file);
        if (!IsSafeName(file))
            continue;
        if (extension == "c")
            listed.push_back({TzFile::kSourceClass, file});
        else if (extension == "h")
            listed.push_back({TzFile::kHeaderClass, file});
    }
    for (const Listed& entry : listed) {
        // A directory named ".prj" alone leaves no name for its project.
        if (entry.name.empty())
            continue;
        TzObject* object = factory->CreateObject(entry.classId);
        if (!object)
            continue;
        try {
            object->Init();
            object->SetInstance(-1);
            object->GetName()->SetInternalAsString(entry.name);
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
        folder.AddChild(object, true);
    }
}
