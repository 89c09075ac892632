/*
 * Shows a grid of monitored values with buttons to choose, save and load its rows. Setup edits the
 * grid's row list through a dialog. Saving turns each visible value row into a path of group names
 * joined by '*', and loading walks the monitor tree along such paths to make the rows again. The
 * grid's row vector is the shared state: whoever replaces it deletes the old rows and then calls
 * UpdateRows. The object, controller and data manager are borrowed, and the view observes the
 * object's name to keep the title current. Commands arrive by button or through OnCmdMsg and end
 * in the same handlers.
 */
#include "framework/views/TzMonitorView.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzBaseCommand.h"
#include "framework/model/TzBaseGlobalDataMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMonitorFile.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRegistry.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzControlBand.h"
#include "framework/views/TzFormFont.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzMonitorSaveDlg.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzTestBlock.h"
#include "platform/CText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>

// Makes the rows of a load. The Setup dialog has a factory pointer of its own, so both must be set
// for both ways to give rows.
TzMonitorRowFactory* TzMonitorView::s_pFactory = nullptr;

namespace {

// The user key that holds the default setup names, one value per m_registryValueName.
constexpr const char* kMonitorKey = "Monitor";
// No real group path is this text: the first line of a load never takes the shortcut.
constexpr const char* kNoPath = "0123456789012345678901234567890123456789";

bool IsNoSetupName(const std::string& name)
{
    return name.empty() || name == TzMonitorFile::kNoSetup;
}

// Busy cursor for the life of the guard.
class WaitCursor {
public:
    // Qt stacks override cursors, so each set needs exactly one restore; the destructor gives it
    // on every way out.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

QEvent::Type TzMonitorView::DisplayRowsEvent()
{
    // Qt returns the wanted number if it is free and another one if not, so senders must use this
    // function's result rather than kDisplayRows. The static makes the registration happen once.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType(kDisplayRows));
    return type;
}

TzMonitorView::TzMonitorView(QWidget* parent)
    : QWidget(parent), m_pGrid(new TzPropertiesGrid(this)), m_pFormat(new QComboBox(this)),
      m_pFormatLabel(new QLabel(QStringLiteral("Format"), this)), m_pSave(new QPushButton(QStringLiteral("Save"), this)),
      m_pLoad(new QPushButton(QStringLiteral("Load"), this)),
      m_pResetPeaksButton(new QPushButton(QStringLiteral("Reset Peaks"), this)),
      m_pSetup(new QPushButton(QStringLiteral("Setup..."), this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this)), m_pHelp(new QPushButton(QStringLiteral("Help"), this))
{
    m_pFormat->addItems({QStringLiteral("Decimal"), QStringLiteral("Binary"), QStringLiteral("Hexadecimal")});
    m_pFormat->setCurrentIndex(0);
    // activated fires for a choice by the user, not for setCurrentIndex, so the index LoadFile
    // sets does not run OnChangeFormat.
    connect(m_pFormat, &QComboBox::activated, this, [this] { OnChangeFormat(); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_pLoad, &QPushButton::clicked, this, [this] { OnLoad(); });
    connect(m_pResetPeaksButton, &QPushButton::clicked, this, [this] { OnResetPeaks(); });
    connect(m_pSetup, &QPushButton::clicked, this, [this] { OnSetup(); });
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    // The frame is looked up at the click, because the view is built before it is put into one.
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        if (CSizableChildFrame* frame = GetParentFrame())
            frame->close();
    });
}

TzMonitorView::~TzMonitorView()
{
    // Observers are told while the members still exist; after that the view leaves the name
    // attribute, which would otherwise keep a pointer to it.
    UpdateAllObservers(TzUpdate::Destroying);
    StopObservingName();
}

void TzMonitorView::StopObservingName()
{
    if (m_pNameAttribute)
        m_pNameAttribute->RemoveObserver(this);
    // Cleared so that a second call does nothing; SetObject, OnUpdate and the destructor can each
    // call this in any order.
    m_pNameAttribute = nullptr;
}

void TzMonitorView::SetObject(TzObject* object)
{
    // The old name is released before the pointer is replaced, or the view would stay registered
    // with it. A null object leaves the view without a name to observe.
    StopObservingName();
    m_pObject = object;
    m_pNameAttribute = object ? object->GetName() : nullptr;
    if (m_pNameAttribute)
        m_pNameAttribute->AddObserver(this);
}

void TzMonitorView::SetResetPeaks(TzBaseCommand* command)
{
    m_pResetPeaks = command;
    m_pResetPeaksButton->setVisible(command != nullptr);
}

QPushButton* TzMonitorView::GetButton(unsigned id) const
{
    switch (id) {
    case kSetup: return m_pSetup;
    case kResetPeaks: return m_pResetPeaksButton;
    case kSave: return m_pSave;
    case kLoad: return m_pLoad;
    case TzCommandId::kClose: return m_pClose;
    case TzCommandId::kHelp: return m_pHelp;
    default: return nullptr;
    }
}

CSizableChildFrame* TzMonitorView::GetParentFrame() const
{
    return TzFormLayout::FrameOf(this);
}

TzPropertyGroup* TzMonitorView::GetTree() const
{
    // Null without a controller, so callers test the result before they use it.
    return m_pController ? m_pController->GetMonitorTree() : nullptr;
}

void TzMonitorView::OnInitialUpdate()
{
    // showEvent comes here each time the view is shown, but the set-up runs once. The object must
    // be set before the first show, since the off-line state is read only here.
    if (m_initialised)
        return;
    m_initialised = true;
    m_pGrid->SetTitle(20001);
    // An off-line grid shows the stored values and does not re-read them at idle.
    TzDevice* device = m_pObject ? m_pObject->GetDevice() : nullptr;
    m_pGrid->SetOffLine(device && device->IsOffLine());
    m_pResetPeaksButton->setVisible(m_pResetPeaks != nullptr);
    // Leaves columns 0, 2, 4 and 7 with a width; ApplyColumnLayout sets the others of 0 to 10 to
    // zero.
    m_pGrid->SetColWidth(0, 30);
    for (int col : {2, 4, 7})
        m_pGrid->SetColWidth(col, 100);
    ApplyColumnLayout();
    const QFont font = TzFormFont::Make(QStringLiteral("Tahoma"), 20);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pFormatLabel, m_pSave, m_pLoad, m_pResetPeaksButton,
                                                            m_pSetup, m_pClose, m_pHelp, m_pFormat})
        control->setFont(font);
}

