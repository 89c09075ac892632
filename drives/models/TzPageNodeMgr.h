#pragma once
// The tree node of a drive page without a node manager of its own: it shows the
// page's properties and status values in a properties window on a double-click, titled
// with the drive's name and the node's caption ("Drive - Tuning"). Its tree label stays
// the caption it was given.

#include "framework/views/TzNodeMgr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TzPropertiesView;

class TzPageNodeMgr : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;

    // Call after the item has its caption and parent: the title is made from both.
    void SetupNode() override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    // "Properties..." (32782) opens the properties window.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    // Brings an open window of the node with that icon to the front (restored when it is
    // minimised, its view focused); false when none is open.
    bool ActivateWindow(std::uint16_t icon);
    // The view of a new window of the node with the panes asked for (null when none could be
    // made); ShowGroupsWindow or the node fills and shows it.
    TzPropertiesView* NewWindow(bool statusPane, bool servicesPane);
    // A further properties window of the node over two of its groups: registered with its
    // icon and title, its frame controlled by the node, its grids off line as asked, the
    // properties grid from one group and the status grid from the other (rows read, backed
    // up, collapsed groups closed), a command row per (text, id) in its services grid; then
    // sized and shown.
    struct GroupsWindow {
        std::uint16_t icon = 0;
        std::string titleFormat;
        TzStringAttribute* titleAttribute = nullptr;
        unsigned helpTopic = 0;
        bool offLine = false;
        TzPropertyGroup* properties = nullptr;
        TzPropertyGroup* status = nullptr;
        std::vector<std::pair<std::string, unsigned>> commands;
        unsigned commandIcon = 0;
        std::string ftCaption = {}; // the properties grid's FT number caption (empty: the usual one)
        // (column, width) of the properties grid, set once its rows are built; 0 hides a column.
        std::vector<std::pair<int, int>> columnWidths = {};
    };
    void ShowGroupsWindow(TzPropertiesView* view, const GroupsWindow& window);
};
