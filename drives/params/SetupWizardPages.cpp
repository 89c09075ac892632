/*
 * Implements the pages of a drive setup wizard: reset, operation mode, scale or ratio, command
 * type, presets, inputs, motor, autotuning and finish. A page builds its widgets in OnInitDialog,
 * may refresh them in OnSetActive and writes the choices to the drive in OnWizardNext, whose
 * result picks the next page. The route is decided at run time from the family record, the drive's
 * operation mode text and its motor identification. Pages share the wizard's forward flag and page
 * stack: Next pushes the page being left, Back pops it. Attribute writes and commands run through
 * Guarded, so a TzError becomes a message.
 */
#include "drives/params/SetupWizard.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/LegacyPage.h"
#include "drives/params/ModeConfiguration.h"
#include "drives/params/ModePage.h"
#include "drives/params/PresetVelocities.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "platform/MessageBox.h"
#include "platform/CText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace setup_wizard {

namespace {

// The second button, No, is the default here, so pressing Enter without reading does not confirm
// the question.
constexpr unsigned kYesNoQuestion =
    platform::MsgType::kYesNo | platform::MsgType::kIconQuestion | platform::MsgType::kDefButton2;
constexpr const char* kProgrammersError = "Programmers Error: Notify support";

// The label is a child of the page, which deletes it with its other children. Word wrap is on, so
// long sentences follow the page width.
QLabel* Text(QWidget* page, const std::string& text)
{
    auto* label = new QLabel(QString::fromStdString(text), page);
    label->setWordWrap(true);
    return label;
}

// Constructing the layout with the page installs it there. A widget takes only one top-level
// layout, so call this once per page, at the start of OnInitDialog.
QVBoxLayout* Layout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 8, 12, 8);
    return layout;
}

void Show(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk);
}

// Runs a page's work; a refusal of the drive is shown and counts as a failure.
template <class Work>
bool Guarded(Work work)
{
    // The work reports an ordinary failure by returning false and gets no message for it; only a
    // TzError is shown. Exceptions of other types pass through to the caller.
    try {
        return work();
    } catch (const TzError& error) {
        Show(error.GetComboMessage());
        return false;
    }
}

// Null is a normal result: no mode configuration, no such page, a page of another type, or a null
// name, which is how a family record says that it lacks the attribute. The qualified
// mode_config::ModePage matters, because a plain ModePage in this namespace is the wizard page.
TzAttribute* PageAttribute(mode_config::ModeConfiguration* modes, mode_config::Child kind, const char* name)
{
    auto* page = modes ? dynamic_cast<mode_config::ModePage*>(modes->Page(kind)) : nullptr;
    return page && name ? page->Find(name) : nullptr;
}

// A page's grid shows the names and values only, both in full.
void NamesAndValues(TzPropertiesGrid* grid, const char* widestName)
{
    // Call this once the grid has its model: without one the column count is 0 and no column gets
    // hidden. Both callers do it after UpdateRows.
    constexpr int kNameCol = 2;
    const int count = grid->model() ? grid->model()->columnCount() : 0;
    for (int col = 0; col < count; ++col)
        grid->setColumnHidden(col, col != kNameCol && col != TzAttributeRow::kValueCol);
    const QFontMetrics metrics(grid->font());
    // The name column fits the widest name the caller passes plus a margin of four average
    // characters. A longer row name added later needs a new widestName at the call.
    grid->setColumnWidth(kNameCol, metrics.horizontalAdvance(QString::fromLatin1(widestName)) + 4 * metrics.averageCharWidth());
    grid->setColumnWidth(TzAttributeRow::kValueCol, 24 * metrics.averageCharWidth());
}

// A missing attribute reads as an empty string. Callers compare the result with fixed texts, so a
// missing operation mode simply matches none of them.
std::string Current(TzAttribute* attribute)
{
    return attribute ? attribute->GetAsString() : std::string();
}

} // namespace

// ---- the shared rules ------------------------------------------------------------------

int WizardPage::OnWizardBack()
{
    // The flag is cleared before the earlier page becomes active. That page's OnSetActive tests
    // IsForward and, when it is false, returns before its defaults could overwrite what the user
    // entered.
    Wizard().SetForward(false);
    return Wizard().PopPage();
}

// The common end of a successful Next. It records this page for Back and hands the next page's id
// through; 0 stands for the page that follows in the sheet's order. Call it only after the page's
// writes are accepted, since a page that returns -1 stays and must not be on the stack.
int WizardPage::MoveOn(int next)
{
    Wizard().SetForward(true);
    Wizard().PushPage(Id());
    return next;
}