void TzMonitorView::ApplyColumnLayout()
{
    // Setup, load, format change and resize end with this call, so these columns are back at zero
    // whatever such a step did to the widths.
    for (int col : {1, 3, 5, 6, 8, 9, 10})
        m_pGrid->SetColWidth(col, 0);
}

// ---- default setup and folders ---------------------------------------------------------

std::filesystem::path TzMonitorView::MonitorDirectory() const
{
    // OnSave takes the empty path as a directory that cannot be made.
    if (!m_pDataMgr)
        return {};
    return TzMonitorFile::Directory(m_pDataMgr->GetInstallPath(), m_registryValueName);
}

std::string TzMonitorView::GetDefaultFileName()
{
    // The order matters: the key is opened only when there is a manager and a value name, and the
    // registry is read only after the key is open.
    if (!m_pDataMgr || m_registryValueName.empty() || !m_pDataMgr->OpenUserKey(kMonitorKey, true, true))
        return TzMonitorFile::kNoSetup;
    std::string name;
    m_pDataMgr->GetUserRegistry().ReadString(m_registryValueName, name);
    // This read can write: an absent or empty value is stored as kNoSetup.
    if (name.empty()) {
        SaveDefaultFileName(TzMonitorFile::kNoSetup);
        return TzMonitorFile::kNoSetup;
    }
    // A stored name that could lead out of the family's folder names no setup.
    return TzMonitorFile::IsValidName(name) ? name : std::string(TzMonitorFile::kNoSetup);
}

void TzMonitorView::SaveDefaultFileName(const std::string& name)
{
    if (m_pDataMgr && !m_registryValueName.empty() && m_pDataMgr->OpenUserKey(kMonitorKey, true, true))
        m_pDataMgr->GetUserRegistry().WriteString(m_registryValueName, name);
}

