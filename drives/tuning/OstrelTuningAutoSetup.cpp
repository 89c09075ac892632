/*
 * Builds and runs the auto-setup window of an Ostrel axis from one table, in which each row names
 * an attribute of the drive or one of its pages and becomes one widget. Build pairs row and widget
 * in m_controls; the later methods work on those pairs and find the attribute through Source each
 * time. Values reach a widget through Show and go back through Commit, which runs on a list
 * choice, a loss of focus or Enter. The pages must be found before Build, and m_controls must not
 * grow after it, because signal handlers hold references into it.
 */
#include "drives/tuning/OstrelTuningAutoSetup.h"

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningWindowParts.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzVibration.h"
#include "drives/tuning/VexaATuninglessTables.h"
#include "framework/model/TzAttribute.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>
#include <string_view>

using namespace tuning;

namespace {

using Box = AutoSetupGroup;
using Page = AutoSetupPage;
using Write = AutoSetupWrite;

// Build adds items up to the third or the first null, so a list of three needs no terminator,
// while a list of two must end in nullptr or the loop would read past it. Show takes the
// attribute's value as the item's position, so the order of the items matters.
const char* const kModes[] = {"Gain Tuning", "Tuningless + Inertia Estimation", "Tuningless + No Inertia Estimation"};
const char* const kDirections[] = {"Forward +", "Reverse -", nullptr};
const char* const kDisableEnable[] = {"Disable", "Enable", nullptr};
const char* const kFilterTypes[] = {"Disable", "Vibration Filter", "Advanced Vibration Filter"};

constexpr const char* kNotch[] = {"1st", "2nd", "3rd", "4th", "5th"};

// A condition is not ticked, so a refresh leaves text being typed alone, and it is locked, so
// EnableConditions switches it. Its parameter of 0 makes Source look it up by name alone.
constexpr AutoSetupField Condition(int id, Page page, const char* attribute, Write write, const char* label,
                                   const char* units = "", int unitsId = 0, const char* const* items = nullptr)
{
    return {id, Box::Condition, page, attribute, 0, write, false, true, label, units, unitsId, items};
}

// A result is the reverse: re-read by each tick, never written, and not touched by
// EnableConditions, so it stays disabled from Build on.
constexpr AutoSetupField Result(int id, Page page, const char* attribute, const char* label, const char* units,
                                int unitsId = 0, int parameter = 0)
{
    return {id, Box::Monitoring, page, attribute, parameter, Write::None, true, false, label, units, unitsId};
}

// Label and units are empty because the grid's headings and row captions name the value; its cell
// follows from its place in kLayout.
constexpr AutoSetupField Notch(int id, const char* attribute)
{
    return {id, Box::Notch, Page::Resonant, attribute, 0, Write::None, true, false, "", "", 0};
}

constexpr AutoSetupField Shaper(int id, const char* attribute)
{
    return {id, Box::InputShaper, Page::GainTuning, attribute, 0, Write::None, true, false, "", "", 0};
}

// The conditions first (never re-read by a tick), then what a tick reads, in its order:
// nine results, fifteen notch values, the Filter 2 list, four input shaper values; the
// state (the thirtieth read) is the shared window's.
const AutoSetupField kLayout[] = {
    {1244, Box::Condition, Page::Tuningless, "Tuning Mode", -1, Write::Index, false, true, "Mode Select :", "", 0,
     kModes},
    Condition(1245, Page::Tuningless, "Target Position", Write::Real, "Target Position : ", "Turn", 1363),
    Condition(1246, Page::Tuningless, "Target Velocity", Write::Real, "Max Velocity : ", "RPM", 1330),
    Condition(1247, Page::Tuningless, "Acc/Dec Time", Write::Real, "Acc/Dec Time : ", "ms"),
    Condition(1248, Page::Resonant, "Dwell Time", Write::Whole, "Dwell Time : ", "ms"),
    Condition(1249, Page::Tuningless, "Direction", Write::Index, "Direction : ", "", 0, kDirections),
    Condition(1253, Page::Tuningless, "Smart Tuning In Position Size", Write::Real, "Inposition Size : ", "uRev",
              1331),
    Condition(1272, Page::Tuningless, "Current Command LPF Bandwidth (Tuningless)", Write::Real,
              "Low Pass Filter : ", "Hz"),
    {1280, Box::Pvc, Page::Resonant, "POC Enable", 0, Write::Index, false, true, "PVC Enable : ", "", 0,
     kDisableEnable},
    {1279, Box::Pvc, Page::Resonant, "POC Band Pass Filter", 0, Write::None, false, false, "Frequency(Hz) : ", "", 0},
    // Filter 1 stands for the vibration page's filter type, as Filter 2 does: it shows the
    // type at opening and writes nothing (the type is set on the vibration page).
    {1288, Box::InputShaper, Page::Vibration, "Vibration Filter Type", 0, Write::None, false, true, "Filter 1 :",
     "", 0, kFilterTypes},

    Result(1240, Page::Tuningless, "Estimated Inertia Ratio", "Inetia Ratio of Load : ", "Load/Motor"),
    // The coefficient the drive estimated (monitor 120 of class 5), not the user's setting 128.
    Result(1241, Page::Tuningless, "Viscous Friction Coefficient", "Viscous Friction : ", "mNms/rad", 1332, 0x50078),
    Result(1242, Page::Tuningless, "Tuningless Gain", "Tuningless Gain : ", "%"),
    Result(1243, Page::Tuningless, "TactTime", "Tact Time : ", "ms", 1333),
    Result(1266, Page::Tuningless, "Overshoot", "Overshoot : ", "pulse"),
    Result(1267, Page::Tuningless, "Maximum Tracking Error", "Maximum Tracking Error : ", "pulse"),
    Result(1268, Page::Tuningless, "Velocity Feedback(Peak)", "Velocity (Peak) : ", "RPM", 1334),
    Result(1269, Page::Drive, "Current Feedback(RMS)", "Load Factor (RMS) : ", "%"),
    Result(1270, Page::Tuningless, "Load Factor(Peak)", "Load Factor (Peak) : ", "%"),

    Notch(1256, "1st Resonant Frequency Suppression Filter"),
    Notch(1259, "2nd Resonant Frequency Suppression Filter"),
    Notch(1262, "3rd Resonant Frequency Suppression Filter"),
    Notch(1273, "4th Resonant Frequency Suppression Filter"),
    Notch(1276, "5th Resonant Frequency Suppression Filter"),
    Notch(1257, "1st Resonant Frequency Suppression Filter Width"),
    Notch(1260, "2nd Resonant Frequency Suppression Filter Width"),
    Notch(1263, "3rd Resonant Frequency Suppression Filter Width"),
    Notch(1274, "4th Resonant Frequency Suppression Filter Width"),
    Notch(1277, "5th Resonant Frequency Suppression Filter Width"),
    Notch(1258, "1st Resonant Frequency Suppression Filter Depth"),
    Notch(1261, "2nd Resonant Frequency Suppression Filter Depth"),
    Notch(1264, "3rd Resonant Frequency Suppression Filter Depth"),
    Notch(1275, "4th Resonant Frequency Suppression Filter Depth"),
    Notch(1278, "5th Resonant Frequency Suppression Filter Depth"),

    {1290, Box::InputShaper, Page::Vibration, "Vibration Filter Type", 0, Write::None, true, false, "Filter 2 :", "",
     0, kFilterTypes},
    Shaper(1282, "1st Damping Frequency"),
    Shaper(1285, "2nd Damping Frequency"),
    Shaper(1283, "1st Damping Ratio"),
    Shaper(1286, "2nd Damping Ratio"),
};

// The page's attribute of that name (a composite before a field of its name).
template <class PageT>
TzAttribute* Named(const PageT* page, const char* name)
{
    return page ? page->Find(name) : nullptr;
}

tuning::AutoSetupRecord OstrelRecord()
{
    // A copy is changed, so the VexaNB record keeps its own values. The two null names match
    // kLayout, which has no load type or target tact time field; the in-position name is the one
    // field 1253 uses.
    tuning::AutoSetupRecord record = vexaa_tuning::VexaNBAutoSetupRecord();
    record.loadType = nullptr;
    record.targetTactTime = nullptr;
    record.inPositionSize = "Smart Tuning In Position Size";
    return record;
}

const tuning::AutoSetupRecord& Record()
{
    // Built on the first call and kept until the program ends, so a reference to it outlives each
    // window.
    static const tuning::AutoSetupRecord record = OstrelRecord();
    return record;
}

} // namespace

