/*
 * Keeps a motor page's parameters in step with the motor database. Init builds the parameters from
 * the table in Rec() and observes the model and the motor type; OnUpdate then answers their
 * notices. A changed type switches which parameters are hidden, and a changed model that did not
 * come from a read runs CopyDatabaseRecord, which reads the main row and hands over to ApplyFlux
 * and then ApplyRotary or ApplyLinear. Loads and refreshes hold a Suppress guard so that they do
 * not set off this copy. The recordsets are made on first use and kept, so each user closes its
 * recordset before the next one opens it.
 */
#include "drives/motor/TzLegacyMotor.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCommutationRS.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzFluxRS.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIntegerOptions.h"
#include "framework/model/TzLinearMotorRS.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRotaryMotorRS.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/Database.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>

namespace {

platform::Database* MotorDatabase()
{
    return &TzGlobalDataMgr::Instance()->GetMotorDatabase();
}

// Gives null both for a null attribute and for one of another kind, so the result of a failed Find
// can be passed straight in.
TzValAttribute* Val(TzAttribute* attribute)
{
    return dynamic_cast<TzValAttribute*>(attribute);
}

// A value in engineering units: a scaled parameter turns it into drive units.
void SetShown(TzAttribute* attribute, double value)
{
    // An attribute that is null or of neither kind falls through both casts and nothing is
    // written. The copying code relies on this: it passes Find results unchecked, and a page
    // without a parameter skips that value.
    if (TzValAttribute* val = Val(attribute))
        val->SetValue(value, TzValueOrigin::Own);
    else if (auto* real = dynamic_cast<TzFloatAttribute*>(attribute))
        real->SetValue(static_cast<float>(value), TzValueOrigin::Own);
}

void SetFlag(TzAttribute* attribute, bool value)
{
    if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute))
        flag->SetValue(value, TzValueOrigin::Own);
}

// Sets the drive value of an unsigned parameter, past its scale; a parameter of another
// kind takes the number as its shown value.
void SetDriveValue(TzAttribute* attribute, double value)
{
    // The fraction is cut and a negative number is held at 0 before the unsigned cast: 2999.7 is
    // stored as 2999 and -5 as 0. A null attribute goes on to SetShown, which ignores it.
    if (auto* drive = dynamic_cast<TzUlongAttribute*>(attribute))
        drive->SetInternalValue(static_cast<std::uint32_t>(std::max(0.0, std::trunc(value))));
    else
        SetShown(attribute, std::trunc(value));
}

} // namespace

TzLegacyMotor::TzLegacyMotor() = default;

// Detaches the page from the attributes still in the list; those that went earlier were taken out
// by OnUpdate.
TzLegacyMotor::~TzLegacyMotor()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

void TzLegacyMotor::Init()
{
    TablePage::Init();
    GetName()->SetValue("Motor", TzValueOrigin::Own);
    m_params.Build(Rec().table);
    // Read-only parameters are built and can be found through Named, but are not added as
    // properties. One without a definition is added like an ordinary parameter.
    for (TzAttribute* attribute : m_params.All()) {
        const drive_param::Def* def = m_params.DefOf(attribute);
        if (!def || !(def->flags & drive_param::ReadOnly))
            AddProperty(attribute);
    }
    // A nonzero modelId picks the model parameter by name and id, for a table where the name alone
    // is not enough. m_model may stay null; Observe and AnnounceModelAgain both allow for that.
    m_model = Rec().modelId ? Find("Motor Model", Rec().modelId) : Find("Motor Model");
    FillCommutation();
    Observe(m_model);
    Observe(Find("Motor Type"));
}

void TzLegacyMotor::Observe(TzAttribute* attribute)
{
    // An attribute is observed once at most, which matches the single RemoveObserver per entry in
    // the destructor. Null is accepted, so callers need not test what Find returned.
    if (!attribute || std::find(m_observed.begin(), m_observed.end(), attribute) != m_observed.end())
        return;
    attribute->AddObserver(this);
    m_observed.push_back(attribute);
}