bool WizardPage::Execute(DriveCommand* command)
{
    // A null command counts as a failure, just like a refused one, so callers can pass the result
    // of CommandOf straight in.
    return command && Guarded([&] { return command->Execute(true); });
}

// Chooses between the page that shows an identified motor and the one with the list for picking it
// by hand. It talks to the drive on the way and may switch identification off, so call it only
// when the page is really being left. The value and input pages pass gated as true, the command
// type page as false.
int WizardPage::MotorPage(bool gated)
{
    SetupWizard& wizard = Wizard();
    // A family value of 0 turns the firmware check off. Otherwise a gated call on firmware below
    // that value goes to the manual list without asking the drive about identification.
    const std::uint32_t firstIdentifying = wizard.GetFamily().firstIdentifyingFirmware;
    if (gated && firstIdentifying != 0 && wizard.Access().FirmwareVersion() < firstIdentifying)
        return wizard.IdOf(PageKind::Motor);
    TzAttribute* model = wizard.Access().MotorModel();
    // Families without the motor rule go to the identified-motor page in every case. The refresh
    // only brings the model name up to date for that page's text, so its result does not affect
    // the route.
    if (!wizard.GetFamily().motorRule) {
        if (model)
            Guarded([&] { return model->Refresh(true); });
        return wizard.IdOf(PageKind::AutoMotor);
    }
    // The identification setting is re-read first, because the decision below rests on its text. A
    // missing attribute or any text other than "Enabled" leads to the manual list.
    TzAttribute* identify = wizard.Access().AutoMotorIden();
    if (identify)
        Guarded([&] { return identify->Refresh(true); });
    if (!identify || identify->GetAsString() != "Enabled")
        return wizard.IdOf(PageKind::Motor);
    if (model)
        Guarded([&] { return model->Refresh(true); });
    // Identification is on, but the model reads "Default Motor". Identification is then disabled
    // before the user picks a model by hand. If the drive refuses that write, the message is shown
    // and the manual page still follows.
    if (Current(model) == "Default Motor") {
        Guarded([&] { return identify->SetAsString("Disabled", TzValueOrigin::Given); });
        return wizard.IdOf(PageKind::Motor);
    }
    return wizard.IdOf(PageKind::AutoMotor);
}

// ---- Reset -------------------------------------------------------------------------------

void ResetPage::OnInitDialog()
{
    // The label and the button stay without text here; OnSetActive fills both each time the page
    // is shown.
    QVBoxLayout* layout = Layout(this);
    m_label = Text(this, "");
    m_label->setObjectName(QStringLiteral("label"));
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("reset"));
    layout->addWidget(m_label);
    layout->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->addWidget(m_button);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    connect(m_button, &QPushButton::clicked, this, [this] { OnReset(); });
}

void ResetPage::OnSetActive()
{
    // Only Next is offered on this page, with no Back button.
    Wizard().SetWizardButtons(TzWizardSheet::kNext);
    m_button->setText(QStringLiteral("Reset to Factory Settings"));
    m_label->setText(QStringLiteral(
        "Before configuring the drive with this wizard,\nit is recommended that you reset the drive to factory "
        "settings.\nThe parameters not configured by the wizard will then\nbe set to reasonable defaults.\n\nClick "
        "the button to Reset to Factory Settings, then click Next to continue."));
}

void ResetPage::OnReset()
{
    if (TzMsgBox().Show("This will reset the drive parameters to factory settings and reset the drive. Continue?",
                        kYesNoQuestion) != platform::MsgAnswer::kYes)
        return;
    SetupWizard& wizard = Wizard();
    const Family& family = wizard.GetFamily();
    TzObject& drive = wizard.Access().Drive();
    // Each step only after the one before it succeeded: a drive that refused the reset is
    // neither re-read nor restarted.
    if (!Execute(wizard.CommandOf(&drive, family.resetCommand, family.resetArgument, 1)))
        return;
    // Reattach has no result that is used here, so the lambda returns true and only a TzError
    // stops the sequence. The restart command below is built after this step.
    if (!Guarded([&] {
            wizard.Access().Reattach();
            return true;
        }))
        return;
    if (!Execute(wizard.CommandOf(&drive, family.afterResetCommand, "", 0)))
        return;
    // Reached only when the reset, the reattach and the follow-up command all succeeded; every
    // earlier failure returns before this wait.
    wizard.Wait(3000);
}

int ResetPage::OnWizardNext()
{
    // The reset is optional: Next goes on to the following page whether or not the button was
    // used.
    return MoveOn(0);
}

// ---- Mode --------------------------------------------------------------------------------

