#pragma once
// The context menus of the workspace nodes as data: per menu id a list of pop-ups, each a
// list of items (text and command id; id 0 is a separator, id 0 with items a sub-menu).
// The program registers its English menus; a language library registers its own over them.

#include "framework/views/TzViewsExport.h"

#include <string>
#include <vector>

class QMenu;

class TZTOOLS_API TzMenuTable {
public:
    struct Item {
        std::string text;
        unsigned command = 0; // 0: separator, or a sub-menu when it has items
        std::vector<Item> items;
    };
    struct Popup {
        std::string title;
        std::vector<Item> items;
    };

    // Registers (or replaces) the menu of the id.
    static void Set(unsigned menuId, std::vector<Popup> popups);
    static void Remove(unsigned menuId);
    static bool Has(unsigned menuId);
    // A new menu bar-like menu holding one sub-menu per pop-up of the id (the caller owns
    // it); null for an unknown id. Each action carries its command id as data.
    static QMenu* Build(unsigned menuId);
};