void TzLegacyMotor::FillCommutation()
{
    auto* commutation = dynamic_cast<TzIndexSelection*>(Find("Commutation"));
    if (!commutation)
        return;
    auto* options = new TzLongOptions(this, Rec().choiceSize);
    try {
        if (!m_commutationRS)
            m_commutationRS = std::make_unique<TzCommutationRS>(MotorDatabase());
        m_commutationRS->Open();
        for (m_commutationRS->MoveFirst(); !m_commutationRS->IsEOF(); m_commutationRS->MoveNext())
            options->Add(m_commutationRS->m_CommutationID, m_commutationRS->m_CommutationName);
        m_commutationRS->Close();
    } catch (const platform::DatabaseError&) {
        // Without a motor database the choice has no types to offer.
        m_commutationRS->Close();
    }
    // The choices go in before the text is selected, and the default is updated last, once
    // "Sinusoidal" has been set.
    commutation->SetOptions(options);
    commutation->SetAsString("Sinusoidal", TzValueOrigin::Own);
    commutation->UpdateDefaultValue();
}

TzMotorRS* TzLegacyMotor::GetMotorRS()
{
    if (!m_motorRS)
        m_motorRS = std::make_unique<TzMotorRS>(MotorDatabase());
    return m_motorRS.get();
}

TzMotorRS& TzLegacyMotor::LookUpRecordset()
{
    // A recordset apart from the one GetMotorRS hands out, so the look-up's filter and position do
    // not disturb a user of that one. The filter is set once, when the recordset is made.
    if (!m_lookUpRS) {
        m_lookUpRS = std::make_unique<TzMotorRS>(MotorDatabase());
        m_lookUpRS->SetFilter(legacy_motor::kLookUpFilter);
    }
    return *m_lookUpRS;
}

TzAttribute* TzLegacyMotor::Named(const legacy_motor::Named& named) const
{
    // Three cases: an ordinary nonzero id searches by name and id, 0 searches by name alone, and
    // kReadOnly walks the table for the read-only parameter of that name, passing over a writable
    // one with the same name. Null when nothing matches.
    if (named.id != legacy_motor::kReadOnly)
        return named.id ? Find(named.name, named.id) : Find(named.name);
    for (TzAttribute* attribute : m_params.All()) {
        const drive_param::Def* def = m_params.DefOf(attribute);
        if (def && (def->flags & drive_param::ReadOnly) && attribute->GetName() == named.name)
            return attribute;
    }
    return nullptr;
}

bool TzLegacyMotor::IsOnLine() const
{
    // A page without a device counts as off line.
    TzDevice* device = const_cast<TzLegacyMotor*>(this)->GetDevice();
    return device && !device->IsOffLine();
}

bool TzLegacyMotor::IsAutoIdenDisabled() const
{
    // A page without "Auto Motor Iden" also gives false, so false alone does not mean that
    // identification is on. CopyDatabaseRecord therefore tests for the parameter as well.
    TzAttribute* autoIden = Find("Auto Motor Iden");
    return autoIden && autoIden->GetAsString() == "Disabled";
}

void TzLegacyMotor::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // While the guard lives, a model change does not copy the database record over the values
    // being loaded. The rest of OnUpdate still runs, so the hidden state follows the loaded motor
    // type. Copy, Import and Refresh use the guard for the same reason.
    Suppress suppress(*this);
    TablePage::Attach(device, instance, version);
}

void TzLegacyMotor::Copy(TzObject* source, bool withChildren)
{
    Suppress suppress(*this);
    TablePage::Copy(source, withChildren);
}

bool TzLegacyMotor::Import(std::istream& in)
{
    Suppress suppress(*this);
    return TablePage::Import(in);
}

void TzLegacyMotor::Refresh()
{
    Suppress suppress(*this);
    TablePage::Refresh();
}

void TzLegacyMotor::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    auto* attribute = static_cast<TzAttribute*>(subject);
    // The attribute is going away: it leaves the list so that the destructor does not call
    // RemoveObserver on a dead pointer. Only the pointer's value is used here.
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, attribute);
        return;
    }
    // A write notice goes to the page's own hook and ends there; it neither changes what is hidden
    // nor copies a record.
    if (reason == TzUpdate::ValueWritten) {
        OnOwnWrite(attribute);
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    // The order matters for a page's hook: it runs after the hidden state has been updated, but
    // before the database record is copied.
    if (attribute == Find("Motor Type"))
        ShowMotorType();
    OnOwnUpdate(attribute);
    // A model the notice announces from a read is the drive's, and so are its motor data.
    if (attribute == m_model && !m_suppress && (m_announcedAgain || !m_model->IsReceived()))
        CopyDatabaseRecord();
}

