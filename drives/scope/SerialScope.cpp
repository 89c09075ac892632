/*
 * Fits the Vexa scope engine to the serial line's three drive families, told apart by the parent's
 * dynamic type for the signal lists and by the family record's name for the rows. Init sets the
 * default texts. Building a Brenn list stores its feature set, which Attach compares with that of
 * the drive's current firmware, rebuilding the lists when they differ. Rows and legends look their
 * signals up in those lists.
 */
#include "drives/scope/SerialScope.h"

#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/scope/BrennChannelOptionList.h"
#include "drives/scope/BrennChannelRow.h"
#include "drives/scope/PramoChannelRow.h"
#include "drives/scope/PramoChannelOptionList.h"
#include "drives/scope/SoltChannelOptionList.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"

#include <string_view>

namespace {

constexpr std::uint32_t kBrennMask = 0x19FFFFFF;
constexpr std::uint32_t kPramoChannels = 0x19FF7FFF;
constexpr std::uint32_t kPramoTrigger = 0x19FFFFFF;
constexpr std::uint32_t kAbsoluteSingleTurnFrom = 71424;
constexpr std::uint32_t kMaximumCurrentFrom = 73216;
constexpr unsigned kDigitalIO = 15;

} // namespace

// Both thresholds are inclusive: 71423 gives 0, 71424 and 73215 give 4, 73216 gives 12. Tarsk is
// tested first, so the firmware plays no part there.
std::uint32_t SerialScope::BrennFeatureSet(std::uint32_t firmware, bool tarsk)
{
    if (tarsk)
        return 28;
    if (firmware < kAbsoluteSingleTurnFrom)
        return 0;
    return firmware < kMaximumCurrentFrom ? 4 : 12;
}

void SerialScope::Init()
{
    VexaAScope::Init();
    if (!GetFamily())
        return;
    // Runs after the base Init, so these texts replace any it has set; without a family record
    // they are left out.
    for (int k = 0; k < Channels(); ++k)
        GetInputSignal(k).SetDefaultValue(std::to_string(k));
    GetTriggerSignalAttr().SetDefaultValue("1");
}

TzGridRow* SerialScope::CreateChannelRow(TzAttribute* attribute)
{
    if (!GetFamily())
        return nullptr;
    // Attributes are matched by address, so an equal copy finds no list and gets a null row.
    TzChannelOptionList* list = nullptr;
    for (int k = 0; k < Channels(); ++k)
        if (attribute == &GetInputSignal(k))
            list = GetChannelOptionList();
    if (attribute == &GetTriggerSignalAttr())
        list = GetTriggerOptionList();
    if (!list)
        return nullptr;
    const std::string_view family = GetFamily()->name;
    if (family == "Pramo")
        return new PramoChannelRow(attribute, list, nullptr);
    if (family == "Brenn")
        return new BrennChannelRow(attribute, list, nullptr);
    return new SoltChannelRow(attribute, list, nullptr);
}

std::unique_ptr<VexaChannelCatalog> SerialScope::MakeOptionList(bool trigger)
{
    if (auto* drive = dynamic_cast<SoltDrive*>(GetParent())) {
        auto list = std::make_unique<SoltChannelOptionList>(
            *drive, trigger ? SoltChannelOptionList::kScopeTriggerMask : SoltChannelOptionList::kScopeChannelMask);
        list->AddOptions();
        return list;
    }
    if (auto* drive = dynamic_cast<PramoDrive*>(GetParent())) {
        auto list = std::make_unique<PramoChannelOptionList>(*drive, trigger ? kPramoTrigger : kPramoChannels);
        list->AddOptions();
        return list;
    }
    if (auto* drive = dynamic_cast<BrennDrive*>(GetParent())) {
        const std::uint32_t features = BrennFeatureSet(drive->FirmwareVersion(), tuning::IsTarsk());
        // Kept on a channel build and on a trigger build alike, so that Attach can tell whether
        // the lists still suit the firmware. Until the first build the field is -1, which equals
        // no unsigned feature set.
        m_featureSet = features;
        auto list = std::make_unique<BrennChannelOptionList>(*drive, kBrennMask, features);
        if (trigger)
            list->AddOptions();
        else
            list->AddSignalOptions();
        return list;
    }
    return nullptr;
}

void SerialScope::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // Calls the TzScope version directly, which bypasses any Attach that VexaAScope has.
    TzScope::Attach(device, instance, version);
    // The drive's firmware is known now: lists made before it offer its signals from here on.
    if (auto* drive = dynamic_cast<BrennDrive*>(GetParent()))
        if (HasOptionLists() && BrennFeatureSet(drive->FirmwareVersion(), tuning::IsTarsk()) != m_featureSet)
            RebuildOptionLists();
    // The mode is read again only with a device present and on line, and only under a family
    // record.
    if (GetFamily() && device && !device->IsOffLine())
        GetTriggerModeAttr().Refresh(false);
}

std::string SerialScope::GetChannelLegend(int channel)
{
    auto* drive = dynamic_cast<BrennDrive*>(GetParent());
    TzChannelOptionList* list = GetChannelOptionList();
    const unsigned code = GetInputSignal(channel).GetInternalValue();
    TzChannelOption* option = list ? list->FindOption(code) : nullptr;
    if (!drive || !option || code != kDigitalIO)
        return VexaAScope::GetChannelLegend(channel);
    // Positions 1 to 10 the inputs, 12 to 17 outputs 1 to 6, 11 and 18 the emergency stop
    // input and the alarm output by their own names.
    TzIndexSelection& type = GetIOMonitoringType(channel);
    // Index 14 asks for output 14 - 11 = 3 and needs at least three output pins. Index 0, a null
    // pin object or a number past the pin count leaves the function empty, and the legend is then
    // the plain signal name.
    const int index = type.GetValue();
    std::string function;
    BrennDigIn* inputs = drive->GetDigIn();
    BrennDigOut* outputs = drive->GetDigOut();
    if (index >= 1 && index <= 10 && inputs && index <= inputs->GetPinCount())
        function = inputs->GetInput(index).GetAsString();
    else if (index >= 12 && index <= 17 && outputs && index - 11 <= outputs->GetPinCount())
        function = outputs->GetOutput(index - 11).GetAsString();
    else if (index == 11 || index == 18)
        function = type.GetAsString();
    return function.empty() ? option->GetName() : option->GetName() + " : " + function;
}