std::span<const AutoSetupField> OstrelTuningAutoSetup::Layout()
{
    return kLayout;
}

OstrelTuningAutoSetup::OstrelTuningAutoSetup(TzObject* drive)
    : VexaABTuningAutoSetup(drive, Record(), OwnLayout{})
{
    // The pages come first, since Build already asks Source for attributes to read their units.
    // ShowValues needs the controls Build makes, and centring waits until the window has its
    // contents.
    m_resonantPage = ChildOf<TzResonantBase>(m_drive);
    m_vibration = ChildOf<TzVibration>(m_drive);
    m_gainTuning = ChildOf<TzGainTuningBase>(m_drive);
    Build();
    ShowValues();
    CentreOnMainWindow(*this);
}

TzAttribute* OstrelTuningAutoSetup::Source(const AutoSetupField& field) const
{
    switch (field.page) {
    case Page::Tuningless:
        if (!m_tuningless)
            return nullptr;
        // Any nonzero parameter, the -1 of Tuning Mode included, selects the lookup by name and
        // number; 0x50078 holds class 5 in its high half and monitor 120 (0x78) in its low one.
        return field.parameter ? m_tuningless->Find(field.attribute, field.parameter) : m_tuningless->Find(field.attribute);
    case Page::Resonant: return Named(m_resonantPage, field.attribute);
    case Page::Vibration: return Named(m_vibration, field.attribute);
    case Page::GainTuning: return Named(m_gainTuning, field.attribute);
    case Page::Drive: return DriveAttribute(m_tuningless, field.attribute);
    }
    return nullptr;
}

