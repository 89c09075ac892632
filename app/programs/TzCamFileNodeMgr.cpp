#include "app/programs/TzCamFileNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamTable.h"
#include "drives/motion/TzMotion.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <stdexcept>

namespace {

constexpr int kYes = 6;
constexpr long kEnabled = 1;

} // namespace

TzCamFileNodeMgr::TzCamFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, file, tree), m_pCam(dynamic_cast<TzCamFile*>(file))
{
}

void TzCamFileNodeMgr::SetupNode()
{
    SetLabelEdit(true);
    SetMenu(kMenu, kMenuSub);
    SetIconID(19735);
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
    // The cam editor is not built yet: its command stays greyed.
    case kProperties: return run(false, [] {});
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
    // The stored copy is what leaves: unsaved edits are dropped.
    m_pCam->Refresh();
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
    if (!fileName->SetAsString("/" + m_pCam->GetPath()))
        return;
    table->GetLoad().Execute(true);
}
