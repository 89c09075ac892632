/*
 * Fills the menu table with the context menus of the program tree, one popup for each pair of menu
 * and submenu number. The pairs and most command ids are constants of the node manager classes;
 * the archive nodes name the same pair in SetMenu, and that is the only link between node and
 * popup. The popups hold no enabled state, which the archive managers give in OnCmdMsg.
 * Registration has to run before a popup is looked up.
 */
#include "app/programs/ProgramMenus.h"

#include "app/programs/GaltArchivesFileNodeMgr.h"
#include "app/programs/GaltArchivesNodeMgr.h"
#include "app/programs/GaltArchivesProjectNodeMgr.h"
#include "app/programs/TzCamFileNodeMgr.h"
#include "app/programs/TzCamNodeMgrGalt.h"
#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzGenFileNodeMgr.h"
#include "app/programs/TzGenFolderNodeMgr.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProgramsNodeMgr.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/programs/TzVariableNodeMgr.h"
#include "app/programs/TzVariablesNodeMgr.h"
#include "app/shell/TzAppMenus.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

namespace {

using M = TzAppMenus;

// The items are taken by value and moved on, so a caller can pass a temporary or give up its own
// vector.
TzMenuTable::Popup Popup(int title, std::vector<TzMenuTable::Item> items)
{
    return {M::Title(title), std::move(items)};
}

} // namespace

