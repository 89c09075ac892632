#pragma once
// The setup wizards of the analog Vexa, Solt, Brenn and Pramo drives: one sheet and one page
// class per page kind (reset, mode, value, select, presets, inputs, motor identified,
// select motor, autotuning, finish), driven by a family record: the page table (kind,
// dialog id, caption), the controllers and modes of the Mode page, the reset steps, the
// attribute names and the rules that differ. Every value goes to the drive through its
// object tree at the moment a page writes it; the wizard keeps no configuration.
// The family class names (VexaAWizard, SoltWizardMode...) are thin classes over these.

#include "framework/views/TzWizardSheet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class DriveCommand;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TzAttribute;
class TzIndexSelection;
class TzObject;
class TzPropertiesGrid;

namespace mode_config {
class ModeConfiguration;
class PresetVelocities;
} // namespace mode_config

namespace setup_wizard {

enum class PageKind { Reset, Mode, Value, Select, Presets, Inputs, AutoMotor, Motor, Autotune, Finish };

// The mode buttons of the Mode page, in their order.
enum Mode : int { kAnalogVelocity, kAnalogCurrent, kPresetVelocity, kStepDirection, kStepUpDown, kAuxEncoder };
constexpr int kModeCount = 6;
constexpr unsigned kAllModes = (1u << kModeCount) - 1;
constexpr unsigned Bit(Mode mode) { return 1u << mode; }

struct Controller {
    int id;
    const char* text;
    bool visible;
    Mode defaultMode;
    unsigned modes; // the mode buttons it enables (Bit(mode) ...)
};

// What Next on the Mode page writes for a mode button.
struct ModeWrite {
    int operationMode; // the option value of the drive's operation mode
    int commandType;   // the follower's "Command Type" value; -1: unchanged
    PageKind next;     // the page it goes to
    bool nextInOrder;  // the page after Mode in sheet order instead of `next`
};

struct PageRow {
    PageKind kind;
    int dialogId;
    const char* caption;
    TzWizardPage* (*make)(int dialogId, const char* caption);
};

// What the pages ask of the drive; each family gives one.
class DriveAccess {
public:
    virtual ~DriveAccess() = default;
    virtual TzObject& Drive() = 0;
    // A drive-level attribute by name; null when the drive has none.
    virtual TzAttribute* DriveAttribute(const std::string& name) = 0;
    virtual mode_config::ModeConfiguration* Modes() = 0;
    // The motor object's "Motor Model" and "Auto Motor Iden" (null: none).
    virtual TzAttribute* MotorModel() = 0;
    virtual TzAttribute* AutoMotorIden() { return nullptr; }
    virtual TzObject* DigitalInputs() = 0;
    virtual TzObject* Faults() = 0;
    virtual TzObject* Tuning() = 0;
    // Attaches the drive to its device again as instance 1 (it re-reads its values).
    virtual void Reattach() = 0;
    virtual bool IsEnabled() = 0;
    virtual void Save() = 0;
    // The unit text of the drive's velocity units object ("RPM").
    virtual std::string VelocityUnits() = 0;
    // The parameter the Inputs page writes, when the digital-input object has it (null:
    // the page writes the family's parameter through an attribute of its own).
    virtual TzAttribute* InputAssignment() { return nullptr; }
    // The motor models the motor object's motor list offers, sorted by model.
    virtual std::vector<std::string> MotorModels() { return {}; }
    // The function choice of digital input `input` (1 ...), for a family that assigns the
    // preset inputs by function; null when the drive has no such input.
    virtual TzAttribute* InputFunction(int) { return nullptr; }
    // The drive's firmware version (0: not known).
    virtual std::uint32_t FirmwareVersion() { return 0; }
};

struct Family {
    const char* title;      // the sheet's title
    unsigned helpContext;   // while the sheet runs, and for its Help button
    std::span<const PageRow> pages; // in sheet order
    std::array<Controller, 5> controllers; // ids 1117 to 1121
    std::array<ModeWrite, kModeCount> modes;
    const char* operationMode; // the drive's attribute
    const char* followerMode;  // the operation mode whose follower values the pages set
    // The factory reset: the first command until "TOK", the re-attach, the second command.
    const char* resetCommand;
    const char* resetArgument;
    const char* afterResetCommand;
    // The analog and follower values of the Value page.
    const char* velocityScale;
    const char* currentScale;
    const char* gearRatio; // null: the family has a Select page instead
    bool velocityUnitsFromDrive; // the velocity scale's units from the drive's units object
    // The Inputs page: the inputs offered (1 to `inputs`), the parameter they go to (its
    // four digits preset select 3, 2, 1 and preset direction), and whether an enabled
    // drive refuses the assignment.
    int inputs;
    int inputParameter;
    const char* inputAttribute;
    bool inputsRefusedWhileEnabled;
    // After Value and Inputs: the motor identification rule ("Auto Motor Iden").
    bool motorRule;
    std::unique_ptr<DriveAccess> (*access)(TzObject& drive);
    // The Inputs page gives the chosen inputs the functions "Preset Select 1" to "Preset
    // Select 3" and "Velocity Direction" instead of writing the four digits.
    bool inputsByFunction = false;
    // Below this firmware version the Value and Inputs pages go to Select Motor (0: no gate).
    std::uint32_t firstIdentifyingFirmware = 0;
};

// The sheet over one drive.
class SetupWizard : public TzWizardSheet {
    Q_OBJECT
public:
    SetupWizard(const Family& family, TzObject& drive);
    ~SetupWizard() override;