void TzLegacyMotor::AnnounceModelAgain()
{
    if (!m_model)
        return;
    // The flag lets OnUpdate copy the record even for a model received from the drive. It is put
    // back to its earlier value rather than to false, so a nested call does not clear it for the
    // outer one. A Suppress guard still prevents the copy.
    const bool was = m_announcedAgain;
    m_announcedAgain = true;
    m_model->UpdateAllObservers(TzUpdate::ValueChanged);
    m_announcedAgain = was;
}

void TzLegacyMotor::ShowMotorType()
{
    const int type = legacy::OptionValue(Find("Motor Type"));
    // Type 0 is rotary and type 1 linear on either setting; the setting decides the others. Type
    // 2, for instance, counts as linear with linearUnlessRotary and as not linear without it.
    const bool linear = Rec().linearUnlessRotary ? type != 0 : type == 1;
    for (const legacy_motor::Named& named : Rec().rotarySet)
        if (TzAttribute* attribute = Named(named))
            attribute->SetHidden(linear);
    // The two sets get opposite states. This loop runs second, so a parameter listed in both ends
    // with the linear set's state.
    for (const legacy_motor::Named& named : Rec().linearSet)
        if (TzAttribute* attribute = Named(named))
            attribute->SetHidden(!linear);
}

// Works in a fixed order: find the row, take its values and close, settle "Auto Motor Iden"
// against the encoder, then write the parameters. A model that is not in the database changes
// nothing.
void TzLegacyMotor::CopyDatabaseRecord()
{
    TzMotorRS& rs = LookUpRecordset();
    const std::string model = m_model->GetAsString();
    try {
        rs.Open();
        // The model is compared in code: no text of it becomes part of a query.
        if (!rs.FindFirst([&] { return motor_page::SameModel(rs.m_Model, model); })) {
            rs.Close();
            return;
        }
        // Taken before the writes, whose updates re-enter the page.
        const std::int32_t motorId = rs.m_MotorID;
        // The later look-ups in the rotary or linear table, and OnRecordCopied, use the model text
        // as the database holds it, not as the parameter shows it.
        const std::string found = rs.m_Model;
        const std::int32_t type = rs.m_TypeID;
        const bool standard = rs.m_StandardMotor;
        const double inductance = rs.m_Inductance;
        const double resistance = rs.m_Resistance;
        const double intermittent = rs.m_IntermittentCurrent;
        const double continuous = rs.m_ContinuousCurrent;
        const double voltage = rs.m_RatedVoltage;
        const bool thermostat = rs.m_IntegralThermostat;
        const bool protection = rs.m_SoftwareProtection;
        const std::int32_t encoder = rs.m_EncoderID;
        const std::int32_t commutation = rs.m_CommutationID;
        const std::int32_t startup = rs.m_StartupID;
        const std::int16_t hallOffset = rs.m_HallInputOffset;
        const bool integralLimits = rs.m_IntegralLimits;
        // Closed before the first write, because a write can lead back here through OnUpdate and
        // this same recordset would be opened again.
        rs.Close();

        // The encoder's option; an id without one counts as an ordinary encoder.
        std::string encoderText;
        if (auto* choice = dynamic_cast<TzIndexSelection*>(Find("Encoder"))) {
            auto* options = dynamic_cast<TzLongOptions*>(choice->GetOptions());
            int index = -1;
            if (options && options->GetIndex(encoder, index))
                encoderText = options->GetAsString(index);
        }
        const auto& intelligent = Rec().intelligentEncoders;
        const bool carriesData = std::any_of(intelligent.begin(), intelligent.end(),
                                             [&](const char* text) { return encoderText == text; });
        // Stays null when the page makes no such check or lacks the parameter, and both branches
        // below are then skipped.
        TzAttribute* autoIden = ChecksIntelligentEncoder() ? Find("Auto Motor Iden") : nullptr;
        // Only a mismatch is reported and corrected: Disabled with a data-carrying encoder becomes
        // Enabled, and not Disabled with an ordinary encoder becomes Disabled. Where the two
        // already agree, no box appears.
        if (autoIden && IsAutoIdenDisabled() && carriesData) {
            TzMsgBox().Show(legacy_motor::kHasIntelligentEncoder, platform::MsgType::kOk);
            autoIden->SetAsString("Enabled", TzValueOrigin::Own);
        } else if (autoIden && !IsAutoIdenDisabled() && !carriesData) {
            // The record decides whether observers see the change before the message box or after
            // it; the final state is the same.
            if (Rec().disablesBeforeSaying)
                autoIden->SetAsString("Disabled", TzValueOrigin::Own);
            TzMsgBox().Show(legacy_motor::kHasNoIntelligentEncoder, platform::MsgType::kOk);
            if (!Rec().disablesBeforeSaying)
                autoIden->SetAsString("Disabled", TzValueOrigin::Own);
        }
        // The drive reads an intelligent encoder's data itself.
        if (Rec().stopsWhenIdentified && Find("Auto Motor Iden") && !IsAutoIdenDisabled() && IsOnLine())
            return;

        // Reached only when the page is to fill in the motor data itself. The return above tests
        // "Auto Motor Iden" after the correction, so an on-line drive just switched to Enabled
        // stops there if its record says so, and neither these writes nor OnRecordCopied happen.
        legacy::SelectValue(Find("Motor Type"), type);
        // The flag may be a choice or a plain boolean. As a choice, a standard motor is 1 either
        // way, while any other motor is 0 with flagIsStandardIndex and 2 without it.
        if (auto* flag = dynamic_cast<TzIndexSelection*>(Find("Motor Flag")))
            flag->SetValue(Rec().flagIsStandardIndex ? (standard ? 1 : 0) : (standard ? 1 : 2), TzValueOrigin::Own);
        else
            SetFlag(Find("Motor Flag"), standard);
        SetShown(Find("Inductance"), inductance);
        SetShown(Find("Resistance"), resistance);
        ApplyFlux(motorId);
        SetShown(Find("Intermittent Current"), intermittent);
        SetShown(Find("Continuous Current"), continuous);
        SetShown(Find("Rated Voltage"), voltage);
        SetFlag(Find("Integral Thermostat"), thermostat);
        SetFlag(Find("Software Protection"), protection);
        legacy::SelectValue(Find("Encoder"), encoder);
        legacy::SelectValue(Find("Commutation"), commutation);
        legacy::SelectValue(Find("Sinusoidal Startup"), startup);
        SetShown(Find("Hall Input Offset"), hallOffset);
        SetFlag(Find("Integral Limits"), integralLimits);
        if (type != 0)
            ApplyLinear(found);
        else
            ApplyRotary(found);
        // Runs after every write above, so a page's hook can build on the copied values. It is not
        // reached after an early return or a database error.
        OnRecordCopied(found);
    } catch (const platform::DatabaseError& error) {
        // The error may come from any of the look-ups, so each recordset that exists is closed and
        // the next copy can open it again. Parameters written before the error keep their new
        // values.
        rs.Close();
        if (m_fluxRS)
            m_fluxRS->Close();
        if (m_rotaryRS)
            m_rotaryRS->Close();
        if (m_linearRS)
            m_linearRS->Close();
        // The error text is filtered first; when nothing is left to show, no box appears.
        const std::string text = motor_page::ShownError(error.what());
        if (!text.empty())
            TzMsgBox().Show(text, platform::MsgType::kOk);
    }
}

