/*
 * Holds the motor values of several drive families in one class, steered by a record that gives
 * the parameter table, the firmware limits and the way of copying. Init builds the attributes from
 * the table and then observes them. A newly chosen model reaches OnUpdate, which has LookUp find
 * its database row and write the row's values into the attributes; ApplyRotary or ApplyLinear adds
 * those of the motor's type. Attach, Import, Refresh and Copy load many values at once and set the
 * shared busy flag meanwhile, so that a model arriving with its own values is not overwritten from
 * the database.
 */
#include "drives/motor/TzMotorPage.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/motor/VexaNetworkLinear.h"
#include "drives/params/VexaAMotorCodes.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCommutationRS.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzKeptAccess.h"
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
#include <string_view>

namespace motor_page {

// Compares model names without regard to case or trailing spaces, so "ABC-1  " equals "abc-1".
// Leading spaces count, and two names of nothing but spaces are equal.
bool SameModel(const std::string& a, const std::string& b)
{
    auto trimmed = [](const std::string& text) {
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    };
    const std::string x = trimmed(a);
    const std::string y = trimmed(b);
    // The sizes are compared first because this form of std::equal reads as many characters from y
    // as x has. The casts are needed because std::tolower is undefined for a negative char.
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
    // The cut comes after the masking: a password split at the 200th character would no longer
    // match the search, and its first part would be shown.
    return text.substr(0, 200);
}

} // namespace motor_page

namespace {

// The busy flag for the length of a bulk load: no lookup runs meanwhile.
class BusyScope {
public:
    BusyScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    // Restores the earlier value instead of clearing the flag, so scopes can nest. Attach holds
    // one while RefreshFromDrive opens and closes another, and the flag is still set when the
    // inner one ends. It is restored on an exception as well.
    ~BusyScope() { m_flag = m_was; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

// The cast is unchecked: the caller must name an attribute that really is a TzValAttribute.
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
    // The database stores an option's value while the selection works by position: in a list
    // holding the values 0, 7 and 9, the value 7 gives index 1.
    if (options && options->GetIndex(value, index))
        choice.SetValue(index, TzValueOrigin::Own);
}

TzAttribute* ByName(TzObject& page, const std::string& name)
{
    for (TzObject::AttributeList* list : {&page.GetProperties(), &page.GetStatus()})
        for (TzAttribute* attribute : *list)
            if (attribute->GetName() == name)
                return attribute;
    return nullptr;
}

// Finds an attribute by its parameter number, so that pages which name the same parameter
// differently still match. Where several attributes share a number, the first one in the
// properties, then in the status list, is returned.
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
    // Every attribute the page made: one that told it of its end early (a unit object's
    // lost source) may still hold it, and the attributes outlive the list of observed ones.
    for (TzAttribute* attribute : m_params.All())
        attribute->RemoveObserver(this);
}

VexaADrive* TzMotorPage::Drive() const
{
    return dynamic_cast<VexaADrive*>(GetParent());
}

VexaNetworkDrive* TzMotorPage::NetworkDrive() const
{
    return dynamic_cast<VexaNetworkDrive*>(GetParent());
}

// Without a drive of either family the firmware counts as 0, so a "from" limit above 0 is not met
// and a "below" limit above 0 applies.
std::uint32_t TzMotorPage::Firmware() const
{
    if (VexaADrive* drive = Drive())
        return drive->FirmwareVersion();
    if (VexaNetworkDrive* drive = NetworkDrive())
        return drive->FirmwareVersion();
    return 0;
}

void TzMotorPage::ScheduleResetPrompt() const
{
    if (VexaADrive* drive = Drive())
        drive->ScheduleResetPrompt();
    else if (VexaNetworkDrive* network = NetworkDrive())
        network->ScheduleResetPrompt();
}

TzObject* TzMotorPage::LinearPage() const
{
    if (VexaADrive* drive = Drive())
        return drive->GetLinear();
    if (VexaNetworkDrive* drive = NetworkDrive())
        return drive->GetLinear();
    return nullptr;
}

void TzMotorPage::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue("Motor", TzValueOrigin::Own);

