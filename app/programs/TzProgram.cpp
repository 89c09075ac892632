#include "app/programs/TzProgram.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzProject.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <ostream>

TzProgram::TzProgram()
    : m_powerupMode(std::make_unique<TzIndexSelection>(GetDevice())),
      m_runState(std::make_unique<TzLongAttribute>(GetDevice(), 4)),
      m_faultCode(std::make_unique<TzLongAttribute>(GetDevice(), 4)),
      m_path(std::make_unique<TzStringAttribute>(GetDevice(), 32, TzStringAttribute::NoPadding, ' '))
{
    SetClass(kClassId);
}

TzProgram::~TzProgram()
{
    StopFollowing();
}

bool TzProgram::LengthCheckExtension(std::string& extension) const
{
    extension = "exe";
    return true;
}

void TzProgram::Init()
{
    TzFile::Init();
    SetClass(kClassId);
    SetVersion(1);
    auto* options = new TzLongOptions(this, 4);
    options->Add(0, "Idle");
    options->Add(1, "Run");
    m_powerupMode->SetOptions(options);
    m_powerupMode->SetObject(this);
    m_powerupMode->Define(0x83);
    m_powerupMode->SetName("Powerup Mode");
    m_powerupMode->SetUnits("");
    m_powerupMode->SetValue(0, TzValueOrigin::Own);
    AddProperty(m_powerupMode.get());
    if (auto* project = dynamic_cast<TzProject*>(GetParent()))
        m_powerupMode->SetValue(project->GetPowerupMode()->GetValue(), TzValueOrigin::Own);

    m_path->SetObject(this);
    m_path->Define(kPathId);
    m_path->SetName("Path");
    const std::pair<TzCommand*, int> commands[] = {{&m_run, kRunService}, {&m_stop, kStopService},
                                                   {&m_kill, kKillService}};
    for (const auto& [command, service] : commands) {
        command->SetObject(this);
        command->Define(service);
        command->SetEnabled(false);
        AddCommand(command);
    }
    const std::pair<TzLongAttribute*, const char*> states[] = {{m_runState.get(), "Run State"},
                                                               {m_faultCode.get(), "Fault Code"}};
    for (const auto& [attribute, name] : states) {
        attribute->SetObject(this);
        attribute->SetName(name);
        attribute->SetWritable(false);
    }
    m_runState->Define(kRunStateId);
    m_faultCode->Define(kFaultCodeId);
}

void TzProgram::EnableCommands()
{
    const bool onLine = GetDevice() && !GetDevice()->IsOffLine();
    for (TzCommand* command : {&m_run, &m_stop, &m_kill})
        command->SetEnabled(onLine);
}

void TzProgram::AttachToDrive(TzDevice* device, long instance)
{
    Attach(device, static_cast<int>(instance), 0);
}

void TzProgram::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzFile::Attach(device, instance, version);
    m_oldName = GetName()->GetValue();
    EnableCommands();
}

void TzProgram::Create(TzDevice* device)
{
    TzObject* project = GetParent();
    if (project && project->GetClass() == TzProject::kClassId && project->GetParent() &&
        project->GetParent()->GetClass() == TzProject::kArchiveFolderClass)
        m_contents.clear();
    // Its path in the drive names the folders it is stored under now: a program copied with
    // its drive (imported, pasted, dragged) was given one before its drive had its parent,
    // or the source's.
    if (GetName())
        m_path->SetValue(GetPath(), TzValueOrigin::Own);
    TzObject::Create(device);
    m_oldName = GetName() ? GetName()->GetValue() : std::string();
    EnableCommands();
}

void TzProgram::Refresh()
{
    if (GetInstance() > 0) {
        m_runState->Refresh(false);
        m_faultCode->Refresh(false);
        m_path->Refresh(false);
    }
    TzFile::Refresh();
}

void TzProgram::SaveAll()
{
    TzFile::SaveAll();
    m_path->Save();
}

void TzProgram::Copy(TzObject* source, bool)
{
    TzFile::Copy(source, true);
}

void TzProgram::StopFollowing()
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
    if (m_pProjectMode)
        m_pProjectMode->RemoveObserver(this);
    m_pProject = nullptr;
    m_pProjectMode = nullptr;
}

void TzProgram::FollowProject(TzObject* parent)
{
    StopFollowing();
    auto* project = dynamic_cast<TzProject*>(parent);
    if (!project)
        return;
    m_pProject = project;
    m_pProjectMode = project->GetPowerupMode();
    m_pProject->AddObserver(this);
    m_pProjectMode->AddObserver(this);
    if (m_pProjectMode->GetOptions())
        m_powerupMode->SetValue(m_pProjectMode->GetValue(), TzValueOrigin::Own);
}

void TzProgram::SetParent(TzObject* parent)
{
    FollowProject(parent);
    TzFile::SetParent(parent);
    if (GetName())
        m_path->SetValue(GetPath(), TzValueOrigin::Own);
}

void TzProgram::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (m_pProject && subject == m_pProject) {
        if (reason == TzUpdate::Destroying) {
            StopFollowing();
        } else if (reason == TzUpdate::ProjectChanged) {
            const std::string name = m_pProject->GetName()->GetValue() + ".exe";
            if (GetName()->GetValue() != name)
                GetName()->SetValue(name, TzValueOrigin::Own);
        }
        return;
    }
    if (m_pProjectMode && subject == m_pProjectMode) {
        if (reason == TzUpdate::Destroying)
            StopFollowing();
        else if (reason == TzUpdate::ValueChanged)
            m_powerupMode->SetValue(m_pProjectMode->GetValue(), TzValueOrigin::Own);
        return;
    }
    TzFile::OnUpdate(subject, message);
    if (subject == GetName() && reason == TzUpdate::ValueChanged) {
        if (GetDevice() && !GetDevice()->IsOffLine())
            m_path->Refresh(false);
        if (m_path->GetValue() != GetPath())
            m_path->SetValue(GetPath(), TzValueOrigin::Own);
    }
}

void TzProgram::Export(std::ostream& out)
{
    TzObject::Export(out);
    out << "BeginExe:\n";
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (storage) {
        try {
            if (storage->FileExists(GetPath())) {
                TzStorage::Bytes bytes;
                if (storage->ReadFile(GetPath(), bytes))
                    m_contents = std::move(bytes);
            }
        } catch (const TzError& error) {
            programs::SayError("Error trying to read the program %s.\n%s", GetPath(), error);
            out << "EndExe:\n";
            return;
        }
    }
    WriteBlock(out, m_contents, "EndExe:");
}

bool TzProgram::Import(std::istream& in)
{
    if (!TzObject::Import(in))
        return true;
    std::string line;
    if (TzExchangeFile::ReadLine(in, line) && line == "BeginExe:" && ReadBlock(in, m_contents, "EndExe:", false))
        return true;
    programs::Say(TzExchangeFile::kCorrupted);
    return false;
}
