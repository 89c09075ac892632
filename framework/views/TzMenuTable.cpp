#include "framework/views/TzMenuTable.h"

#include <QMenu>

#include <map>

namespace {
std::map<unsigned, std::vector<TzMenuTable::Popup>>& Table()
{
    static std::map<unsigned, std::vector<TzMenuTable::Popup>> s_table;
    return s_table;
}
} // namespace

void TzMenuTable::Set(unsigned menuId, std::vector<Popup> popups)
{
    Table()[menuId] = std::move(popups);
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
    for (const Popup& popup : found->second) {
        QMenu* sub = menu->addMenu(QString::fromStdString(popup.title));
        for (const Item& item : popup.items) {
            if (item.command == 0) {
                sub->addSeparator();
                continue;
            }
            QAction* action = sub->addAction(QString::fromStdString(item.text));
            action->setData(item.command);
        }
    }
    return menu;
}
