#include "drives/service/TzServiceInfoGalt.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/GaltAnaIn.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/models/GaltBrokenDrive.h"
#include "drives/models/GaltDrive.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzSequencerFrame.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/MessageBox.h"

#include <array>
#include <bit>
#include <exception>
#include <string>

namespace {

constexpr unsigned kServicesControl = 52514;
constexpr unsigned kPropertiesCommand = 32782;
constexpr int kFrames = 4;
constexpr std::uint16_t kEditIcon = 256;

using namespace drive_param;

// The block of the boot flash that holds the service information, and its check word.
constexpr std::uint32_t kBlockAddress = 0x2000;
constexpr std::uint32_t kCheckWord = 0x2FFF;
constexpr std::uint32_t kLayoutNumber = 3;
// The boot loader is given this long after entering its mode and after the erase.
constexpr int kSettleMs = 500;

constexpr const char* kAdcChannels[] = {"ADC-IFBU", "ADC-IFBW", "ADC-SINE", "ADC-COSINE",
                                        "ADC-VBUS", "ADC-Analog Input 1", "ADC-Analog Input 2", "ADC-5 Volts"};
constexpr std::size_t kDacs = 2;
constexpr std::size_t kAdcs = std::size(kAdcChannels);

// The edit values, local to the node: the identity first, then "Gain" and "Offset" of each
// DAC and then of each ADC channel, in channel order.
enum EditValue : std::size_t { kVendor, kSerial, kSeries, kDate, kCreate, kAssembly, kPics, kType, kModel, kTrims };
const std::vector<Def>& EditDefs()
{
    static const std::vector<Def> table = [] {
        std::vector<Def> made{
            {.id = -1, .name = "ASA Vendor ID", .kind = Kind::Long},
            {.id = -1, .name = "ASA Serial Number", .kind = Kind::Ulong, .units = "(hex)"},
            {.id = -1, .name = "Series", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
             .options = &GaltDrive::SeriesOptions(), .firstVersion = 4},
            {.id = -1, .name = "Date Code", .kind = Kind::Long},
            {.id = -1, .name = "Create Version", .kind = Kind::Long},
            {.id = -1, .name = "Assembly Rev", .kind = Kind::String, .size = 2},
            {.id = -1, .name = "PICS Number", .kind = Kind::String, .size = 16},
            {.id = -1, .name = "Drive Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
             .options = &TzLumeq::DriveTypeOptions()},
            {.id = -1, .name = "Drive Model", .kind = Kind::String, .size = 32},
        };
        for (std::size_t i = 0; i < kDacs + kAdcs; ++i) {
            made.push_back({.id = -1, .name = "Gain", .kind = Kind::Float});
            made.push_back({.id = -1, .name = "Offset", .kind = Kind::Float, .units = "Volts"});
        }
        return made;
    }();
    return table;
}

// The root's values the window loads, by edit index; the DeviceNet ones and "Series" come
// after the window opens.
constexpr std::pair<EditValue, const char*> kRootLoads[] = {{kDate, "Date Code"},     {kCreate, "Create Version"},
                                                      {kAssembly, "Assembly Rev"}, {kPics, "PICS Number"},
                                                      {kType, "Drive Type"},     {kModel, "Drive Model"}};

// The copy takes the value the source shows (a choice its position).
void CopyValue(TzAttribute& from, TzAttribute& to)
{
    if (auto* choice = dynamic_cast<TzIndexSelection*>(&from))
        static_cast<TzIndexSelection&>(to).SetValue(choice->GetValue(), TzValueOrigin::Held);
    else if (dynamic_cast<TzStringAttribute*>(&from))
        to.SetAsString(from.GetAsString(), TzValueOrigin::Held);
    else
        to.SetInternalAsString(from.GetInternalAsString());
}

// Refreshes the drive's value and copies it into the edit value.
void Load(TzAttribute* own, TzAttribute* edit)
{
    if (!own || !edit)
        return;
    own->Refresh(true);
    CopyValue(*own, *edit);
}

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

namespace galt_service {

namespace {

// One word per character (sign-extended), then a 0.
Words TextWords(const std::string& text)
{
    Words words;
    for (char c : text)
        words.push_back(static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c))));
    words.push_back(0);
    return words;
}

template <std::size_t N>
Words FloatWords(const float (&values)[N])
{
    Words words;
    for (float value : values)
        words.push_back(std::bit_cast<std::uint32_t>(value));
    return words;
}

} // namespace

