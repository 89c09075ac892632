#include "app/shell/TzDrivers.h"

#include "app/shell/TzModalDialog.h"
#include "drives/models/TzLumeq.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramsFolder.h"
#include "framework/model/TzCleanup.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAppServices.h"
#include "platform/MessageBox.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace {

constexpr int kRun = 1;
constexpr int kProgressThreshold = 50;
constexpr int kObjectRole = Qt::UserRole;

// Disables the main window for the life of the guard.
class MainWindowOff {
public:
    MainWindowOff()
    {
        TzAppServices* services = TzAppServices::Instance();
        m_window = services ? services->GetMainWindow() : nullptr;
        if (m_window)
            m_window->setEnabled(false);
    }
    ~MainWindowOff()
    {
        if (m_window)
            m_window->setEnabled(true);
    }

private:
    QWidget* m_window;
};

} // namespace

TzDrivers::TzDrivers(QWidget* parent, TzProgramsFolder* folder)
    : QDialog(parent), m_pFolder(folder), m_list(new QListWidget)
{
    setWindowTitle(QStringLiteral("Drivers"));
    m_list->setObjectName(QStringLiteral("1062"));
    m_list->setSortingEnabled(true);
    auto* add = new QPushButton(QStringLiteral("Add..."));
    auto* remove = new QPushButton(QStringLiteral("Remove"));
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    add->setObjectName(QStringLiteral("1063"));
    remove->setObjectName(QStringLiteral("1064"));
    ok->setObjectName(QStringLiteral("1065"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(QStringLiteral("Installed Drivers:")));
    list->addWidget(m_list);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &TzDrivers::OnAdd);
    connect(remove, &QPushButton::clicked, this, &TzDrivers::OnRemove);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    OnInitDialog();
}

int TzDrivers::DoModal()
{
    return TzModalDialog::Exec(*this);
}

void TzDrivers::OnInitDialog()
{
    if (!m_pFolder)
        return;
    for (TzObject* child : m_pFolder->GetChildren()) {
        auto* item = new QListWidgetItem(QString::fromStdString(child->GetName()->GetValue()));
        item->setData(kObjectRole, QVariant::fromValue(static_cast<void*>(child)));
        m_list->addItem(item);
    }
}

void TzDrivers::OnAdd()
{
    QFileDialog dialog(this, QString(), QStringLiteral("*.exe"), QStringLiteral("*.exe"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (TzModalDialog::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    AddFile(dialog.selectedFiles().front().toStdString());
}

void TzDrivers::SavePowerUpValues()
{
    TzDevice* device = m_pFolder->GetDevice();
    if (!device || device->IsOffLine())
        return;
    if (auto* root = dynamic_cast<TzLumeq*>(m_pFolder->GetParent()))
        root->GetSavePowerUpCommand().Execute(true);
}

void TzDrivers::AddFile(const std::string& path)
{
    if (!m_pFolder)
        return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        TzMsgBox().Show(path + "\n" + error.message());
        return;
    }
    if (size > kMaxDriverSize) {
        TzMsgBox().Show("Drivers must be a size less than 400Kb.");
        return;
    }
    auto program = std::make_unique<TzProgram>();
    const std::string name = std::filesystem::path(path).filename().string();
    if (!TzFile::CheckFileName(name))
        return;
    auto* existing = dynamic_cast<TzProgram*>(m_pFolder->FindNamed(name));
    if (existing &&
        TzMsgBox().Show("Overwrite existing file?", platform::MsgType::kYesNo) != platform::MsgAnswer::kYes)
        return;
    program->Init();
    program->GetName()->SetValue(name, TzValueOrigin::Own);
    try {
        program->LoadFromFile(path);
    } catch (const std::runtime_error& failure) {
        TzMsgBox().Show(std::string(failure.what()).substr(0, 256));
        return;
    }
    std::string refusal;
    if (!m_pFolder->CheckSpace(program.get(), existing, refusal)) {
        TzMsgBox().Show(refusal);
        return;
    }

    // A long load shows its progress; the main window comes back however it ends.
    std::unique_ptr<MainWindowOff> windowOff;
    std::unique_ptr<TzCleanup> progressEnd;
    TzDevice* device = m_pFolder->GetDevice();
    std::int32_t count = 0;
    if (device && !device->IsOffLine() && program->DoGetTransCount(count) && count > kProgressThreshold) {
        windowOff = std::make_unique<MainWindowOff>();
        TzProgress::Instance()->Show("loading " + name + "...", count, false);
        progressEnd = std::make_unique<TzCleanup>(*TzProgress::Instance());
    }
    try {
        if (existing) {
            existing->LoadFromFile(path);
            existing->SaveAll();
            return;
        }
        program->LoadFromFile(path);
    } catch (const std::runtime_error& failure) {
        TzMsgBox().Show(std::string(failure.what()).substr(0, 256));
        SavePowerUpValues();
        return;
    }
    TzProgram* added = program.release();
    m_pFolder->AddChild(added, true);
    added->GetPowerupMode()->SetValue(kRun, TzValueOrigin::Own);
    SavePowerUpValues();
    auto* item = new QListWidgetItem(QString::fromStdString(name));
    item->setData(kObjectRole, QVariant::fromValue(static_cast<void*>(static_cast<TzObject*>(added))));
    m_list->addItem(item);
}

void TzDrivers::OnRemove()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected() || !m_pFolder)
        return;
    auto* driver = static_cast<TzObject*>(item->data(kObjectRole).value<void*>());
    if (driver) {
        driver->Remove();
        if (driver->GetParent() == m_pFolder)
            m_pFolder->RemoveChild(driver);
        delete driver;
    }
    SavePowerUpValues();
    delete item;
}
