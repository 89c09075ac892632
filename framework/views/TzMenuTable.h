#pragma once
// The context menus of the workspace nodes as data: per menu id a list of pop-ups, each a
// list of items (text and command id; id 0 is a separator; an item with items of its own
// is a sub-menu). The program registers its English menus; a language library registers
// its own over them. Several node kinds share one menu id, each at its own pop-up index.

#include "framework/views/TzViewsExport.h"

#include <string>
#include <utility>
#include <vector>

class QMenu;

class TZTOOLS_API TzMenuTable {
public:
    struct Item {
        Item(std::string text = {}, unsigned command = 0, std::vector<Item> items = {})
            : text(std::move(text)), command(command), items(std::move(items))
        {
        }
        std::string text;
        unsigned command;        // 0: separator (or a sub-menu)
        std::vector<Item> items; // a sub-menu's entries
    };
    struct Popup {
        std::string title;
        std::vector<Item> items;
    };

    // Registers (or replaces) the menu of the id.
    static void Set(unsigned menuId, std::vector<Popup> popups);
    // Registers (or replaces) one pop-up of the id at its index; the pop-ups before it
    // that nobody registered stay empty.
    static void SetPopup(unsigned menuId, unsigned index, Popup popup);
    static void Remove(unsigned menuId);
    static bool Has(unsigned menuId);
    // A new menu bar-like menu holding one sub-menu per pop-up of the id (the caller owns
    // it); null for an unknown id. Each action carries its command id as data.
    static QMenu* Build(unsigned menuId);
};
