#include "app/programs/TzCamFileNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamTable.h"
#include "app/programs/TzCamPropsView.h"
#include "app/programs/TzCamView.h"
#include "drives/motion/TzMotion.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <QIcon>

#include <stdexcept>
#include <utility>

namespace {

constexpr int kYes = 6;
constexpr long kEnabled = 1;

} // namespace

TzCamFileNodeMgr::TzCamFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, file, tree), m_pCam(dynamic_cast<TzCamFile*>(file))
{
}

TzCamFileNodeMgr::~TzCamFileNodeMgr()
{
    // An editor still open goes with the node, its edits saved or dropped as the user
    // answers: the view's going is still heard here.
    if (CSizableChildFrame* frame = m_pFrame) {
        frame->SetController(nullptr);
        if (TzModelDoc* document = frame->GetDocument())
            document->OnCloseDocument();
    }
    // A frame without its document (none is left to close it) still goes, unheard.
    if (m_pView)
        m_pView->RemoveObserver(this);
    if (CSizableChildFrame* frame = std::exchange(m_pFrame, nullptr))
        frame->close();
    StopObservingNames();
}

bool TzCamFileNodeMgr::CloseWindows()
{
    CSizableChildFrame* frame = m_pFrame;
    TzModelDoc* document = frame ? frame->GetDocument() : nullptr;
    return !document || CloseDocument(*document);
}

void TzCamFileNodeMgr::StopObservingNames()
{
    for (TzStringAttribute** name : {&m_pCamName, &m_pRootName}) {
        if (*name)
            (*name)->RemoveObserver(this);
        *name = nullptr;
    }
}

void TzCamFileNodeMgr::SetupNode()
{
    SetLabelEdit(true);
    if (m_pCam) {
        m_pCamName = m_pCam->GetName();
        // Three levels up: the cam folder, the motion folder, the drive.
        TzObject* root = m_pCam->GetParent();
        for (int level = 0; level < 2 && root; ++level)
            root = root->GetParent();
        m_pRootName = root ? root->GetName() : nullptr;
        for (TzStringAttribute* name : {m_pCamName, m_pRootName})
            if (name)
                name->AddObserver(this);
    }
    SetMenu(kMenu, kMenuSub);
    SetIconID(kIcon);
    SetHelpTopic(1120);
    SetPropsHelpTopic(1121);
}

TzCamGalt* TzCamFileNodeMgr::GetCamFolder() const
{
    return m_pCam ? dynamic_cast<TzCamGalt*>(m_pCam->GetParent()) : nullptr;
}

TzCamTable* TzCamFileNodeMgr::GetCamTable() const
{
    TzCamGalt* folder = GetCamFolder();
    auto* motion = folder ? dynamic_cast<TzMotion*>(folder->GetParent()) : nullptr;
    return motion ? motion->GetCamTable() : nullptr;
}

bool TzCamFileNodeMgr::IsOnLine() const
{
    return m_pCam && m_pCam->GetDevice() && !m_pCam->GetDevice()->IsOffLine();
}

bool TzCamFileNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case kExport: return run(true, [this] { OnExport(); });
    case kLoadInMemory: return run(IsOnLine(), [this] { OnLoadInMemory(); });
    case TzCommandId::kErase: return run(true, [this] { OnDelete(); });
    case TzCommandId::kCopy: return run(true, [this] { OnCopy(); });
    case TzCommandId::kCut: return run(true, [this] { OnCut(); });
    case kProperties: return run(m_pCam != nullptr, [this] { DefaultAction(); });
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

bool TzCamFileNodeMgr::EncodeAndSave()
{
    if (!m_pCam->EncodeContents())
        return false;
    m_pCam->SaveAll();
    return true;
}

bool TzCamFileNodeMgr::OfferSave(const char* question)
{
    if (!m_pCam->IsModified() || TzMsgBox().Show(question, platform::MsgType::kYesNo) != kYes)
        return true;
    return EncodeAndSave();
}

bool TzCamFileNodeMgr::EditName(std::string& name)
{
    if (TzFile::ExtensionOf(name) != "cam")
        name += ".cam";
    return TzNodeMgr::EditName(name);
}

void TzCamFileNodeMgr::OnDelete()
{
    if (!m_pCam || !programs::Confirm("Warning: This will permanently delete this file. Continue?"))
        return;
    m_pCam->SetModified(false);
    if (Delete())
        delete this;
}

void TzCamFileNodeMgr::OnCopy()
{
    if (!m_pCam || !OfferSave("Save changes to cam before copying?"))
        return;
    Copy();
}