void TzLegacyMotor::ApplyFlux(int motorId)
{
    // A page without flux points reads none.
    if (!Find("Flux Saturation1"))
        return;
    if (!m_fluxRS)
        m_fluxRS = std::make_unique<TzFluxRS>(MotorDatabase());
    TzFluxRS& rs = *m_fluxRS;
    // Each point has its own query, so the filter is set before each Open and the recordset is
    // closed before the next round. Point 3, for example, goes to "Flux Saturation3".
    for (int k = 1; k <= 8; ++k) {
        rs.SetFilter("[FluxSaturation].[MotorID] = ? AND [Index] = ?",
                     {std::int64_t{motorId}, std::int64_t{k}});
        rs.Open();
        const bool found = !rs.IsEOF();
        const double saturation = rs.m_Saturation;
        rs.Close();
        // A missing point keeps the value it had.
        if (found)
            SetShown(Find("Flux Saturation" + std::to_string(k)), saturation);
    }
}

void TzLegacyMotor::ApplyRotary(const std::string& model)
{
    if (!m_rotaryRS)
        m_rotaryRS = std::make_unique<TzRotaryMotorRS>(MotorDatabase());
    TzRotaryMotorRS& rs = *m_rotaryRS;
    rs.Open();
    // Without a rotary row the rotary parameters keep their values, while the general ones already
    // written by CopyDatabaseRecord stay.
    if (!rs.FindFirst([&] { return motor_page::SameModel(rs.m_Model, model); })) {
        rs.Close();
        return;
    }
    const double torque = rs.m_TorqueConstant;
    const double inertia = rs.m_Inertia;
    const double poles = rs.m_PolesPerRevolution;
    const double thermal[] = {rs.m_RthWE, rs.m_CthWE, rs.m_RthWA, rs.m_CthWA};
    const bool gearBox = rs.m_GearBox != 0;
    const double numerator = rs.m_GearRatioNumerator;
    const double denominator = rs.m_GearRatioDenominator;
    const double speed = rs.m_MaximumSpeed;
    const double lines = rs.m_LinesPerRevolution;
    rs.Close();

    SetShown(Find("Torque Constant"), torque);
    SetShown(Find("Inertia"), inertia);
    SetShown(Find("Poles/Revolution"), poles);
    // The names stand in the same order as the values in thermal; the loop pairs them by index, so
    // both lists must change together.
    const char* thermalNames[] = {"Rth(w-e)", "Cth(w-e)", "Rth(w-a)", "Cth(w-a)"};
    for (std::size_t i = 0; i < std::size(thermalNames); ++i)
        SetShown(Find(thermalNames[i]), thermal[i]);
    TzAttribute* maxSpeed = Find("Maximum Speed", Rec().rotarySpeedId);
    // Three ways to write speed and lines. With a gear box, or with rotaryDriveValues, both go in
    // as drive values. Otherwise they are shown values that pass through the parameter's scale,
    // and only the lines lose their fraction: 2500.6 becomes 2500 while the speed keeps its
    // decimals.
    if (Rec().gearBox) {
        SetFlag(Find("Gear Box"), gearBox);
        SetShown(Find("Gear Ratio Numerator"), numerator);
        SetShown(Find("Gear Ratio Denominator"), denominator);
        // Past the gear scales: the drive takes the motor's own figures.
        SetDriveValue(maxSpeed, speed);
        SetDriveValue(Find("Lines/Revolution"), lines);
    } else if (Rec().rotaryDriveValues) {
        SetDriveValue(maxSpeed, speed);
        SetDriveValue(Find("Lines/Revolution"), lines);
    } else {
        SetShown(maxSpeed, speed);
        SetShown(Find("Lines/Revolution"), std::trunc(lines));
    }
}

