#include "app/shell/TzFirmwareDialog.h"

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzModalDialog.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBrokenNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

const std::map<int, const char*>& Texts()
{
    static const std::map<int, const char*> texts = {
        {45637, "Firmware load in progress..."},
        {45638, "Reconnecting to drive..."},
        {45639, "Reset drive!"},
        {45640, "Firmware upgrade complete!"},
        {45641, "Firmware upgrade did not complete!"},
        {45642, "Failed to connect with drive."},
        {45643, "No drives to upgrade"},
        {45644, "A drive must be selected"},
        {45645, "You must enter a firmware file name"},
        {45646, "File %s\nDoes not exist"},
        {45647, "Failed to open file\n%s"},
        {45648, "Caution, Target drive is enabled.\nDo you want upgrade firmware after driver disable?"},
        {45649, "Can not be diabled. Please check dirver."},
        {45650, "The selected file is not incorrect file-namimg. Please check file."},
        {45651, "The selected file is not incorrect file-namimg. Please check file."},
        {45652, "Does not download the old firmware in new hardware drive."},
        {45653, "There are open windows associated with the selected drive which\nmust be closed before upgrading "
                "the firmware. OK to close these windows?"},
        {45654, "Problem finding drive."},
        {45655, "Unable to restore drive in workspace. Cycle Power and Rescan."},
    };
    return texts;
}

} // namespace

std::string TzFirmwareDialog::Text(int id)
{
    const auto it = Texts().find(id);
    return TzAppStrings::LoadOr(id, it == Texts().end() ? "" : it->second);
}

TzFirmwareDialog::TzFirmwareDialog(TzOnLine* onLine, TzNodeMgr* onLineNode, QWidget* parent, const char* caption,
                                   const char* fileLabel, const char* filter, const char* defaultSuffix)
    : QDialog(parent), m_pOnLine(onLine), m_pOnLineNode(onLineNode), m_filter(filter), m_suffix(defaultSuffix)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select the Drive to Upgrade:", this));
    m_pList = new QListWidget(this);
    m_pList->setMinimumHeight(m_pList->fontMetrics().height() * 6);
    layout->addWidget(m_pList, 1);

    if (fileLabel)
        layout->addWidget(new QLabel(fileLabel, this));
    auto* fileRow = new QHBoxLayout;
    m_pFile = new QLineEdit(this);
    m_pFile->setMinimumWidth(m_pFile->fontMetrics().averageCharWidth() * 48);
    m_pBrowse = new QToolButton(this);
    m_pBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_pBrowse->setToolTip("Browse for the file");
    connect(m_pBrowse, &QToolButton::clicked, this, [this] { Browse(); });
    fileRow->addWidget(m_pFile, 1);
    fileRow->addWidget(m_pBrowse);
    layout->addLayout(fileRow);

    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    layout->addWidget(m_pProgress);
    m_pStatus = new QLabel(this);
    m_pStatus->setWordWrap(true);
    m_pStatus->setMinimumHeight(m_pStatus->fontMetrics().height() * 2);
    layout->addWidget(m_pStatus);

    m_pExtra = new QGridLayout;
    layout->addLayout(m_pExtra);

    auto* buttons = new QHBoxLayout;
    m_pBegin = new QPushButton("Begin Load", this);
    m_pCancel = new QPushButton("Cancel", this);
    m_pClose = new QPushButton("Close", this);
    m_pCancel->setEnabled(false);
    m_pBegin->setDefault(true);
    connect(m_pBegin, &QPushButton::clicked, this, [this] { OnBeginLoad(); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancelLoad(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        if (!m_running)
            reject();
    });
    buttons->addStretch(1);
    buttons->addWidget(m_pBegin);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pClose);
    layout->addLayout(buttons);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
}

void TzFirmwareDialog::AddExtraRow(QWidget* label, QWidget* field)
{
    const int row = m_pExtra->rowCount();
    m_pExtra->addWidget(label, row, 0);
    m_pExtra->addWidget(field, row, 1);
    m_pExtra->setColumnStretch(2, 1);
}

