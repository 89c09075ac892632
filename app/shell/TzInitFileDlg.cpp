/*
 * Builds the start-up dialog's three radio buttons and reads back which one is checked. The
 * constructor checks one of them depending on whether a last file is known, so GetChoice has an
 * answer before the user clicks. OK and Cancel only end the dialog; the choice is read separately.
 */
#include "app/shell/TzInitFileDlg.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "platform/CText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

TzInitFileDlg::TzInitFileDlg(const std::string& lastFile, QWidget* parent)
    : QDialog(parent), m_strLastFile(lastFile), m_pFirstLine(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Tavrin"));
    m_pFirstLine->setObjectName(QStringLiteral("firstLine"));
    m_pFirstLine->setText(QString::fromStdString(platform::FormatC(TzAppStrings::Load(39001).c_str(), "Tavrin")));
    const char* texts[3] = {"Open the last file opened", "Open existing file...", "Create new file"};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pFirstLine);
    // The loop index is the Choice value: i = 1 builds "choice1", read back as kOpenExisting.
    for (int i = 0; i < 3; ++i) {
        m_pChoices[i] = new QRadioButton(QString::fromUtf8(texts[i]), this);
        m_pChoices[i]->setObjectName(QStringLiteral("choice%1").arg(i));
        layout->addWidget(m_pChoices[i]);
    }
    if (m_strLastFile.empty()) {
        m_pChoices[kOpenLast]->setEnabled(false);
        m_pChoices[kOpenExisting]->setChecked(true);
    } else {
        // Only the last path component is shown: /data/line.db becomes line.db.
        const std::string name = std::filesystem::path(m_strLastFile).filename().string();
        m_pChoices[kOpenLast]->setText(
            QString::fromStdString(platform::FormatC(TzAppStrings::Load(39000).c_str(), name.c_str())));
        m_pChoices[kOpenLast]->setChecked(true);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { TzGlobalDataMgr::ShowHelp(kHelpTopic); });
    layout->addWidget(buttons);
}

int TzInitFileDlg::GetChoice() const
{
    // Radio buttons with one parent exclude each other, so at most one can match.
    for (int i = 0; i < 3; ++i)
        if (m_pChoices[i]->isChecked())
            return i;
    return kNone;
}

std::string TzInitFileDlg::GetFirstLine() const
{
    return m_pFirstLine->text().toStdString();
}

QRadioButton* TzInitFileDlg::ChoiceButton(int choice) const
{
    // The range is checked before indexing, so kNone (-1) gives nullptr instead of reading outside
    // the array.
    return choice >= 0 && choice < 3 ? m_pChoices[choice] : nullptr;
}
