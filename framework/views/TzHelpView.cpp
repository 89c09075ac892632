/*
 * Shows help pages in an embedded browser and passes scope commands on to a node manager.
 * OnInitialUpdate has to find the help set first; until then SetHTMLName and SetID do nothing.
 * Those two share one position, kept either as a page name or as a context id: each clears the
 * other's value, so switching between them navigates again while a repeated request is dropped.
 */
#include "framework/views/TzHelpView.h"

#include "framework/views/CHHCtrl.h"
#include "framework/views/TzNodeMgr.h"

#include <QAbstractButton>
#include <QResizeEvent>

#include <algorithm>
#include <array>

namespace {
// The help set's start page; it also stands for a parameter without a page of its own.
constexpr const char* kStartPage = "Logo.htm";

// The scope pane's buttons: Arm Trigger, Run Continuous, Stop Triggering, Snap Shot,
// Tact Time, Position, Velocity and Current Control.
constexpr std::array<unsigned, 8> kForwarded = {19826, 19827, 19828, 19838, 19856, 19857, 19858, 19859};

void FocusPane(QWidget* pane)
{
    if (pane)
        pane->setFocus(Qt::OtherFocusReason);
}
} // namespace

TzHelpView::TzHelpView(QWidget* parent) : QWidget(parent), m_pBrowser(new CHHCtrl(this))
{
    m_pBrowser->hide();
}

std::string TzHelpView::HelpSetName(int language)
{
    return std::string("Tips") + (language == 1 ? "_KO" : "_EN");
}

void TzHelpView::SetLanguage(int language)
{
    const bool changed = language != m_language;
    m_language = language;
    if (changed && m_bInitialised)
        OnInitialUpdate();
}

void TzHelpView::OnInitialUpdate()
{
    // Set before the search for the help set, so that a language change after a failed search
    // searches again.
    m_bInitialised = true;
    m_bNotReady = true;
    m_currentPage.clear();
    m_currentId = 0;
    if (!m_pBrowser->SetHelpFile(HelpSetName(m_language)))
        return;
    m_pBrowser->setGeometry(rect());
    m_pBrowser->show();
    m_pBrowser->NavigatePage(kStartPage);
    m_bNotReady = false;
}

bool TzHelpView::MayNavigate() const
{
    // Tips start switched off, so until SetViewTips turns them on only the start page appears.
    if (m_bNotReady || !m_bTips)
        return false;
    return !m_pShowButton || m_pShowButton->isChecked();
}

void TzHelpView::SetHTMLName(const std::string& page)
{
    if (!MayNavigate() || page.empty() || page == m_currentPage)
        return;
    // The requested name is kept even when the start page stands in for it, so asking again for
    // the same missing page does nothing.
    m_currentPage = page;
    m_currentId = 0;
    if (!m_pBrowser->NavigatePage(page))
        m_pBrowser->NavigatePage(kStartPage);
}

void TzHelpView::SetID(int contextId)
{
    // 0 also stands for no id, so SetID(0) straight after set-up or after a page name is ignored.
    if (!MayNavigate() || contextId == m_currentId)
        return;
    m_currentPage.clear();
    m_currentId = contextId;
    m_pBrowser->NavigateId(contextId);
}

bool TzHelpView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Only a real command is forwarded, not a state query, which carries a ui. Forwarding does not
    // count as handling: the switch alone decides the result.
    if (!ui && m_pCmdNodeMgr && std::find(kForwarded.begin(), kForwarded.end(), commandId) != kForwarded.end())
        m_pCmdNodeMgr->DoCommand(commandId);
    switch (commandId) {
    case TzCommandId::kNextPane:
    case TzCommandId::kPrevPane:
        if (ui)
            ui->Enable(true);
        else if (commandId == TzCommandId::kNextPane)
            OnNextPaneCmd();
        else
            OnPrevPaneCmd();
        return true;
    default:
        return false;
    }
}

void TzHelpView::OnNextPaneCmd()
{
    FocusPane(m_pNext);
}

void TzHelpView::OnPrevPaneCmd()
{
    FocusPane(m_pPrevious);
}

void TzHelpView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pBrowser->setGeometry(rect());
}
