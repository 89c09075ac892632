/*
 * Shows tips from a text file, one per line, and remembers between runs which tip came last and
 * whether to show the box at start-up. ShowTipOfDay reads both settings from the user registry,
 * decides whether to open the dialog, runs it and writes them back. Inside the dialog
 * m_nCurrentTip is a 1-based number into m_tips; the Next and Previous buttons move it in a
 * circle, and ShowTip refreshes the label and buttons from it.
 */
#include "app/shell/TzTipOfDay.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "platform/CText.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <fstream>

namespace {

// Used both for the Help button and as the help context while the dialog is open.
constexpr unsigned kHelpTopic = 1109;
constexpr const char* kSection = "Tip Of Day";

} // namespace

// A file that cannot be opened gives an empty list, the same as a file without tips.
std::vector<std::string> TzTipOfDay::ReadTips(const std::string& tipsFile)
{
    std::vector<std::string> tips;
    std::ifstream file(tipsFile);
    for (std::string line; std::getline(file, line);) {
        // Strips the carriage return that a CR LF file leaves at the end of a line. This comes
        // before the empty test, so a blank line in such a file is skipped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            tips.push_back(line);
    }
    return tips;
}

TzTipOfDay::TzTipOfDay(const std::string& tipsFile, int firstTip, bool showAtStartup, QWidget* parent)
    : QDialog(parent)
    , m_pTip(new QLabel(this))
    , m_pShowAtStartup(new QCheckBox(QStringLiteral("&Show Tips at Startup"), this))
    , m_pOK(new QPushButton(QStringLiteral("OK"), this))
    , m_pNext(new QPushButton(QStringLiteral("&Next Tip"), this))
    , m_pPrevious(new QPushButton(QStringLiteral("&Previous Tip"), this))
    , m_pHelp(new QPushButton(QStringLiteral("&Help"), this))
{
    m_tips = ReadTips(tipsFile);
    // Any number outside 1 to the tip count falls back to 1. With no tips it is also 1, so code
    // that indexes m_tips must check for an empty list first.
    m_nCurrentTip = (firstTip >= 1 && firstTip <= static_cast<int>(m_tips.size())) ? firstTip : 1;
    m_pShowAtStartup->setChecked(showAtStartup);

    m_pTip->setObjectName(QStringLiteral("tip"));
    m_pTip->setWordWrap(true);
    m_pTip->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_pTip->setMinimumSize(320, 120);
    m_pShowAtStartup->setObjectName(QStringLiteral("showAtStartup"));
    m_pNext->setObjectName(QStringLiteral("next"));
    m_pPrevious->setObjectName(QStringLiteral("previous"));
    connect(m_pOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pNext, &QPushButton::clicked, this, &TzTipOfDay::NextTip);
    connect(m_pPrevious, &QPushButton::clicked, this, &TzTipOfDay::PreviousTip);
    connect(m_pHelp, &QPushButton::clicked, this, [] { TzGlobalDataMgr::ShowHelp(kHelpTopic); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pOK);
    buttons->addWidget(m_pNext);
    buttons->addWidget(m_pPrevious);
    buttons->addWidget(m_pHelp);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_pTip, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pShowAtStartup);
    // Fills the label already here, so the dialog has its content even before OnInitDialog runs.
    ShowTip();
}

// Replaces the built-in English captions set by the constructor; DoModal calls it just before the
// dialog is shown.
bool TzTipOfDay::OnInitDialog()
{
    // Texts from the string table, so that a language library translates them.
    m_pOK->setText(QString::fromStdString(TzAppStrings::Load(39017)));
    m_pNext->setText(QString::fromStdString(TzAppStrings::Load(39018)));
    m_pPrevious->setText(QString::fromStdString(TzAppStrings::Load(39019)));
    m_pHelp->setText(QString::fromStdString(TzAppStrings::Load(39020)));
    m_pShowAtStartup->setText(QString::fromStdString(TzAppStrings::Load(39021)));
    setWindowTitle(QString::fromStdString(TzAppStrings::Load(39016)));
    ShowTip();
    return true;
}

