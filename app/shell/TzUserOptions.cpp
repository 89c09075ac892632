/*
 * Carries the two settings from the user registry through the member indexes into the combo boxes
 * and back. ReadIndex supplies the members, DoModal selects the entries from them, OnOK copies the
 * choice back, and Run stores it only after an accepted dialog. The stored numbers are the list
 * positions themselves, so the order in which DoModal adds the entries is part of the stored
 * format.
 */
#include "app/shell/TzUserOptions.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kSection = "User Option";
constexpr unsigned kHelpTopic = 1111;

// A setting that cannot be read counts as 0, which selects the first entry of its list.
int ReadIndex(TzRegistry& registry, const char* name)
{
    std::uint32_t value = 0;
    return registry.ReadNumber(name, value) ? static_cast<int>(value) : 0;
}

} // namespace

TzUserOptions::TzUserOptions(QWidget* parent)
    : QDialog(parent), m_pLanguage(new QComboBox(this)), m_pCopyDepth(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("User Options"));
    m_pLanguage->setObjectName(QStringLiteral("language"));
    m_pCopyDepth->setObjectName(QStringLiteral("copyDepth"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Language:"), m_pLanguage);
    form->addRow(QStringLiteral("Copy depth:"), m_pCopyDepth);
    form->addRow(QString(), new QLabel(QStringLiteral("(For network models)"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // OK goes to OnOK and not straight to accept, so the members hold the choice before the dialog
    // closes.
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &TzUserOptions::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Help), &QPushButton::clicked, this,
            [] { TzGlobalDataMgr::ShowHelp(kHelpTopic); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int TzUserOptions::DoModal()
{
    // Emptied first, or a second run of the same dialog would append the entries again.
    m_pLanguage->clear();
    m_pLanguage->addItem(QString::fromStdString(TzAppStrings::Load(33139)));
    m_pLanguage->addItem(QString::fromStdString(TzAppStrings::Load(33140)));
    m_pLanguage->addItem(QString::fromStdString(TzAppStrings::Load(33141)));
    m_pCopyDepth->clear();
    m_pCopyDepth->addItem(QStringLiteral("Ft parameters only"));
    m_pCopyDepth->addItem(QStringLiteral("Including PDO Mapping"));
    m_pCopyDepth->addItem(QStringLiteral("Including ECAT Objects"));
    // Selected only once the lists are filled, since an empty combo box has no entry to make
    // current.
    m_pLanguage->setCurrentIndex(m_nLanguage);
    m_pCopyDepth->setCurrentIndex(m_nCopyDepth);
    return TzModalDialog::Exec(*this);
}

void TzUserOptions::OnOK()
{
    // Copied only on OK; Cancel goes to reject and leaves the members as they were.
    m_nLanguage = m_pLanguage->currentIndex();
    m_nCopyDepth = m_pCopyDepth->currentIndex();
    accept();
}

void TzUserOptions::Run()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->OpenUserKey(kSection, true, true))
        return;
    TzUserOptions dialog;
    dialog.m_nLanguage = ReadIndex(data->GetUserRegistry(), "Language");
    dialog.m_nCopyDepth = ReadIndex(data->GetUserRegistry(), "CopyDepth");
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // The modal run handles other events and the registry belongs to the shared data manager, so
    // the writes do not rely on the section opened above still being the open one.
    if (!data->OpenUserKey(kSection, true, true))
        return;
    data->GetUserRegistry().WriteNumber("Language", static_cast<std::uint32_t>(dialog.m_nLanguage));
    data->GetUserRegistry().WriteNumber("CopyDepth", static_cast<std::uint32_t>(dialog.m_nCopyDepth));
}

int TzUserOptions::ReadCopyDepth()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->OpenUserKey(kSection, true, true))
        return 0;
    return ReadIndex(data->GetUserRegistry(), "CopyDepth");
}
