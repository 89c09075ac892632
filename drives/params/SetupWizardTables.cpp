// The records of the setup wizards: the page tables, the controllers and modes of the Mode
// page, the reset steps, the attributes the pages write, and how each family's drive is
// reached.

#include "drives/io/BrennDigIn.h"
#include "drives/io/PramoDigIn.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoMotor.h"
#include "drives/motor/SoltMotor.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/params/BrennWizard.h"
#include "drives/params/ModeConfiguration.h"
#include "drives/params/SoltWizard.h"
#include "drives/params/VexaABWizard.h"
#include "drives/params/VexaADWizard.h"
#include "drives/params/VexaAWizard.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/VexaADigIn.h"
#include "drives/service/SoltFaults.h"
#include "drives/service/VexaAFaults.h"
#include "drives/tuning/SoltTuning.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMotorOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzUnits.h"
#include "platform/Database.h"

#include <algorithm>

namespace setup_wizard_tables {

namespace {

using namespace setup_wizard;

// Searches the object's properties in order and returns the first whose name matches, so with
// duplicate names the earlier one wins. A null object gives null, which lets InputAssignment pass
// the result of DigitalInputs() straight in without a check of its own.
TzAttribute* ByName(TzObject* object, const std::string& name)
{
    if (!object)
        return nullptr;
    for (TzAttribute* attribute : object->GetProperties())
        if (attribute->GetName() == name)
            return attribute;
    return nullptr;
}

// Picks the mode page by its C++ type and not by a class id, so one helper serves the drives of
// this table although their mode pages are different classes: a SoltOperMode, for instance,
// matches through its base. The first matching child is returned, and null when the drive has
// none.
mode_config::ModeConfiguration* ModesOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* modes = dynamic_cast<mode_config::ModeConfiguration*>(child))
            return modes;
    return nullptr;
}

// The models a motor page's motor list offers through the filter (the motor's own unless
// given), sorted.
std::vector<std::string> ModelsOf(SoltMotor* motor, const std::string* filter = nullptr)
{
    // A missing motor and a motor without a motor table both end in the empty list below.
    TzMotorRS* table = motor ? motor->GetMotorRS() : nullptr;
    if (!table)
        return {};
    // The try block spans both the building of the options and the reading of the strings, so a
    // DatabaseError from either gives an empty list. Other exceptions pass on to the caller.
    try {
        // A null filter means the motor's own one. The parameter is a pointer so that an empty
        // string can still be handed in as a real filter, distinct from none being given.
        TzMotorOptions options(motor, table, filter ? *filter : motor->GetMotorFilter());
        std::vector<std::string> models = options.GetStrings();
        // The order is plain character order, not numeric: a model "M10" sorts before "M2".
        std::sort(models.begin(), models.end());
        return models;
    } catch (const platform::DatabaseError&) {
        // No motor database to read: the list stays empty.
        return {};
    }
}

// ---- the drives --------------------------------------------------------------------------

class VexaAnalogAccess final : public DriveAccess {
public:
    // Keeps a reference, so the drive must outlive this object. The tuning class id is what sets
    // the three Vexa variants apart here; the factories below pass -588, -888 or -1288.
    VexaAnalogAccess(VexaADrive& drive, int tuningClassId) : m_drive(drive), m_tuningClassId(tuningClassId) {}

