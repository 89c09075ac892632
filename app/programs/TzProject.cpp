#include "app/programs/TzProject.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProjectLists.h"
#include "app/programs/TzFile.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

TzLongOptions* OptionsOf(TzObject* owner, const std::vector<std::string>& texts)
{
    auto* options = new TzLongOptions(owner, 4);
    for (std::size_t k = 0; k < texts.size(); ++k)
        options->Add(static_cast<std::int32_t>(k), texts[k]);
    return options;
}

void Define(TzIndexSelection& selection, TzObject* owner, int id, const char* name, TzOptions* options)
{
    selection.SetObject(owner);
    selection.Define(id);
    selection.SetName(name);
    selection.SetUnits("");
    selection.SetOptions(options);
}

} // namespace

TzProject::TzProject()
    : m_powerupMode(std::make_unique<TzIndexSelection>(GetDevice())), m_settings(new TzFile),
      m_target(std::make_unique<TzIndexSelection>(GetDevice())),
      m_compiler(std::make_unique<TzIndexSelection>(GetDevice()))
{
    SetExtension("prj");
    SetClass(kClassId);
    SetVersion(2);
}

TzProject::~TzProject()
{
    // Once a child, the settings file is the object base's to delete (its removal deletes
    // it too, before this runs).
    if (!m_settingsAdopted)
        delete m_settings;
}

void TzProject::Init()
{
    TzFolder::Init();
    SetClass(kClassId);
    SetVersion(2);
    Define(*m_powerupMode, this, kPowerupModeId, "Powerup Mode", OptionsOf(this, {"Idle", "Run"}));
    AddProperty(m_powerupMode.get());
    m_targets = LoadTargetVersions();
    Define(*m_target, this, kTargetId, "Targeted Firmware", OptionsOf(this, m_targets));
    AddProperty(m_target.get());
    Define(*m_compiler, this, kCompilerId, "Compiler Version", OptionsOf(this, {"1.x", "2.x"}));
    m_compiler->SetFirstVersion(2);
    m_compiler->SetValue(1, TzValueOrigin::Own);
    AddProperty(m_compiler.get());
    GetName()->SetName("Name");
    if (!m_settingsAdopted) {
        AddChild(m_settings, false);
        m_settingsAdopted = true;
    }
    m_settings->Init();
    m_settings->SetClass(kSettingsClass);
    m_settings->GetName()->SetValue(kSettingsName, TzValueOrigin::Own);
    WriteSettings();
}

std::string TzProject::FolderSuffix(std::string version)
{
    std::replace(version.begin(), version.end(), '.', '_');
    return version;
}

std::vector<std::string> TzProject::LoadTargetVersions()
{
    const std::string install = TzGlobalDataMgr::Instance()->GetInstallPath();
    // What the installation's files tell is said once: every project made after (one a copy
    // makes for the clipboard, a file's every project) would say it again. It is said anew once
    // it tells something else. An open says it in its one message; a project made to learn
    // its class's name says nothing (TzMsgBox::Untold).
    static std::map<std::string, std::vector<std::string>> said;  // by install folder
    std::vector<std::string> messages;
    std::vector<std::string> offered = ReadTargetVersions(install, messages);
    if (auto& before = said[install]; before != messages && !TzMsgBox::Untelling()) {
        before = messages;
        DBStorage* opening = DBStorage::Opening();
        for (const std::string& message : messages)
            if (!opening || !opening->NoteDamage(message))
                programs::Say(message);
    }
    return offered;
}

std::vector<std::string> TzProject::ReadTargetVersions(const std::string& install, std::vector<std::string>& messages)
{
    const fs::path path = fs::path(install) / "Versions.dat";
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        messages.push_back(programs::Format("%s does not exist.", path.generic_string()));
        return {kDefaultTarget};
    }
    std::ifstream in(path);
    if (!in) {
        messages.emplace_back("Failed to open Versions.dat.");
        return {kDefaultTarget};
    }
    std::string line;
    std::getline(in, line);
    std::vector<std::string> versions;
    if (!project_lists::TargetVersions(line, versions)) {
        messages.emplace_back("Can not find Targeted Firmware versions.");
        return {kDefaultTarget};
    }
    std::vector<std::string> offered;
    for (const std::string& value : versions) {
        // The value names a folder of the install folder: one that would lead elsewhere
        // is refused like a missing one.
        const std::string folder = "Lib_" + FolderSuffix(value);
        if (IsSafeName(value) && fs::is_directory(fs::path(install) / folder, ec))
            offered.push_back(value);
        else
            messages.push_back(
                programs::Format("Target firmware version %s specified in Versions.dat is not valid.", value));
    }
    // The selection always offers a version.
    if (offered.empty())
        offered.push_back(kDefaultTarget);
    return offered;
}