void TzLegacyMotor::ApplyLinear(const std::string& model)
{
    if (!m_linearRS)
        m_linearRS = std::make_unique<TzLinearMotorRS>(MotorDatabase());
    TzLinearMotorRS& rs = *m_linearRS;
    rs.Open();
    if (!rs.FindFirst([&] { return motor_page::SameModel(rs.m_Model, model); })) {
        rs.Close();
        return;
    }
    // Read in full before Close, in the order of targets below. The cycle length is converted by
    // the record's factor: a factor of 1000 would turn 0.032 into 32.
    const double values[] = {rs.m_ForceConstant, rs.m_Mass, rs.m_ElectricalCycleLength * Rec().cycleFactor,
                             static_cast<double>(rs.m_LinesPerMeter), rs.m_MaximumSpeed, rs.m_RthWE,
                             rs.m_CthWE, rs.m_RthWA, rs.m_CthWA};
    rs.Close();
    // Entry i receives values[i], so a new parameter needs its place in both arrays. A parameter
    // the page lacks is null here and is skipped by SetShown.
    TzAttribute* targets[] = {Find("Force Constant"), Find("Mass"), Find("Electrical Cycle"), Find("Lines/Meter"),
                              Find("Maximum Speed", Rec().linearSpeedId), Find("Rth(w-e)"), Find("Cth(w-e)"),
                              Find("Rth(w-a)"), Find("Cth(w-a)")};
    for (std::size_t i = 0; i < std::size(targets); ++i)
        SetShown(targets[i], values[i]);
}
