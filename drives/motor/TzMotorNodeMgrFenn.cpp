/*
 * Fills the motor page's tree node with its properties and status groups and passes the three
 * feedback diagnostics on to the sibling "Encoders" node. The tables at the top decide what is
 * shown, and SetupNode looks each entry up on the motor. Menu and row commands arrive in OnCmdMsg,
 * which lets the encoder node answer for the diagnostics, while DoCommand opens their windows
 * directly. The encoder node is searched for afresh on each use, so no pointer to it has to be
 * kept valid.
 */
#include "drives/motor/TzMotorNodeMgrFenn.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncodersNodeMgrFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

namespace {

using legacy_motor::Named;

// Both speed rows carry the name "Maximum Speed", so this second field of the entry is what tells
// the rotary one from the linear one.
constexpr int kRotarySpeed = 0x38FFFF;
constexpr int kLinearSpeed = 0xE6FFFF;

constexpr Named kProperties[] = {{"Auto Motor Iden"}, {"Motor Model"}, {"Self Sensing Current"},
                                 {"Total Moving Mass"}};
// The read-only "Motor Model" is the drive's report of it.
constexpr Named kGeneral[] = {{"Motor Model", legacy_motor::kReadOnly},  {"Motor Flag"},        {"Motor Type"},       {"Torque Constant"},
                              {"Force Constant"},   {"Inertia"},           {"Mass"},             {"Total Moving Mass"},
                              {"Poles/Revolution"}, {"Electrical Cycle"},  {"Integral Limits"},  {"Gear Box"}};
constexpr Named kElectrical[] = {{"Rated Voltage"},    {"Resistance"},       {"Inductance"},
                                 {"Flux Saturation1"}, {"Flux Saturation2"}, {"Flux Saturation3"},
                                 {"Flux Saturation4"}, {"Flux Saturation5"}, {"Flux Saturation6"},
                                 {"Flux Saturation7"}, {"Flux Saturation8"}};
constexpr Named kRatings[] = {{"Maximum Speed", kRotarySpeed}, {"Maximum Speed", kLinearSpeed},
                              {"Intermittent Current"}, {"Continuous Current"}};
using legacy_motor_node::kFeedback;
using legacy_motor_node::kThermal;
constexpr TzLegacyMotorNodeMgr::StatusGroup kStatus[] = {
    {"General", kGeneral}, {"Electrical", kElectrical}, {"Ratings", kRatings},
    {"Feedback", kFeedback}, {"Thermal", kThermal}};

struct DiagnosticsRow {
    const char* text;
    unsigned command;
    int mode; // the drive's host control mode while the window is open
};
// SetupNode, BuildCommandRows and OnCmdMsg all walk this table. A new row also needs its case in
// DoCommand, or its command falls through to the base class.
constexpr DiagnosticsRow kDiagnostics[] = {
    {"Commutation Diagnostics...", TzMotorNodeMgrFenn::kCommutationDiagnostics, 8},
    {"Motor Feedback Diagnostics...", TzMotorNodeMgrFenn::kMotorFeedbackDiagnostics, 9},
    {"Motor Marker Diagnostics...", TzMotorNodeMgrFenn::kMotorMarkerDiagnostics, 10}};

} // namespace

TzMotorNodeMgrFenn::TzMotorNodeMgrFenn(TzMotorFenn* motor, TzTreeItem* item, TzWorkspaceView* tree, bool sercos)
    : TzLegacyMotorNodeMgr(motor, item, tree), m_bSercos(sercos)
{
}