    m_params.Build(m_record.table);
    m_params.SetModbusAddresses(m_record.modbus);
    // The table must hold two attributes for parameter 907, the custom encoder list before the
    // standard one. The order alone tells them apart, and both pointers are used later without a
    // test.
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == 907)
            (m_customEncoder ? m_standardEncoder : m_customEncoder) = attribute;
    // Only the first list has a register: the second reads the same parameter.
    m_standardEncoder->SetModbusAddress(static_cast<std::uint32_t>(-1));
    // The drive builds its firmware attribute after its motor page: its version is the
    // firmware the drive was made for.
    if (GetParent())
        ApplyFirmwareTexts(GetParent()->GetVersion());
    FillMotorCodes();
    FillCommutationTypes();
    // Gives the base class its direct references, which GetModelAttribute, GetMotorType and the
    // other getters rely on. It must come after Build, which makes the attributes, and before the
    // page observes them, since OnUpdate uses these getters.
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
    // Observing starts last, so filling the choices and setting their defaults above does not
    // reach OnUpdate and start a database lookup from a half-built page.
    m_observed = m_params.Observed();
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
}

// Sets the texts that depend on firmware or edition. A limit of 0 in the record means there is
// none: with a limit of 5, firmware 4 shows "Amps" and firmware 5 "Apeak", while with 0 the unit
// stays as it is unless the edition asks for "Amps". Both outcomes are written out because the
// page may be attached again at another firmware.
void TzMotorPage::ApplyFirmwareTexts(std::uint32_t firmware)
{
    const bool hbr = m_record.hbrTexts && vexa_drive::HbrEdition();
    const auto amps = [&](const char* name, std::uint32_t below) {
        if (hbr || (below != 0 && firmware < below))
            Attr(name).SetUnits("Amps");
        else if (below != 0)
            Attr(name).SetUnits("Apeak");
    };
    // The intermittent current has a limit of its own in some records and otherwise shares that of
    // the continuous current.
    amps("Motor Intermittent Current",
         m_record.intermittentAmpsBelow ? m_record.intermittentAmpsBelow : m_record.ampsBelow);
    amps("Motor Continuous Current", m_record.ampsBelow);
    if (hbr || (m_record.startupTypeFrom != 0 && firmware < m_record.startupTypeFrom))
        StartupType().SetName("Startup communication");
    else if (m_record.hbrTexts || m_record.startupTypeFrom != 0)
        StartupType().SetName("Startup Type");
}

// Looks for parameter 926 instead of a name, because ApplyFirmwareTexts changes the name between
// "Startup communication" and "Startup Type".
TzAttribute& TzMotorPage::StartupType() const
{
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == 926)
            return *attribute;
    return Attr("Startup Type");
}

void TzMotorPage::FillMotorCodes()
{
    auto& codes = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model"));
    auto* options = new TzLongOptions(this, 4);
    // The standard code is added outside the catalogue, so the choice has it even if the catalogue
    // is empty. ApplyMotorCode falls back on it for motors without a code of their own.
    options->Add(motor_page::kStandardCode, motor_page::kStandardCodeModel);
    MotorCatalogue& catalogue = group_mode::MotorCodes();
    for (const MotorModel& row : catalogue.Models())
        options->Add(static_cast<std::int32_t>(row.code), row.name);
    codes.SetOptions(options);
    codes.SetAsString(catalogue.Contains(motor_page::kPreferredCodeModel) ? motor_page::kPreferredCodeModel
                                                                          : motor_page::kStandardCodeModel, TzValueOrigin::Own);
    codes.UpdateDefaultValue();
}

