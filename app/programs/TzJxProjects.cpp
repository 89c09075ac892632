// The conversion run of a script file and the projects it makes (the translation itself
// is TzJxConverter.cpp, which builds without the object tree).

#include "app/programs/TzJxConverter.h"

#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <fstream>

namespace {

// The name, or the name with the first number that no sibling of that class carries.
std::string UniqueAmong(TzObject* parent, int classId, const std::string& name)
{
    const auto taken = [&](const std::string& candidate) {
        for (TzObject* child : parent->GetChildren())
            if (child->GetClass() == classId && child->GetName() && child->GetName()->GetValue() == candidate)
                return true;
        return false;
    };
    std::string candidate = name;
    for (int n = 1; taken(candidate); ++n)
        candidate = name + std::to_string(n);
    return candidate;
}

} // namespace

void TzJxConverter::Convert(const std::string& path)
{
    std::ifstream script(path);
    if (!script) {
        m_strLog += "Error: The script file " + path + " cannot be opened.\n";
        m_bError = true;
        return;
    }
    Translate(script);
    if (!m_bError)
        MakeProjects();
}

void TzJxConverter::MakeProjects()
{
    if (!m_pParent)
        return;
    for (const Program& program : GetPrograms()) {
        auto* project = new TzProject;
        project->Init();
        project->GetTargetedFirmware()->SetValue(static_cast<int>(project->GetTargets().size()) - 1, TzValueOrigin::Own);
        project->GetCompilerVersion()->SetAsString("2.x", TzValueOrigin::Own);
        project->GetName()->SetValue(UniqueAmong(m_pParent, TzProject::kClassId, program.name), TzValueOrigin::Own);
        m_pParent->AddChild(project, true);

        auto* file = new TzFile;
        file->SetClass(TzFile::kSourceClass);
        file->Init();
        file->GetName()->SetValue("Source.c", TzValueOrigin::Own);
        project->AddChild(file, true);
        file->Contents().assign(program.text.begin(), program.text.end());
        file->SaveAll();
    }
}