    TzObject& Drive() override { return m_drive; }
    TzAttribute* DriveAttribute(const std::string& name) override { return m_drive.Find(name); }
    mode_config::ModeConfiguration* Modes() override { return ModesOf(m_drive); }
    // Null while the drive has no motor, so a caller has to check before it reads or writes the
    // model. The pointer leads to the motor's own attribute and must not be kept beyond the
    // motor's life.
    TzAttribute* MotorModel() override { return m_drive.GetMotor() ? &m_drive.GetMotor()->GetModelAttribute() : nullptr; }
    TzObject* DigitalInputs() override { return m_drive.GetDigIn(); }
    TzObject* Faults() override { return m_drive.GetFaults(); }
    // The tuning page is looked up among the children by class id on each call, so an id that does
    // not belong to this variant finds no page of its own.
    TzObject* Tuning() override { return m_drive.GetChild(m_tuningClassId); }
    // Attaches again to the device the drive holds at the moment of the call; no device is
    // remembered here.
    void Reattach() override { m_drive.Attach(m_drive.GetDevice(), 1, 0); }
    // A drive without a device counts as not enabled. The device test has to stand first, because
    // the second half dereferences it.
    bool IsEnabled() override { return m_drive.GetDevice() && m_drive.GetDevice()->IsEnabled(); }
    void Save() override { m_drive.SaveParameters(); }
    std::string VelocityUnits() override
    {
        // The unit text is read from the drive's units object at the time of the call, so a later
        // change of units shows up on the next call. "RPM" stands in when the drive has no such
        // object.
        TzUnits* units = m_drive.UnitsObjectOf("VelocityUnits");
        return units ? units->GetUnits() : std::string("RPM");
    }

private:
    VexaADrive& m_drive;
    int m_tuningClassId;
};

class SoltAccess final : public DriveAccess {
public:
    // Holds a reference, so the drive must live longer than the access. No class ids are needed,
    // unlike in the other two access classes, because SoltDrive has getters for its faults and
    // tuning pages.
    explicit SoltAccess(SoltDrive& drive) : m_drive(drive) {}

    TzObject& Drive() override { return m_drive; }
    TzAttribute* DriveAttribute(const std::string& name) override { return m_drive.Find(name); }
    mode_config::ModeConfiguration* Modes() override { return ModesOf(m_drive); }
    TzAttribute* MotorModel() override { return m_drive.GetMotor() ? &m_drive.GetMotor()->GetModelAttribute() : nullptr; }
    TzAttribute* AutoMotorIden() override
    {
        return m_drive.GetMotor() ? &m_drive.GetMotor()->GetAutoMotorIden() : nullptr;
    }
    TzObject* DigitalInputs() override { return m_drive.GetDigIn(); }
    // Searches the digital input page for the name that the Solt record also gives as
    // inputAttribute. The two strings must stay the same, and a drive without that page gives
    // null.
    TzAttribute* InputAssignment() override { return ByName(DigitalInputs(), "Pr-0.07"); }
    TzObject* Faults() override { return m_drive.GetFaults(); }
    TzObject* Tuning() override { return m_drive.GetTuning(); }
    void Reattach() override { m_drive.Reattach(m_drive.GetDevice(), 1); }
    bool IsEnabled() override { return m_drive.GetDevice() && m_drive.GetDevice()->IsEnabled(); }
    void Save() override { m_drive.SaveParameters(); }
    // Fixed text, in line with velocityUnitsFromDrive = false in the Solt record.
    std::string VelocityUnits() override { return "RPM"; }
    std::vector<std::string> MotorModels() override { return ModelsOf(m_drive.GetMotor()); }

private:
    SoltDrive& m_drive;
};

// A Brenn or a Pramo drive: its pages by class id, its own re-attach after the reset.
template <class SerialDrive>
class SerialAccess final : public DriveAccess {
public:
    // Class ids of two child pages. Both are plain ints, so swapping them still compiles and would
    // make Faults() return the tuning page.
    struct Pages {
        int faults;
        int tuning;
    };

    SerialAccess(SerialDrive& drive, const Pages& pages) : m_drive(drive), m_pages(pages) {}