void TzProject::WriteSettings()
{
    std::vector<std::uint8_t>& bytes = m_settings->Contents();
    bytes.clear();
    for (TzIndexSelection* selection : {m_powerupMode.get(), m_target.get(), m_compiler.get()}) {
        const std::string text = selection->GetAsString();
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    m_settings->SaveAll();
}

void TzProject::ReadSettings()
{
    m_settings->Refresh();
    const std::vector<std::string> texts = project_lists::SettingsTexts(m_settings->GetContents());
    TzIndexSelection* const selections[] = {m_powerupMode.get(), m_target.get(), m_compiler.get()};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        int index = -1;
        if (selections[i]->GetOptions() && selections[i]->GetOptions()->GetIndex(texts[i], index))
            selections[i]->SetValue(index, TzValueOrigin::Given);
        else
            programs::Say("Unable to obtain project settings for %s", GetName()->GetValue());
    }
}

void TzProject::Create(TzDevice* device)
{
    if (GetParent() && GetParent()->GetClass() == kArchiveFolderClass) {
        // An archive keeps the sources, not the program built from them.
        const auto& children = GetChildren();
        const auto program = std::find_if(children.begin(), children.end(),
                                          [](TzObject* child) { return child->GetClass() == kProgramClass; });
        if (program != children.end()) {
            TzObject* built = *program;
            built->Remove();
            delete built;
        }
    }
    TzFolder::Create(device);
    WriteSettings();
}

void TzProject::AttachDBChildren()
{
    TzDevice* device = GetDevice();
    TzFactory* factory = GetFactory();
    // The settings page, and what the factory makes.
    stored_children::ForEachAt(
        *this, "Corrupted project database. Data may have been lost.",
        {.pageOf = [&](std::size_t, int classId, int) -> TzObject* {
             if (classId == kSettingsClass)
                 return m_settings;
             return factory && factory->Makes(classId) ? factory->CreateObject(classId) : nullptr;
         },
         .attach =
             [&](TzObject& child, std::size_t, int instance) {
                 if (&child == m_settings) {
                     m_settings->Attach(device, instance, 0);
                     return;
                 }
                 child.Init();
                 child.SetInstance(instance);
                 AddChild(&child, false);
             }});
}

void TzProject::AttachOnLineChildren()
{
    TzFactory* factory = GetFactory();
    std::vector<std::string> dirs;
    std::vector<std::string> files;
    if (!programs::ListDirectory(*this, dirs, files))
        return;
    for (const std::string& name : files) {
        if (!IsSafeName(name))
            continue;
        const std::string extension = TzFile::ExtensionOf(name);
        TzObject* object = nullptr;
        try {
            if (extension == "prj") {
                m_settings->Attach(GetDevice(), -1, 0);
                object = m_settings;
            } else if ((extension == "c" || extension == "h") && factory) {
                object = factory->CreateObject(extension == "c" ? TzFile::kSourceClass : TzFile::kHeaderClass);
                if (!object)
                    continue;
                object->Init();
                object->SetInstance(-1);
                AddChild(object, false);
            } else {
                continue;
            }
            object->GetName()->SetInternalAsString(name);
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
    }
    ReadSettings();
}

void TzProject::Copy(TzObject* source, bool)
{
    TzObject::Copy(source, false);
    auto* other = dynamic_cast<TzProject*>(source);
    if (!other)
        return;
    m_settings->Copy(other->m_settings, false);
    TzFactory* factory = GetFactory();
    for (TzObject* child : other->GetChildren()) {
        if (child->GetClass() == kSettingsClass || !factory)
            continue;
        try {
            TzObject* copy = factory->CreateObject(child->GetClass());
            if (!copy)
                continue;
            copy->Init();
            copy->Copy(child, true);
            AddChild(copy, true);
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
    }
}

bool TzProject::SumChildren(bool (TzObject::*own)(std::int32_t&), bool (TzObject::*subtree)(std::int32_t&),
                            std::int32_t& total)
{
    std::int32_t sum = 0;
    if (!(this->*own)(sum))
        return false;
    for (TzObject* child : GetChildren()) {
        if (child->GetClass() == kProgramClass)
            continue;
        std::int32_t part = 0;
        if (!(child->*subtree)(part))
            return false;
        sum += part;
    }
    total = sum;
    return true;
}

bool TzProject::DoGetSize(std::int32_t& size)
{
    return SumChildren(&TzObject::GetSize, &TzObject::DoGetSize, size);
}

bool TzProject::DoGetTransCount(std::int32_t& count)
{
    return SumChildren(&TzObject::GetTransCount, &TzObject::DoGetTransCount, count);
}

TzObject* TzProject::GetChild(int classId)
{
    return classId == kSettingsClass ? m_settings : TzObject::GetChild(classId);
}

void TzProject::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    TzFolder::OnUpdate(subject, message);
    if (subject == GetName() && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
        UpdateAllObservers(TzUpdate::ProjectChanged);
}

bool TzProject::CreateTempDirectory()
{
    auto* db = GetDevice() ? dynamic_cast<DBStorage*>(GetDevice()->GetStorage()) : nullptr;
    if (!db)
        return false;
    try {
        return db->AddTempDir(GetPath());
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        return false;
    }
}