std::vector<Request> BlockRequests(const Block& block)
{
    constexpr std::size_t kModelSplit = 16;
    std::vector<Request> requests{
        {0x2000,
         {kLayoutNumber, static_cast<std::uint32_t>(block.dateCode), static_cast<std::uint32_t>(block.createVersion),
          static_cast<std::uint32_t>(block.vendorId), block.serialNumber}},
        {0x2010, TextWords(block.assemblyRev)},
        {0x2020, TextWords(block.picsNumber)},
        {0x2040, {static_cast<std::uint32_t>(block.driveType)}},
        {0x2041, {static_cast<std::uint32_t>(block.series)}},
    };
    Words model = TextWords(block.driveModel);
    if (block.driveModel.size() > kModelSplit) {
        requests.emplace_back(0x2050, Words(model.begin(), model.begin() + kModelSplit));
        requests.emplace_back(0x2060, Words(model.begin() + kModelSplit, model.end()));
    } else {
        requests.emplace_back(0x2050, std::move(model));
    }
    requests.emplace_back(0x2080, FloatWords(block.dacGain));
    requests.emplace_back(0x2090, FloatWords(block.dacOffset));
    requests.emplace_back(0x20A0, FloatWords(block.adcGain));
    requests.emplace_back(0x20B0, FloatWords(block.adcOffset));
    return requests;
}

} // namespace galt_service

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
    BuildEdits();
}

TzAttribute* TzServiceInfoNodeMgrGalt::EditAt(std::size_t index) const
{
    return m_edits && index < m_edits->All().size() ? m_edits->All()[index] : nullptr;
}

void TzServiceInfoNodeMgrGalt::BuildEdits()
{
    if (m_edits)
        return;
    m_edits = std::make_unique<drive_param::Builder>(Root(), m_editDevice);
    m_edits->SetFirstVersions(false);
    m_edits->Build(EditDefs());
    m_editGroup.SetName("Service Info");
    for (EditValue index : {kType, kModel, kSeries, kPics, kDate, kCreate, kAssembly})
        m_editGroup.AddProperty(EditAt(index));
    const auto addTrims = [this](const std::string& name, std::size_t channel) {
        auto* group = new TzPropertyGroup;
        group->SetName(name);
        group->AddProperty(EditAt(kTrims + 2 * channel));
        group->AddProperty(EditAt(kTrims + 2 * channel + 1));
        m_editGroup.AddGroup(group);
    };
    for (std::size_t i = 0; i < kDacs; ++i)
        addTrims("DAC " + std::to_string(i + 1), i);
    for (std::size_t i = 0; i < kAdcs; ++i)
        addTrims(kAdcChannels[i], kDacs + i);
    auto* deviceNet = new TzPropertyGroup;
    deviceNet->SetName("DeviceNet");
    deviceNet->AddProperty(EditAt(kVendor));
    deviceNet->AddProperty(EditAt(kSerial));
    m_editGroup.AddGroup(deviceNet);
}

void TzServiceInfoNodeMgrGalt::LoadEdits()
{
    TzLumeq* root = Root();
    for (const auto& [index, name] : kRootLoads)
        Load(root->Find(name), EditAt(index));
    if (GaltAnaOutBank* outputs = root->GetAnaOutBank())
        for (std::size_t i = 0; i < kDacs && i < outputs->GetChildren().size(); ++i) {
            TzObject* output = outputs->GetChildren()[i];
            Load(legacy::AttributeNamed(output, "Trim Gain"), EditAt(kTrims + 2 * i));
            Load(legacy::AttributeNamed(output, "Trim Offset"), EditAt(kTrims + 2 * i + 1));
        }
    // The ADC channels are instances 1 to 8 of the analog input class, most of them no pin.
    for (std::size_t i = 0; i < kAdcs; ++i) {
        GaltAnaIn channel;
        channel.Init();
        channel.AttachPin(root->GetDevice(), static_cast<int>(i + 1));
        Load(channel.Find("Trim Gain"), EditAt(kTrims + 2 * (kDacs + i)));
        Load(channel.Find("Trim Offset"), EditAt(kTrims + 2 * (kDacs + i) + 1));
        channel.Detach();
    }
}

void TzServiceInfoNodeMgrGalt::EditServiceInfo()
{
    TzLumeq* root = Root();
    if (!root || !m_edits || ActivateWindow(kEditIcon))
        return;
    {
        TzWaitCursor wait;
        LoadEdits();
    }
    TzPropertiesView* view = NewWindow(false, true);
    if (!view)
        return;
    // A value this drive's firmware does not have is not offered.
    const std::pair<EditValue, TzAttribute*> late[] = {{kVendor, root->Find("ASA Vendor ID")},
                                                  {kSerial, root->Find("ASA Serial Number")},
                                                  {kSeries, legacy::AttributeNamed(root->GetDrive(), "Series")}};
    for (const auto& [index, own] : late) {
        TzAttribute* edit = EditAt(index);
        const bool supported = own && own->IsSupported();
        edit->SetHidden(!supported);
        if (supported)
            Load(own, edit);
    }
    // The window opens with its groups collapsed.
    for (const auto& group : m_editGroup.GetGroups())
        group->SetCollapsed(true);
    ShowGroupsWindow(view, {.icon = kEditIcon,
                            .titleFormat = "%s - Edit Service Info",
                            .titleAttribute = root->GetName(),
                            .helpTopic = 1118,
                            .offLine = !OnLine(),
                            .properties = &m_editGroup,
                            .status = nullptr,
                            .commands = {{"Apply Changes", kApplyChanges}},
                            .commandIcon = kServicesControl});
}

