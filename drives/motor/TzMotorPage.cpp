#include "drives/motor/TzMotorPage.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/motor/VexaNetworkMotor.h"
#include "drives/params/VexaAMotorCodes.h"
#include "drives/scope/VexaAScope.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCommutationRS.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLinearMotorRS.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRotaryMotorRS.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/Database.h"
#include "platform/MessageBox.h"
#include "platform/MotorDatabaseSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace motor_page {

bool SameModel(const std::string& a, const std::string& b)
{
    auto trimmed = [](const std::string& text) {
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    };
    const std::string x = trimmed(a);
    const std::string y = trimmed(b);
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char l, char r) {
               return std::tolower(static_cast<unsigned char>(l)) == std::tolower(static_cast<unsigned char>(r));
           });
}

std::string ShownError(const std::string& what)
{
    std::string text = what;
    const std::string password = platform::MotorDatabaseSettings::Password();
    if (!password.empty())
        for (std::size_t at = text.find(password); at != std::string::npos; at = text.find(password))
            text.replace(at, password.size(), "***");
    return text.substr(0, 200);
}

} // namespace motor_page

namespace {

// The busy flag for the length of a bulk load: no lookup runs meanwhile.
class BusyScope {
public:
    BusyScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~BusyScope() { m_flag = m_was; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

TzValAttribute& Val(TzAttribute& attribute)
{
    return static_cast<TzValAttribute&>(attribute);
}

// Selects the option of that stored value; an unknown value leaves the choice unchanged.
void SelectValue(TzAttribute& attribute, std::int32_t value)
{
    auto& choice = static_cast<TzIndexSelection&>(attribute);
    auto* options = dynamic_cast<TzLongOptions*>(choice.GetOptions());
    int index = -1;
    if (options && options->GetIndex(value, index))
        choice.SetValue(index);
}

TzAttribute* ByParameter(TzObject& page, int id)
{
    for (TzObject::AttributeList* list : {&page.GetProperties(), &page.GetStatus()})
        for (TzAttribute* attribute : *list)
            if (attribute->GetAttribute() == id)
                return attribute;
    return nullptr;
}

} // namespace

TzMotorPage::TzMotorPage(const motor_page::Record& record) : m_record(record), m_params(this, GetDevice())
{
    SetClass(record.classId);
    SetVersion(record.version);
}

TzMotorPage::~TzMotorPage()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

VexaADrive* TzMotorPage::Drive() const
{
    return dynamic_cast<VexaADrive*>(GetParent());
}

void TzMotorPage::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue("Motor");

    m_params.Build(m_record.table);
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == 907)
            (m_customEncoder ? m_standardEncoder : m_customEncoder) = attribute;
    FillMotorCodes();
    FillCommutationTypes();
    Bind({.model = &static_cast<TzStringAttribute&>(Attr("Motor Model")),
          .motorType = &static_cast<TzIndexSelection&>(Attr("Motor Type")),
          .continuousCurrent = &Val(Attr("Motor Continuous Current")),
          .maxLinearSpeed = &Val(Attr("Maximum linear Speed")),
          .maxRotarySpeed = &Val(Attr("Maximum rotary speed - RPM")),
          .encoderLines = &Val(Attr("Encoder-lines/Revolution")),
          .inertiaRatio = &static_cast<TzUlongAttribute&>(Attr("Inertia Ratio"))});

    for (const char* name : m_record.properties)
        AddProperty(std::string(name) == "Encoder type" ? m_customEncoder : &Attr(name));
    AddStatus(&Attr("Motor Utilization"));
    m_observed = m_params.Observed();
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
}

void TzMotorPage::FillMotorCodes()
{
    auto& codes = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model"));
    auto* options = new TzLongOptions(this, 4);
    options->Add(motor_page::kStandardCode, motor_page::kStandardCodeModel);
    MotorCatalogue& catalogue = group_mode::MotorCodes();
    for (const MotorModel& row : catalogue.Models())
        options->Add(static_cast<std::int32_t>(row.code), row.name);
    codes.SetOptions(options);
    codes.SetAsString(catalogue.Contains(motor_page::kPreferredCodeModel) ? motor_page::kPreferredCodeModel
                                                                          : motor_page::kStandardCodeModel);
    codes.UpdateDefaultValue();
}