void OstrelTuningAutoSetup::Build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);
    top->addLayout(BuildButtons());
    // Widgets are parented to their box and the boxes to this window, so Qt deletes them all with
    // it.
    const auto box = [this](const char* title) {
        auto* group = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(group);
        // Rows close together: the window fits a 1280 by 800 screen at 150 %.
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(4);
        grid->setContentsMargins(6, 4, 6, 4);
        return std::pair{group, grid};
    };
    auto [condition, conditionGrid] = box("Condition");
    auto [monitoring, monitoringGrid] = box("Monitoring");
    auto [notch, notchGrid] = box("Notch Filter");
    auto [shaper, shaperGrid] = box("Input Shaper");
    auto [pvc, pvcGrid] = box("Persistent Vibration compensation");
    const auto label = [](QGroupBox* group, const QString& text) { return new QLabel(text, group); };
    for (int column = 0; column < 3; ++column)
        notchGrid->addWidget(label(notch, QStringList{"Freq(Hz)", "Width", "Depth"}.at(column)), 0, column + 1);
    for (int row = 0; row < 5; ++row)
        notchGrid->addWidget(label(notch, QStringLiteral("%1 : ").arg(QLatin1String(kNotch[row]))), row + 1, 0);
    shaperGrid->addWidget(label(shaper, QStringLiteral("Filter")), 0, 1);
    shaperGrid->addWidget(label(shaper, QStringLiteral("Freq(Hz)")), 0, 2);
    shaperGrid->addWidget(label(shaper, QStringLiteral("Damping")), 0, 3);

    // Each counter is the next free place in its box. Notch and shaper cells are worked out from
    // the count alone, so reordering those rows of kLayout would put values under the wrong
    // headings.
    int notches = 0;
    int shapers = 0;
    int conditionRow = 0;
    int monitoringRow = 0;
    int pvcRow = 0;
    for (const AutoSetupField& field : kLayout) {
        QGroupBox* group = field.group == Box::Condition    ? condition
                           : field.group == Box::Monitoring ? monitoring
                           : field.group == Box::Notch      ? notch
                           : field.group == Box::Pvc        ? pvc
                                                              : shaper;
        QWidget* widget = nullptr;
        if (field.items) {
            auto* list = new QComboBox(group);
            for (int i = 0; i < 3 && field.items[i]; ++i)
                list->addItem(QString::fromLatin1(field.items[i]));
            // Narrow lists (the whole item shows in the open list): the window fits a
            // 1280 by 800 screen at 150 %.
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            list->setMinimumContentsLength(field.group == Box::InputShaper ? 6 : 8);
            list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 8);
            widget = list;
        } else {
            auto* edit = new QLineEdit(group);
            const bool narrow = field.group == Box::Notch || field.group == Box::InputShaper;
            // Six, seven or eight digits plus 6 pixels: with a digit 7 pixels wide, 48 for a notch
            // or shaper value, 55 for a result and 62 for a condition.
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (narrow ? 6 : field.group == Box::Monitoring ? 7 : 8) + 6);
            widget = edit;
        }
        widget->setObjectName(QString::number(field.id));
        // Display fields: every result, notch and input shaper value, the PVC frequency
        // and the Filter 2 list.
        widget->setEnabled(field.write != Write::None || field.locked);
        m_controls.push_back({&field, widget});
        TzAttribute* attribute = Source(field);
        QLabel* units = nullptr;
        if (field.unitsId || *field.units) {
            // With a units id the attribute's own units win and the table's text is the fallback,
            // such as Turn for 1245 when the attribute is missing or has none. Without an id the
            // table's text is used as it is, such as ms for 1248.
            const std::string own = field.unitsId && attribute ? attribute->GetUnits() : std::string();
            units = label(group, own.empty() ? QString::fromLatin1(field.units) : QString::fromStdString(own));
            if (field.unitsId)
                units->setObjectName(QString::number(field.unitsId));
        }
        const auto row = [&](QGridLayout* grid, int& at) {
            grid->addWidget(label(group, QString::fromLatin1(field.label)), at, 0);
            grid->addWidget(widget, at, 1);
            if (units)
                grid->addWidget(units, at, 2);
            ++at;
        };
        switch (field.group) {
        case Box::Condition: row(conditionGrid, conditionRow); break;
        case Box::Monitoring: row(monitoringGrid, monitoringRow); break;
        case Box::Pvc: row(pvcGrid, pvcRow); break;
        // The ninth value, 1274, has count 8 and lands in row 8 % 5 + 1 = 4 and column 8 / 5 + 1 =
        // 2, the width of the 4th filter.
        case Box::Notch:
            // Frequencies, widths and depths of filters 1 to 5.
            notchGrid->addWidget(widget, notches % 5 + 1, notches / 5 + 1);
            ++notches;
            break;
        case Box::InputShaper:
            // Lists go to column 1, Filter 1 (1288) in row 1 and the other in row 2. Values start
            // at column 2: 1283 has count 2, so it takes row 2 % 2 + 1 = 1 and column 2 / 2 + 2 =
            // 3, the damping of filter 1.
            if (field.items) {
                const int at = field.id == 1288 ? 1 : 2;
                shaperGrid->addWidget(label(group, QString::fromLatin1(field.label)), at, 0);
                shaperGrid->addWidget(widget, at, 1);
            } else {
                // Filter 1 and 2 frequencies, then their dampings.
                shaperGrid->addWidget(widget, shapers % 2 + 1, shapers / 2 + 2);
                ++shapers;
            }
            break;
        }
    }
    // Connected only once m_controls is complete: the lambda keeps a reference to its element, and
    // a later push_back could move the elements and leave it dangling. The activated signal comes
    // from a user's choice and not from setCurrentIndex, so Show does not cause a write. Writable
    // edits get the focus filter instead.
    for (Control& control : m_controls) {
        if (auto* list = qobject_cast<QComboBox*>(control.widget)) {
            QObject::connect(list, &QComboBox::activated, this, [this, &control](int) { Commit(control); });
        } else if (control.field->write != Write::None) {
            control.widget->installEventFilter(this);
        }
    }

    // Three columns: the window fits a 1280 by 800 screen at 150 %.
    const auto column = [](std::initializer_list<QWidget*> boxes) {
        auto* layout = new QVBoxLayout;
        for (QWidget* box : boxes)
            layout->addWidget(box);
        layout->addStretch(1);
        return layout;
    };
    auto* columns = new QHBoxLayout;
    columns->addLayout(column({condition, pvc, shaper}));
    columns->addLayout(column({monitoring}));
    columns->addLayout(column({notch, BuildStateBox()}));
    top->addLayout(columns);
}