void TzMotorPage::FillCommutationTypes()
{
    auto& commutation = static_cast<TzIndexSelection&>(Attr("Commutation type"));
    auto* options = new TzLongOptions(this, 2);
    try {
        // The recordset is made on first use and kept, so a later call opens the same one again.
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
    // The list is set after a database error too, with whatever rows had been read by then.
    commutation.SetOptions(options);
    commutation.SetAsString("Sinusoidal", TzValueOrigin::Own);
    commutation.UpdateDefaultValue();
}

TzMotorRS* TzMotorPage::GetMotorRS()
{
    if (!m_motorRS)
        m_motorRS = std::make_unique<TzMotorRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
    return m_motorRS.get();
}

// Access rights and choices are set by firmware before the base class attaches, so anything read
// there already goes by them. The busy flag covers the whole run, so the model read from the drive
// does not pull in database values.
void TzMotorPage::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    BusyScope busy(BusyFlag());
    const std::uint32_t firmware = Firmware();
    if (m_record.motorCodeFrom != 0) {
        Attr("ZYN Motor Model").SetReadable(firmware >= m_record.motorCodeFrom);
        Attr("ZYN Motor Model").SetWritable(firmware >= m_record.motorCodeFrom);
    }
    if (!m_record.pwmOnAttach.empty()) {
        // The choices of this firmware replace the last ones (a drive attached again at
        // another firmware gets its own); the selection keeps the drive's value.
        std::span<const drive_param::Option> choices = m_record.pwmOnAttach;
        // With a limit of 0 the record's own choices hold for every firmware. With a limit of 5
        // they hold up to firmware 4, and from 5 on the choices of the parameter table are used
        // instead.
        if (m_record.pwmOnAttachBelow != 0 && firmware >= m_record.pwmOnAttachBelow)
            for (const drive_param::Def& def : m_record.table)
                if (def.options && std::string_view(def.name) == "PWM Switching Frequency")
                    choices = def.options->entries;
        auto* options = new TzLongOptions(this, 1);
        for (const drive_param::Option& option : choices)
            options->Add(option.value, option.text);
        static_cast<TzIndexSelection&>(Attr("PWM Switching Frequency")).SetOptions(options);
    }
    if (m_record.ownCopy == motor_page::OwnCopy::PwmGated)
        ApplyVersionGates();
    // A page that follows the edition also follows the firmware it is attached to.
    if (m_record.hbrTexts)
        ApplyFirmwareTexts(firmware);
    TzObject::Attach(device, instance, version);
    if (!m_record.pwmOnAttach.empty())
        Attr("PWM Switching Frequency").Refresh(true);
    RefreshFromDrive();
    // Called directly, because the encoder lists must fit the flag even if reading it brought no
    // change and so no update.
    ShowEncoderType();
}

// The busy flag matters most for the model: its change would otherwise start LookUp, which would
// replace the drive's own motor values with those of the database row.
void TzMotorPage::RefreshFromDrive()
{
    BusyScope busy(BusyFlag());
    for (TzAttribute* attribute :
         {static_cast<TzAttribute*>(&GetModelAttribute()), static_cast<TzAttribute*>(&GetMotorType()),
          static_cast<TzAttribute*>(&GetContinuousCurrent()), static_cast<TzAttribute*>(&GetMaxLinearSpeed()),
          static_cast<TzAttribute*>(&GetMaxRotarySpeed())})
        attribute->Refresh(false);
}

void TzMotorPage::AttachOnLineChildren()
{
    BusyScope busy(BusyFlag());
    TzObject::AttachOnLineChildren();
}

bool TzMotorPage::Import(std::istream& in)
{
    // A file brings the model together with its values. A lookup started by the model would put
    // database values over values already read from the file.
    BusyScope busy(BusyFlag());
    return TzObject::Import(in);
}

void TzMotorPage::Refresh()
{
    BusyScope busy(BusyFlag());
    TzObject::Refresh();
}

