#include "app/shell/CDlgSelectKandor.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"
#include "platform/MotorDatabaseSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

void Tell(const char* text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk | platform::MsgType::kIconWarning);
}

std::vector<std::string> MotorDatabaseFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const QString name = QString::fromStdString(it->path().filename().string());
        if (name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
            names.push_back(name.toStdString());
    }
    // Name order, as the file systems the program came from list a folder.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

CDlgSelectKandor::CDlgSelectKandor(QWidget* parent) : QDialog(parent), m_pList(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Select Kandor"));
    m_pList->setObjectName(QStringLiteral("databaseList"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* button : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &CDlgSelectKandor::OnClickedOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QComboBox::activated, this, [this] { OnSelChangeDatabase(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Motor Database"), this));
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
}

int CDlgSelectKandor::DoModal()
{
    OnInitDialog();
    return TzModalDialog::Exec(*this);
}

bool CDlgSelectKandor::OnInitDialog()
{
    FillDatabaseList();
    return true;
}

void CDlgSelectKandor::FillDatabaseList()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    std::string install;
    data->ReadInstallPath(install);
    const std::vector<std::string> files = install.empty() ? std::vector<std::string>() : MotorDatabaseFiles(install);
    m_pList->clear();
    if (files.empty()) {
        Tell("No file in directory!");
        return;
    }
    for (const std::string& file : files)
        m_pList->addItem(QString::fromStdString(file));

    std::string stored;
    if (!data->OpenUserKey("", false, true) || !data->GetUserRegistry().ReadString(platform::MotorDatabaseSettings::kFileName, stored)) {
        Tell("Unable to find Kandor filename in registry.");
        stored.clear();
    }
    // The first entry that begins with the stored name, without regard to case.
    const QString wanted = QString::fromStdString(stored);
    int found = -1;
    for (int i = 0; i < m_pList->count(); ++i) {
        if (m_pList->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) {
            found = i;
            break;
        }
    }
    m_pList->setCurrentIndex(found);
    if (found < 0)
        Tell("No registered motor database exists. Please change the motor database.");
    else
        m_nSelected = found;
}

void CDlgSelectKandor::OnSelChangeDatabase()
{
    if (m_pList->currentIndex() >= 0)
        m_nSelected = m_pList->currentIndex();
}

void CDlgSelectKandor::OnClickedOK()
{
    if (m_nSelected < 0) {
        Tell("Not selected motor database.");
        return;
    }
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    std::string stored;
    if (data->OpenUserKey("", false, true))
        data->GetUserRegistry().ReadString(platform::MotorDatabaseSettings::kFileName, stored);
    const std::string chosen = m_pList->itemText(m_nSelected).toStdString();
    if (chosen != stored) {
        // The change is claimed only once it is stored; else the dialog stays open.
        if (!data->OpenUserKey("", false, true)
            || !data->GetUserRegistry().WriteString(platform::MotorDatabaseSettings::kFileName, chosen)) {
            Tell("Failed to store motor database information in the registry.");
            return;
        }
        Tell("The motor database has been changed. Please restart the program.");
    }
    accept();
}

bool CDlgSelectKandor::eventFilter(QObject* watched, QEvent* event)
{
    // A button with the focus would take Enter as a press.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CDlgSelectKandor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