void TzMotorPage::FillCommutationTypes()
{
    auto& commutation = static_cast<TzIndexSelection&>(Attr("Commutation type"));
    auto* options = new TzLongOptions(this, 2);
    try {
        if (!m_commutationRS)
            m_commutationRS = std::make_unique<TzCommutationRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
        m_commutationRS->Open();
        for (m_commutationRS->MoveFirst(); !m_commutationRS->IsEOF(); m_commutationRS->MoveNext())
            options->Add(m_commutationRS->m_CommutationID, m_commutationRS->m_CommutationName);
        m_commutationRS->Close();
    } catch (const platform::DatabaseError&) {
        // Without a motor database the choice has no types to offer.
        m_commutationRS->Close();
    }
    commutation.SetOptions(options);
    commutation.SetAsString("Sinusoidal");
    commutation.UpdateDefaultValue();
}

TzMotorRS* TzMotorPage::GetMotorRS()
{
    if (!m_motorRS)
        m_motorRS = std::make_unique<TzMotorRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
    return m_motorRS.get();
}

void TzMotorPage::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    BusyScope busy(BusyFlag());
    if (!m_record.pwmOnAttach.empty()) {
        auto& pwm = static_cast<TzIndexSelection&>(Attr("PWM Switching Frequency"));
        auto* options = new TzLongOptions(this, 1);
        for (const drive_param::Option& option : m_record.pwmOnAttach)
            options->Add(option.value, option.text);
        pwm.SetOptions(options);
    }
    TzObject::Attach(device, instance, version);
    RefreshFromDrive();
    ShowEncoderType();
}

void TzMotorPage::RefreshFromDrive()
{
    BusyScope busy(BusyFlag());
    for (TzAttribute* attribute :
         {static_cast<TzAttribute*>(&GetModelAttribute()), static_cast<TzAttribute*>(&GetMotorType()),
          static_cast<TzAttribute*>(&GetContinuousCurrent()), static_cast<TzAttribute*>(&GetMaxLinearSpeed()),
          static_cast<TzAttribute*>(&GetMaxRotarySpeed())})
        attribute->Refresh(true);
}

void TzMotorPage::AttachOnLineChildren()
{
    BusyScope busy(BusyFlag());
    TzObject::AttachOnLineChildren();
}

bool TzMotorPage::Import(std::istream& in)
{
    BusyScope busy(BusyFlag());
    return TzObject::Import(in);
}

void TzMotorPage::Refresh()
{
    BusyScope busy(BusyFlag());
    TzObject::Refresh();
}

void TzMotorPage::Copy(TzObject* source, bool deep)
{
    if (!source)
        return;
    BusyScope busy(BusyFlag());
    if (source->GetClass() == m_record.classId) {
        TzObject::Copy(source, deep);
        if (m_record.ownCopy == motor_page::OwnCopy::BaseThenValues) {
            source->Refresh();
            CopyValues(*source, false);
        }
    } else if (auto* vexaN = dynamic_cast<VexaNetworkDrive*>(source);
               vexaN && source->GetClass() == VexaADrive::kVexaNClassId && vexaN->GetMotor()) {
        vexaN->GetMotor()->Refresh();
        CopyValues(*vexaN->GetMotor(), false);
    } else if (auto* brenn = dynamic_cast<BrennDrive*>(source);
               brenn && source->GetClass() == BrennDrive::kClassId && brenn->GetMotor()) {
        brenn->GetMotor()->Refresh();
        CopyValues(*brenn->GetMotor(), true);
    }
}