// Chooses the way of copying by the source's class. A page of the same class follows the record's
// ownCopy. A whole drive of another family is taken only if its bit is set in copySources and it
// has a motor page, whose values are refreshed first. Any other source, or null, changes nothing.
void TzMotorPage::Copy(TzObject* source, bool deep)
{
    if (!source)
        return;
    BusyScope busy(BusyFlag());
    const unsigned sources = m_record.copySources;
    if (source->GetClass() == m_record.classId) {
        auto* page = dynamic_cast<TzMotorPage*>(source);
        switch (m_record.ownCopy) {
        case motor_page::OwnCopy::BaseThenValues:
            TzObject::Copy(source, deep);
            source->Refresh();
            CopyValues(*source, false);
            break;
        case motor_page::OwnCopy::BaseOnly:
            TzObject::Copy(source, deep);
            break;
        case motor_page::OwnCopy::BaseFromFirmware:
            // Both ends must have reached the limit for the base copy. With a limit of 5, a source
            // at 6 and a target at 4 are copied value by value from a freshly read source.
            if (page && page->Firmware() >= m_record.ownCopyFrom && Firmware() >= m_record.ownCopyFrom) {
                TzObject::Copy(source, deep);
            } else {
                source->Refresh();
                CopyValues(*source, false);
            }
            break;
        case motor_page::OwnCopy::PwmGated: {
            // A source without the PWM frequency has none to give: the target keeps its own.
            // The copy's access is a connected drive's (a file is read and written as held).
            const TzCopyScope copy;
            const bool sourceHasPwm = page && page->Firmware() >= m_record.pwmFrom;
            {
                // The gates' access is the copy's only while it runs, however it ends.
                const TzKeptAccess kept{page ? page->Find("PWM Switching Frequency") : nullptr,
                                        Find("PWM Switching Frequency")};
                // For the length of the copy the source's PWM frequency can be read but not
                // written, and the target's can be written only if the source has one to give.
                if (page)
                    page->ApplyCopySourceGates();
                ApplyCopyTargetGates(sourceHasPwm);
                TzObject::Copy(source, deep);
            }
            // Runs after the inner block has ended: the kept access is put back there and would
            // otherwise undo what these gates set.
            if (page)
                page->ApplyVersionGates();
            ApplyVersionGates();
            // The copy gave the target no frequency, so the page reads the drive's own value back.
            if (!sourceHasPwm && Firmware() >= m_record.pwmFrom)
                Attr("PWM Switching Frequency").Refresh(true);
            break;
        }
        }
    } else if (auto* vexaN = dynamic_cast<VexaNetworkDrive*>(source); (sources & motor_page::FromVexaN) && vexaN &&
                                                                       source->GetClass() == VexaADrive::kVexaNClassId &&
                                                                       vexaN->GetMotor()) {
        vexaN->GetMotor()->Refresh();
        CopyValues(*vexaN->GetMotor(), false);
    } else if (auto* vexaA = dynamic_cast<VexaADrive*>(source);
               (sources & motor_page::FromVexaA) && vexaA && source->GetClass() == -600 && vexaA->GetMotor()) {
        vexaA->GetMotor()->Refresh();
        CopyValues(*vexaA->GetMotor(), false);
    } else if (auto* brenn = dynamic_cast<BrennDrive*>(source); (sources & motor_page::FromBrenn) && brenn &&
                                                                 source->GetClass() == BrennDrive::kClassId &&
                                                                 brenn->GetMotor()) {
        brenn->GetMotor()->Refresh();
        CopyValues(*brenn->GetMotor(), true);
    }
}

// Copies a fixed list of values, matched by parameter number, so the source may name them
// differently. A parameter that the source's lists do not have is skipped. Copy calls this with
// the busy flag set, which is why writing "Motor Model" early in the list starts no lookup that
// could disturb the values after it.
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
    // A page of this class gives each value as it holds it.
    const bool sameClass = page.GetClass() == GetClass();
    for (const char* name : kOrder) {
        const std::string own = name;
        TzAttribute* to = own == "Encoder type"              ? m_customEncoder
                          : own == "Encoder type (standard)" ? m_standardEncoder
                          : own == "Startup Type"            ? &StartupType()
                                                             : &Attr(name);
        // This value does not come from a Brenn source: the target is set to the thermal model
        // instead.
        if (fromBrenn && own == "Motor Overload Method Selection") {
            to->SetAsString("Thermal Model Method", TzValueOrigin::Own);
            continue;
        }
        TzAttribute* from = ByParameter(page, to->GetAttribute());
        if (!from)
            continue;
        // When the attribute cannot take the value as held, the copy goes on below by kind of
        // attribute.
        if (sameClass && to->TakeValueOf(*from))
            continue;
        if (auto* choice = dynamic_cast<TzIndexSelection*>(to)) {
            // The position is carried over, not the option's text or stored value, so it names the
            // same choice only where both lists run in the same order. If the source's attribute
            // is not a choice, nothing is copied.
            if (auto* fromChoice = dynamic_cast<TzIndexSelection*>(from))
                choice->SetValue(fromChoice->GetValue(), TzValueOrigin::Held);
        } else if (auto* flag = dynamic_cast<TzBoolAttribute*>(to)) {
            if (auto* fromFlag = dynamic_cast<TzBoolAttribute*>(from))
                flag->SetValue(fromFlag->GetValue(), TzValueOrigin::Held);
        } else if (auto* value = dynamic_cast<TzValAttribute*>(to)) {
            if (auto* fromValue = dynamic_cast<TzValAttribute*>(from))
                value->SetValue(fromValue->GetValue(), TzValueOrigin::Held);
        } else {
            to->SetAsString(from->GetAsString(), TzValueOrigin::Held);
        }
    }
    // The lines are also shown in counts, by a row of the same parameter that the list does
    // not copy: it must hold what the lines now hold, or a save of the page would store its
    // own value over them. After a page of this class (whose base copy or lookup may have
    // left it another value) it takes the lines' value; from another family the lines went to
    // the drive once, and the row reads them back without writing them again.
    if (TzAttribute* counts = Find("Motor Side Encoder Resolution"))
        if (TzAttribute* lines = Find("Encoder-lines/Revolution"); lines && counts->GetAttribute() == lines->GetAttribute()) {
            if (sameClass)
                counts->TakeValueOf(*lines);
            else
                counts->Refresh(true);
        }
}