void ModePage::OnInitDialog()
{
    // The position in this list is the mode number. It is also the button id, the bit in a
    // controller's modes mask and the index into the family's modes, so the order must change in
    // all of them together.
    static constexpr const char* kModeTexts[kModeCount] = {
        "Analog Velocity Input", "Analog Current Input", "Preset Velocity Operation",
        "Step and Direction Input", "Step Up / Step Down Input", "Auxiliary Encoder Input"};
    QVBoxLayout* layout = Layout(this);
    for (const char* line :
         {"If your drive will be attached to one of the controllers listed below, select it first to help us "
          "configure your drive.",
          "Based on the controller you choose, you can select from the appropriate operation modes for that "
          "controller.",
          "If your specific controller is not listed, just select \"Other\" and you will be able to select from any "
          "of the drives",
          "supported operation modes."})
        layout->addWidget(Text(this, line));
    auto* groups = new QHBoxLayout;
    auto* controllers = new QGroupBox(QStringLiteral("Controller"), this);
    auto* controllerLayout = new QVBoxLayout(controllers);
    auto* controllerGroup = new QButtonGroup(this);
    // In the order of the family's record ("Other" last); the hidden ones take no room.
    const auto& rows = Wizard().GetFamily().controllers;
    // Two numbers identify a controller: row.id names the button and is its id in the group, while
    // index is its place in the family's record. OnController and m_controllers work with index,
    // which is why the click handler captures that one.
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const Controller& row = rows[static_cast<std::size_t>(index)];
        auto* button = new QRadioButton(QString::fromStdString(row.text), controllers);
        button->setObjectName(QStringLiteral("controller%1").arg(row.id));
        // A hidden controller still gets its button and its slot in m_controllers, so positions
        // keep matching the family's record. It is just not added to the layout.
        button->setVisible(row.visible);
        controllerGroup->addButton(button, row.id);
        m_controllers[static_cast<std::size_t>(index)] = button;
        if (row.visible)
            controllerLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, index] { OnController(index); });
    }
    controllerLayout->addStretch(1);
    auto* modes = new QGroupBox(QStringLiteral("Operation Mode"), this);
    auto* modeLayout = new QVBoxLayout(modes);
    m_modeGroup = new QButtonGroup(this);
    for (int mode = 0; mode < kModeCount; ++mode) {
        auto* button = new QRadioButton(QString::fromLatin1(kModeTexts[mode]), modes);
        button->setObjectName(QStringLiteral("mode%1").arg(mode));
        m_modeGroup->addButton(button, mode);
        modeLayout->addWidget(button);
        m_modes[static_cast<std::size_t>(mode)] = button;
    }
    groups->addWidget(controllers, 1);
    groups->addWidget(modes, 1);
    layout->addLayout(groups);
    layout->addStretch(1);
}

void ModePage::OnSetActive()
{
    Wizard().SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    // Coming back leaves the controller and mode as the user last set them; the defaults below
    // apply only on the way forward.
    if (!Wizard().IsForward())
        return;
    // Entered forwards: "Other" and its rule, "Analog Velocity Input".
    const auto& rows = Wizard().GetFamily().controllers;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::string(rows[i].text) == "Other")
            OnController(static_cast<int>(i));
}

// Applies a controller's rule to the mode buttons. It serves both a click and the preselection in
// OnSetActive, so it checks the controller button itself. An index outside the record makes at()
// throw.
void ModePage::OnController(int index)
{
    const Controller& row = Wizard().GetFamily().controllers.at(static_cast<std::size_t>(index));
    m_controllers.at(static_cast<std::size_t>(index))->setChecked(true);
    // Bit n of the mask enables mode n. A mask of 5 (binary 101), for example, enables modes 0 and
    // 2 and greys out the other four.
    for (int mode = 0; mode < kModeCount; ++mode)
        m_modes[static_cast<std::size_t>(mode)]->setEnabled((row.modes & (1u << mode)) != 0);
    // Checking the default mode unchecks the previous one, because the button group is exclusive.
    // Without this a mode that was just disabled could stay selected.
    m_modes[static_cast<std::size_t>(row.defaultMode)]->setChecked(true);
}

