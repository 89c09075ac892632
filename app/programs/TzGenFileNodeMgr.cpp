/*
 * Runs the menu commands of the tree node of one file: copy, cut, erase and export to the PC.
 * OnCmdMsg handles these and passes other commands to the base class; cutting and erasing ask the
 * user first, and exporting reads the file again from the drive before it writes. m_pFile is null
 * when the object is not a TzFile, and the cut, delete and export handlers then do nothing.
 */
#include "app/programs/TzGenFileNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFile.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzWorkspaceView.h"

#include <stdexcept>

TzGenFileNodeMgr::TzGenFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, file, tree), m_pFile(dynamic_cast<TzFile*>(file))
{
}

void TzGenFileNodeMgr::SetupNode()
{
    TzUpdate populate(TzUpdate::NodeSetup);
    // The first fill goes through OnUpdate like a later change; the message lives just for this
    // call.
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    SetHelpTopic(1124);
    SetMenu(kMenu, kMenuSub);
}

bool TzGenFileNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kCut: return run(true, [this] { OnCut(); });
    case TzCommandId::kErase: return run(true, [this] { OnDelete(); });
    case kExport:
        if (HasExport())
            return run(true, [this] { OnExport(); });
        // A subclass that answers false to HasExport leaves the command to the base class.
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void TzGenFileNodeMgr::OnCut()
{
    if (!m_pFile)
        return;
    if (programs::Confirm(programs::Format("Warning: Cutting file %s will remove its file from the drive. Continue?",
                                           m_pFile->GetName()->GetValue())))
        Cut();
}

void TzGenFileNodeMgr::OnDelete()
{
    if (!m_pFile || !programs::Confirm("Warning: This will permanently delete this file. Continue?"))
        return;
    // The node frees itself when the deletion succeeds, so nothing may touch a member after this.
    if (Delete())
        delete this;
}

void TzGenFileNodeMgr::OnExport()
{
    if (!m_pFile)
        return;
    TzFileDialog::Request request;
    request.save = true;
    request.title = "Save As";
    request.fileName = m_pFile->GetName()->GetValue();
    request.filter = "All Files (*.*)";
    const std::string path = TzFileDialog::Choose(request, GetTree());
    // An empty path means no target was chosen, and the drive is not read at all.
    if (path.empty())
        return;
    // What the drive did not give whole is not the file's: the PC file stays as it was.
    m_pFile->Refresh();
    if (!ExportComplete(m_pFile, m_pFile->ReadWhole()))
        return;
    try {
        m_pFile->SaveToFile(path);
    } catch (const std::runtime_error& error) {
        programs::Say(std::string(error.what()).substr(0, 256));
    }
}