void TzMotorPage::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // This test must stay first. An attribute that is being destroyed may only be dropped from the
    // list, not asked for its value or name.
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    TzAttribute* model = &GetModelAttribute();
    if (subject == model && reason == TzUpdate::ValueChanged) {
        // A new model clears the linear page's flag; within a copy that gives the flag its
        // source's value (the linear page comes after this one) only that value goes.
        if (TzObject* linear = m_record.linksPages ? LinearPage() : nullptr)
            if (auto* flash =
                    dynamic_cast<TzIndexSelection*>(ByName(*linear, "Writing BiSS Commutation Angle to Flash")))
                TzCopyScope::UnlessGiven(*flash, [flash] {
                    flash->Refresh(false);
                    flash->SetValue(0, TzValueOrigin::Own);
                });
        // The test comes after the linear page's flag has been dealt with: a bulk load still
        // clears that flag but skips the lookup.
        if (IsBusy())
            return;
        LookUp(TzUpdate::ValueChanged);
        ShowEncoderType();
    } else if (subject == model && reason == TzUpdate::ValueWritten) {
        // Writing the model that was already set brings the database values back, for instance
        // after some were edited by hand. Names offered under "ZYN Motor Model" are left out, and
        // a write that really changes the name is left to the branch above. The reset prompt
        // follows any write of the model.
        const std::string written = model->GetAsString();
        auto* codes = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model")).GetOptions();
        bool builtIn = false;
        for (int i = 0; codes && i < codes->GetCount(); ++i)
            builtIn = builtIn || motor_page::SameModel(codes->GetAsString(i), written);
        if (!builtIn && motor_page::SameModel(model->GetPrevAsString(), written))
            LookUp(TzUpdate::ValueWritten);
        ScheduleResetPrompt();
    } else if (subject == &GetMotorType() && reason == TzUpdate::ValueChanged) {
        ShowMotorType();
    } else if (subject == Find("Motor Flag") && reason == TzUpdate::ValueChanged) {
        ShowEncoderType();
    } else if (subject == Find("PWM Switching Frequency") && reason == TzUpdate::ValueWritten) {
        ScheduleResetPrompt();
        VexaAScope* scope = Drive() ? Drive()->GetScopePage() : nullptr;
        if (!scope && NetworkDrive())
            scope = NetworkDrive()->GetScopePage();
        // The scope's time base is worked out anew after the PWM frequency has been written.
        if (scope)
            scope->UpdateSampleTimeBase();
    }
}

