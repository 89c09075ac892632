#pragma once
// The context menus of the workspace nodes, registered with TzMenuTable at start-up (after
// the language library is loaded, so its texts are the ones registered). Each menu id is
// one table of pop-ups; a node names its pop-up with TzNodeMgr::SetMenu. The entry texts
// live in the program's string table (TzAppStrings) under TextId of the entry's command;
// the titles of pop-ups and sub-menus under their own ids.

#include "framework/views/TzMenuTable.h"

#include <string>
#include <vector>

class TzAppMenus {
public:
    // The string id of a menu entry's text: past the 16-bit resource string ids, one id
    // per command.
    static constexpr int TextId(unsigned command) { return 0x10000 + static_cast<int>(command); }
    // A command with its string-table text, or the given text when the table has none.
    static TzMenuTable::Item Entry(unsigned command, const char* text);
    // The string ids of the pop-up and sub-menu titles.
    static constexpr int kTitleOnLine = 0x20000 + 1;
    static constexpr int kTitleOffLineDB = 0x20000 + 2;
    static constexpr int kTitleDrive = 0x20000 + 3;
    static constexpr int kTitleCommands = 0x20000 + 4;
    static constexpr int kTitleFenn = 0x20000 + 5;
    static constexpr int kTitleDeviceNet = 0x20000 + 6;
    static constexpr int kTitleLumeq = 0x20000 + 7;
    static constexpr int kTitleDeviceNetGalt = 0x20000 + 8;
    static constexpr int kTitleGroup = 0x20000 + 9;  // the page menus of the EtherCAT objects
    // The program projects and the programs of the Galt drive.
    static constexpr int kTitleProject = 0x20000 + 331;
    static constexpr int kTitleSourceFile = 0x20000 + 332;
    static constexpr int kTitleProgram = 0x20000 + 333;
    static constexpr int kTitlePrograms = 0x20000 + 334;
    // The Galt drive's files, archives and global variables.
    static constexpr int kTitleGenericFolder = 0x20000 + 335;
    static constexpr int kTitleGenericFile = 0x20000 + 336;
    static constexpr int kTitleArchives = 0x20000 + 337;
    static constexpr int kTitleArchivesProject = 0x20000 + 338;
    static constexpr int kTitleArchivesFile = 0x20000 + 339;
    static constexpr int kTitleVariables = 0x20000 + 340;
    static constexpr int kTitleVariable = 0x20000 + 341;
    // The Galt drive's cam folder and its cam files.
    static constexpr int kTitleCam = 0x20000 + 342;
    static constexpr int kTitleCamTable = 0x20000 + 343;

    // The on-line node's menu (250, only in test mode), the database node's (251) and the
    // menus of the built families' nodes (the Fenn and Galt pop-ups share menus 250, 251).
    static void Register();

    // Entries with their texts from the string table. `textOf` names the command whose
    // text the entry shows (0: its own), for the families' own ids of one command.
    static TzMenuTable::Item Command(unsigned command, unsigned textOf = 0);
    static TzMenuTable::Item Separator() { return {}; }
    static TzMenuTable::Item SubMenu(int titleId, std::vector<TzMenuTable::Item> items);
    // The head of every drive root's menu, the clipboard entries (Cut, Copy, Paste, Delete)
    // and a separator, followed by `rest`.
    static std::vector<TzMenuTable::Item> WithEditEntries(std::vector<TzMenuTable::Item> rest);
    static std::string Title(int titleId);
};