int ModePage::OnWizardNext()
{
    SetupWizard& wizard = Wizard();
    wizard.SetForward(true);
    // checkedId gives -1 when no button is checked, and the range test below catches that before
    // the value is used as an index.
    const int mode = m_modeGroup->checkedId();
    if (mode < 0 || mode >= kModeCount) {
        Show("Unexpected error configuring operating mode. Notify technical support.");
        return -1;
    }
    const Family& family = wizard.GetFamily();
    const ModeWrite& write = family.modes[static_cast<std::size_t>(mode)];
    // The operation mode is written first, then the follower's command type for the modes that
    // have one; a negative commandType means there is none to write. The write succeeds only if
    // both parts do, and a missing attribute counts as a failure.
    const bool written = Guarded([&] {
        TzAttribute* operation = wizard.Access().DriveAttribute(family.operationMode);
        if (!operation || !legacy::SelectValue(operation, write.operationMode))
            return false;
        if (write.commandType < 0)
            return true;
        TzAttribute* type = PageAttribute(wizard.Access().Modes(), mode_config::Child::Follower, "Command Type");
        return type && legacy::SelectValue(type, write.commandType);
    });
    if (!written)
        return -1;
    // Pushed only after the drive took the mode. A failed Next leaves the page stack as it was, so
    // a second try does not enter this page twice.
    wizard.PushPage(Id());
    // Either 0 for the next page in the sheet's order, or the id of the page the family record
    // names for this mode.
    return write.nextInOrder ? 0 : wizard.IdOf(write.next);
}

// ---- Value -------------------------------------------------------------------------------

namespace {

// What the value page shows for one operation mode. The mode text must equal the drive's own text
// exactly, and value is only the initial entry in the edit field.
struct ValueCase {
    const char* mode;
    const char* label;
    const char* units; // null: the drive's velocity unit followed by "/Volt"
    const char* value;
};

} // namespace

void ValuePage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    m_label = Text(this, "");
    m_label->setObjectName(QStringLiteral("label"));
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("value"));
    m_units = new QLabel(this);
    m_units->setObjectName(QStringLiteral("units"));
    m_units->setWordWrap(true);
    layout->addWidget(m_label);
    auto* row = new QHBoxLayout;
    row->addWidget(m_value);
    row->addWidget(m_units, 1);
    layout->addLayout(row);
    layout->addStretch(1);
}

// Finds the attribute that the entered value goes to. Its conditions mirror the cases in
// OnSetActive, so a mode added in one place is needed in the other too. Null means that the mode
// takes no value, or that the family or the drive lacks the attribute.
TzAttribute* ValuePage::Target(const std::string& mode)
{
    const Family& family = Wizard().GetFamily();
    mode_config::ModeConfiguration* modes = Wizard().Access().Modes();
    if (mode == "Analog Velocity Input/None")
        return PageAttribute(modes, mode_config::Child::Analog, family.velocityScale);
    if (mode == "Analog Current Input/None")
        return PageAttribute(modes, mode_config::Child::Analog, family.currentScale);
    // rfind with position 0 is a starts-with test: every mode text beginning with "Follow"
    // matches, provided the family has a gear ratio.
    if (family.gearRatio && mode.rfind("Follow", 0) == 0)
        return PageAttribute(modes, mode_config::Child::Follower, family.gearRatio);
    return nullptr;
}

void ValuePage::OnSetActive()
{
    SetupWizard& wizard = Wizard();
    wizard.SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    if (!wizard.IsForward())
        return;
    // The mode comes from the drive's attribute, which the mode page wrote before, and not from
    // that page's buttons.
    const std::string mode = Current(wizard.Access().DriveAttribute(wizard.GetFamily().operationMode));
    static constexpr ValueCase kCases[] = {
        {"Analog Velocity Input/None",
         "To configure Analog Velocity Operation you\nneed to enter the desired velocity scale:", nullptr, "500"},
        {"Analog Current Input/None",
         "To configure Analog Current Operation you\nneed to enter the desired current scale:",
         "% motor rated continuous current/Volt", "33.3"},
    };
    for (const ValueCase& c : kCases)
        if (mode == c.mode) {
            // "/Volt" is added only to the velocity unit; the units given in the table are already
            // complete. A family that does not take its unit from the drive gets "RPM/Volt".
            const std::string units =
                c.units ? c.units
                        : (wizard.GetFamily().velocityUnitsFromDrive ? wizard.Access().VelocityUnits() : "RPM") +
                              "/Volt";
            m_label->setText(QString::fromLatin1(c.label));
            m_units->setText(QString::fromStdString(units));
            m_value->setText(QString::fromLatin1(c.value));
            return;
        }
    if (wizard.GetFamily().gearRatio && mode.rfind("Follow", 0) == 0) {
        m_label->setText(QStringLiteral("To configure follower type operation you\nneed to enter the desired gear "
                                        "ratio.\nThis value should be entered in the format:\n  Master "
                                        "Counts:Follower Counts"));
        m_units->setText(QStringLiteral("Master Counts:Follower Counts"));
        m_value->setText(QStringLiteral("1:1"));
        return;
    }
    Show(kProgrammersError);
}