void OstrelTuningAutoSetup::Show(Control& control)
{
    TzAttribute* attribute = Source(*control.field);
    if (auto* list = qobject_cast<QComboBox*>(control.widget)) {
        if (!attribute)
            return;
        // The list is touched only when the position differs; a number past the last item leaves
        // nothing selected.
        const int index = static_cast<int>(Shown(attribute));
        if (list->currentIndex() != index)
            list->setCurrentIndex(index);
    } else {
        ShowIn(static_cast<QLineEdit*>(control.widget), attribute);
    }
}

void OstrelTuningAutoSetup::ShowValues()
{
    // From the attributes as they stand: nothing is read from the drive.
    for (Control& control : m_controls)
        Show(control);
}

void OstrelTuningAutoSetup::RefreshValues()
{
    for (Control& control : m_controls) {
        // The ticked rows all have Write::None, so a refresh cannot overwrite a condition or a
        // half-typed edit. They are read in kLayout order.
        if (!control.field->ticked)
            continue;
        if (TzAttribute* attribute = Source(*control.field)) {
            attribute->Refresh(true);
            Show(control);
        }
    }
}

void OstrelTuningAutoSetup::EnableConditions(bool enable)
{
    // Ten controls are locked: the eight conditions, PVC Enable and Filter 1. The others were
    // disabled by Build and stay so whichever value is passed.
    for (Control& control : m_controls)
        if (control.field->locked)
            control.widget->setEnabled(enable);
}