    TzObject& Drive() override { return m_drive; }
    TzAttribute* DriveAttribute(const std::string& name) override { return m_drive.Find(name); }
    mode_config::ModeConfiguration* Modes() override { return ModesOf(m_drive); }
    TzAttribute* MotorModel() override { return m_drive.GetMotor() ? &m_drive.GetMotor()->GetModelAttribute() : nullptr; }
    TzAttribute* AutoMotorIden() override
    {
        return m_drive.GetMotor() ? &m_drive.GetMotor()->GetAutoMotorIden() : nullptr;
    }
    TzObject* DigitalInputs() override { return m_drive.GetDigIn(); }
    TzAttribute* InputAssignment() override { return ByName(DigitalInputs(), "AllocInputSignal03"); }
    // Declared without a general body, like Reattach, MotorModels and FirmwareVersion: Brenn and
    // Pramo differ in these four. A further drive type used with this template needs its own
    // specialisation of each, or the program does not link.
    TzAttribute* InputFunction(int input) override;
    TzObject* Faults() override { return m_drive.GetChild(m_pages.faults); }
    TzObject* Tuning() override { return m_drive.GetChild(m_pages.tuning); }
    void Reattach() override;
    bool IsEnabled() override { return m_drive.GetDevice() && m_drive.GetDevice()->IsEnabled(); }
    void Save() override { m_drive.SaveParameters(); }
    std::string VelocityUnits() override
    {
        TzUnits* units = m_drive.UnitsObjectOf("VelocityUnits");
        return units ? units->GetUnits() : std::string("RPM");
    }
    std::vector<std::string> MotorModels() override;
    std::uint32_t FirmwareVersion() override;

private:
    SerialDrive& m_drive;
    Pages m_pages;
};

// This and the specialisations after it must stay above the code that instantiates the class
// through SerialOf. C++ requires an explicit specialisation to be declared before the first use
// that would instantiate the member.
template <>
void SerialAccess<BrennDrive>::Reattach()
{
    m_drive.ReattachAfterFactoryReset(m_drive.GetDevice(), 1);
}

template <>
void SerialAccess<PramoDrive>::Reattach()
{
    m_drive.AttachAndRefresh(m_drive.GetDevice(), 1);
}

template <>
TzAttribute* SerialAccess<BrennDrive>::InputFunction(int input)
{
    BrennDigIn* inputs = m_drive.GetDigIn();
    // Inputs count from 1, so the valid range is 1 to kInputs inclusive. Input 0 and input kInputs
    // + 1 both give null and do not reach GetInput.
    if (!inputs || input < 1 || input > BrennDigIn::kInputs)
        return nullptr;
    return &inputs->GetInput(input);
}

template <>
TzAttribute* SerialAccess<PramoDrive>::InputFunction(int)
{
    return nullptr; // its preset inputs are one parameter
}

// A Brenn drive offers the motors of its firmware ("Brenn Current Firmware Version").
template <>
std::vector<std::string> SerialAccess<BrennDrive>::MotorModels()
{
    BrennMotor* motor = m_drive.GetMotor();
    // Tested here and not left to ModelsOf, because the next statement already dereferences the
    // motor.
    if (!motor)
        return {};
    // The filter is kept in a local so that its address stays valid for the whole ModelsOf call.
    // It depends on the firmware version read now, so the same motor can offer another list after
    // the drive's version changes.
    const std::string filter = motor->GetMotorFilter(m_drive.FirmwareVersion());
    return ModelsOf(motor, &filter);
}

template <>
std::vector<std::string> SerialAccess<PramoDrive>::MotorModels()
{
    // Passes no filter, so the motor's own one applies; a null motor gives an empty list.
    return ModelsOf(m_drive.GetMotor());
}

template <>
std::uint32_t SerialAccess<BrennDrive>::FirmwareVersion()
{
    return m_drive.FirmwareVersion();
}

template <>
std::uint32_t SerialAccess<PramoDrive>::FirmwareVersion()
{
    return m_drive.GetVersion();
}

// The class ids are template arguments and not function parameters, so that each instantiation is
// a plain function that fits the record's access pointer. SerialOf<BrennDrive, -106, -108> puts
// -106 in faults and -108 in tuning. A drive of another type gives a null access, which the caller
// has to expect.
template <class SerialDrive, int FaultsClassId, int TuningClassId>
std::unique_ptr<DriveAccess> SerialOf(TzObject& drive)
{
    auto* serial = dynamic_cast<SerialDrive*>(&drive);
    return serial ? std::make_unique<SerialAccess<SerialDrive>>(
                        *serial, typename SerialAccess<SerialDrive>::Pages{FaultsClassId, TuningClassId})
                  : nullptr;
}