void TzMonitorView::OnDisplayRows()
{
    const std::string name = GetDefaultFileName();
    if (IsNoSetupName(name))
        return;
    std::error_code ec;
    const std::filesystem::path file = TzMonitorFile::PathOf(MonitorDirectory(), name);
    // A default whose file is gone is passed over silently, whereas LoadFile would show an error
    // box. The error_code form of exists reports a failure without throwing.
    if (!file.empty() && std::filesystem::exists(file, ec))
        LoadFile(name);
}

bool TzMonitorView::event(QEvent* event)
{
    if (event->type() == DisplayRowsEvent()) {
        OnDisplayRows();
        return true;
    }
    return QWidget::event(event);
}

// ---- setup -----------------------------------------------------------------------------

void TzMonitorView::OnSetup()
{
    TzPropertyGroup* tree = GetTree();
    if (!tree) {
        TzMsgBox().Show("Programmer's Error: No Setup tree defined");
        return;
    }
    // The dialog works on the grid's own row vector. After OK the old rows are already deleted, so
    // the grid must be brought up to date before anything else uses it.
    TzMonitorSetup dialog(tree, m_pGrid->GetRows());
    if (dialog.exec() == QDialog::Accepted)
        m_pGrid->UpdateRows();
    ApplyColumnLayout();
}

// ---- saving ----------------------------------------------------------------------------

bool TzMonitorView::FindAttributePath(TzPropertyGroup* group, const std::string& groupName, TzAttribute* attribute,
                                      std::string& path)
{
    // The length on entry lets a failed branch take its own name off again. For a value in group
    // Motion under Root the path ends as "Root*Motion*", to which AddData adds the value's name.
    const std::size_t mark = path.size();
    path += group->GetName() + "*";
    // The group must match as well as the attribute, so an attribute that stands in several groups
    // is saved under the one whose row it follows.
    if (group->GetName() == groupName)
        for (TzAttribute* property : group->GetProperties())
            if (property == attribute && !property->IsHidden())
                return true;
    for (const auto& sub : group->GetGroups())
        if (FindAttributePath(sub.get(), groupName, attribute, path))
            return true;
    path.resize(mark);
    return false;
}

void TzMonitorView::AddData(TzMonitorFile& file)
{
    TzPropertyGroup* tree = GetTree();
    std::string groupName;
    // The list is flat: a group row's header names the group for the value rows after it, until
    // the next such header. The order of the rows is therefore part of what is saved.
    for (TzGridRow* row : m_pGrid->GetRows()) {
        auto* attributeRow = dynamic_cast<TzAttributeRow*>(row);
        if (!attributeRow) {
            if (auto* header = dynamic_cast<TzStaticHeader*>(row->GetHeader()))
                groupName = header->GetHeaderName();
            continue;
        }
        TzAttribute* attribute = attributeRow->GetAttribute();
        std::string path;
        // Rows that are hidden, have no attribute or are not found in the tree are left out of the
        // file without a message.
        if (row->IsHidden() || !attribute || !tree || !FindAttributePath(tree, groupName, attribute, path))
            continue;
        file.lines.push_back(path + attribute->GetName());
    }
}

void TzMonitorView::OnSave()
{
    TzMonitorFile file;
    file.format = m_pFormat->currentIndex();
    // The rows are gathered before the dialog opens, so the file holds what the grid showed when
    // Save was pressed.
    AddData(file);

    const std::filesystem::path directory = MonitorDirectory();
    std::error_code ec;
    // The folder is tested first because create_directories returns false for one that exists
    // already, which would look like a failure here.
    if (directory.empty() || (!std::filesystem::is_directory(directory, ec) &&
                              !std::filesystem::create_directories(directory, ec))) {
        TzMsgBox().Show("Can not create Monitor directory.");
        return;
    }
    TzMonitorSaveDlg dialog(this, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        file.Write(TzMonitorFile::PathOf(directory, dialog.m_strName));
    } catch (const TzError& error) {
        // Nothing was saved: the view keeps its setup name and the default stays.
        TzMsgBox().Show(error.GetComboMessage());
        return;
    }
    // Set only after Write has succeeded, as the title and the stored default both follow from it.
    m_fileName = dialog.m_strName;
    if (dialog.m_bSaveAsDefault)
        SaveDefaultFileName(m_fileName);
    SetMonitorTitle();
}