void OstrelTuningAutoSetup::Commit(Control& control)
{
    // Cleared before anything else: if validation raises a message, the edit loses the focus, and
    // that FocusOut must find nothing left to commit.
    control.editing = false;
    TzAttribute* attribute = Source(*control.field);
    if (!attribute)
        return;
    // The casts rest on kLayout: rows with Write::Index have items and so a combo box, rows with
    // Write::Whole or Write::Real have none and so a line edit. Write::None still arrives here
    // from Filter 1, whose choice is dropped.
    switch (control.field->write) {
    case Write::None: return;
    case Write::Index: SetChosen(attribute, static_cast<QComboBox*>(control.widget)->currentIndex()); return;
    case Write::Whole:
    case Write::Real: {
        auto* edit = static_cast<QLineEdit*>(control.widget);
        const std::string text = edit->text().toStdString();
        // Checked against the attribute's range first; a refused text writes nothing (the
        // validation says why) and the edit shows the stored value again.
        if (attribute->Validate(text))
            SetShown(attribute, LeadingNumber(text, control.field->write == Write::Whole), TzValueOrigin::Given);
        ShowIn(edit, attribute);
        return;
    }
    }
}

void OstrelTuningAutoSetup::CommitPendingEdits()
{
    // An edit is normally written when it loses the focus; this covers one that still has it.
    // Lists are never in editing, as they commit at once.
    for (Control& control : m_controls)
        if (control.editing)
            Commit(control);
}

void OstrelTuningAutoSetup::OnEnter()
{
    // The edit keeps the focus and stays in editing: a further Enter writes it again.
    std::vector<bool> kept;
    for (const Control& control : m_controls)
        kept.push_back(control.editing);
    CommitPendingEdits();
    // Commit cleared the flags. An edit that kept the focus gets no new FocusIn, so without its
    // flag back, text typed after Enter would not be written on leaving. Leaving without a change
    // commits the same text again.
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i].editing = kept[i];
}

bool OstrelTuningAutoSetup::eventFilter(QObject* watched, QEvent* event)
{
    for (Control& control : m_controls)
        if (watched == control.widget) {
            // Having had the focus is enough, so unchanged text is committed too. Switching to
            // another window also sends FocusOut and therefore commits.
            if (event->type() == QEvent::FocusIn)
                control.editing = true;
            else if (event->type() == QEvent::FocusOut && control.editing)
                Commit(control);
        }
    return QDialog::eventFilter(watched, event);
}
