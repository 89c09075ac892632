#include "drives/motor/TzEncodersNodeMgrFenn.h"

#include "app/shell/TzMorvaneApp.h"
#include "drives/motor/TzEncodersFenn.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"

#include <span>

namespace {

struct Entry {
    const char* name;
    int id = 0;
};
// Bits of the input word: the motor feedback's A, B, Z, S1..S3 and the auxiliary one's.
constexpr int kInputs = 0x94FFFF;

struct CommandRow {
    const char* text;
    unsigned command;
};
constexpr CommandRow kDiagnostics[] = {{"Commutation Diagnostics...", 33093},
                                       {"Motor Feedback Diagnostics...", 33094},
                                       {"Motor Marker Diagnostics...", 33095},
                                       {"Auxiliary Feedback Diagnostics...", 33096},
                                       {"Auxiliary Marker Diagnostics...", 33097}};

TzAttribute* Resolve(TzEncodersFenn& encoders, const Entry& entry)
{
    if (std::string(entry.name) == "Encoder Ratio (Load:Motor)")
        return &encoders.GetEncoderRatio();
    return entry.id ? encoders.Find(entry.name, entry.id) : encoders.Find(entry.name);
}

// The status attributes of the input word in list order (motor A, B, Z, S1, S2, S3, then
// the auxiliary A, B, Z).
std::vector<TzAttribute*> InputSignals(TzEncodersFenn& encoders)
{
    std::vector<TzAttribute*> lines;
    for (TzAttribute* attribute : encoders.GetStatus())
        if (attribute->GetAttribute() == kInputs && attribute->GetName() != "Marker")
            lines.push_back(attribute);
    return lines;
}

void Fill(TzPropertyGroup& group, TzEncodersFenn& encoders, std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        if (TzAttribute* attribute = Resolve(encoders, entry))
            group.AddProperty(attribute);
}

} // namespace

TzEncodersNodeMgrFenn::TzEncodersNodeMgrFenn(TzEncodersFenn* encoders, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, encoders, tree), m_pEncoders(encoders)
{
}

void TzEncodersNodeMgrFenn::SetupNode()
{
    if (!m_pEncoders)
        return;
    SetMenu(kMenu, kMenuSub);
    TzObject* drive = m_pEncoders->GetParent();
    SetViewTitle("%s - Encoders", drive ? drive->GetName() : nullptr);
    SetIconID(19726);
    SetHelpTopic(1075);
    SetPropsHelpTopic(1091);
    if (TzAttribute* trigger = m_pEncoders->GetTestTrigger(); trigger && trigger->IsSupported())
        SetHasCommands(true);

    static constexpr Entry kTop[] = {{"Motor Encoder Interpolation"}, {"Position Feedback Source"}};
    static constexpr Entry kOutput[] = {
        {"Output Signal"}, {"Divider"}, {"Maximum Output Frequency"}, {"Marker Output Gating"}};
    static constexpr Entry kAuxiliary[] = {
        {"Encoder Ratio (Load:Motor)"}, {"Type"}, {"Lines/Revolution"}, {"Lines/Meter"}};
    GetProperties()->SetName("Encoders");
    Fill(*GetProperties(), *m_pEncoders, kTop);
    auto* output = new TzPropertyGroup;
    output->SetName("Motor Encoder Output");
    Fill(*output, *m_pEncoders, kOutput);
    GetProperties()->AddGroup(output);
    auto* auxiliary = new TzPropertyGroup;
    auxiliary->SetName("Auxiliary Encoder");
    Fill(*auxiliary, *m_pEncoders, kAuxiliary);
    GetProperties()->AddGroup(auxiliary);

    const std::vector<TzAttribute*> lines = InputSignals(*m_pEncoders);
    auto* motor = new TzPropertyGroup;
    motor->SetName("Motor Encoder");
    static constexpr Entry kMotorStatus[] = {{"Position - Motor Feedback"}, {"Encoder Temperature"}};
    Fill(*motor, *m_pEncoders, kMotorStatus);
    for (std::size_t i = 0; i < lines.size() && i < 6; ++i)
        motor->AddProperty(lines[i]);
    GetStatuses()->AddGroup(motor);
    auto* aux = new TzPropertyGroup;
    aux->SetName("Auxiliary Encoder");
    static constexpr Entry kAuxStatus[] = {{"Position - Auxiliary"}};
    Fill(*aux, *m_pEncoders, kAuxStatus);
    for (std::size_t i = 6; i < lines.size(); ++i)
        aux->AddProperty(lines[i]);
    GetStatuses()->AddGroup(aux);

    static constexpr Entry kProgram[] = {{"Blob File"}, {"Serial Number"}, {"Self Sensing Current"}};
    m_programProperties.SetName("Program Encoder");
    Fill(m_programProperties, *m_pEncoders, kProgram);
    m_programStatus.SetName("Program Encoder");
    static constexpr Entry kProgramStatus[] = {{"Status"}};
    Fill(m_programStatus, *m_pEncoders, kProgramStatus);
}

void TzEncodersNodeMgrFenn::BuildCommandRows(RowList& rows)
{
    for (const CommandRow& row : kDiagnostics)
        rows.push_back(new TzCommandRow(row.text, row.command, this, kServicesControl));
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    if (app && app->IsBlobMode())
        rows.push_back(new TzCommandRow("Program Encoder...", kProgramEncoder, this, kServicesControl));
}

bool TzEncodersNodeMgrFenn::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    const bool own = commandId == kProgramEncoder || (commandId >= 33093 && commandId <= 33097);
    if (!own)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    // The diagnostics and the Program Encoder windows are not built yet.
    if (ui)
        ui->Enable(false);
    return true;
}