void RegisterProgramMenus()
{
    using Project = TzProjectNodeMgr;
    using File = TzFileNodeMgr;
    using Program = TzProgramNodeMgr;
    // Only the project's own commands are listed here; they pass through WithEditEntries, as the
    // program's do further down.
    TzMenuTable::SetPopup(Project::kMenu, Project::kMenuSub,
                          Popup(M::kTitleProject,
                                M::WithEditEntries({M::Command(Project::kInsertSource),
                                                    M::Command(Project::kInsertHeader), M::Separator(),
                                                    M::Command(Project::kImport), M::Command(Project::kExport),
                                                    M::Separator(), M::Command(Project::kBuild), M::Separator(),
                                                    M::Command(Project::kProperties)})));
    // This popup spells out cut, copy and erase instead of using WithEditEntries, and so offers no
    // paste.
    TzMenuTable::SetPopup(File::kMenu, File::kMenuSub,
                          Popup(M::kTitleSourceFile,
                                {M::Command(TzCommandId::kCut), M::Command(TzCommandId::kCopy),
                                 M::Command(TzCommandId::kErase), M::Separator(), M::Command(File::kEdit),
                                 M::Command(File::kExport), M::Command(File::kBuild), M::Separator(),
                                 M::Command(File::kProperties)}));
    // Run, stop and kill are listed together, since the table knows nothing of the program's
    // state.
    TzMenuTable::SetPopup(Program::kMenu, Program::kMenuSub,
                          Popup(M::kTitleProgram,
                                M::WithEditEntries({M::Command(Program::kRun), M::Command(Program::kStop),
                                                    M::Command(Program::kKill), M::Separator(),
                                                    M::Command(Program::kProperties)})));
    // The folder's popup has no cut or erase; those belong to the single program's node.
    TzMenuTable::SetPopup(TzProgramsNodeMgr::kMenu, TzProgramsNodeMgr::kMenuSub,
                          Popup(M::kTitlePrograms, {M::Command(TzCommandId::kCopy), M::Command(TzCommandId::kPaste)}));

    // Each call makes a fresh list, because every popup takes its list over and two of the four
    // users append to theirs first.
    const auto cutCopyDelete = [] {
        return std::vector<TzMenuTable::Item>{M::Command(TzCommandId::kCut), M::Command(TzCommandId::kCopy),
                                              M::Command(TzCommandId::kErase)};
    };
    TzMenuTable::SetPopup(TzGenFolderNodeMgr::kMenu, TzGenFolderNodeMgr::kMenuSub,
                          Popup(M::kTitleGenericFolder, {M::Command(TzCommandId::kPaste), M::Separator(),
                                                         M::Command(TzGenFolderNodeMgr::kAddNew)}));
    // The three edit commands, a separator and Export make five items. The archived file's popup
    // further down leaves out the last two, in step with its HasExport returning false.
    std::vector<TzMenuTable::Item> genericFile = cutCopyDelete();
    genericFile.push_back(M::Separator());
    genericFile.push_back(M::Command(TzGenFileNodeMgr::kExport));
    TzMenuTable::SetPopup(TzGenFileNodeMgr::kMenu, TzGenFileNodeMgr::kMenuSub,
                          Popup(M::kTitleGenericFile, std::move(genericFile)));
    // Paste is the only command the archive folder's OnCmdMsg handles itself; the rest go to its
    // base class.
    TzMenuTable::SetPopup(GaltArchivesNodeMgr::kMenu, GaltArchivesNodeMgr::kMenuSub,
                          Popup(M::kTitleArchives, {M::Command(TzCommandId::kPaste)}));
    // These are the three commands the project manager's OnCmdMsg has cases for. An entry added
    // here needs a case there too, or it falls to the base class.
    TzMenuTable::SetPopup(GaltArchivesProjectNodeMgr::kMenu, GaltArchivesProjectNodeMgr::kMenuSub,
                          Popup(M::kTitleArchivesProject, cutCopyDelete()));
    // The menu number is the generic file's, the submenu number the archived file's own 17, the
    // same pair its SetupNode uses. With the base class's kMenuSub this call would name the
    // generic file's popup again.
    TzMenuTable::SetPopup(TzGenFileNodeMgr::kMenu, GaltArchivesFileNodeMgr::kMenuSub,
                          Popup(M::kTitleArchivesFile, cutCopyDelete()));
    TzMenuTable::SetPopup(TzVariablesNodeMgr::kMenu, TzVariablesNodeMgr::kMenuSub,
                          Popup(M::kTitleVariables, {M::Command(TzCommandId::kCopy), M::Command(TzCommandId::kPaste),
                                                     M::Separator(), M::Command(TzVariablesNodeMgr::kInsertVariable)}));
    // The submenu is an item like the others with a title and list of its own, even for a single
    // command.
    TzMenuTable::SetPopup(
        TzVariableNodeMgr::kMenu, TzVariableNodeMgr::kMenuSub,
        Popup(M::kTitleVariable,
              {M::Command(TzCommandId::kCut), M::Command(TzCommandId::kCopy), M::Command(TzCommandId::kPaste),
               M::Command(TzCommandId::kErase), M::Separator(), M::Command(TzVariableNodeMgr::kProperties),
               M::SubMenu(M::kTitleCommands, {M::Command(TzVariableNodeMgr::kSaveDescriptions)})}));

    using Cam = TzCamNodeMgrGalt;
    // Unload, enable and disable sit one level down, under the same submenu title as the
    // variable's.
    TzMenuTable::SetPopup(
        Cam::kMenu, Cam::kMenuSub,
        Popup(M::kTitleCam,
              {M::Command(TzCommandId::kCopy), M::Command(TzCommandId::kPaste), M::Separator(),
               M::Command(Cam::kInsertTable), M::Command(Cam::kImportCam), M::Command(Cam::kImportCsv), M::Separator(),
               M::Command(Cam::kProperties),
               M::SubMenu(M::kTitleCommands, {M::Command(Cam::kUnloadTable), M::Command(Cam::kEnableCam),
                                              M::Command(Cam::kDisableCam)})}));
    using CamFile = TzCamFileNodeMgr;
    // Starts with the three edit commands and gets five more items, eight in all.
    std::vector<TzMenuTable::Item> camFile = cutCopyDelete();
    // The order in the braces is the order in the menu. An initializer list hands out const
    // elements, so the items are copied, not moved.
    for (TzMenuTable::Item item : {M::Separator(), M::Command(CamFile::kLoadInMemory), M::Command(CamFile::kExport),
                                   M::Separator(), M::Command(CamFile::kProperties)})
        camFile.push_back(item);
    TzMenuTable::SetPopup(CamFile::kMenu, CamFile::kMenuSub, Popup(M::kTitleCamTable, std::move(camFile)));
}
