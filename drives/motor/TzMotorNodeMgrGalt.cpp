/*
 * Builds the tree node of the motor object from two sources: the motor's own attributes and the
 * self-sensing settings of the axis current regulator. SetupNode reaches the regulator through the
 * motor's parent, adds what it finds to the property group and then appends the status groups from
 * the tables above it. Attributes that cannot be found are left out, so the same tables serve
 * motors with fewer values.
 */
#include "drives/motor/TzMotorNodeMgrGalt.h"

#include "drives/models/TzLumeq.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/tuning/GaltAxis.h"
#include "drives/tuning/TzIRegGalt.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

#include <string>

namespace {

using legacy_motor::Named;

constexpr Named kProperties[] = {{"Auto Motor Iden"}, {"Motor Model"}, {"Total Moving Mass"}, {"Total Inertia"}};
// This name and the ones below belong to the regulator, not to the motor. They are looked up as
// text, so the hyphen matters.
constexpr const char* kSelfSensing = "Self-Sensing Current";
constexpr const char* kAdvanced[] = {"Lock Time", "Lock Delay", "Move Direction", "Move Time", "Move Delay"};

constexpr Named kGeneral[] = {{"Motor Flag"},       {"Motor Type"}, {"Torque Constant"}, {"Force Constant"},
                              {"Inertia"},          {"Mass"},       {"Poles/Revolution"}, {"Electrical Cycle"},
                              {"Integral Limits"}};
constexpr Named kElectrical[] = {{"Rated Voltage"},    {"Resistance"},       {"Inductance"},
                                 {"Flux Saturation1"}, {"Flux Saturation2"}, {"Flux Saturation3"},
                                 {"Flux Saturation4"}, {"Flux Saturation5"}, {"Flux Saturation6"},
                                 {"Flux Saturation7"}, {"Flux Saturation8"}};
// The second field separates the two attributes that share the name "Maximum Speed".
constexpr Named kRatings[] = {{"Maximum Speed", 0x9B}, {"Maximum Speed", 0x93}, {"Intermittent Current"},
                              {"Continuous Current"}};
constexpr Named kFeedback[] = {{"Encoder"},           {"Commutation"}, {"Sinusoidal Startup"},
                               {"Hall Input Offset"}, {"Lines/Meter"}, {"Lines/Revolution"}};
using legacy_motor_node::kThermal;
constexpr TzLegacyMotorNodeMgr::StatusGroup kStatus[] = {
    {"General", kGeneral}, {"Electrical", kElectrical}, {"Ratings", kRatings},
    {"Feedback", kFeedback}, {"Thermal", kThermal}};

} // namespace

TzMotorNodeMgrGalt::TzMotorNodeMgrGalt(TzMotorGalt* motor, TzTreeItem* item, TzWorkspaceView* tree)
    : TzLegacyMotorNodeMgr(motor, item, tree)
{
}

void TzMotorNodeMgrGalt::SetupNode()
{
    TzLegacyMotor* motor = GetMotor();
    if (!motor)
        return;
    SetMotorTitle();
    SetMenu(kMenu, kMenuSub);
    SetIconID(19722);
    SetHelpTopic(1029);
    SetPropsHelpTopic(1054);
    SetHasCommands(true);
    auto* root = dynamic_cast<TzLumeq*>(motor->GetParent());
    // The regulator stays null when the parent is not a TzLumeq or has no axis. Each lookup result
    // below is tested before it is added, and the advanced group is added even if it ends up
    // empty.
    TzObject* regulator = root && root->GetAxis() ? static_cast<TzObject*>(root->GetAxis()->GetIReg()) : nullptr;

    GetProperties()->SetName(motor->GetName()->GetAsString());
    for (const Named& entry : kProperties)
        if (TzAttribute* attribute = motor->Named(entry))
            GetProperties()->AddProperty(attribute);
    if (TzAttribute* current = legacy::AttributeNamed(regulator, kSelfSensing))
        GetProperties()->AddProperty(current);
    auto* advanced = new TzPropertyGroup;
    advanced->SetName("Advanced self-sensing properties");
    advanced->SetCollapsed(true);
    for (const char* name : kAdvanced)
        if (TzAttribute* attribute = legacy::AttributeNamed(regulator, name))
            advanced->AddProperty(attribute);
    GetProperties()->AddGroup(advanced);
    AddStatusGroups(kStatus);
}

// The refresh has to come first, as the base class writes the text from the values held at that
// time. Without a motor the base report still runs.
void TzMotorNodeMgrGalt::Report(std::string& text)
{
    if (GetMotor())
        GetMotor()->Refresh();
    TzLegacyMotorNodeMgr::Report(text);
}
