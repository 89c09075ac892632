#include "app/shell/TzAboutDlg.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzVersionInfo.h"
#include "platform/CText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

TzAboutDlg::TzAboutDlg(QWidget* parent)
    : QDialog(parent), m_pVersion(new QLabel(this)), m_pLegal(new QLabel(this)), m_pComment(new QLabel(this))
{
    setWindowTitle(QString::fromStdString(platform::FormatC(TzAppStrings::Load(39023).c_str(), "Tavrin")));
    m_pVersion->setObjectName(QStringLiteral("version"));
    m_pLegal->setObjectName(QStringLiteral("legal"));
    m_pComment->setObjectName(QStringLiteral("comment"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().isNull()
                        ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32)
                        : QApplication::windowIcon().pixmap(32, 32));
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_pVersion);
    texts->addWidget(m_pLegal);
    texts->addWidget(m_pComment);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

int TzAboutDlg::DoModal()
{
    m_pVersion->setText(QString::fromStdString(m_VersionText));
    m_pLegal->setText(QString::fromStdString(m_LegalText));
    m_pComment->setText(QString::fromStdString(m_Comment));
    return TzModalDialog::Exec(*this);
}

std::string TzAboutDlg::ShortVersion(const std::string& fileVersion)
{
    const QStringList parts = QString::fromStdString(fileVersion).split(QLatin1Char('.'));
    if (parts.size() == 4) {
        bool ok = false;
        if (parts[3].trimmed().toInt(&ok) == 0 && ok)
            return (parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2]).toStdString();
    }
    return fileVersion;
}

std::string TzAboutDlg::ComposeVersionText(const std::string& product, const std::string& fileVersion,
                                           const Editions& editions)
{
    std::string version = ShortVersion(fileVersion);
    if (editions.tarsk)
        version += " (Tarsk)";
    if (editions.wexo)
        version += " (WEXO)";
    if (editions.linear)
        version += " (Linear)";
    if (editions.multi)
        version += " (Multi-Axis)";
    return product + " Version " + version;
}

void TzAboutDlg::ShowAbout(const Editions& editions)
{
    TzGlobalDataMgr::m_nHelpContext = 57664;
    TzAboutDlg dialog;
    dialog.m_VersionText = ComposeVersionText(TzGetVersionString("ProductName"), TzGetVersionString("FileVersion"), editions);
    dialog.m_LegalText = TzGetVersionString("LegalCopyright");
    dialog.m_Comment = TzGetVersionString("Comments");
    dialog.DoModal();
    TzGlobalDataMgr::m_nHelpContext = 0;
}
