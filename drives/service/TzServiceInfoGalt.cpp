#include "drives/service/TzServiceInfoGalt.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/models/GaltDrive.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzSequencerFrame.h"
#include "framework/model/TzDevice.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"

#include <string>

namespace {

constexpr unsigned kServicesControl = 52514;
constexpr unsigned kPropertiesCommand = 32782;
constexpr int kFrames = 4;

void Add(TzPropertyGroup& group, TzObject* owner, const std::string& name)
{
    if (TzAttribute* attribute = legacy::AttributeNamed(owner, name))
        group.AddProperty(attribute);
}

// The drive root's own value of that name.
void AddRoot(TzPropertyGroup& group, TzLumeq& root, const char* name)
{
    if (TzAttribute* attribute = root.Find(name))
        group.AddProperty(attribute);
}

// The trims of the bank's first two channels, as sub-groups "<prefix> 0" and "<prefix> 1"
// (none while the bank has no channels).
void AddTrims(TzPropertyGroup& parent, TzObject* bank, const char* prefix)
{
    if (!bank)
        return;
    for (int i = 0; i < 2 && i < static_cast<int>(bank->GetChildren().size()); ++i) {
        auto* group = new TzPropertyGroup;
        group->SetName(std::string(prefix) + " " + std::to_string(i));
        TzObject* channel = bank->GetChildren()[static_cast<std::size_t>(i)];
        Add(*group, channel, "Trim Gain");
        Add(*group, channel, "Trim Offset");
        parent.AddGroup(group);
    }
}

} // namespace

TzServiceInfoNodeMgrGalt::TzServiceInfoNodeMgrGalt(TzServiceInfoGalt* page, QTreeWidgetItem* item,
                                                   TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree)
{
}

TzLumeq* TzServiceInfoNodeMgrGalt::Root() const
{
    TzObject* page = GetObject();
    return page ? dynamic_cast<TzLumeq*>(page->GetParent()) : nullptr;
}

bool TzServiceInfoNodeMgrGalt::OnLine() const
{
    TzLumeq* root = Root();
    TzDevice* device = root ? root->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

bool TzServiceInfoNodeMgrGalt::PeaksSupported() const
{
    TzLumeq* root = Root();
    return root && root->GetFrame(0) && root->GetFrame(0)->GetResetCommand().IsSupported();
}

void TzServiceInfoNodeMgrGalt::RegisterMenus()
{
    TzMenuTable::SetPopup(kMenu, kMenuSub,
                          {"Service Info",
                           {TzAppMenus::Entry(kPropertiesCommand, "Properties..."),
                            TzMenuTable::Item{"Commands",
                                              {TzAppMenus::Entry(kResetServiceClock, "Reset Service Clock"),
                                               TzAppMenus::Entry(kResetFaultHistory, "Reset Fault History"),
                                               TzAppMenus::Entry(kEditServiceInfo, "Edit Service Info..."),
                                               TzAppMenus::Entry(kResetPeakLoads, "Reset Peak Loads")}}}});
}

void TzServiceInfoNodeMgrGalt::SetupNode()
{
    m_mfg = boot_mode::IsManufacturingMode();
    TzLumeq* root = Root();
    const bool onLine = OnLine();
    SetMenu(kMenu, kMenuSub);
    SetTreeName(nullptr);
    SetViewTitle("%s - Service Info", root ? root->GetName() : nullptr);
    SetIconID(256);
    SetHelpTopic(1117);
    SetPropsHelpTopic(1118);
    const bool clock = root && root->GetResetServiceClockCommand().IsSupported();
    SetHasCommands(onLine && ((m_mfg && clock) || PeaksSupported()));
    if (!root)
        return;
    TzPropertyGroup* page = GetProperties();
    page->SetName("Service Info");
    if (onLine)
        AddRoot(*page, *root, "Drive Type");

    TzPropertyGroup* status = GetStatuses();
    status->SetName("Service Info");
    if (onLine) {
        AddRoot(*status, *root, "Drive Model");
        Add(*status, root->GetDrive(), "Series");
    }
    for (const char* name : {"PICS Number", "Firmware Version", "Boot Firmware Version", "FPGA Version",
                             "Rated Current", "Peak Current", "Service Clock"})
        AddRoot(*status, *root, name);
    auto* loads = new TzPropertyGroup;
    loads->SetName("Sequencer Loads");
    for (const char* kind : {"Load", "Peak Load"})
        for (int i = 0; i < kFrames; ++i)
            Add(*loads, root->GetFrame(i), "Frame " + std::to_string(i + 1) + " " + kind);
    status->AddGroup(loads);
    if (!m_mfg)
        return;
    for (const char* name : {"Service Info Version", "Date Code", "Create Version", "Assembly Rev"})
        AddRoot(*status, *root, name);
    AddTrims(*status, root->GetAnaOutBank(), "DAC");
    AddTrims(*status, root->GetAnaInBank(), "ADC");
    auto* deviceNet = new TzPropertyGroup;
    deviceNet->SetName("DeviceNet");
    AddRoot(*deviceNet, *root, "ASA Vendor ID");
    AddRoot(*deviceNet, *root, "ASA Serial Number");
    status->AddGroup(deviceNet);
}

void TzServiceInfoNodeMgrGalt::BuildCommandRows(RowList& rows)
{
    if (m_mfg && OnLine()) {
        rows.push_back(new TzCommandRow("Reset Service Clock", kResetServiceClock, this, kServicesControl));
        rows.push_back(new TzCommandRow("Reset Fault History", kResetFaultHistory, this, kServicesControl));
    }
    if (OnLine())
        rows.push_back(new TzCommandRow("Reset Peak Loads", kResetPeakLoads, this, kServicesControl));
}

void TzServiceInfoNodeMgrGalt::DoCommand(unsigned commandId)
{
    TzLumeq* root = Root();
    if (!root)
        return;
    switch (commandId) {
    case kResetServiceClock: root->GetResetServiceClockCommand().Execute(true); break;
    case kResetFaultHistory: root->GetResetFaultHistoryCommand().Execute(true); break;
    case kResetPeakLoads:
        for (int i = 0; i < kFrames; ++i)
            if (TzSequencerFrame* frame = root->GetFrame(i))
                frame->GetResetCommand().Execute(true);
        break;
    default: break;
    }
}

bool TzServiceInfoNodeMgrGalt::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    bool enabled = false;
    switch (commandId) {
    case kResetServiceClock:
    case kResetFaultHistory: enabled = m_mfg && OnLine(); break;
    case kEditServiceInfo: enabled = false; break;
    case kResetPeakLoads: enabled = PeaksSupported() && OnLine(); break;
    default: return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    }
    if (ui)
        ui->Enable(enabled);
    else if (enabled)
        DoCommand(commandId);
    return true;
}
