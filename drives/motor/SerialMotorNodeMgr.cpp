#include "drives/motor/SerialMotorNodeMgr.h"

#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoMotor.h"
#include "drives/motor/SoltMotor.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/MessageBox.h"

namespace {

using legacy_motor::Named;

constexpr Named kGeneral[] = {{"Motor Flag"}, {"Motor Type"},       {"Torque Constant"},  {"Force Constant"},
                              {"Inertia"},    {"Mass"},             {"Poles/Revolution"}, {"Electrical Cycle"},
                              {"Integral Limits"}};
constexpr Named kElectrical[] = {{"Rated Voltage"}, {"Resistance"}, {"Inductance"}};
constexpr Named kRatings[] = {{"Maximum Speed", 913}, {"Maximum Speed", 918}, {"Intermittent Current"},
                              {"Continuous Current"}};
using legacy_motor_node::kFeedback;
using legacy_motor_node::kThermal;
constexpr TzLegacyMotorNodeMgr::StatusGroup kStatus[] = {
    {"General", kGeneral}, {"Electrical", kElectrical}, {"Ratings", kRatings},
    {"Feedback", kFeedback}, {"Thermal", kThermal}};

constexpr SerialMotorNodeMgr::Family kSolt{307, 4, 1605, 1656, 42502, 0, 0};
constexpr SerialMotorNodeMgr::Family kBrenn{306, 6, 1207, 1256, 42510, BrennMotor::kIdentifiesFrom, 0x11400};
constexpr SerialMotorNodeMgr::Family kPramo{342, 6, 1507, 1556, 33133, 0, 0};

std::uint32_t BrennFirmware(const SoltMotor* motor)
{
    const auto* brenn = dynamic_cast<const BrennMotor*>(motor);
    return brenn ? brenn->Firmware() : 0;
}

} // namespace

const SerialMotorNodeMgr::Family* SerialMotorNodeMgr::FamilyOf(const TzObject* page)
{
    if (!page)
        return nullptr;
    switch (page->GetClass()) {
    case SoltMotor::kClassId: return &kSolt;
    case BrennMotor::kClassId: return &kBrenn;
    case PramoMotor::kClassId: return &kPramo;
    default: return nullptr;
    }
}

SerialMotorNodeMgr::SerialMotorNodeMgr(SoltMotor* motor, TzTreeItem* item, TzWorkspaceView* tree,
                                       const Family& family)
    : TzLegacyMotorNodeMgr(motor, item, tree), m_pSolt(motor), m_family(family)
{
}

void SerialMotorNodeMgr::SetupNode()
{
    if (!m_pSolt)
        return;
    SetMotorTitle();
    SetMenu(m_family.menu, m_family.popup);
    SetIconID(19722);
    SetHelpTopic(m_family.help);
    SetPropsHelpTopic(m_family.propsHelp);
    SetHasCommands(true);
    if (m_family.showsIdenBelow && BrennFirmware(m_pSolt) < m_family.showsIdenBelow)
        m_pSolt->GetAutoMotorIden().SetHidden(false);

    TzPropertyGroup* properties = GetProperties();
    properties->SetName("Motor");
    properties->AddProperty(&m_pSolt->GetAutoMotorIden());
    if (auto* pramo = dynamic_cast<PramoMotor*>(m_pSolt)) {
        properties->AddProperty(&m_pSolt->GetInertiaRatio());
        auto* models = new TzPropertyGroup;
        models->SetName("Built-In Type Motor Configuration");
        models->SetCollapsed(true);
        models->AddProperty(&pramo->GetModelAttribute());
        models->AddProperty(&pramo->GetCatalogueModel());
        properties->AddGroup(models);
    } else {
        properties->AddProperty(&m_pSolt->GetModelAttribute());
        properties->AddProperty(&m_pSolt->GetInertiaRatio());
        if (TzAttribute* catalogue = m_pSolt->Find("QXK Motor Model"))
            properties->AddProperty(catalogue);
    }
    AddStatusGroups(kStatus);
}

void SerialMotorNodeMgr::BuildCommandRows(RowList& rows)
{
    TzLegacyMotorNodeMgr::BuildCommandRows(rows);
    rows.push_back(new TzCommandRow("Save Parameters", m_family.save, this, kServicesControl));
}

void SerialMotorNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kRefreshData)
        OnRefreshData();
    else if (commandId == m_family.save)
        tuning::SaveDriveParameters(m_pSolt);
}

void SerialMotorNodeMgr::OnRefreshData()
{
    if (!m_pSolt)
        return;
    const bool gated = !m_family.refusesRefreshBelow || BrennFirmware(m_pSolt) < m_family.refusesRefreshBelow;
    if (gated && m_pSolt->GetAutoMotorIden().GetAsString() == "Enabled") {
        TzMsgBox().Show(legacy_motor::kRefreshNotValid, platform::MsgType::kOk);
        return;
    }
    // The page's own handler looks the model up again and refills the motor data.
    m_pSolt->AnnounceModelAgain();
}

TzNodeMgr* serial_motor::MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    const SerialMotorNodeMgr::Family* family = SerialMotorNodeMgr::FamilyOf(page);
    auto* motor = dynamic_cast<SoltMotor*>(page);
    if (!family || !motor)
        return nullptr;
    return new SerialMotorNodeMgr(motor, item, tree, *family);
}
