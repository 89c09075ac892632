/*
 * Keeps menu descriptions in one map by menu id and builds a fresh QMenu from them on request, so
 * later changes to the map do not reach a menu already built.
 */
#include "framework/views/TzMenuTable.h"

#include <QMenu>

#include <map>

namespace {
std::map<unsigned, std::vector<TzMenuTable::Popup>>& Table()
{
    static std::map<unsigned, std::vector<TzMenuTable::Popup>> s_table;
    return s_table;
}

void AddItems(QMenu* menu, const std::vector<TzMenuTable::Item>& items)
{
    for (const TzMenuTable::Item& item : items) {
        // Tested before the command: a sub-menu may also have command 0 and would otherwise become
        // a separator.
        if (!item.items.empty()) {
            AddItems(menu->addMenu(QString::fromStdString(item.text)), item.items);
            continue;
        }
        if (item.command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        action->setData(item.command);
    }
}
} // namespace

void TzMenuTable::Set(unsigned menuId, std::vector<Popup> popups)
{
    Table()[menuId] = std::move(popups);
}

void TzMenuTable::SetPopup(unsigned menuId, unsigned index, Popup popup)
{
    std::vector<Popup>& popups = Table()[menuId];
    // Grows but does not shrink: index 2 on an empty list gives three pop-ups, 0 and 1 untitled
    // and empty.
    if (popups.size() <= index)
        popups.resize(index + 1);
    popups[index] = std::move(popup);
}

void TzMenuTable::Remove(unsigned menuId)
{
    Table().erase(menuId);
}

bool TzMenuTable::Has(unsigned menuId)
{
    return Table().count(menuId) > 0;
}

QMenu* TzMenuTable::Build(unsigned menuId)
{
    auto found = Table().find(menuId);
    if (found == Table().end())
        return nullptr;
    auto* menu = new QMenu;
    for (const Popup& popup : found->second)
        AddItems(menu->addMenu(QString::fromStdString(popup.title)), popup.items);
    return menu;
}
