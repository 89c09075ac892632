/*
 * Opens, raises and closes the one scope window of a node and forgets it once the view is gone.
 * RaiseWindow has to be tried before OpenWindow, which makes a new window without looking for an
 * old one; ShowWindow then brings it forward. The node observes the view, and the view's
 * Destroying message in OnUpdate clears both window pointers, whoever closed the window.
 */
#include "drives/scope/VexaScopeWindowNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzScope.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "platform/CText.h"

VexaScopeWindowNodeMgr::VexaScopeWindowNodeMgr(QTreeWidgetItem* item, TzScope* page, TzWorkspaceView* tree,
                                               unsigned frameHelpTopic)
    : TzNodeMgr(item, page, tree), m_pPage(page), m_frameHelpTopic(frameHelpTopic)
{
}

VexaScopeWindowNodeMgr::~VexaScopeWindowNodeMgr()
{
    // The view can outlive the node, so the node leaves its observers here; otherwise the view
    // would later notify a destroyed object.
    if (m_pScopeView)
        static_cast<TzMvcModel*>(m_pScopeView)->RemoveObserver(this);
}

bool VexaScopeWindowNodeMgr::OnLine() const
{
    // A missing page or device counts as off line.
    return m_pPage && m_pPage->GetDevice() && !m_pPage->GetDevice()->IsOffLine();
}

void VexaScopeWindowNodeMgr::SetupScopeNode(unsigned menu, const char* titleFormat, unsigned helpTopic, unsigned subMenu)
{
    SetMenu(menu, subMenu);
    TzObject* drive = m_pPage ? m_pPage->GetParent() : nullptr;
    SetViewTitle(titleFormat, drive ? drive->GetName() : nullptr);
    SetIconID(19719);
    SetHelpTopic(helpTopic);
    SetPropsHelpTopic(m_frameHelpTopic);
}

void VexaScopeWindowNodeMgr::TakeLanguage()
{
    if (const TzAppModes* app = app_services::Modes())
        SetLanguage(app->GetLanguage());
}

void VexaScopeWindowNodeMgr::HideGridColumns()
{
    if (TzPropertiesGrid* grid = m_pScopeView ? m_pScopeView->GetGrid() : nullptr)
        for (int col : {3, 5, 6})
            grid->setColumnHidden(col, true);
}

bool VexaScopeWindowNodeMgr::RaiseWindow()
{
    if (!m_pFrame)
        return false;
    // Only a minimised window is restored, since showNormal would also take a maximised one back
    // to its normal size.
    if (m_pFrame->isMinimized())
        m_pFrame->showNormal();
    m_pFrame->ActivateFrame(-1);
    if (m_pScopeView)
        m_pScopeView->setFocus();
    return true;
}

TzScopeView* VexaScopeWindowNodeMgr::OpenWindow()
{
    TzAppServices* services = TzAppServices::Instance();
    if (!m_pPage || !services)
        return nullptr;
    auto* document = new TzModelDoc;
    auto* view = new TzScopeView;
    m_pFrame = document->AddView(view, services->GetMdiArea());
    m_pScopeView = view;
    // Without this registration OnUpdate would not hear the view go, and both pointers would
    // dangle.
    static_cast<TzMvcModel*>(view)->AddObserver(this);
    view->SetCmdNodeMgr(this);
    GettingFocus(true);
    if (TzStringAttribute* title = GetTitleName())
        document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), title->GetValue().c_str()));
    if (m_pFrame) {
        m_pFrame->SetHelpTopic(m_frameHelpTopic);
        m_pFrame->SetController(this);
        ShowIcon(m_pFrame, GetIconID());
    }
    view->SetObject(m_pPage);
    if (TzPropertiesGrid* grid = view->GetGrid())
        grid->SetOffLine(!OnLine());
    return view;
}

void VexaScopeWindowNodeMgr::ShowWindow()
{
    if (m_pFrame)
        m_pFrame->ActivateFrame(-1);
    if (m_pScopeView)
        m_pScopeView->FitGridToValues();
}

bool VexaScopeWindowNodeMgr::CloseWindows()
{
    // A refused close keeps m_pFrame, so the window still counts as open. m_pScopeView is not
    // cleared here, because OnUpdate needs it to recognise the view's Destroying message.
    if (m_pFrame && m_pFrame->GetDocument() && !CloseDocument(*m_pFrame->GetDocument()))
        return false;
    m_pFrame = nullptr;
    return true;
}

void VexaScopeWindowNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // The cast goes through TzMvcModel, the base on which the observer was added, so that the
    // pointers compare equal for the same view.
    if (m_pScopeView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pScopeView))) {
        if (reason == TzUpdate::Destroying) {
            // Runs before the pointers are cleared, so an override can still reach the view
            // through GetScopeView.
            OnWindowGone();
            static_cast<TzMvcModel*>(m_pScopeView)->RemoveObserver(this);
            m_pScopeView = nullptr;
            m_pFrame = nullptr;
        }
        return;
    }
    // The last test keeps a null subject from matching a missing title name.
    if (reason == TzUpdate::ValueChanged && m_pFrame && subject == GetTitleName() && GetTitleName()) {
        if (TzModelDoc* document = m_pFrame->GetDocument())
            document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), GetTitleName()->GetValue().c_str()));
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}