void TzMotorNodeMgrFenn::SetupNode()
{
    TzLegacyMotor* motor = GetMotor();
    if (!motor)
        return;
    SetMotorTitle();
    if (m_bSercos)
        SetMenu(kSercosMenu, kSercosMenuSub);
    else
        SetMenu(kMenu, kMenuSub);
    SetIconID(19722);
    SetHelpTopic(1073);
    SetPropsHelpTopic(1089);
    SetHasCommands(true);
    // A drive left in a motor diagnostics mode gets its window back.
    if (auto* drive = dynamic_cast<TzDrive*>(motor->GetParent())) {
        // The mode is read from the drive before it is compared. With mode 9 the second row
        // matches, and DoCommand(33094) opens the feedback window. That works only if the
        // "Encoders" node already stands under the drive at this moment, since EncodersNode looks
        // among the tree's items.
        auto& mode = static_cast<TzIndexSelection&>(drive->Attr("Host Control Mode"));
        mode.Refresh(false);
        for (const DiagnosticsRow& row : kDiagnostics)
            if (row.mode == mode.GetValue())
                DoCommand(row.command);
    }
    GetProperties()->SetName("Motor");
    // An entry the motor does not have comes back null and is skipped, so the list may name more
    // than a given motor offers.
    for (const Named& entry : kProperties)
        if (TzAttribute* attribute = motor->Named(entry))
            GetProperties()->AddProperty(attribute);
    AddStatusGroups(kStatus);
}

void TzMotorNodeMgrFenn::BuildCommandRows(RowList& rows)
{
    if (!m_bSercos)
        for (const DiagnosticsRow& row : kDiagnostics)
            rows.push_back(new TzCommandRow(row.text, row.command, this, kServicesControl));
    TzLegacyMotorNodeMgr::BuildCommandRows(rows);
}

// A diagnostics command counts as handled even without an encoder node: a state query (ui given)
// greys the entry, an actual command does nothing, and both return true so that the base class
// does not see them.
bool TzMotorNodeMgrFenn::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    for (const DiagnosticsRow& row : kDiagnostics)
        if (row.command == commandId) {
            // The encoder node says whether its windows can open.
            TzEncodersNodeMgrFenn* encoders = EncodersNode();
            if (!encoders && ui)
                ui->Enable(false);
            return encoders ? encoders->OnCmdMsg(commandId, ui) : true;
        }
    return TzLegacyMotorNodeMgr::OnCmdMsg(commandId, ui);
}

void TzMotorNodeMgrFenn::DoCommand(unsigned commandId)
{
    switch (commandId) {
    case kCommutationDiagnostics: OpenCommutationDiagnostics(); break;
    case kMotorFeedbackDiagnostics: OpenMotorFeedbackDiagnostics(); break;
    case kMotorMarkerDiagnostics: OpenMotorMarkerDiagnostics(); break;
    default: TzLegacyMotorNodeMgr::DoCommand(commandId); break;
    }
}

// Goes up to the drive's item and takes the first child whose column 0 reads "Encoders". The match
// is on the shown text, so renaming that node cuts off the diagnostics. The result is null too
// when the node has another kind of manager.
TzEncodersNodeMgrFenn* TzMotorNodeMgrFenn::EncodersNode() const
{
    QTreeWidgetItem* item = GetNode();
    QTreeWidgetItem* drive = item ? item->parent() : nullptr;
    for (int i = 0; drive && i < drive->childCount(); ++i)
        if (drive->child(i)->text(0) == QStringLiteral("Encoders"))
            return dynamic_cast<TzEncodersNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(drive->child(i)));
    return nullptr;
}

void TzMotorNodeMgrFenn::OpenCommutationDiagnostics()
{
    if (TzEncodersNodeMgrFenn* encoders = EncodersNode())
        encoders->OpenCommutationDiagnostics();
}

void TzMotorNodeMgrFenn::OpenMotorFeedbackDiagnostics()
{
    if (TzEncodersNodeMgrFenn* encoders = EncodersNode())
        encoders->OpenMotorFeedbackDiagnostics();
}

void TzMotorNodeMgrFenn::OpenMotorMarkerDiagnostics()
{
    if (TzEncodersNodeMgrFenn* encoders = EncodersNode())
        encoders->OpenMotorMarkerDiagnostics();
}
