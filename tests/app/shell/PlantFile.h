#pragma once
// A workspace file made by the program's own objects before the program starts: the drives
// of the Insert commands, saved as a ".tdb".

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzNewDriveTypeDlg.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/support/AsStored.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenu>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tztest {

// Inserts a drive (or a project) for each Insert command into a new workspace (`each` given
// every drive inserted) and saves it at `path`: the save's file dialog answers `choose`, which is set to
// the path.
inline void SavePlant(const std::vector<unsigned>& inserts, const std::string& path, std::string& choose,
                      const std::function<void(TzObject& drive)>& each = {})
{
    TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
    {
        TzWorkspaceView tree;
        TzMorvaneApp maker;
        maker.SetWorkspaceView(&tree);
        maker.OnFileNew();
        for (unsigned insert : inserts) {
            TzOffLineDBNodeMgr& root = *maker.GetOffLineNodeMgr();
            TzObject* drive = nullptr;
            if (insert == TzOffLineDBNodeMgr::kInsertProject) {
                root.InsertProject();
                drive = root.GetObject()->GetChildren().empty() ? nullptr : root.GetObject()->GetChildren().back();
            } else {
                drive = root.InsertDrive(insert);
            }
            ASSERT_NE(drive, nullptr) << insert;
            if (each)
                each(*drive);
        }
        choose = path;
        ASSERT_TRUE(maker.SaveDatabase());
        ASSERT_TRUE(maker.CloseDatabase());
    }
    TzObject::SetFactory(nullptr);
    TzGlobalDataMgr::DestroyInstance();
}

// Every row of every table of a workspace file, as text (the object numbers that key them
// included).
inline std::multiset<std::string> FileRows(const std::string& path)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    std::multiset<std::string> rows;
    for (const char* table : {"Objects", "Integers", "Floats", "Doubles", "Binary", "Booleans", "Strings", "Files"}) {
        auto st = db.Prepare(std::string("SELECT * FROM ") + table);
        while (st.Step()) {
            std::string row = table;
            for (int column = 0; column < st.ColumnCount(); ++column)
                row += "|" + st.Text(column);
            rows.insert(row);
        }
    }
    return rows;
}

// The Insert entries of the database node's registered menu that make a drive.
inline std::vector<unsigned> InsertDriveCommands()
{
    if (!TzMenuTable::Has(TzOffLineDBNodeMgr::kMenuId))
        TzAppMenus::Register();
    std::unique_ptr<QMenu> bar(TzMenuTable::Build(TzOffLineDBNodeMgr::kMenuId));
    std::vector<unsigned> commands;
    const QList<QAction*> popups = bar ? bar->actions() : QList<QAction*>();
    if (popups.size() <= TzOffLineDBNodeMgr::kMenuSubIndex)
        return commands;
    QMenu* popup = popups[TzOffLineDBNodeMgr::kMenuSubIndex]->menu();
    for (QAction* action : popup ? popup->actions() : QList<QAction*>())
        if (const unsigned command = action->data().toUInt(); TzOffLineDBNodeMgr::DriveClassOfCommand(command))
            commands.push_back(command);
    return commands;
}

// A Fenn insert's model dialog given the model (rejected when it lists none of that name);
// none for another dialog.
inline std::optional<int> ChooseFennModel(QDialog& dialog, const std::string& model)
{
    auto* models = dynamic_cast<TzNewDriveTypeDlg*>(&dialog);
    if (!models)
        return std::nullopt;
    const auto found = models->List()->findItems(QString::fromStdString(model), Qt::MatchExactly);
    if (found.isEmpty())
        return static_cast<int>(QDialog::Rejected);
    models->List()->setCurrentItem(found.front());
    static_cast<QDialog*>(models)->accept();
    return static_cast<int>(QDialog::Accepted);
}

} // namespace tztest
