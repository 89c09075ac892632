#pragma once
// The program's window as the tree nodes see it: a main window with its workbook, the
// workspace tree with the "On-Line Drives" item and its node, and a row factory that
// gives every attribute an edit row.

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineNodeMgr.h"
#include "app/shell/TzModalDialog.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTreeWidgetItem>

#include <string>
#include <vector>

namespace tztest {

class EditRowFactory : public TzMonitorRowFactory {
public:
    TzGridRow* CreateRow(TzAttribute* attribute, bool) override { return new TzEditRow(attribute, nullptr); }
};

class WorkspaceDouble : public TzAppServices {
public:
    explicit WorkspaceDouble(TzOnLine& online)
    {
        area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(1000, 800);
        TzAppServices::SetInstance(this);
        TzNodeMgr::SetFactory(&rows);
        onLineItem = new QTreeWidgetItem(&tree, {QStringLiteral("On-Line Drives")});
        onLineNode = new TzOnLineNodeMgr(&online, onLineItem, &tree);
        TzWorkspaceView::SetNodeMgr(onLineItem, onLineNode);
        // Setup-wizard offers are answered No, and their questions kept.
        m_previous = TzModalDialog::SetDriver([this](QDialog& dialog) {
            if (auto* question = dialog.findChild<QLabel*>(QStringLiteral("question")))
                offers.push_back(question->text().toStdString());
            return 7;
        });
        onLineNode->SetupNode();
    }
    ~WorkspaceDouble() override
    {
        tree.OnDestroy();
        TzModalDialog::SetDriver(m_previous);
        TzNodeMgr::SetFactory(nullptr);
        TzAppServices::SetInstance(nullptr);
    }
    QWidget* GetMainWindow() override { return &main; }
    QMdiArea* GetMdiArea() override { return area; }

    // The node manager of the drive item at `index` under "On-Line Drives".
    TzNodeMgr* DriveNode(int index = 0) const
    {
        return index < onLineItem->childCount() ? TzWorkspaceView::NodeMgrOf(onLineItem->child(index)) : nullptr;
    }
    std::vector<std::string> DriveItems() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < onLineItem->childCount(); ++i)
            names.push_back(onLineItem->child(i)->text(0).toStdString());
        return names;
    }

    QMainWindow main;
    QMdiArea* area;
    EditRowFactory rows;
    TzWorkspaceView tree;
    QTreeWidgetItem* onLineItem;
    TzOnLineNodeMgr* onLineNode;
    std::vector<std::string> offers;

private:
    TzModalDialog::Driver m_previous;
};

} // namespace tztest