// Finds the model's database row, writes its values into the page and returns whether it was found
// and applied. The reason separates a newly chosen model from the same one written again: only the
// first sets the tuningless units and may select a motor code or ask for a motor. After a database
// error the result is false, even if some values have already been set.
bool TzMotorPage::LookUp(int reason)
{
    TzMotorRS* rs = GetMotorRS();
    const std::string model = GetModelAttribute().GetAsString();
    try {
        rs->Open();
        if (!rs->FindFirst([&] { return motor_page::SameModel(rs->m_Model, model); })) {
            rs->Close();
            // The model's row is there but cannot be read: the user is told which value.
            for (const TzDynasetRS::Unreadable& row : rs->GetUnreadable())
                if (motor_page::SameModel(row.model, model)) {
                    TzMsgBox().Show(TzDynasetRS::UnreadableLines({row}), platform::MsgType::kOk);
                    break;
                }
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

        // The type goes first, so the update it sends can switch the page between rotary and
        // linear fields before their values arrive.
        static_cast<TzIndexSelection&>(GetMotorType()).SetValue(type, TzValueOrigin::Own);
        static_cast<TzBoolAttribute&>(Attr("Motor Flag")).SetValue(false, TzValueOrigin::Own);
        Val(Attr("Phase-phase Motor Inductance")).SetValue(inductance, TzValueOrigin::Own);
        Val(Attr("Phase-phase Motor Resistance")).SetValue(resistance, TzValueOrigin::Own);
        Val(Attr("Motor Intermittent Current")).SetValue(intermittent, TzValueOrigin::Own);
        Val(Attr("Motor Continuous Current")).SetValue(continuous, TzValueOrigin::Own);
        Val(Attr("Motor Rated Voltage")).SetValue(voltage, TzValueOrigin::Own);
        static_cast<TzBoolAttribute&>(Attr("Motor Thermostat")).SetValue(thermostat, TzValueOrigin::Own);
        static_cast<TzBoolAttribute&>(Attr("Motor thermal Protection enable")).SetValue(protection, TzValueOrigin::Own);
        // Both lists get the same encoder, so the right one is selected whichever of them is
        // shown. A list without that value keeps its selection.
        SelectValue(*m_customEncoder, encoder);
        SelectValue(*m_standardEncoder, encoder);
        SelectValue(Attr("Commutation type"), commutation);
        SelectValue(StartupType(), startup);
        Val(Attr("Hall Offset")).SetValue(hallOffset, TzValueOrigin::Own);
        static_cast<TzBoolAttribute&>(Attr("Integral Limits")).SetValue(integralLimits, TzValueOrigin::Own);
        ShowEncoderType();
        // Type 0 is a rotary motor; any other value is treated as linear.
        if (type == 0)
            ApplyRotary(found);
        else
            ApplyLinear(found);
        // A model chosen anew sets the tuningless target units; the same model written again
        // leaves them as they are.
        TzObject* tuningless = !m_record.linksPages || reason != TzUpdate::ValueChanged ? nullptr
                               : Drive()                                                ? Drive()->GetTuningless()
                               : NetworkDrive() ? NetworkDrive()->GetTuningless()
                                                : nullptr;
        if (auto* page = dynamic_cast<TzTuningless*>(tuningless))
            page->SetTargetPositionUnits();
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

// Adds the values kept in the rotary table, matched by the same model name. Without a row there
// the attributes stay as they are. A database error is not caught here but ends in LookUp's
// handler.
void TzMotorPage::ApplyRotary(const std::string& model)
{
    if (!m_rotaryRS)
        m_rotaryRS = std::make_unique<TzRotaryMotorRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
    TzRotaryMotorRS& rs = *m_rotaryRS;
    rs.Open();
    if (rs.FindFirst([&] { return motor_page::SameModel(rs.m_Model, model); })) {
        // The values pair with the names below by position, so an entry added to one array needs
        // its partner at the same place in the other.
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
            Val(Attr(names[i])).SetValue(values[i], TzValueOrigin::Own);
        // The speed is cut, not rounded: 4999.8 becomes 4999.
        static_cast<TzUlongAttribute&>(Attr("Maximum rotary speed - RPM"))
            .SetInternalValue(static_cast<std::uint32_t>(std::trunc(speed)));
        static_cast<TzUlongAttribute&>(Attr("Encoder-lines/Revolution")).SetInternalValue(lines);
        // This row shows the same parameter as the encoder lines, so it must get the same number,
        // or saving the page could write an old value over the new one.
        if (TzAttribute* counts = m_record.linksPages ? Find("Motor Side Encoder Resolution") : nullptr)
            static_cast<TzUlongAttribute*>(counts)->SetInternalValue(lines);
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
        // The cycle length is scaled by 1000 for the page, so a stored 0.024 is shown as 24. These
        // values pair with the names by position too.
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
            Val(Attr(names[i])).SetValue(values[i], TzValueOrigin::Own);
    }
    rs.Close();
    // Marks the BiSS warning as due, whether or not a linear row was found. WarnBissAngleSearch
    // later decides from the motor type and the encoder whether to show it.
    if (m_record.linksPages)
        SetBissWarningPending(true);
}

void TzMotorPage::ApplyMotorCode(int reason, const std::string& model)
{
    auto& codes = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model"));
    int index = 0;
    // A newly chosen model of the maker's series selects the code of the same name. If the list
    // does not have it, the present code stays and the standard code is not set.
    if (reason == TzUpdate::ValueChanged && brenn::IsMakerSeries(model)) {
        if (codes.GetOptions() && codes.GetOptions()->GetIndex(model, index))
            codes.SetValue(index, TzValueOrigin::Own);
        return;
    }
    codes.SetAsString(motor_page::kStandardCodeModel, TzValueOrigin::Own);
    // Asked only for a new choice, so writing "Unknown Motor" again does not bring the message up
    // once more.
    if (reason == TzUpdate::ValueChanged && motor_page::SameModel(GetModelAttribute().GetAsString(), "Unknown Motor"))
        TzMsgBox().Show(motor_page::kSelectMotorText, platform::MsgType::kOk);
}

// Exactly one of the two encoder lists is visible: the standard one while "Motor Flag" is set, the
// custom one otherwise.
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
    // The torque and force pair stands for all five pairs: if just the right one of the two is
    // visible, the page already fits the type. When both are visible or both hidden, the code
    // below sorts them out.
    if (rotary ? (!torque.IsHidden() && force.IsHidden()) : (!force.IsHidden() && torque.IsHidden()))
        return;
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"Force Constant", "Torque Constant,(Sine Kt)"},
        {"Motor Mass", "Motor Inertia"},
        {"Electrical cycle length", "Poles/Revolution"},
        {"Encoder-lines/Meter", "Encoder-lines/Revolution"},
        {"Maximum linear Speed", "Maximum rotary speed - RPM"},
    };
    // For a rotary motor "Motor Mass" is hidden and "Motor Inertia" shown; for a linear one it is
    // the other way round.
    for (const auto& [linear, rotaryName] : kPairs) {
        Attr(rotary ? linear : rotaryName).SetHidden(true);
        Attr(rotary ? rotaryName : linear).SetHidden(false);
    }
    GetInertiaRatio().SetName(rotary ? "Inertia Ratio" : "Mass Ratio");
    TzAttribute* rotations = Drive()          ? Drive()->Find("Absolute Rotations")
                             : NetworkDrive() ? NetworkDrive()->Find("Absolute Rotations")
                                              : nullptr;
    if (rotations)
        rotations->SetHidden(!rotary);
}