galt_service::Block TzServiceInfoNodeMgrGalt::EditedBlock() const
{
    const auto number = [this](EditValue index) { return EditAt(index)->GetInternalAsUINT(); };
    const auto option = [this](EditValue index) {
        const auto& edit = static_cast<const TzIndexSelection&>(*EditAt(index));
        const OptionList& options = index == kType ? TzLumeq::DriveTypeOptions() : GaltDrive::SeriesOptions();
        const int at = edit.GetValue();
        return at >= 0 && static_cast<std::size_t>(at) < options.entries.size() ? options.entries[at].value : 0;
    };
    const auto trim = [this](std::size_t index) { return static_cast<TzFloatAttribute*>(EditAt(index))->GetValue(); };
    galt_service::Block block;
    block.dateCode = static_cast<std::int32_t>(number(kDate));
    block.createVersion = static_cast<std::int32_t>(number(kCreate));
    block.vendorId = static_cast<std::int32_t>(number(kVendor));
    block.serialNumber = number(kSerial);
    block.assemblyRev = EditAt(kAssembly)->GetAsString();
    block.picsNumber = EditAt(kPics)->GetAsString();
    block.driveType = option(kType);
    block.series = option(kSeries);
    block.driveModel = EditAt(kModel)->GetAsString();
    for (std::size_t i = 0; i < kDacs; ++i) {
        block.dacGain[i] = trim(kTrims + 2 * i);
        block.dacOffset[i] = trim(kTrims + 2 * i + 1);
    }
    for (std::size_t i = 0; i < kAdcs; ++i) {
        block.adcGain[i] = trim(kTrims + 2 * (kDacs + i));
        block.adcOffset[i] = trim(kTrims + 2 * (kDacs + i) + 1);
    }
    return block;
}

void TzServiceInfoNodeMgrGalt::WriteBlock(GaltBrokenDrive& boot) const
{
    boot.EnterUpgradeMode();
    boot_mode::Wait(kSettleMs);
    // Once the block is erased nothing puts the old values back: a later failure leaves
    // it erased, and the user applies again.
    boot.EraseBlockFor(kBlockAddress);
    boot_mode::Wait(kSettleMs);
    for (const auto& [address, words] : galt_service::BlockRequests(EditedBlock()))
        boot.ProgramWords(address, static_cast<int>(words.size()), words.data());
    boot.ProgramChecksumWord(kCheckWord);
    boot.LeaveUpgradeMode();
}

void TzServiceInfoNodeMgrGalt::ApplyChanges()
{
    TzLumeq* root = Root();
    if (!root || !m_edits || !OnLine())
        return;
    if (TzMsgBox().Show("Are you sure you want to overwrite the service information?", platform::MsgType::kOkCancel)
        != platform::MsgAnswer::kOk)
        return;
    std::string failure;
    {
        TzWaitCursor wait;
        GaltBrokenDrive boot;
        boot.Init();
        boot.DoSetDevice(root->GetDevice());
        boot.SetInstance(galt_flash::kControlInstance);
        try {
            WriteBlock(boot);
        } catch (const TzError& error) {
            failure = error.GetComboMessage();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (!failure.empty())
        TzMsgBox().Show(failure, platform::MsgType::kOk);
}

void TzServiceInfoNodeMgrGalt::BuildCommandRows(RowList& rows)
{
    if (m_mfg && OnLine()) {
        rows.push_back(new TzCommandRow("Reset Service Clock", kResetServiceClock, this, kServicesControl));
        rows.push_back(new TzCommandRow("Reset Fault History", kResetFaultHistory, this, kServicesControl));
        rows.push_back(new TzCommandRow("Edit Service Info", kEditServiceInfo, this, kServicesControl));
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
    case kEditServiceInfo: EditServiceInfo(); break;
    case kApplyChanges: ApplyChanges(); break;
    default: break;
    }
}

bool TzServiceInfoNodeMgrGalt::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    bool enabled = false;
    switch (commandId) {
    case kResetServiceClock:
    case kResetFaultHistory:
    case kEditServiceInfo:
    case kApplyChanges: enabled = m_mfg && OnLine(); break;
    case kResetPeakLoads: enabled = PeaksSupported() && OnLine(); break;
    default: return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    }
    if (ui)
        ui->Enable(enabled);
    else if (enabled)
        DoCommand(commandId);
    return true;
}
