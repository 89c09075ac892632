#include "app/shell/TzMessageNoshow.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "platform/CText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TzMessageNoshow::TzMessageNoshow(const std::string& key, const std::string& text, QWidget* parent)
    : QDialog(parent)
    , m_strKey(key)
    , m_pMessage(new QLabel(QString::fromStdString(text), this))
    , m_pNoShow(new QCheckBox(QStringLiteral("Don't show this message again"), this))
    , m_pNote(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Information"));
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setWordWrap(true);
    m_pNoShow->setObjectName(QStringLiteral("noShow"));
    m_pNote->setObjectName(QStringLiteral("note"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &TzMessageNoshow::OnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pNoShow);
    layout->addWidget(m_pNote);
    layout->addWidget(buttons);
}

void TzMessageNoshow::SetNote(const std::string& note)
{
    m_pNote->setText(QString::fromStdString(note));
}

void TzMessageNoshow::OnOK()
{
    m_bNoShow = m_pNoShow->isChecked();
    accept();
}

bool TzMessageNoshow::ReadNoShow(const std::string& key, bool& switchedOff)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    switchedOff = false;
    if (!data->OpenUserKey(key, true, true))
        return false;
    std::uint32_t show = 1;
    switchedOff = data->GetUserRegistry().ReadNumber("ShowMessage", show) && show == 0;
    return true;
}

void TzMessageNoshow::WriteNoShow(const std::string& key, bool noShow)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data->OpenUserKey(key, true, true))
        data->GetUserRegistry().WriteNumber("ShowMessage", noShow ? 0 : 1);
}

void TzMessageNoshow::ShowIfEnabled()
{
    bool switchedOff = false;
    if (!ReadNoShow(m_strKey, switchedOff) || switchedOff)
        return;
    // Only OK takes the box; Esc or the close box leave it counted as not ticked.
    m_bNoShow = false;
    TzModalDialog::Exec(*this);
    WriteNoShow(m_strKey, m_bNoShow);
}

void TzMessageNoshow::ShowDriveAddedMessage(const std::string& driveName)
{
    TzMessageNoshow notice("Message1",
                           platform::FormatC("Drive \"%s\" has been added to the workspace.\nDouble click on the drive "
                                             "icon to begin basic setup.",
                                             driveName.c_str()));
    notice.ShowIfEnabled();
}

void TzMessageNoshow::RestoreAllHiddenMessages()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    for (int n = 1; n <= 9; ++n) {
        if (data->OpenUserKey(platform::FormatC("Message%d", n), false, false))
            data->GetUserRegistry().WriteNumber("ShowMessage", 1);
    }
    if (data->OpenUserKey("Tip Of Day", false, false))
        data->GetUserRegistry().WriteNumber("ShowAtStartup", 1);
}