void TzMotorPage::WarnBissAngleSearch()
{
    TzMotorValues::WarnBissAngleSearch();
    // Option value 7 is the BiSS scale in every family's list, whatever its text.
    auto* encoders = dynamic_cast<TzLongOptions*>(static_cast<TzIndexSelection*>(m_customEncoder)->GetOptions());
    const int selected = static_cast<TzIndexSelection*>(m_customEncoder)->GetValue();
    // The selection is checked against the list's bounds before its value is read, as it may be
    // negative or beyond the end of the list.
    const bool biss = encoders && selected >= 0 && selected < encoders->GetCount() && encoders->GetData(selected) == 7;
    if (GetMotorType().GetAsString() != "Linear" || !biss)
        return;
    DriveCommand* clear = ClearAngleCommandOf(LinearPage());
    // The wait comes before the clear command, and the message after it. A network drive uses its
    // own wait. The message is shown even if the linear page offers no clear command.
    if (VexaNetworkDrive* network = NetworkDrive())
        network->Wait(100);
    else
        feedback::Wait(100);
    if (clear)
        clear->Execute(true);
    TzMsgBox().Show(motor_page::kBissWarning, platform::MsgType::kOk);
}

// Does nothing on a page without the parameter. Hiding goes by the firmware alone, not by the
// access passed in, so a row closed for a copy does not vanish from the page.
void TzMotorPage::SetPwmAccess(bool readable, bool writable)
{
    if (TzAttribute* pwm = Find("PWM Switching Frequency")) {
        pwm->SetReadable(readable);
        pwm->SetWritable(writable);
        pwm->SetHidden(Firmware() < m_record.pwmFrom);
    }
}

// Gives the normal access outside a copy: both rights from pwmFrom on, neither below it. With a
// limit of 5, firmware 4 has the row closed and hidden.
void TzMotorPage::ApplyVersionGates()
{
    const bool on = Firmware() >= m_record.pwmFrom;
    SetPwmAccess(on, on);
}

void TzMotorPage::ApplyCopySourceGates()
{
    SetPwmAccess(Firmware() >= m_record.pwmFrom, false);
}

// The target is made unreadable during the copy and writable only when both drives have the
// parameter, so a source without it cannot overwrite the target's frequency.
void TzMotorPage::ApplyCopyTargetGates(bool sourceHasPwm)
{
    SetPwmAccess(false, sourceHasPwm && Firmware() >= m_record.pwmFrom);
}