int ValuePage::OnWizardNext()
{
    SetupWizard& wizard = Wizard();
    // The mode is read again here instead of being remembered from OnSetActive, which skips its
    // own reading when the page is entered by Back.
    const std::string mode = Current(wizard.Access().DriveAttribute(wizard.GetFamily().operationMode));
    // Spaces around the entry are dropped, so the check and the write both see the same trimmed
    // text.
    const std::string text = m_value->text().trimmed().toStdString();
    if (TzAttribute* target = Target(mode)) {
        // The attribute's own check shows its message; the page stays.
        if (!target->Validate(text))
            return -1;
        if (!Guarded([&] { return target->SetAsString(text, TzValueOrigin::Given); }))
            return -1;
    } else {
        Show(kProgrammersError);
    }
    return MoveOn(MotorPage(true));
}

// ---- Select ------------------------------------------------------------------------------

namespace {

// The follower's command types in groups: the list of each and the values its positions give.
struct CommandGroup {
    int first;
    int last;
    const char* label;
    std::array<const char*, 3> texts;
    std::array<int, 3> values; // by list position; the first also for any other position
};

// Groups with two choices end in a null text, which the list skips, and their third value repeats
// the first one.
constexpr CommandGroup kCommandGroups[] = {
    {4, 6, "To configure Follower Operation you\nneed to select the desired encoder type:",
     {"Auxiliary Encoder. x1", "Auxiliary Encoder. x2", "Auxiliary Encoder. x4"}, {4, 5, 6}},
    {0, 1, "To configure Follower Operation you\nneed to select the desired logic type:",
     {"Step Up/Step Down. Positive Logic", "Step Up/Step Down. Negative Logic", nullptr}, {0, 1, 0}},
    {2, 3, "To configure Follower Operation you\nneed to select the desired logic type:",
     {"Step/Direction. Positive Logic", "Step/Direction. Negative Logic", nullptr}, {2, 3, 2}},
};

// Maps a command type to its group: 5 falls in 4 to 6, the encoder types, and 3 in 2 to 3, step
// and direction. A value in no group gives null, which both callers test for.
const CommandGroup* GroupOf(int commandType)
{
    for (const CommandGroup& group : kCommandGroups)
        if (commandType >= group.first && commandType <= group.last)
            return &group;
    return nullptr;
}

} // namespace

void SelectPage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    m_label = Text(this, "");
    m_label->setObjectName(QStringLiteral("label"));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_units = new QLabel(this);
    layout->addWidget(m_label);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addWidget(m_units, 1);
    layout->addLayout(row);
    layout->addStretch(1);
}

void SelectPage::OnSetActive()
{
    SetupWizard& wizard = Wizard();
    wizard.SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    if (!wizard.IsForward())
        return;
    const Family& family = wizard.GetFamily();
    if (Current(wizard.Access().DriveAttribute(family.operationMode)) != family.followerMode) {
        Show(kProgrammersError);
        return;
    }
    // The mode page has already written a command type that stands for the kind of input. It
    // selects the group here, and this page then refines the choice within that group.
    TzAttribute* type = PageAttribute(wizard.Access().Modes(), mode_config::Child::Follower, "Command Type");
    const CommandGroup* group = GroupOf(legacy::OptionValue(type));
    if (!group) {
        Show(kProgrammersError);
        return;
    }
    m_label->setText(QString::fromLatin1(group->label));
    // The list is cleared first, since the page may be entered forwards more than once and with
    // another group.
    m_list->clear();
    for (const char* text : group->texts)
        if (text)
            m_list->addItem(QString::fromLatin1(text));
    m_units->clear();
    m_list->setCurrentIndex(0);
}

int SelectPage::OnWizardNext()
{
    SetupWizard& wizard = Wizard();
    const Family& family = wizard.GetFamily();
    TzAttribute* type = PageAttribute(wizard.Access().Modes(), mode_config::Child::Follower, "Command Type");
    // The group is worked out again from the drive's current command type, because no member keeps
    // it between OnSetActive and Next.
    const CommandGroup* group = GroupOf(legacy::OptionValue(type));
    if (Current(wizard.Access().DriveAttribute(family.operationMode)) != family.followerMode || !group) {
        Show(kProgrammersError);
    } else {
        const int position = m_list->currentIndex();
        // Only positions 1 and 2 are used as an index; all others, including -1 for no selection,
        // give the first value. In the step and direction group, position 1 writes 3 and position
        // 0 writes 2.
        const int value = position == 1 || position == 2 ? group->values[static_cast<std::size_t>(position)]
                                                         : group->values[0];
        Guarded([&] { return legacy::SelectValue(type, value); });
    }
    return MoveOn(MotorPage(false));
}