// ---- loading ---------------------------------------------------------------------------

void TzMonitorView::OnLoad()
{
    TzMonitorSaveDlg dialog(this, false);
    if (dialog.exec() == QDialog::Accepted)
        LoadFile(dialog.m_strName);
    ApplyColumnLayout();
}

TzAttribute* TzMonitorView::FindAttribute(TzPropertyGroup* group, const std::string& name)
{
    // The first visible attribute with exactly this name wins; upper and lower case differ.
    for (TzAttribute* attribute : group->GetProperties())
        if (!attribute->IsHidden() && attribute->GetName() == name)
            return attribute;
    return nullptr;
}

bool TzMonitorView::AddValueRow(TzPropertyGroup* group, const std::string& name, bool newGroup)
{
    TzAttribute* attribute = FindAttribute(group, name);
    // The value row is made before any group row, so a value that is not found or gets no row
    // leaves no empty group behind.
    TzGridRow* row = attribute && s_pFactory ? s_pFactory->CreateRow(attribute, true) : nullptr;
    if (!row)
        return false;
    std::vector<TzGridRow*>& rows = m_pGrid->GetRows();
    // m_pCurrentGroupRow carries the open group from one call to the next during a load. Without
    // an open one a group row is made even if the caller asked for none.
    if (newGroup || !m_pCurrentGroupRow) {
        m_pCurrentGroupRow = new TzGroupRow(new TzStaticHeader(group->GetName(), ""));
        rows.push_back(m_pCurrentGroupRow);
    }
    m_pCurrentGroupRow->AddRow(row);
    rows.push_back(row);
    return true;
}

TzPropertyGroup* TzMonitorView::AddRow(TzPropertyGroup* group, const std::string& path)
{
    const std::size_t star = path.find('*');
    // Compares the whole first component with the group's name, so "Mot" does not match "Motion".
    if (star == std::string::npos || path.compare(0, star, group->GetName()) != 0)
        return nullptr;
    // "Root*Motion*Speed" at Root leaves "Motion*Speed", which is tried on the sub-groups; at
    // Motion it leaves "Speed", which has no '*' and is a value name. The group that holds the
    // value is returned.
    const std::string rest = path.substr(star + 1);
    if (rest.find('*') == std::string::npos)
        return AddValueRow(group, rest, true) ? group : nullptr;
    // If a sub-group has the right name but not the value, the search goes on with the next, so
    // groups of the same name are all tried.
    for (const auto& sub : group->GetGroups())
        if (TzPropertyGroup* found = AddRow(sub.get(), rest))
            return found;
    return nullptr;
}

