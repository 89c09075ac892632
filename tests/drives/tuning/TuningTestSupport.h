#pragma once
// What the tuning page tests of the Vexa families ask of a page: the names of a list, a
// name among them, a page of a drive by its class; of a node: its groups and command rows.

#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

inline std::vector<std::string> Names(const std::vector<TzAttribute*>& attributes)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

inline bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The drive's child of that page class (the VexaT drive offers its pages only as children).
template <class PageT>
PageT& PageOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* page = dynamic_cast<PageT*>(child))
            return *page;
    throw std::logic_error("no such page");
}

// The node's groups: each group's name and its rows' names; the root group first as "".
inline std::vector<std::pair<std::string, std::vector<std::string>>> Layout(TzNodeMgr& node)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> groups{
        {"", Names(node.GetProperties()->GetProperties())}};
    for (const auto& group : node.GetProperties()->GetGroups())
        groups.emplace_back(group->GetName(), Names(group->GetProperties()));
    return groups;
}

inline const std::vector<std::string>* GroupNamed(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& layout, const std::string& name)
{
    for (const auto& [group, rows] : layout)
        if (group == name)
            return &rows;
    return nullptr;
}

// Sets the page's property of that parameter id from a text.
inline void SetById(TzObject& page, int id, const char* text)
{
    for (TzAttribute* attribute : page.GetProperties())
        if (attribute->GetAttribute() == id) {
            ASSERT_TRUE(attribute->SetAsString(text, TzValueOrigin::Given)) << id;
            return;
        }
    FAIL() << "no attribute " << id;
}

// The node's "Enable Drive" and "Disable All" are greyed and unchecked.
inline void ExpectDriveCommandsGreyed(TzNodeMgr& node)
{
    for (unsigned command : {TzCommandId::kEnableDrive, 32850u}) {
        TzCmdUI state;
        state.checked = true;
        EXPECT_TRUE(node.OnCmdMsg(command, &state));
        EXPECT_FALSE(state.enabled) << command;
        EXPECT_FALSE(state.checked) << command;
    }
}

// The texts of the node's command rows, in order.
inline std::vector<std::string> RowTexts(TzNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<std::string> texts;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            texts.push_back(command->GetText());
        delete row;
    }
    return texts;
}

// The node's command rows as text and command id, in order; a row that is no command row
// reads as an empty text with id 0.
inline std::vector<std::pair<std::string, unsigned>> RowCommands(TzNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<std::pair<std::string, unsigned>> commands;
    for (TzGridRow* row : rows) {
        auto* command = dynamic_cast<TzCommandRow*>(row);
        commands.emplace_back(command ? command->GetText() : std::string(), command ? command->GetCommand() : 0u);
        delete row;
    }
    return commands;
}

// A drive of a Vexa family by name ("VexaA", "VexaAD", "VexaT", "VexaNB", "VexaNV"),
// made by the test's factory scope.
template <class Factory>
std::unique_ptr<TzObject> MakeVexaDrive(Factory& factory, const std::string& family)
{
    if (family == "VexaA")
        return std::unique_ptr<TzObject>(factory.template Make<VexaADrive>());
    if (family == "VexaAD")
        return std::unique_ptr<TzObject>(factory.template Make<VexaADDrive>());
    if (family == "VexaT")
        return std::unique_ptr<TzObject>(factory.template Make<VexaTDrive>());
    if (family == "VexaNB")
        return std::unique_ptr<TzObject>(factory.template Make<VexaNBDrive>());
    return std::unique_ptr<TzObject>(factory.template Make<VexaNVDrive>());
}

} // namespace tztest