// ---- Presets -----------------------------------------------------------------------------

void PresetsPage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    layout->addWidget(Text(this, "Preset Velocity operation supports up to 7 velocity values."));
    layout->addWidget(Text(this, "A digital input can make the current preset velocity negative."));
    layout->addWidget(Text(this, "Enter up to seven preset velocities in the table below."));
    m_grid = new TzPropertiesGrid(this);
    m_grid->setObjectName(QStringLiteral("presets"));
    layout->addWidget(m_grid, 1);
    mode_config::ModeConfiguration* modes = Wizard().Access().Modes();
    // Without a mode configuration or a preset page the grid simply stays empty.
    auto* presets = modes ? dynamic_cast<mode_config::PresetVelocities*>(modes->Page(mode_config::Child::Preset))
                          : nullptr;
    if (presets)
        for (int number = 1; number <= mode_config::PresetVelocities::kCount; ++number)
            m_grid->GetRows().push_back(new TzEditRow(&presets->Velocity(number), nullptr));
    m_grid->UpdateRows();
    NamesAndValues(m_grid, "Preset Velocity 7");
}

int PresetsPage::OnWizardNext()
{
    return MoveOn(Wizard().IdOf(PageKind::Inputs));
}

// ---- Inputs ------------------------------------------------------------------------------

InputsPage::~InputsPage()
{
    // The rows observe the choices: they go first.
    delete m_grid;
    m_grid = nullptr;
}