void TzMonitorView::LoadFile(const std::string& name)
{
    TzMonitorFile file;
    // The file is read completely before the grid is touched; on an error the present rows, format
    // and setup name stay.
    try {
        const std::filesystem::path path = TzMonitorFile::PathOf(MonitorDirectory(), name);
        if (path.empty())
            throw TzError(0, "Load failed.");
        file = TzMonitorFile::Read(path);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
        return;
    }
    // The stored format is an index into the format box. A value such as 7 clears the box's
    // selection (-1) and shows the grid in format 0.
    const bool known = file.format >= 0 && file.format <= 2;
    m_pFormat->setCurrentIndex(known ? static_cast<int>(file.format) : -1);
    // Editing ends before the rows go, so that no edit is left open on a deleted row.
    m_pGrid->CancelEditing();
    std::vector<TzGridRow*> old;
    old.swap(m_pGrid->GetRows());
    for (TzGridRow* row : old)
        delete row;
    m_pGrid->SetFormatBase(known ? static_cast<int>(file.format) : 0);

    // The returned value is handed back to LockUpdate after the rows are in place.
    const bool lock = m_pGrid->LockUpdate(true);
    TzPropertyGroup* tree = GetTree();
    std::string previousPath = kNoPath;
    TzPropertyGroup* previousGroup = nullptr;
    m_pCurrentGroupRow = nullptr;
    for (const std::string& stored : file.lines) {
        const std::size_t last = stored.rfind('*');
        // A line without '*' has no group part and is skipped.
        if (!tree || last == std::string::npos)
            continue;
        // The first component names the drive's root group, which may differ between
        // drives of a family.
        const std::string line = tree->GetName() + stored.substr(stored.find('*'));
        // Splits at the last '*': with root B, the stored "A*Motion*Speed" has become
        // "B*Motion*Speed" and gives the group path "B*Motion" and the name "Speed".
        const std::size_t star = line.rfind('*');
        const std::string groupPath = line.substr(0, star);
        const std::string attributeName = line.substr(star + 1);
        // Successive values of one group join the open group row without another walk through the
        // tree. A value that is not found is skipped and the group stays open for the next line.
        if (groupPath == previousPath && previousGroup) {
            AddValueRow(previousGroup, attributeName, false);
            continue;
        }
        // A group whose previous value was not found is looked up again, so its
        // remaining values are not lost.
        previousGroup = AddRow(tree, line);
        previousPath = groupPath;
    }
    // The group row now belongs to the grid's list, and a later Setup or load deletes it, so the
    // pointer must not be kept.
    m_pCurrentGroupRow = nullptr;

    m_fileName = name;
    SetMonitorTitle();
    ApplyColumnLayout();
    // The former lock state is back before UpdateRows, so the final update does not run under the
    // lock taken for the load.
    m_pGrid->LockUpdate(lock);
    m_pGrid->UpdateRows();
    ApplyColumnLayout();
}

// ---- title and updates -----------------------------------------------------------------

void TzMonitorView::SetMonitorTitle()
{
    CSizableChildFrame* frame = GetParentFrame();
    TzModelDoc* document = frame ? frame->GetDocument() : nullptr;
    // Without a frame or document there is no title to set; a load still works.
    if (!document)
        return;
    const std::string object = m_pNameAttribute ? m_pNameAttribute->GetInternalAsString() : std::string();
    // Object "Axis 1" gives "Axis 1 - Monitor", and with setup "Run1" the name follows in
    // brackets. The document passes the title on to its frames.
    if (IsNoSetupName(m_fileName))
        document->SetTitle(platform::FormatC("%s - Monitor", object.c_str()));
    else
        document->SetTitle(platform::FormatC("%s - Monitor [%s] ", object.c_str(), m_fileName.c_str()));
}

void TzMonitorView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // The cast brings both pointers to the same base type before they are compared. Messages from
    // other subjects are ignored.
    if (!m_pNameAttribute || subject != static_cast<platform::Subject*>(m_pNameAttribute))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged) {
        SetMonitorTitle();
    } else if (reason == TzUpdate::Destroying) {
        // The attribute is about to go, so the view leaves it now, and the destructor finds
        // nothing to release. The object is dropped along with its name.
        StopObservingName();
        m_pObject = nullptr;
    }
}

// ---- other handlers --------------------------------------------------------------------

void TzMonitorView::OnChangeFormat()
{
    WaitCursor wait;
    // The index of the box is the grid's format number: 0 decimal, 1 binary, 2 hexadecimal.
    m_pGrid->SetFormatBase(m_pFormat->currentIndex());
    ApplyColumnLayout();
}

void TzMonitorView::OnResetPeaks()
{
    // The command id can arrive while no command is set; then the button is hidden instead.
    if (m_pResetPeaks)
        m_pResetPeaks->Execute(true);
    else
        m_pResetPeaksButton->hide();
}

void TzMonitorView::OnHelp()
{
    // Topic 0 stands for no topic of its own and opens the help contents.
    if (m_helpTopic)
        TzAppServices::Instance()->WinHelp(m_helpTopic, TzCommandId::kHelpContext);
    else
        TzAppServices::Instance()->WinHelp(0, TzCommandId::kHelpContents);
}