void TzMotorPage::CopyValues(TzObject& page, bool fromBrenn)
{
    static constexpr const char* kOrder[] = {
        "Inertia Ratio", "Motor Overload Method Selection", "Motor Model", "Motor Flag", "Motor Type",
        "Phase-phase Motor Resistance", "Phase-phase Motor Inductance", "Motor Intermittent Current",
        "Motor Continuous Current", "Motor Rated Voltage", "Encoder type", "Encoder type (standard)", "Hall Offset",
        "Torque Constant,(Sine Kt)", "Motor Inertia", "Poles/Revolution", "Encoder-lines/Revolution",
        "Maximum rotary speed - RPM", "Force Constant", "Motor Mass", "Electrical cycle length",
        "Encoder-lines/Meter", "Maximum linear Speed", "Motor thermal Protection enable", "Motor Thermostat",
        "Motor thermal resistance : winding to encoder", "Motor thermal capacitance : winding to encoder",
        "Motor thermal resistance : winding to ambient", "Motor thermal capacitance : winding to ambient",
        "Commutation type", "Startup Type", "Integral Limits"};
    for (const char* name : kOrder) {
        const std::string own = name;
        TzAttribute* to = own == "Encoder type"              ? m_customEncoder
                          : own == "Encoder type (standard)" ? m_standardEncoder
                                                             : &Attr(name);
        if (fromBrenn && own == "Motor Overload Method Selection") {
            to->SetAsString("Thermal Model Method");
            continue;
        }
        TzAttribute* from = ByParameter(page, to->GetAttribute());
        if (!from)
            continue;
        if (auto* choice = dynamic_cast<TzIndexSelection*>(to)) {
            if (auto* fromChoice = dynamic_cast<TzIndexSelection*>(from))
                choice->SetValue(fromChoice->GetValue());
        } else if (auto* flag = dynamic_cast<TzBoolAttribute*>(to)) {
            if (auto* fromFlag = dynamic_cast<TzBoolAttribute*>(from))
                flag->SetValue(fromFlag->GetValue());
        } else if (auto* value = dynamic_cast<TzValAttribute*>(to)) {
            if (auto* fromValue = dynamic_cast<TzValAttribute*>(from))
                value->SetValue(fromValue->GetValue());
        } else {
            to->SetAsString(from->GetAsString());
        }
    }
}

void TzMotorPage::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    TzAttribute* model = &GetModelAttribute();
    if (subject == model && reason == TzUpdate::ValueChanged) {
        if (auto* linear = dynamic_cast<TzSetupObject*>(Drive() ? Drive()->GetLinear() : nullptr))
            if (TzAttribute* flash = linear->Find("Writing BiSS Commutation Angle to Flash")) {
                flash->Refresh(true);
                static_cast<TzIndexSelection*>(flash)->SetValue(0);
            }
        if (IsBusy())
            return;
        LookUp(TzUpdate::ValueChanged);
        ShowEncoderType();
    } else if (subject == model && reason == TzUpdate::ValueWritten) {
        const std::string written = model->GetAsString();
        auto* codes = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model")).GetOptions();
        bool builtIn = false;
        for (int i = 0; codes && i < codes->GetCount(); ++i)
            builtIn = builtIn || motor_page::SameModel(codes->GetAsString(i), written);
        if (!builtIn && motor_page::SameModel(model->GetPrevAsString(), written))
            LookUp(TzUpdate::ValueWritten);
        if (VexaADrive* drive = Drive())
            drive->ScheduleResetPrompt();
    } else if (subject == &GetMotorType() && reason == TzUpdate::ValueChanged) {
        ShowMotorType();
    } else if (subject == Find("Motor Flag") && reason == TzUpdate::ValueChanged) {
        ShowEncoderType();
    } else if (subject == Find("PWM Switching Frequency") && reason == TzUpdate::ValueWritten) {
        if (VexaADrive* drive = Drive()) {
            drive->ScheduleResetPrompt();
            if (VexaAScope* scope = drive->GetScopePage())
                scope->UpdateSampleTimeBase();
        }
    }
}