void TzFirmwareDialog::Browse()
{
    // One entry a description of the filter: each names its own patterns.
    QFileDialog dialog(this, windowTitle(), m_pFile->text(), QString::fromStdString(TzFileDialog::QtFilter(m_filter)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(m_suffix));
    if (TzModalDialog::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString chosen = dialog.selectedFiles().front();
    if (!chosen.contains('.'))
        chosen += "." + QString::fromStdString(m_suffix);
    m_pFile->setText(chosen);
}

void TzFirmwareDialog::OnCancelLoad()
{
    if (m_pBroken)
        m_pBroken->CancelDownload();
}

void TzFirmwareDialog::OnTimer()
{
    if (m_pBroken)
        m_pProgress->setValue(std::min(100, m_pBroken->GetProgress()));
}

int TzFirmwareDialog::NodeOf(TzObject* drive)
{
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    const auto* storage = device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
    return storage ? storage->GetNode() : 0;
}

std::string TzFirmwareDialog::ListName(TzObject* drive, int node)
{
    const std::string name = drive && drive->GetName() ? drive->GetName()->GetValue() : std::string();
    return name.empty() ? TzAppStrings::Format(39012, node) : name;
}

void TzFirmwareDialog::FillDriveList()
{
    m_pList->clear();
    if (m_pOnLine) {
        for (TzObject* drive : m_pOnLine->GetChildren()) {
            auto* item = new QListWidgetItem(QString::fromStdString(ListName(drive, NodeOf(drive))), m_pList);
            item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(drive)));
        }
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
}

TzObject* TzFirmwareDialog::SelectedDrive() const
{
    QListWidgetItem* item = m_pList->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    auto* drive = reinterpret_cast<TzObject*>(item->data(Qt::UserRole).value<quintptr>());
    // The entry may outlive its drive (a rescan replaced it): only a drive still on line counts.
    if (!m_pOnLine)
        return nullptr;
    for (TzObject* child : m_pOnLine->GetChildren())
        if (child == drive)
            return drive;
    return nullptr;
}

void TzFirmwareDialog::ReplaceSelected(TzObject* drive, int node)
{
    QListWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    item->setText(QString::fromStdString(ListName(drive, node)));
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(drive)));
    m_pList->setCurrentItem(item);
    item->setSelected(true);
}

void TzFirmwareDialog::DeleteSelected()
{
    delete m_pList->currentItem();
    m_pList->clearSelection();
    m_pList->setCurrentRow(-1);
}

bool TzFirmwareDialog::DisableDrive(TzObject* drive)
{
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    if (!device || !device->IsEnabled())
        return true;
    if (!AskOkCancel(Text(kDisableQuestion)))
        return false;
    device->ToggleEnable();
    boot_mode::Wait(100);
    if (device->IsEnabled()) {
        Show(Text(kCannotDisable));
        return false;
    }
    return true;
}

bool TzFirmwareDialog::CloseDriveWindows(TzObject* drive)
{
    TzTreeItem* item = m_pOnLineNode ? m_pOnLineNode->FindChild(static_cast<TzMvcModel*>(drive)) : nullptr;
    TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
    if (!node || !node->AreWindowsOpen())
        return true;
    return AskOkCancel(Text(kOpenWindows));
}

TzBrokenNodeMgr* TzFirmwareDialog::BrokenNodeOf(TzObject* drive) const
{
    TzTreeItem* item = m_pOnLineNode ? m_pOnLineNode->FindChild(static_cast<TzMvcModel*>(drive)) : nullptr;
    return item ? dynamic_cast<TzBrokenNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)) : nullptr;
}

TzBrokenNodeMgr* TzFirmwareDialog::ConvertSelected(int node)
{
    TzObject* broken = m_pOnLine ? m_pOnLine->MakeBrokenDrive(SelectedDrive()) : nullptr;
    if (!broken) {
        Show(Text(kProblemFinding));
        DeleteSelected();
        return nullptr;
    }
    ReplaceSelected(broken, node);
    TzBrokenNodeMgr* manager = BrokenNodeOf(broken);
    if (!manager) {
        Show(Text(kProblemFinding));
        DeleteSelected();
    }
    return manager;
}

void TzFirmwareDialog::StartTimer(int periodMs)
{
    m_pTimer->start(periodMs);
}

void TzFirmwareDialog::StopTimer()
{
    m_pTimer->stop();
}

void TzFirmwareDialog::SetRunningControls(bool running)
{
    m_pBegin->setEnabled(!running);
    m_pClose->setEnabled(!running);
    m_pCancel->setEnabled(running);
}

void TzFirmwareDialog::SetStatus(const std::string& text)
{
    m_pStatus->setText(QString::fromStdString(text));
    Repaint();
}

void TzFirmwareDialog::Repaint()
{
    update();
}

void TzFirmwareDialog::Show(const std::string& text, unsigned type)
{
    TzMsgBox().Show(text, type);
}

bool TzFirmwareDialog::AskOkCancel(const std::string& text)
{
    return TzMsgBox().Show(text, platform::MsgType::kOkCancel | platform::MsgType::kIconWarning) ==
           platform::MsgAnswer::kOk;
}

void TzFirmwareDialog::OnBeginLoad()
{
    if (IsRunning())
        return;
    RunGuard guard(*this);
    WaitCursor cursor;
    Run();
}

TzFirmwareDialog::WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TzFirmwareDialog::WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

TzFirmwareDialog::RunGuard::RunGuard(TzFirmwareDialog& dialog) : m_dialog(dialog)
{
    m_dialog.m_running = true;
}

TzFirmwareDialog::RunGuard::~RunGuard()
{
    m_dialog.m_running = false;
    m_dialog.m_pBroken = nullptr;
    m_dialog.StopTimer();
}