int TzTipOfDay::DoModal()
{
    OnInitDialog();
    return TzModalDialog::Exec(*this);
}

bool TzTipOfDay::GetShowAtStartup() const
{
    return m_pShowAtStartup->isChecked();
}

std::string TzTipOfDay::GetTipText() const
{
    // Guards the index below, since the current number is 1 even when the list is empty.
    if (m_tips.empty())
        return {};
    return m_tips[static_cast<std::size_t>(m_nCurrentTip - 1)];
}

void TzTipOfDay::NextTip()
{
    if (m_tips.empty())
        return;
    // Wraps round: with 10 tips, the one after 10 is 1.
    m_nCurrentTip = m_nCurrentTip >= static_cast<int>(m_tips.size()) ? 1 : m_nCurrentTip + 1;
    ShowTip();
}

void TzTipOfDay::PreviousTip()
{
    if (m_tips.empty())
        return;
    // Wraps the other way: with 10 tips, the one before 1 is 10.
    m_nCurrentTip = m_nCurrentTip <= 1 ? static_cast<int>(m_tips.size()) : m_nCurrentTip - 1;
    ShowTip();
}

void TzTipOfDay::ShowTip()
{
    m_pTip->setText(m_tips.empty() ? QStringLiteral("No tips are available.") : QString::fromStdString(GetTipText()));
    // With one tip or none there is nowhere to move, so both buttons are disabled.
    m_pNext->setEnabled(m_tips.size() > 1);
    m_pPrevious->setEnabled(m_tips.size() > 1);
}

// Language 1 selects the file ending in _Kor.tip; any other value selects _Eng.tip.
std::string TzTipOfDay::TipsFile(const std::string& installFolder, int language)
{
    return platform::FormatC("%s/%s_%s.tip", installFolder.c_str(), "Tavrin", language == 1 ? "Kor" : "Eng");
}

// With force the box opens even if the user switched it off or there are no tips; without it,
// either condition ends the call quietly.
void TzTipOfDay::ShowTipOfDay(bool force, const std::string& installFolder, int language)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->OpenUserKey(kSection, true, true))
        return;
    std::uint32_t current = 0;
    data->GetUserRegistry().ReadNumber("CurrentTip", current);
    // Showing is the default: only a stored 0 that was actually read suppresses the box.
    std::uint32_t show = 1;
    const bool showRead = data->GetUserRegistry().ReadNumber("ShowAtStartup", show);
    if (showRead && show == 0 && !force)
        return;
    // Without a tips file there is nothing to show at start-up; the Help menu still opens
    // the box, which then says so.
    const std::string tipsFile = TipsFile(installFolder, language);
    if (!force && ReadTips(tipsFile).empty())
        return;

    // Set for the time of the modal dialog and cleared after it.
    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(kHelpTopic);
    // The tip after the remembered one; a stored number past any tip starts again at 1.
    const int first = current < static_cast<std::uint32_t>(INT_MAX) ? static_cast<int>(current) + 1 : 1;
    // The box starts ticked unless a stored 0 was read, so a forced opening shows the user's own
    // choice.
    TzTipOfDay dialog(tipsFile, first, !showRead || show != 0);
    dialog.DoModal();
    TzGlobalDataMgr::m_nHelpContext = 0;

    // The section is opened again so that the writes do not depend on the key still being open
    // after the dialog. Both values are stored however the dialog was closed, since the result of
    // DoModal is not looked at.
    if (data->OpenUserKey(kSection, true, true)) {
        data->GetUserRegistry().WriteNumber("CurrentTip", static_cast<std::uint32_t>(dialog.GetCurrentTip()));
        data->GetUserRegistry().WriteNumber("ShowAtStartup", dialog.GetShowAtStartup() ? 1 : 0);
    }
}