// The cast accepts a VexaADrive whatever its variant, so a mismatch between family and variant is
// not noticed here. The caller must choose the family that fits the drive, or Tuning() looks for
// the wrong class id.
template <int TuningClassId>
std::unique_ptr<DriveAccess> Vexa(TzObject& drive)
{
    auto* vexa = dynamic_cast<VexaADrive*>(&drive);
    return vexa ? std::make_unique<VexaAnalogAccess>(*vexa, TuningClassId) : nullptr;
}

// Null when the drive is not a SoltDrive, as with the other two factories.
std::unique_ptr<DriveAccess> SoltOf(TzObject& drive)
{
    auto* solt = dynamic_cast<SoltDrive*>(&drive);
    return solt ? std::make_unique<SoltAccess>(*solt) : nullptr;
}

// ---- the Mode page -----------------------------------------------------------------------

constexpr unsigned kStepModes = Bit(kStepDirection) | Bit(kStepUpDown);

// In each row the fourth field is a mode and the fifth a bit mask of modes, and the single mode
// has to be one of those in the mask. VTR5-S, for example, has kStepDirection with a mask of two
// bits, step/direction and up/down, while VTR5-A has a mask of just one. The array size is fixed
// at 5, so a further row needs that number raised.
constexpr std::array<Controller, 5> kVexaControllers = {{
    {1117, "ZQC", true, kAnalogVelocity, kAllModes},
    {1118, "VTR5-A", false, kAnalogVelocity, Bit(kAnalogVelocity)},
    {1119, "VTR5-S", false, kStepDirection, kStepModes},
    {1120, "Cardel 21/23 pulse train output", false, kStepDirection, kStepModes},
    {1121, "Other", true, kAnalogVelocity, kAllModes},
}};

// Used by the Solt, Brenn and Pramo records, so a change here reaches three families. It repeats
// the ids 1117 to 1121 of the Vexa table, but 1117 is another controller with a narrower mask:
// analog velocity and analog current, where the Vexa row takes kAllModes.
constexpr std::array<Controller, 5> kSoltControllers = {{
    {1117, "PXS4-M", true, kAnalogVelocity, Bit(kAnalogVelocity) | Bit(kAnalogCurrent)},
    {1118, "VTR5-A", true, kAnalogVelocity, Bit(kAnalogVelocity)},
    {1119, "VTR5-S", true, kStepDirection, kStepModes},
    {1120, "Cardel 21/23 pulse train output", true, kStepDirection, kStepModes},
    {1121, "Other", true, kAnalogVelocity, kAllModes},
}};

// Operation mode values 2 analog velocity, 3 analog current, 7 preset velocity, 1 follower.
constexpr std::array<ModeWrite, kModeCount> kVexaModes = {{
    {.operationMode = 2, .commandType = -1, .next = PageKind::Value, .nextInOrder = true},
    {.operationMode = 3, .commandType = -1, .next = PageKind::Value, .nextInOrder = true},
    {.operationMode = 7, .commandType = -1, .next = PageKind::Presets, .nextInOrder = false},
    {.operationMode = 1, .commandType = 2, .next = PageKind::Select, .nextInOrder = false},
    {.operationMode = 1, .commandType = 0, .next = PageKind::Select, .nextInOrder = false},
    {.operationMode = 1, .commandType = 4, .next = PageKind::Select, .nextInOrder = false},
}};

// Differs from kVexaModes in the three follower rows: they lead to Value and not to Select, and
// the last one has command type 6 where the other table has 4. The Solt and Pramo records use this
// table because their page tables have no Select row, so a mode leading there would name a page
// that does not exist.
constexpr std::array<ModeWrite, kModeCount> kSoltModes = {{
    {.operationMode = 2, .commandType = -1, .next = PageKind::Value, .nextInOrder = true},
    {.operationMode = 3, .commandType = -1, .next = PageKind::Value, .nextInOrder = true},
    {.operationMode = 7, .commandType = -1, .next = PageKind::Presets, .nextInOrder = false},
    {.operationMode = 1, .commandType = 2, .next = PageKind::Value, .nextInOrder = true},
    {.operationMode = 1, .commandType = 0, .next = PageKind::Value, .nextInOrder = true},
    {.operationMode = 1, .commandType = 6, .next = PageKind::Value, .nextInOrder = true},
}};