void InputsPage::OnInitDialog()
{
    // The position in these arrays is the function number used throughout the page: 0 to 2 for the
    // three select bits and 3 for the direction.
    static constexpr const char* kNames[kFunctions] = {"Preset Select 1", "Preset Select 2", "Preset Select 3",
                                                       "Preset Direction"};
    static constexpr int kInitial[kFunctions] = {1, 2, 3, 5};
    SetupWizard& wizard = Wizard();
    const Family& family = wizard.GetFamily();
    mode_config::ModeConfiguration* modes = wizard.Access().Modes();
    TzObject* presets = modes ? modes->Page(mode_config::Child::Preset) : nullptr;
    TzObject& drive = wizard.Access().Drive();
    for (int function = 0; function < kFunctions; ++function) {
        auto choice = std::make_unique<TzIndexSelection>(drive.GetDevice());
        auto* options = new TzLongOptions(presets, 2);
        // Each option carries the input number itself as its value, so OptionValue later returns 1
        // for "Input 1" with no conversion.
        for (int input = 1; input <= family.inputs; ++input)
            options->Add(input, platform::FormatC("Input %d", input));
        choice->SetObject(presets);
        choice->Define(-1);
        choice->SetName(kNames[function]);
        choice->SetOptions(options);
        // The initial input is capped at the number the family has, then lowered by one to become
        // a list position. With eight inputs the direction starts at position 4, Input 5; with
        // four inputs it starts at position 3, Input 4.
        choice->SetValue(std::min(kInitial[function], family.inputs) - 1, TzValueOrigin::Given);
        m_choices[static_cast<std::size_t>(function)] = std::move(choice);
    }
    // The parameter the four input digits go to, on the digital-input object.
    if (!family.inputsByFunction) {
        // Two ways to reach the same parameter: the attribute the drive access offers, and one
        // built here from the family's parameter number and name. The built one is used only when
        // the first is null, see OnWizardNext.
        m_target = wizard.Access().InputAssignment();
        auto assignment = std::make_unique<TzStringAttribute>(drive.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
        assignment->SetObject(wizard.Access().DigitalInputs());
        assignment->Define(family.inputParameter);
        assignment->SetName(family.inputAttribute);
        m_assignment = std::move(assignment);
    }

    QVBoxLayout* layout = Layout(this);
    for (const char* line :
         {"Preset Select 1, 2 and 3 add 1, 2 and 4 to the preset number when \"Active\".",
          "The preset velocities are negative while \"Preset Direction\" is \"Active\".",
          "A function that is not assigned counts as \"Inactive\".",
          "Digital Input #1 carries the Drive Enable function by default."})
        layout->addWidget(Text(this, line));
    m_grid = new TzPropertiesGrid(this);
    m_grid->setObjectName(QStringLiteral("inputs"));
    layout->addWidget(m_grid, 1);
    for (auto& choice : m_choices)
        m_grid->GetRows().push_back(new TzChoiceRow(choice.get(), nullptr));
    m_grid->UpdateRows();
    NamesAndValues(m_grid, "Preset Direction");
}

int InputsPage::OnWizardNext()
{
    SetupWizard& wizard = Wizard();
    const Family& family = wizard.GetFamily();
    // Counts how many functions use each input. Choices of 1, 2, 2 and 5 give input 2 a count of
    // 2, and the page stays.
    std::map<int, int> uses;
    for (const auto& choice : m_choices)
        ++uses[legacy::OptionValue(choice.get())];
    bool stay = false;
    if (std::any_of(uses.begin(), uses.end(), [](const auto& use) { return use.second > 1; })) {
        Show("Can't use one input for multiple functions");
        stay = true;
    }
    // The drive is asked for its enable state only in families that refuse the assignment while
    // enabled. This check runs even after a duplicate was found, so the user may see both messages
    // in one go.
    if (family.inputsRefusedWhileEnabled && Guarded([&] { return wizard.Access().IsEnabled(); })) {
        Show("Can't assign preset inputs while drive Enable active");
        stay = true;
    }
    if (stay)
        return -1;
    if (family.inputsByFunction) {
        // Each chosen input takes its function; the inputs not chosen keep theirs.
        static constexpr const char* kFunctionNames[kFunctions] = {"Preset Select 1", "Preset Select 2",
                                                                   "Preset Select 3", "Velocity Direction"};
        const bool assigned = Guarded([&] {
            // Stops at the first input that is missing or refuses. Inputs written before that keep
            // their new function, and pressing Next again writes all four from the start.
            for (int function = 0; function < kFunctions; ++function) {
                const int input = legacy::OptionValue(m_choices[static_cast<std::size_t>(function)].get());
                TzAttribute* selection = wizard.Access().InputFunction(input);
                if (!selection || !selection->SetAsString(kFunctionNames[function], TzValueOrigin::Given))
                    return false;
            }
            return true;
        });
        if (!assigned)
            return -1;
        return MoveOn(MotorPage(true));
    }
    // Digit 3 first: Preset Select 3, 2, 1, Preset Direction, each its input in hexadecimal.
    std::string digits;
    // The initial choices 1, 2, 3 and 5 become "3215": select 3 on input 3, select 2 on input 2,
    // select 1 on input 1, then the direction on input 5.
    for (int function : {2, 1, 0, 3}) {
        const int input = legacy::OptionValue(m_choices[static_cast<std::size_t>(function)].get());
        // One character per function, so input 10 becomes A. The clamp keeps the index within the
        // sixteen digits.
        digits += "0123456789ABCDEF"[std::clamp(input, 0, 15)];
    }
    TzAttribute* target = m_target ? m_target : m_assignment.get();
    if (!Guarded([&] { return target->SetAsString(digits, TzValueOrigin::Given); }))
        return -1;
    return MoveOn(MotorPage(true));
}

// ---- Motor Identified --------------------------------------------------------------------

void AutoMotorPage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    m_label = Text(this, "");
    m_label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_label);
    layout->addStretch(1);
}

void AutoMotorPage::OnSetActive()
{
    Wizard().SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    // MotorPage, the routing method, asked the drive to refresh the model before choosing this
    // page, so the attribute is only read here. The text is rebuilt on each activation because
    // another motor may have been found since.
    const std::string model = Current(Wizard().Access().MotorModel());
    m_label->setText(QString::fromStdString(platform::FormatC(
        "The drive has automatically identified the following attached motor:\n   %s\n\nClick Next to continue.",
        model.c_str())));
}

int AutoMotorPage::OnWizardNext()
{
    return MoveOn(Wizard().IdOf(PageKind::Autotune));
}

// ---- Select Motor ------------------------------------------------------------------------

void MotorPage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    layout->addWidget(Text(this, "The drive has not been able to identify the motor attached."));
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("motors"));
    // With sorting on, the list orders the models itself as they are added, whatever order the
    // drive access returns them in.
    m_list->setSortingEnabled(true);
    row->addWidget(m_list, 1);
    auto* texts = new QVBoxLayout;
    texts->addWidget(Text(this, "Select the motor model connected to the drive from the list"));
    texts->addWidget(Text(this, "then click Next to continue."));
    texts->addStretch(1);
    row->addLayout(texts, 1);
    layout->addLayout(row, 1);
}

