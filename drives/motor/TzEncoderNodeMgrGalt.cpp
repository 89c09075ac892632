#include "drives/motor/TzEncoderNodeMgrGalt.h"

#include "drives/models/TzLumeq.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzRatchet.h"
#include "drives/motor/TzEncodersGalt.h"
#include "drives/motor/TzMotorGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

#include <initializer_list>
#include <span>
#include <string>

namespace {

TzPropertyGroup* Group(TzPropertyGroup& parent, const char* name, TzObject* object,
                       std::initializer_list<const char*> names)
{
    auto* group = new TzPropertyGroup;
    group->SetName(name);
    for (const char* entry : names)
        if (TzAttribute* attribute = legacy::AttributeNamed(object, entry))
            group->AddProperty(attribute);
    parent.AddGroup(group);
    return group;
}

// The drive's feedback input states: bits of its input word.
constexpr int kFeedbackInputs = 176;
constexpr int kMotorInputBits[] = {22, 24, 23, 21, 20, 19}; // I, A, B, S1, S2, S3
constexpr int kMasterInputBits[] = {16, 18, 17};            // I, A, B

void AddInputs(TzPropertyGroup& group, TzLumeq* root, std::span<const int> bits)
{
    if (!root)
        return;
    for (int bit : bits)
        for (TzAttribute* attribute : root->Parameters().All())
            if (auto* input = dynamic_cast<TzBoolAttribute*>(attribute);
                input && input->GetAttribute() == kFeedbackInputs && input->GetBitPosition() == bit)
                group.AddProperty(input);
}

} // namespace

TzEncoderNodeMgrGalt::TzEncoderNodeMgrGalt(TzEncodersGalt* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, folder, tree), m_pFolder(folder)
{
}

void TzEncoderNodeMgrGalt::SetupNode()
{
    if (!m_pFolder)
        return;
    auto* root = dynamic_cast<TzLumeq*>(m_pFolder->GetParent());
    SetViewTitle("%s - Encoders", root ? root->GetName() : nullptr);
    SetMenu(kMenu, kMenuSub);
    SetIconID(19726);
    SetHelpTopic(1023);
    SetPropsHelpTopic(1049);
    TzObject* motor = root ? root->GetMotor() : nullptr;
    TzMotion* motion = root ? root->GetMotion() : nullptr;
    TzObject* ratchet = motion && motion->GetGear() ? motion->GetGear()->GetRatchet() : nullptr;

    GetProperties()->SetName("Encoders");
    if (TzAttribute* interpolation = legacy::AttributeNamed(motor, "Motor Encoder Interpolation"))
        GetProperties()->AddProperty(interpolation);
    for (const auto& [name, channel] : {std::pair<const char*, TzObject*>{"Motor Encoder", m_pFolder->GetMotorEncoder()},
                                        {"Master Encoder", m_pFolder->GetMasterEncoder()}})
        Group(*GetProperties(), name, channel, {"Polarity", "Filter", "Fault Mode"});
    Group(*GetProperties(), "Output Encoder", m_pFolder->GetEncoderOutput(), {"Mode", "Limit", "Divider"});
    Group(*GetProperties(), "Ratchet Settings", ratchet,
          {"Ignore Negative Input", "Negate Negative Input", "Buffer Negative Input", "Unbuffer Negative Input",
           "Ignore Positive Input", "Negate Positive Input", "Buffer Positive Input", "Unbuffer Positive Input"});

    GetStatuses()->SetName("Encoders");
    AddInputs(*Group(*GetStatuses(), "Motor Encoder", m_pFolder->GetMotorEncoder(), {"Output", "Fault State"}), root,
              kMotorInputBits);
    AddInputs(*Group(*GetStatuses(), "Master Encoder", m_pFolder->GetMasterEncoder(), {"Output", "Fault State"}),
              root, kMasterInputBits);
    Group(*GetStatuses(), "Ratchet Settings", ratchet,
          {"Ratchet Buffer", "Ratchet Output", "Current Position", "Current Velocity"});
}