bool TzMotorPage::LookUp(int reason)
{
    TzMotorRS* rs = GetMotorRS();
    const std::string model = GetModelAttribute().GetAsString();
    try {
        rs->Open();
        if (!rs->FindFirst([&] { return motor_page::SameModel(rs->m_Model, model); })) {
            rs->Close();
            return false;
        }
        // Taken before the writes, whose updates re-enter the page.
        const std::int32_t type = rs->m_TypeID;
        const std::string found = rs->m_Model;
        const double inductance = rs->m_Inductance;
        const double resistance = rs->m_Resistance;
        const double intermittent = rs->m_IntermittentCurrent;
        const double continuous = rs->m_ContinuousCurrent;
        const double voltage = rs->m_RatedVoltage;
        const bool thermostat = rs->m_IntegralThermostat;
        const bool protection = rs->m_SoftwareProtection;
        const std::int32_t encoder = rs->m_EncoderID;
        const std::int32_t commutation = rs->m_CommutationID;
        const std::int32_t startup = rs->m_StartupID;
        const double hallOffset = rs->m_HallInputOffset;
        const bool integralLimits = rs->m_IntegralLimits;

        static_cast<TzIndexSelection&>(GetMotorType()).SetValue(type);
        static_cast<TzBoolAttribute&>(Attr("Motor Flag")).SetValue(false);
        Val(Attr("Phase-phase Motor Inductance")).SetValue(inductance);
        Val(Attr("Phase-phase Motor Resistance")).SetValue(resistance);
        Val(Attr("Motor Intermittent Current")).SetValue(intermittent);
        Val(Attr("Motor Continuous Current")).SetValue(continuous);
        Val(Attr("Motor Rated Voltage")).SetValue(voltage);
        static_cast<TzBoolAttribute&>(Attr("Motor Thermostat")).SetValue(thermostat);
        static_cast<TzBoolAttribute&>(Attr("Motor thermal Protection enable")).SetValue(protection);
        SelectValue(*m_customEncoder, encoder);
        SelectValue(*m_standardEncoder, encoder);
        SelectValue(Attr("Commutation type"), commutation);
        SelectValue(Attr("Startup Type"), startup);
        Val(Attr("Hall Offset")).SetValue(hallOffset);
        static_cast<TzBoolAttribute&>(Attr("Integral Limits")).SetValue(integralLimits);
        ShowEncoderType();
        if (type == 0)
            ApplyRotary(found);
        else
            ApplyLinear(found);
        if (VexaADrive* drive = Drive())
            if (auto* tuningless = dynamic_cast<TzTuningless*>(drive->GetTuningless()))
                tuningless->SetTargetPositionUnits();
        ApplyMotorCode(reason, found);
        rs->Close();
        return true;
    } catch (const platform::DatabaseError& error) {
        rs->Close();
        const std::string text = motor_page::ShownError(error.what());
        if (!text.empty())
            TzMsgBox().Show(text, platform::MsgType::kOk);
        return false;
    }
}

void TzMotorPage::ApplyRotary(const std::string& model)
{
    if (!m_rotaryRS)
        m_rotaryRS = std::make_unique<TzRotaryMotorRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
    TzRotaryMotorRS& rs = *m_rotaryRS;
    rs.Open();
    if (rs.FindFirst([&] { return motor_page::SameModel(rs.m_Model, model); })) {
        const double values[] = {rs.m_TorqueConstant, rs.m_Inertia, static_cast<double>(rs.m_PolesPerRevolution),
                                 rs.m_RthWE, rs.m_CthWE, rs.m_RthWA, rs.m_CthWA};
        const double speed = rs.m_MaximumSpeed;
        const auto lines = static_cast<std::uint32_t>(rs.m_LinesPerRevolution);
        const char* names[] = {"Torque Constant,(Sine Kt)",
                               "Motor Inertia",
                               "Poles/Revolution",
                               "Motor thermal resistance : winding to encoder",
                               "Motor thermal capacitance : winding to encoder",
                               "Motor thermal resistance : winding to ambient",
                               "Motor thermal capacitance : winding to ambient"};
        for (std::size_t i = 0; i < std::size(names); ++i)
            Val(Attr(names[i])).SetValue(values[i]);
        static_cast<TzUlongAttribute&>(Attr("Maximum rotary speed - RPM"))
            .SetInternalValue(static_cast<std::uint32_t>(std::trunc(speed)));
        static_cast<TzUlongAttribute&>(Attr("Encoder-lines/Revolution")).SetInternalValue(lines);
        static_cast<TzUlongAttribute&>(Attr("Motor Side Encoder Resolution")).SetInternalValue(lines);
    }
    rs.Close();
}