void MotorPage::OnSetActive()
{
    Wizard().SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    // Refilled on each activation, also after Back. The list is cleared first so that models do
    // not appear twice, and the first model in sorted order is selected.
    m_list->clear();
    for (const std::string& model : Wizard().Access().MotorModels())
        m_list->addItem(QString::fromStdString(model));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

int MotorPage::OnWizardNext()
{
    // An empty list (no motor passes the filter) leaves the motor model as it is.
    if (QListWidgetItem* item = m_list->currentItem()) {
        TzAttribute* model = Wizard().Access().MotorModel();
        // A refused model keeps the user on this page, with the drive's message already shown. The
        // text is taken from the item itself, since sorting makes the row number differ from the
        // position in MotorModels.
        if (model && !Guarded([&] { return model->SetAsString(item->text().toStdString(), TzValueOrigin::Given); }))
            return -1;
    }
    return MoveOn(Wizard().IdOf(PageKind::Autotune));
}

// ---- Autotuning --------------------------------------------------------------------------

void AutotunePage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    layout->addWidget(Text(this, "Autotuning sets the basic gains of the drive. Perform it with the motor connected "
                                 "to its load."));
    auto* caution = new QHBoxLayout;
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    // The pixmap uses the style's own message box icon size, so the warning matches the platform's
    // dialogs.
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    caution->addWidget(icon, 0, Qt::AlignTop);
    caution->addWidget(Text(this, "Caution: autotuning turns the motor. Make sure that no people or equipment can "
                                  "be harmed by the motion."),
                       1);
    layout->addLayout(caution);
    layout->addWidget(Text(this, "The gains can be fine-tuned later in the Tuning properties window."));
    m_button = new QPushButton(QStringLiteral("Perform Autotuning Now"), this);
    m_button->setObjectName(QStringLiteral("autotune"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_button);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(Text(this, "Click Next to continue."));
    layout->addStretch(1);
    connect(m_button, &QPushButton::clicked, this, [this] { OnAutotune(); });
}

// Refreshes the statuses first and then judges by the fault text. A warning does not count as a
// fault: any text whose first seven characters are "Warning" passes, as does "No Error". An empty
// text, which is also what a missing attribute gives, counts as faulted.
bool AutotunePage::Faulted()
{
    SetupWizard& wizard = Wizard();
    Guarded([&] {
        TzAttribute* statuses = wizard.Access().DriveAttribute("Statuses");
        return statuses && statuses->Refresh(true);
    });
    const std::string fault = Current(wizard.Access().DriveAttribute("Fault/Warning"));
    return fault != "No Error" && fault.substr(0, 7) != "Warning";
}

// Starts the tuning only on a drive without a fault. A faulted drive gets one attempt at clearing,
// and only with the user's consent.
void AutotunePage::OnAutotune()
{
    SetupWizard& wizard = Wizard();
    if (Faulted()) {
        if (TzMsgBox().Show("Drive is faulted. Unable to perform autotuning.\nWould you like to try clearing faults "
                            "now?",
                            platform::MsgType::kYesNo | platform::MsgType::kIconQuestion) != platform::MsgAnswer::kYes)
            return;
        Execute(wizard.CommandOf(wizard.Access().Faults(), "RST", "", 0));
        // The result of the clearing command is not used; after this pause the second Faulted call
        // re-reads the drive and decides.
        wizard.Wait(500);
        if (Faulted()) {
            Show("Unable to clear faults. See help for additional fault information.");
            return;
        }
    }
    Execute(wizard.CommandOf(wizard.Access().Tuning(), "TAT", "01", 1));
}

int AutotunePage::OnWizardNext()
{
    // Autotuning is optional: Next does not check whether it was run or how it ended.
    return MoveOn(0);
}

// ---- Finish ------------------------------------------------------------------------------

void FinishPage::OnInitDialog()
{
    QVBoxLayout* layout = Layout(this);
    auto* title = Text(this, "Congratulations! Your drive is now ready for operation!");
    // font() returns a read-only reference, so the change is made on a copy that is then set back
    // on the label.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(Text(this, "The drive's items in the Workspace window lead to its remaining features."));
    layout->addWidget(Text(this, "The Oscilloscope, Faults and Monitor windows help with fine tuning and "
                                 "troubleshooting."));
    layout->addWidget(Text(this, "Click Finish to return to the main Tavrin window."));
    layout->addStretch(1);
}

void FinishPage::OnSetActive()
{
    Wizard().SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kFinish);
}

bool FinishPage::OnWizardFinish()
{
    // Save reports failure by throwing a TzError, which is shown to the user. Finish returns true
    // either way, so a failed save does not keep the wizard open.
    Guarded([&] {
        Wizard().Access().Save();
        return true;
    });
    return true;
}

} // namespace setup_wizard
