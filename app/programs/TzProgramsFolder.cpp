#include "app/programs/TzProgramsFolder.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzProgram.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"

void TzProgramsFolder::Init()
{
    const int classId = GetClass();
    InitPlain("Programs");
    SetClass(classId);
    SetVersion(1);
}

TzObject* TzProgramsFolder::FindNamed(const std::string& name)
{
    for (TzObject* child : GetChildren())
        if (child->GetName() && child->GetName()->GetValue() == name)
            return child;
    return nullptr;
}

void TzProgramsFolder::AttachOnLineChildren()
{
    TzDevice* device = GetDevice();
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    if (!storage)
        return;
    std::vector<std::int32_t> instances;
    try {
        if (!storage->GetInstanceList(TzProgram::kClassId, instances))
            return;
    } catch (const TzError& error) {
        programs::Say("Error reading the list of programs in the drive.\n%s", error.GetComboMessage());
        return;
    }
    const std::string folder = GetPath();
    for (const std::int32_t instance : instances) {
        auto* program = new TzProgram;
        try {
            program->Init();
            program->SetInstance(instance);
            program->SetDevice(device);
            program->GetPathAttribute().Refresh(false);
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
        program->SetDevice(nullptr);
        std::string path = program->GetPathAttribute().GetValue();
        if (!path.empty() && path.front() == '/')
            path.erase(0, 1);
        const std::size_t slash = path.find('/');
        const std::string name = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        // Only the programs of this folder, named by their file: a path that leads
        // further down or out gives no program here.
        if (slash == std::string::npos || path.substr(0, slash) != folder || !IsSafeName(name)) {
            delete program;
            continue;
        }
        program->GetName()->SetValue(name, TzValueOrigin::Own);
        // Stored as it exists: attached to the drive, which enables its commands.
        AddChild(program, true);
    }
}