void TzMotorPage::ApplyLinear(const std::string& model)
{
    if (!m_linearRS)
        m_linearRS = std::make_unique<TzLinearMotorRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
    TzLinearMotorRS& rs = *m_linearRS;
    rs.Open();
    if (rs.FindFirst([&] { return motor_page::SameModel(rs.m_Model, model); })) {
        const double values[] = {rs.m_ForceConstant, rs.m_Mass, rs.m_ElectricalCycleLength * 1000.0,
                                 static_cast<double>(rs.m_LinesPerMeter), rs.m_MaximumSpeed,
                                 rs.m_RthWE, rs.m_CthWE, rs.m_RthWA, rs.m_CthWA};
        const char* names[] = {"Force Constant",
                               "Motor Mass",
                               "Electrical cycle length",
                               "Encoder-lines/Meter",
                               "Maximum linear Speed",
                               "Motor thermal resistance : winding to encoder",
                               "Motor thermal capacitance : winding to encoder",
                               "Motor thermal resistance : winding to ambient",
                               "Motor thermal capacitance : winding to ambient"};
        for (std::size_t i = 0; i < std::size(names); ++i)
            Val(Attr(names[i])).SetValue(values[i]);
    }
    rs.Close();
    m_bissPending = true;
}

void TzMotorPage::ApplyMotorCode(int reason, const std::string& model)
{
    auto& codes = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model"));
    int index = 0;
    if (reason == TzUpdate::ValueChanged && brenn::IsMakerSeries(model)) {
        if (codes.GetOptions() && codes.GetOptions()->GetIndex(model, index))
            codes.SetValue(index);
        return;
    }
    codes.SetAsString(motor_page::kStandardCodeModel);
    if (reason == TzUpdate::ValueChanged && motor_page::SameModel(GetModelAttribute().GetAsString(), "Unknown Motor"))
        TzMsgBox().Show(motor_page::kSelectMotorText, platform::MsgType::kOk);
}

void TzMotorPage::ShowEncoderType()
{
    const bool standard = static_cast<TzBoolAttribute&>(Attr("Motor Flag")).GetValue();
    m_customEncoder->SetHidden(standard);
    m_standardEncoder->SetHidden(!standard);
}

void TzMotorPage::ShowMotorType()
{
    const bool rotary = GetMotorType().GetValue() == 0;
    TzAttribute& torque = Attr("Torque Constant,(Sine Kt)");
    TzAttribute& force = Attr("Force Constant");
    if (rotary ? (!torque.IsHidden() && force.IsHidden()) : (!force.IsHidden() && torque.IsHidden()))
        return;
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"Force Constant", "Torque Constant,(Sine Kt)"},
        {"Motor Mass", "Motor Inertia"},
        {"Electrical cycle length", "Poles/Revolution"},
        {"Encoder-lines/Meter", "Encoder-lines/Revolution"},
        {"Maximum linear Speed", "Maximum rotary speed - RPM"},
    };
    for (const auto& [linear, rotaryName] : kPairs) {
        Attr(rotary ? linear : rotaryName).SetHidden(true);
        Attr(rotary ? rotaryName : linear).SetHidden(false);
    }
    GetInertiaRatio().SetName(rotary ? "Inertia Ratio" : "Mass Ratio");
    if (VexaADrive* drive = Drive())
        if (TzAttribute* rotations = drive->Find("Absolute Rotations"))
            rotations->SetHidden(!rotary);
}

void TzMotorPage::WarnBissAngleSearch()
{
    m_bissPending = false;
    if (GetMotorType().GetAsString() != "Linear" || m_customEncoder->GetAsString() != "BiSS(Renishaw Linear Scale)")
        return;
    feedback::Wait(100);
    if (VexaADrive* drive = Drive())
        if (auto* linear = dynamic_cast<TzSetupObject*>(drive->GetLinear()))
            if (DriveCommand* clear = linear->Command("CHP6110"))
                clear->Execute(true);
    TzMsgBox().Show(motor_page::kBissWarning, platform::MsgType::kOk);
}

void TzMotorPage::WarnBissAngleSearchIfPending()
{
    if (m_bissPending)
        WarnBissAngleSearch();
}
