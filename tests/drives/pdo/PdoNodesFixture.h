#pragma once
// What the tests of the EtherCAT object nodes share: a workbook window for the views, and
// the groups a node shows (name, number and row names).

#include "framework/model/TzAttribute.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzPropertyGroup.h"

#include <QMainWindow>
#include <QMdiArea>

#include <ostream>
#include <string>
#include <vector>

namespace tztest {

// The main window the views open in, 1280 by 800.
struct Workbook : TzAppServices {
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    Workbook()
    {
        main.setCentralWidget(area);
        main.resize(1280, 800);
        TzAppServices::SetInstance(this);
    }
    ~Workbook() override { TzAppServices::SetInstance(nullptr); }
    QWidget* GetMainWindow() override { return &main; }
    QMdiArea* GetMdiArea() override { return area; }
};

// One group of a node as shown: its heading and the names of its rows.
struct Shown {
    std::string name;
    std::string number;
    std::vector<std::string> rows;
    bool operator==(const Shown&) const = default;
};

// How a failed comparison prints a group (found beside the type, where GoogleTest looks).
inline std::ostream& operator<<(std::ostream& out, const Shown& group)
{
    return out << group.number << " \"" << group.name << "\" " << group.rows.size() << " rows";
}

inline std::vector<Shown> Groups(const TzPropertyGroup& page)
{
    std::vector<Shown> groups;
    for (const auto& sub : page.GetGroups()) {
        Shown group{sub->GetName(), sub->GetNumber(), {}};
        for (TzAttribute* attribute : sub->GetProperties())
            group.rows.push_back(attribute->GetName());
        groups.push_back(group);
    }
    return groups;
}

// The names of a group's sub-groups.
inline std::vector<std::string> GroupNames(const TzPropertyGroup& group)
{
    std::vector<std::string> names;
    for (const auto& sub : group.GetGroups())
        names.push_back(sub->GetName());
    return names;
}

// How many rows the groups show.
inline std::size_t RowCount(const std::vector<Shown>& groups)
{
    std::size_t rows = 0;
    for (const Shown& group : groups)
        rows += group.rows.size();
    return rows;
}

} // namespace tztest