void TzMonitorView::OnNextPaneCmd()
{
    QWidget* focus = QApplication::focusWidget();
    // There are two stops, the grid and the Setup button. From one of these four buttons the focus
    // goes to the grid, from anywhere else to Setup, so stepping back is the same as stepping
    // forward.
    if (focus == m_pSetup || focus == m_pClose || focus == m_pHelp || focus == m_pResetPeaksButton)
        m_pGrid->setFocus();
    else
        m_pSetup->setFocus();
}

void TzMonitorView::OnPrevPaneCmd()
{
    OnNextPaneCmd();
}

bool TzMonitorView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Sorts out foreign ids first: false tells the caller that the command was not handled here.
    switch (commandId) {
    case TzCommandId::kNextPane:
    case TzCommandId::kPrevPane:
    case TzCommandId::kHelp:
    case kSetup:
    case kSave:
    case kLoad:
    case kResetPeaks:
    case kDisplayRows:
        break;
    default:
        return false;
    }
    // With a TzCmdUI the caller asks only about the state, so nothing may be run.
    if (ui) {
        ui->Enable(true);
        return true;
    }
    // The default case is kDisplayRows. An id added to the list above needs a case here too, or it
    // would run OnDisplayRows.
    switch (commandId) {
    case TzCommandId::kNextPane: OnNextPaneCmd(); break;
    case TzCommandId::kPrevPane: OnPrevPaneCmd(); break;
    case TzCommandId::kHelp: OnHelp(); break;
    case kSetup: OnSetup(); break;
    case kSave: OnSave(); break;
    case kLoad: OnLoad(); break;
    case kResetPeaks: OnResetPeaks(); break;
    default: OnDisplayRows(); break;
    }
    return true;
}

void TzMonitorView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    QScrollBar* bar = m_pGrid->verticalScrollBar();
    // Negative is toward the user and scrolls down. A usual wheel notch is 120 units: -120 moves
    // one step and -240 a page.
    if (delta < -120)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (delta < 0)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (delta <= 120)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    // Accepted so that Qt does not pass the event on to the parent widget.
    event->accept();
}

void TzMonitorView::showEvent(QShowEvent* event)
{
    OnInitialUpdate();
    QWidget::showEvent(event);
}

void TzMonitorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The controls keep their places while the window is minimised, when its size says nothing
    // about the layout to come back to.
    if (const QWidget* top = window(); top && top->isMinimized())
        return;
    const int w = event->size().width();
    const int h = event->size().height();
    // The design's places, grown to what the texts need: buttons 8 pixels apart from 16
    // pixels off the right edge and 13 off the bottom, the format choice under its label
    // at the left, and at least 55 pixels of band below the grid.
    const std::vector<TzControlBand::Control> buttons = {
        {m_pHelp, {50, 27}},           {m_pClose, {66, 27}}, {m_pSetup, {66, 27}},
        {m_pResetPeaksButton, {78, 27}}, {m_pSave, {50, 27}},  {m_pLoad, {70, 27}}};
    const std::vector<TzControlBand::Control> format = {{m_pFormat, {117, 17}}, {m_pFormatLabel, {97, 23}}};
    // The buttons start to the right of the format stack: a stack 117 pixels wide puts their left
    // limit at 3 + 117 + 8 = 128.
    const int left = 3 + TzControlBand::StackWidth(format) + 8;
    // The tallest need wins: the 55 pixels, the button rows or the format stack. More button rows
    // in a narrow window thus take height from the grid.
    const int band = std::max(
        {55, TzControlBand::RowsHeight(buttons, left, w - 16, 8) + 28, TzControlBand::StackHeight(format, 1) + 14});
    // At 400 by 300 with a band of 55 the grid is 377 wide and 238 high and ends at 245. The lower
    // limit of 0 prevents a negative size in a very small window.
    m_pGrid->setGeometry(7, 7, std::max(w - 23, 0), std::max(h - 7 - band, 0));
    TzControlBand::PlaceRows(buttons, left, w - 16, h - 13, 8);
    TzControlBand::PlaceStack(format, 3, h - 12, 1);
    ApplyColumnLayout();
}

long TzMonitorView::OnVtMessage(unsigned type, long argument)
{
    return TzTestBlock::AnswerCellQuery(m_pGrid, type, argument);
}
