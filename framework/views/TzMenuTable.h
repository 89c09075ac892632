#pragma once
// The context menus of the workspace nodes as data: per menu id a list of pop-ups (a node
// names its menu by id and pop-up index), each a list of entries: a command with its text,
// a separator, or a sub-menu with entries of its own. The program registers its menus at
// start-up with texts from its string table, so a language library's texts are the ones
// registered.

#include "framework/views/TzViewsExport.h"

#include <string>
#include <utility>
#include <vector>

class QMenu;

class TZTOOLS_API TzMenuTable {
public:
    struct Item {
        Item() = default; // a separator
        Item(std::string entryText, unsigned entryCommand) : text(std::move(entryText)), command(entryCommand) {}
        // A sub-menu.
        Item(std::string title, std::vector<Item> entries) : text(std::move(title)), items(std::move(entries)) {}

        std::string text;
        unsigned command = 0;    // 0 without entries: a separator
        std::vector<Item> items; // not empty: a sub-menu titled `text`
    };
    struct Popup {
        std::string title;
        std::vector<Item> items;
    };

    // Registers (or replaces) the menu of the id.
    static void Set(unsigned menuId, std::vector<Popup> popups);
    // Registers (or replaces) one pop-up of the menu; pop-ups before it that nobody
    // registered stay empty.
    static void SetPopup(unsigned menuId, unsigned index, Popup popup);
    static void Remove(unsigned menuId);
    static bool Has(unsigned menuId);
    // A new menu bar-like menu holding one sub-menu per pop-up of the id (the caller owns
    // it); null for an unknown id. Each action carries its command id as data.
    static QMenu* Build(unsigned menuId);
};