// ---- the page tables ---------------------------------------------------------------------

// A Vexa variant's pages; its dialog ids run from `first` in the order Motor Identified,
// Autotuning, Reset, Finish, Inputs, Mode, (Select Motor), Presets, Value, Select.
#define TZ_VEXA_PAGES(PREFIX, FIRST, TITLE, MOTOR_TITLE)                                                           \
    {{PageKind::Reset, FIRST + 2, TITLE " - Reset to Factory Settings", &Make<PREFIX##WizardReset>},               \
     {PageKind::Mode, FIRST + 5, TITLE " - Operation Mode", &Make<PREFIX##WizardMode>},                             \
     {PageKind::Value, FIRST + 8, TITLE " - Operating Parameters", &Make<PREFIX##WizardValue>},                     \
     {PageKind::Select, FIRST + 9, TITLE " - Operating Parameters", &Make<PREFIX##WizardSelect>},                   \
     {PageKind::Presets, FIRST + 7, TITLE " - Operating Parameters", &Make<PREFIX##WizardPresets>},                 \
     {PageKind::Inputs, FIRST + 4, TITLE " - Operating Parameters", &Make<PREFIX##WizardInputs>},                   \
     {PageKind::AutoMotor, FIRST, MOTOR_TITLE " - Motor Identified", &Make<PREFIX##WizardAutoMotor>},              \
     {PageKind::Autotune, FIRST + 1, TITLE " - Autotuning", &Make<PREFIX##WizardAutotune>},                         \
     {PageKind::Finish, FIRST + 3, TITLE, &Make<PREFIX##WizardFinish>}}

// The ids are offsets from 373: Motor Identified 373, Autotuning 374, Reset 375, Finish 376,
// Inputs 377, Mode 378, Presets 380, Value 381 and Select 382. The offset of Select Motor, 379,
// has no row. The titles are built by joining adjacent string literals, so the title arguments
// must be literals and not variables.
const PageRow kVexaAPages[] = TZ_VEXA_PAGES(VexaA, 373, "VexaA Setup Wizard", "VexaA Setup Wizard");
// Ids run from 503 to 512, with 509 left out for the same reason as 379 above.
const PageRow kVexaABPages[] = TZ_VEXA_PAGES(VexaAB, 503, "VexaA_L Setup Wizard", "Vexa_L Setup Wizard");
// Same offsets from 61503: Mode gets 61508 and Select 61512.
const PageRow kVexaADPages[] = TZ_VEXA_PAGES(VexaAD, 61503, "VexaAD Setup Wizard", "VexaAD Setup Wizard");

// These ids fill 320 to 328 once each but follow no common offset order, so they are written out
// and cannot come from the macro above.
const PageRow kSoltPages[] = {
    {PageKind::Reset, 322, "Solt Setup Wizard - Reset to Factory Settings", &Make<SoltWizardReset>},
    {PageKind::Mode, 320, "Solt Setup Wizard - Operation Mode", &Make<SoltWizardMode>},
    {PageKind::Value, 321, "Solt Setup Wizard - Operating Parameters", &Make<SoltWizardValue>},
    {PageKind::Presets, 323, "Solt Setup Wizard - Operating Parameters", &Make<SoltWizardPresets>},
    {PageKind::Inputs, 325, "Solt Setup Wizard - Operating Parameters", &Make<SoltWizardInputs>},
    {PageKind::AutoMotor, 324, "Solt Setup Wizard - Motor Identified", &Make<SoltWizardAutoMotor>},
    {PageKind::Motor, 328, "Solt Setup Wizard - Select Motor", &Make<SoltWizardMotor>},
    {PageKind::Autotune, 326, "Solt Setup Wizard - Autotuning", &Make<SoltWizardAutotune>},
    {PageKind::Finish, 327, "Solt Setup Wizard", &Make<SoltWizardFinish>},
};

// Brenn and Pramo: dialog ids in the order Motor Identified, Autotuning, Reset, Finish,
// Inputs, Mode, Select Motor, Presets, Value (and Brenn's Select).
const PageRow kBrennPages[] = {
    {PageKind::Reset, 333, "Brenn Setup Wizard - Reset to Factory Settings", &Make<BrennWizardReset>},
    {PageKind::Mode, 336, "Brenn Setup Wizard - Operation Mode", &Make<BrennWizardMode>},
    {PageKind::Value, 339, "Brenn Setup Wizard - Operating Parameters", &Make<BrennWizardValue>},
    {PageKind::Select, 354, "Brenn Setup Wizard - Operating Parameters", &Make<BrennWizardSelect>},
    {PageKind::Presets, 338, "Brenn Setup Wizard - Operating Parameters", &Make<BrennWizardPresets>},
    {PageKind::Inputs, 335, "Brenn Setup Wizard - Operating Parameters", &Make<BrennWizardInputs>},
    {PageKind::AutoMotor, 331, "Brenn Setup Wizard - Motor Identified", &Make<BrennWizardAutoMotor>},
    {PageKind::Motor, 337, "Brenn Setup Wizard - Select Motor", &Make<BrennWizardMotor>},
    {PageKind::Autotune, 332, "Brenn Setup Wizard - Autotuning", &Make<BrennWizardAutotune>},
    {PageKind::Finish, 334, "Brenn Setup Wizard", &Make<BrennWizardFinish>},
};

// Ids fill 345 to 353 without a gap. The next one, 354, is already Brenn's Select page, so a
// further Pramo page cannot simply continue the run.
const PageRow kPramoPages[] = {
    {PageKind::Reset, 347, "Pramo Setup Wizard - Reset to Factory Settings", &Make<PramoWizardReset>},
    {PageKind::Mode, 350, "Pramo Setup Wizard - Operation Mode", &Make<PramoWizardMode>},
    {PageKind::Value, 353, "Pramo Setup Wizard - Operating Parameters", &Make<PramoWizardValue>},
    {PageKind::Presets, 352, "Pramo Setup Wizard - Operating Parameters", &Make<PramoWizardPresets>},
    {PageKind::Inputs, 349, "Pramo Setup Wizard - Operating Parameters", &Make<PramoWizardInputs>},
    {PageKind::AutoMotor, 345, "Pramo Setup Wizard - Motor Identified", &Make<PramoWizardAutoMotor>},
    {PageKind::Motor, 351, "Pramo Setup Wizard - Select Motor", &Make<PramoWizardMotor>},
    {PageKind::Autotune, 346, "Pramo Setup Wizard - Autotuning", &Make<PramoWizardAutotune>},
    {PageKind::Finish, 348, "Pramo Setup Wizard", &Make<PramoWizardFinish>},
};

// The three Vexa variants share this record and differ in pages, help context and access function.
// The record refers to the page array through a span and does not copy it, so the array passed in
// must have static lifetime.
Family VexaFamily(std::span<const PageRow> pages, unsigned help, std::unique_ptr<DriveAccess> (*access)(TzObject&))
{
    // Designated initialisers must follow the order in which Family declares its members. Members
    // not named, here inputsByFunction and firstIdentifyingFirmware, keep their defaults.
    return {
        .title = "Vexa Setup Wizard",
        .helpContext = help,
        .pages = pages,
        .controllers = kVexaControllers,
        .modes = kVexaModes,
        .operationMode = "Operation Modes (Main/Override)",
        .followerMode = "Follower/None",
        .resetCommand = "ETC",
        .resetArgument = "12",
        .afterResetCommand = "ETC16",
        .velocityScale = "Analog Velocity Command Scale",
        .currentScale = "Analog Current Command Scale",
        .gearRatio = nullptr,
        .velocityUnitsFromDrive = true,
        // Pr-0.12 holds Preset select 3, 2, 1 and Velocity Direction; its assignments
        // take the inputs 1 to 10.
        .inputs = 10,
        .inputParameter = 12,
        .inputAttribute = "AllocInputSignal03",
        .inputsRefusedWhileEnabled = true,
        .motorRule = false,
        .access = access,
    };
}

} // namespace

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference. Initialisation of a local static is thread-safe in C++. The other family functions
// work the same way.
const Family& VexaA()
{
    static const Family family = VexaFamily(kVexaAPages, 1392, &Vexa<-588>);
    return family;
}

// Pairs the page ids from 503 with tuning class -888; these two must change together with the
// variant.
const Family& VexaAB()
{
    static const Family family = VexaFamily(kVexaABPages, 1692, &Vexa<-888>);
    return family;
}

const Family& VexaAD()
{
    static const Family family = VexaFamily(kVexaADPages, 1951, &Vexa<-1288>);
    return family;
}

// Has a Motor row and motorRule set, where the Vexa records have neither. The number of inputs
// comes from SoltDigIn, so it follows that class when it changes.
const Family& Solt()
{
    static const Family family = {
        .title = "Solt Setup Wizard",
        .helpContext = 1176,
        .pages = kSoltPages,
        .controllers = kSoltControllers,
        .modes = kSoltModes,
        .operationMode = "Operation Mode",
        .followerMode = "Follower/None",
        .resetCommand = "ETC",
        .resetArgument = "0C",
        .afterResetCommand = "HWR",
        .velocityScale = "Velocity Scale",
        .currentScale = "Current Scale",
        .gearRatio = "Gear Ratio",
        .velocityUnitsFromDrive = false,
        .inputs = SoltDigIn::kInputs,
        .inputParameter = 7,
        .inputAttribute = "Pr-0.07",
        .inputsRefusedWhileEnabled = false,
        .motorRule = true,
        .access = &SoltOf,
    };
    return family;
}

// Brenn and Pramo share the Solt controllers and the factory reset "ETC" "12", "ETC16".
const Family& Brenn()
{
    // Takes the Vexa modes although it uses the Solt controllers: its page table has the Select
    // row to which the follower modes of that table lead. No input attribute is named because
    // inputsByFunction is set, and the access returns one attribute per input through
    // InputFunction.
    static const Family family = {
        .title = "Brenn Setup Wizard",
        .helpContext = 1282,
        .pages = kBrennPages,
        .controllers = kSoltControllers,
        .modes = kVexaModes,
        .operationMode = "Operation Modes (Main/Override)",
        .followerMode = "Follower/None",
        .resetCommand = "ETC",
        .resetArgument = "12",
        .afterResetCommand = "ETC16",
        .velocityScale = "Velocity Scale",
        .currentScale = "Current Scale",
        .gearRatio = "1st Gear Ratio",
        .velocityUnitsFromDrive = true,
        .inputs = BrennDigIn::kInputs,
        .inputParameter = 0,
        .inputAttribute = nullptr,
        .inputsRefusedWhileEnabled = true,
        .motorRule = true,
        .access = &SerialOf<BrennDrive, -106, -108>,
        .inputsByFunction = true,
        .firstIdentifyingFirmware = BrennDrive::kFirstHiddenIden,
    };
    return family;
}

const Family& Pramo()
{
    // Uses the Solt modes, as there is no Select page. The inputs are held in one attribute, whose
    // name must match the one InputAssignment searches for; InputFunction gives null for this
    // drive.
    static const Family family = {
        .title = "Pramo Setup Wizard",
        .helpContext = 1581,
        .pages = kPramoPages,
        .controllers = kSoltControllers,
        .modes = kSoltModes,
        .operationMode = "Operation Modes (Main/Override)",
        .followerMode = "Follower/None",
        .resetCommand = "ETC",
        .resetArgument = "12",
        .afterResetCommand = "ETC16",
        .velocityScale = "Velocity Scale",
        .currentScale = "Current Scale",
        .gearRatio = "1st Gear Ratio",
        .velocityUnitsFromDrive = false,
        // "AllocInputSignal03" holds Preset Select 3, 2, 1 and Velocity Direction.
        .inputs = 7,
        .inputParameter = 12,
        .inputAttribute = "AllocInputSignal03",
        .inputsRefusedWhileEnabled = false,
        .motorRule = true,
        .access = &SerialOf<PramoDrive, -123, -125>,
    };
    return family;
}

} // namespace setup_wizard_tables
