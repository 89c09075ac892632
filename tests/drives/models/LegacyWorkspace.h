#pragma once
// The program's window as the legacy drive nodes see it: a main window with its workbook,
// a workspace tree, a row factory that gives every attribute an edit row, the object
// factory, the registered context menus, recorded message boxes and the program's
// modal dialogs answered by the test (rejected unless a driver is given).

#include "app/factory/TzMasterFactory.h"
#include "app/shell/TzModalDialog.h"
#include "drives/models/FennMenus.h"
#include "drives/models/GaltMenus.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/support/MessageRecorder.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tztest {

class LegacyWorkspace : public TzAppServices {
public:
    class EditRows : public TzMonitorRowFactory {
    public:
        TzGridRow* CreateRow(TzAttribute* attribute, bool) override { return new TzEditRow(attribute, nullptr); }
    };

    LegacyWorkspace()
    {
        area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(1000, 800);
        TzAppServices::SetInstance(this);
        TzNodeMgr::SetFactory(&rows);
        TzObject::SetFactory(&factory);
        RegisterFennMenus();
        RegisterGaltMenus();
        m_previous = TzModalDialog::SetDriver([this](QDialog& dialog) {
            dialogs.push_back(dialog.windowTitle().toStdString());
            return answerDialog ? answerDialog(dialog) : static_cast<int>(QDialog::Rejected);
        });
    }
    ~LegacyWorkspace() override
    {
        tree.OnDestroy();
        TzModalDialog::SetDriver(m_previous);
        TzObject::SetFactory(nullptr);
        TzNodeMgr::SetFactory(nullptr);
        TzAppServices::SetInstance(nullptr);
    }
    QWidget* GetMainWindow() override { return &main; }
    QMdiArea* GetMdiArea() override { return area; }

    // A top-level item for the object with its node manager, set up.
    template <class Node>
    Node* Show(TzObject* object, const std::string& caption = "Drive")
    {
        auto* item = new QTreeWidgetItem(&tree, {QString::fromStdString(caption)});
        auto* node = new Node(object, item, &tree);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        return node;
    }
    // Takes the node and its item out of the tree before its object goes.
    static void Drop(TzNodeMgr* node)
    {
        QTreeWidgetItem* item = node->GetNode();
        node->Cleanup();
        TzWorkspaceView::SetNodeMgr(item, nullptr);
        delete node;
        delete item;
    }
    // The texts of the node's command rows.
    static std::vector<std::string> RowTexts(TzNodeMgr& node)
    {
        TzNodeMgr::RowList rows;
        node.BuildCommandRows(rows);
        std::vector<std::string> texts;
        for (TzGridRow* row : rows) {
            texts.push_back(static_cast<TzCommandRow*>(row)->GetText());
            delete row;
        }
        return texts;
    }
    static std::vector<std::string> Children(TzNodeMgr& node)
    {
        std::vector<std::string> names;
        for (int i = 0; i < node.GetNode()->childCount(); ++i)
            names.push_back(node.GetNode()->child(i)->text(0).toStdString());
        return names;
    }

    MessageRecorder boxes;
    QMainWindow main;
    QMdiArea* area;
    EditRows rows;
    TzWorkspaceView tree;
    TzMasterFactory factory;
    std::vector<std::string> dialogs;
    std::function<int(QDialog&)> answerDialog;

private:
    TzModalDialog::Driver m_previous;
};

} // namespace tztest