void TzCamFileNodeMgr::OnCut()
{
    if (!m_pCam ||
        !programs::Confirm(programs::Format("Warning: Cutting cam %s will remove it from storage. Continue?",
                                            m_pCam->GetName()->GetValue())))
        return;
    if (!OfferSave("Save changes to cam before cutting?"))
        return;
    Cut();
}

void TzCamFileNodeMgr::OnExport()
{
    if (!m_pCam)
        return;
    TzFileDialog::Request request;
    request.save = true;
    request.title = "Save As";
    request.fileName = "*.cam";
    request.extension = "cam";
    request.filter = "*.cam (*.cam)";
    const std::string path = TzFileDialog::Choose(request, GetTree());
    if (path.empty())
        return;
    if (!OfferSave("Save changes to cam before exporting?"))
        return;
    // The stored copy is what leaves: unsaved edits are dropped. What the drive did not give
    // whole is not the cam's: the PC file stays as it was.
    m_pCam->Refresh();
    if (!ExportComplete(m_pCam, m_pCam->ReadWhole()))
        return;
    try {
        m_pCam->SaveToFile(path);
    } catch (const std::runtime_error& error) {
        programs::Say(std::string(error.what()).substr(0, 256));
    }
}

void TzCamFileNodeMgr::OnLoadInMemory()
{
    if (!m_pCam)
        return;
    TzWaitCursor wait;
    if (m_pCam->IsModified() && !EncodeAndSave())
        return;
    TzCamGalt* folder = GetCamFolder();
    TzCamTable* table = GetCamTable();
    TzAttribute* state = folder ? folder->Find("State") : nullptr;
    TzAttribute* fileName = table ? table->Find("File Name") : nullptr;
    if (!state || !fileName)
        return;
    if (!state->Refresh(false))
        return;
    if (static_cast<long>(state->GetInternalAsUINT()) == kEnabled) {
        programs::Say("Cam must be disabled before a cam file can be loaded");
        return;
    }
    if (!fileName->SetAsString("/" + m_pCam->GetPath(), TzValueOrigin::Own))
        return;
    table->GetLoad().Execute(true);
}

void TzCamFileNodeMgr::SetTitle()
{
    if (!m_pFrame || !m_pFrame->GetDocument())
        return;
    const std::string root = m_pRootName ? m_pRootName->GetValue() : std::string();
    const std::string cam = m_pCamName ? m_pCamName->GetValue() : std::string();
    m_pFrame->GetDocument()->SetTitle(root.empty() ? cam : root + " - " + cam);
}

void TzCamFileNodeMgr::DefaultAction()
{
    if (!m_pCam)
        return;
    if (m_pFrame) {
        m_pFrame->ActivateFrame(m_pFrame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        if (m_pView)
            m_pView->setFocus();
        return;
    }
    TzWaitCursor wait;
    m_pCam->Refresh();
    TzAppServices* services = TzAppServices::Instance();
    auto* view = new TzCamView;
    auto* document = new TzModelDoc;
    m_pFrame = document->AddView(view, services ? services->GetMdiArea() : nullptr);
    m_pView = view;
    view->AddObserver(this);
    m_pFrame->SetController(this);
    GettingFocus(true);
    ShowIcon(m_pFrame, kIcon);
    m_pFrame->SetHelpTopic(kEditorHelp);
    view->SetCam(m_pCam);
    QObject::connect(view->Props(), &TzCamPropsView::closeRequested, m_pFrame, &QWidget::close);
    QObject::connect(view->Props(), &TzCamPropsView::helpRequested, m_pFrame, [frame = m_pFrame] { frame->OnHelp(); });
    SetTitle();
    m_pFrame->ActivateFrame();
}

void TzCamFileNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    const bool fromName = subject && (subject == static_cast<platform::Subject*>(m_pCamName) ||
                                      subject == static_cast<platform::Subject*>(m_pRootName));
    if (fromName && reason == TzUpdate::ValueChanged) {
        SetTitle();
    } else if (fromName && reason == TzUpdate::Destroying) {
        if (subject == static_cast<platform::Subject*>(m_pCamName))
            m_pCamName = nullptr;
        else
            m_pRootName = nullptr;
    } else if (m_pView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pView)) &&
               reason == TzUpdate::Destroying) {
        // The editor closes: its edits are saved or dropped.
        m_pView = nullptr;
        m_pFrame = nullptr;
        if (m_pCam && GetObject() && m_pCam->IsModified()) {
            const std::string question =
                programs::Format("Do you want to save your changes to cam table: %s?", m_pCam->GetName()->GetValue());
            if (TzMsgBox().Show(question, platform::MsgType::kYesNo) == kYes)
                EncodeAndSave();
            else
                m_pCam->Refresh();
        }
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}
