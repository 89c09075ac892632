/*
 * Supplies what the monitor views need to run without a real drive. The fixture fills the tree
 * with values made by GridFixture, and the node double hands that tree out and records the
 * commands it gets. Rows come from the factory double, settings go to the user store of the data
 * manager double. Tests look at the outcome through Describe, Default, the command list and the
 * row counter.
 */
#pragma once
// A drive object with a monitor tree (Drive1 > Status > Limits), a node manager double
// that hands it out, a data manager double over a temporary install folder and settings
// store, a row factory double, and a helper that acts on the next modal dialog.

#include "framework/model/TzBaseGlobalDataMgr.h"
#include "framework/model/TzRegistry.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "tests/support/TempDir.h"

#include "GridFixture.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace tztest {

class MonitorDataMgr : public TzBaseGlobalDataMgr {
public:
    // Only the user store is connected to a hive. Machine keys are refused by OpenMachineKey.
    explicit MonitorDataMgr(std::string install) : m_install(std::move(install)) { m_user.Connect(TzRegistry::Hive::CurrentUser); }
    TzRegistry& GetMachineRegistry() override { return m_machine; }
    TzRegistry& GetUserRegistry() override { return m_user; }
    bool OpenUserKey(const std::string& section, bool create, bool) override
    {
        return create ? m_user.Create(section) : m_user.Open(section);
    }
    bool OpenMachineKey(const std::string&) override { return false; }
    std::string GetInstallPath() const override { return m_install; }
    // Opens the Monitor section on the same store the views use, so that section is the open one
    // afterwards. The answers of both calls are ignored; the text stays empty unless the read
    // fills it.
    std::string Default(const std::string& family)
    {
        std::string value;
        m_user.Open("Monitor");
        m_user.ReadString(family, value);
        return value;
    }

private:
    std::string m_install;
    TzRegistry m_user;
    TzRegistry m_machine;
};

class MonitorTreeNode : public TzNodeMgr {
public:
    // There is no tree item, object or workspace tree behind this node, which is why SetupNode
    // does nothing. The monitor tree is only pointed to and has to outlive the node.
    explicit MonitorTreeNode(TzPropertyGroup* tree) : TzNodeMgr(nullptr, nullptr, nullptr), m_tree(tree) {}
    void SetupNode() override {}
    TzPropertyGroup* GetMonitorTree() override { return m_tree; }
    void DoCommand2(unsigned id, unsigned phase) override { commands.emplace_back(id, phase); }
    std::vector<std::pair<unsigned, unsigned>> commands;

private:
    TzPropertyGroup* m_tree;
};

class TextRowFactory : public TzMonitorRowFactory {
public:
    TzGridRow* CreateRow(TzAttribute* attribute, bool statusRow) override
    {
        // Counts just the rows asked for as status rows; value rows are made the same way but
        // leave the counter alone.
        statusRows += statusRow ? 1 : 0;
        return new TzAsStringRow(attribute, nullptr);
    }
    int statusRows = 0;
};

// Runs `act` on the modal dialog of type D once it shows; the dialog must close itself.
template <typename D>
void WhenModal(std::function<void(D&)> act)
{
    // The timer fires only when an event loop runs, so call this before the code that opens the
    // dialog; the dialog's own loop then runs the action. The action is captured by copy because
    // the parameter is gone by that time.
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            ADD_FAILURE() << "no modal dialog";
    });
}

class MonitorFixture : public GridFixture {
protected:
    MonitorFixture()
    {
        // The values belong to the attribute list of GridFixture; the groups and the members here
        // only point to them. The tree is a member of the derived class, so it is destroyed before
        // the values.
        speed = Long("Speed", 1, 100);
        current = Long("Current", 2, 5);
        secret = Long("Secret", 3, 1);
        torque = Long("Torque", 4, 7);
        voltage = Long("Voltage", 5, 24);
        // Secret is added to Status like its neighbours and differs only in this flag.
        secret->SetHidden(true);
        tree.SetName("Drive1");
        auto* status = new TzPropertyGroup;
        status->SetName("Status");
        for (TzAttribute* attribute : {speed, current, secret})
            status->AddProperty(attribute);
        auto* limits = new TzPropertyGroup;
        limits->SetName("Limits");
        limits->AddProperty(torque);
        limits->AddProperty(voltage);
        status->AddGroup(limits);
        tree.AddGroup(status);
    }

    // The rows of the list as "group:" names and value names.
    static std::vector<std::string> Describe(const std::vector<TzGridRow*>& rows)
    {
        std::vector<std::string> names;
        for (TzGridRow* row : rows) {
            // Order follows the rows: a header for Limits followed by its value Torque gives
            // "group:Limits", "Torque". A row that is neither a value row nor has a static header
            // is skipped, so the result can be shorter than the input.
            if (auto* valueRow = dynamic_cast<TzAttributeRow*>(row))
                names.push_back(valueRow->GetAttribute()->GetName());
            else if (auto* header = dynamic_cast<TzStaticHeader*>(row->GetHeader()))
                names.push_back("group:" + header->GetHeaderName());
        }
        return names;
    }

    TzPropertyGroup tree;
    // Declared after the tree whose address it keeps, so it is destroyed first.
    MonitorTreeNode node{&tree};
    TextRowFactory factory;
    ThrowingLong* speed;
    ThrowingLong* current;
    ThrowingLong* secret;
    ThrowingLong* torque;
    ThrowingLong* voltage;
};

} // namespace tztest