    const Family& GetFamily() const { return m_family; }
    DriveAccess& Access() { return *m_access; }
    // The dialog id of the family's page of that kind (0 when it has none).
    int IdOf(PageKind kind) const;
    // How the fixed pauses wait (a sleep unless set).
    void SetWait(std::function<void(int milliseconds)> wait) { m_wait = std::move(wait); }
    void Wait(int milliseconds);
    // The drive command of the page object by mnemonic (and argument); one made with that
    // definition over the page's device when the page defines none.
    DriveCommand* CommandOf(TzObject* owner, const char* mnemonic, const char* argument, int kind);

private:
    const Family& m_family;
    std::unique_ptr<DriveAccess> m_access;
    std::function<void(int)> m_wait;
    std::vector<std::unique_ptr<DriveCommand>> m_made;
};

// Runs the sheet modally from its first page; the help context is the family's meanwhile.
// The prepare hook may work on the sheet before it runs (tests set the pauses).
void Run(SetupWizard& sheet);
void SetPrepare(std::function<void(SetupWizard&)> prepare);
// Runs a family's sheet (VexaAWizard...) over the drive.
template <class Sheet>
void Run(TzObject* drive)
{
    if (!drive)
        return;
    Sheet sheet(*drive);
    Run(sheet);
}

// The pages' shared part: the sheet and the Back rule.
class WizardPage : public TzWizardPage {
    Q_OBJECT
public:
    using TzWizardPage::TzWizardPage;
    SetupWizard& Wizard() const { return *static_cast<SetupWizard*>(Sheet()); }
    // Back: the forward flag cleared, the last page of the history.
    int OnWizardBack() override;

protected:
    // The common Next rule: forward, own id pushed, the given page's id.
    int MoveOn(int next);
    // The motor rule after Value, Select and Inputs: the page to go to; `gated`: a drive
    // below the family's first identifying firmware goes to Select Motor.
    int MotorPage(bool gated);
    // Executes the command; false (and the error shown) when it fails.
    static bool Execute(DriveCommand* command);
};

class ResetPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return -1; }
    // The button: the question, then the factory reset.
    void OnReset();
    QPushButton* Button() const { return m_button; }
    QLabel* Label() const { return m_label; }

private:
    QPushButton* m_button = nullptr;
    QLabel* m_label = nullptr;
};

class ModePage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    void OnController(int index);
    QRadioButton* ControllerButton(int index) const { return m_controllers.at(static_cast<std::size_t>(index)); }
    QRadioButton* ModeButton(Mode mode) const { return m_modes.at(static_cast<std::size_t>(mode)); }

private:
    std::array<QRadioButton*, 5> m_controllers{};
    std::array<QRadioButton*, kModeCount> m_modes{};
    QButtonGroup* m_modeGroup = nullptr;
};

class ValuePage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    QLabel* Label() const { return m_label; }
    QLabel* Units() const { return m_units; }
    QLineEdit* Value() const { return m_value; }

private:
    // The attribute the entered value goes to for the drive's mode; null for another mode.
    TzAttribute* Target(const std::string& mode);
    QLabel* m_label = nullptr;
    QLabel* m_units = nullptr;
    QLineEdit* m_value = nullptr;
};

class SelectPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    QComboBox* List() const { return m_list; }
    QLabel* Label() const { return m_label; }

private:
    QLabel* m_label = nullptr;
    QLabel* m_units = nullptr;
    QComboBox* m_list = nullptr;
};

class PresetsPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    int OnWizardNext() override;
    TzPropertiesGrid* Grid() const { return m_grid; }

private:
    TzPropertiesGrid* m_grid = nullptr;
};

class InputsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr int kFunctions = 4; // Preset Select 1, 2, 3, Preset Direction

    using WizardPage::WizardPage;
    ~InputsPage() override;
    void OnInitDialog() override;
    int OnWizardNext() override;
    TzPropertiesGrid* Grid() const { return m_grid; }
    // Function 0 to 3: Preset Select 1, 2, 3, Preset Direction.
    TzIndexSelection& Choice(int function) const { return *m_choices.at(static_cast<std::size_t>(function)); }

private:
    TzPropertiesGrid* m_grid = nullptr;
    std::array<std::unique_ptr<TzIndexSelection>, kFunctions> m_choices;
    TzAttribute* m_target = nullptr;           // the digital-input object's parameter, if it has it
    std::unique_ptr<TzAttribute> m_assignment; // else the page's own over the same parameter
};

class AutoMotorPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    QLabel* Label() const { return m_label; }

private:
    QLabel* m_label = nullptr;
};

class MotorPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

class AutotunePage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    int OnWizardNext() override;
    // The button: the fault check, then the autotuning.
    void OnAutotune();
    QPushButton* Button() const { return m_button; }

private:
    // Re-reads the fault state; whether the drive is faulted.
    bool Faulted();
    QPushButton* m_button = nullptr;
};

class FinishPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnWizardFinish() override;
};

// A page class of a family: the page kind under the family's name.
template <class Page>
TzWizardPage* Make(int dialogId, const char* caption)
{
    return new Page(dialogId, caption);
}

} // namespace setup_wizard

namespace setup_wizard_tables {
const setup_wizard::Family& VexaA();
const setup_wizard::Family& VexaAB();
const setup_wizard::Family& VexaAD();
const setup_wizard::Family& Solt();
const setup_wizard::Family& Brenn();
const setup_wizard::Family& Pramo();
} // namespace setup_wizard_tables

#define TZ_WIZARD_PAGE(NAME, KIND)             \
    class NAME final : public setup_wizard::KIND { \
    public:                                    \
        using KIND::KIND;                      \
    }

#define TZ_WIZARD(NAME, FAMILY)                                                            \
    class NAME final : public setup_wizard::SetupWizard {                                  \
    public:                                                                                \
        explicit NAME(TzObject& drive) : SetupWizard(setup_wizard_tables::FAMILY(), drive) {} \
    }
