/*
 * Macros that generate, from a family prefix, the panel pages, the folder that creates them and a
 * node manager for each. The prefix forms the class names and also the name of the family's record
 * function: a prefix Foo yields FooControlPanel and needs motion::FooPanels() to exist. The pages
 * are generated before the folder, because its constructor creates them with new and passes them
 * to AddPanel, for an analog family in the order velocity, control, teaching. The last class of
 * each family macro has no closing semicolon, so the place of use supplies it.
 */
#pragma once
// The class names of a family's control panel folder, its panels and their tree nodes:
// thin classes over the folder, panel and node engines under the family's record.

#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/IndexingPanelNodeMgr.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"

// The id is written once and goes both into kClassId and to the base constructor, so the class
// constant and the id the page is built with cannot drift apart. The constructor takes no
// arguments, which lets a folder create the page with a plain new. VERSION is only passed on; the
// network macro gives 0. NAME must be a bare identifier, as it names both the class and its
// constructor.
#define TZ_CONTROL_PANEL_PAGE(NAME, ID, VERSION)                                                     \
    class NAME final : public motion::ControlPanelPage {                                             \
    public:                                                                                          \
        static constexpr int kClassId = ID;                                                          \
        NAME() : ControlPanelPage(ID, VERSION) {}                                                    \
    }

// Passes the three node arguments on in the same order and adds the family's record as the fourth.
// FAMILY is the bare function name, since the macro supplies motion:: and the call: FooPanels
// becomes motion::FooPanels(). ENGINE comes with its namespace, as it is used unchanged as the
// base class and in the initializer. The folder's node managers do not use this macro; they
// inherit their engine's constructors and add no record.
#define TZ_CONTROL_PANEL_NODE(NAME, ENGINE, FAMILY)                                                  \
    class NAME final : public ENGINE {                                                               \
    public:                                                                                          \
        NAME(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree)                               \
            : ENGINE(panel, item, tree, motion::FAMILY())                                            \
        {                                                                                            \
        }                                                                                            \
    }

// An analog family: the folder with the velocity, indexing control and teaching panels.
#define TZ_ANALOG_CONTROL_PANELS(P, FOLDER, VELOCITY, CONTROL, TEACHING, VERSION)                    \
    TZ_CONTROL_PANEL_PAGE(P##VelocityControlPanel, VELOCITY, VERSION);                               \
    TZ_CONTROL_PANEL_PAGE(P##IndexingControlPanel, CONTROL, VERSION);                                \
    TZ_CONTROL_PANEL_PAGE(P##IndexingTeachingPanel, TEACHING, VERSION);                              \
    class P##ControlPanel final : public motion::ControlPanelFolder {                                \
    public:                                                                                          \
        static constexpr int kClassId = FOLDER;                                                      \
        P##ControlPanel() : ControlPanelFolder(motion::P##Panels())                                  \
        {                                                                                            \
            AddPanel(new P##VelocityControlPanel);                                                   \
            AddPanel(new P##IndexingControlPanel);                                                   \
            AddPanel(new P##IndexingTeachingPanel);                                                  \
        }                                                                                            \
    };                                                                                               \
    TZ_CONTROL_PANEL_NODE(P##VelocityControlPanelNodeMgr, motion::VelocityControlPanelNodeMgr, P##Panels); \
    TZ_CONTROL_PANEL_NODE(P##IndexingControlPanelNodeMgr, motion::IndexingControlPanelNodeMgr, P##Panels); \
    TZ_CONTROL_PANEL_NODE(P##IndexingTeachingPanelNodeMgr, motion::IndexingTeachingPanelNodeMgr, P##Panels); \
    class P##ControlPanelNodeMgr final : public motion::ControlPanelFolderNodeMgr {                  \
    public:                                                                                          \
        using ControlPanelFolderNodeMgr::ControlPanelFolderNodeMgr;                                  \
    }

// A network family: the folder with the velocity control panel alone.
#define TZ_NETWORK_CONTROL_PANELS(P, FOLDER, VELOCITY)                                               \
    TZ_CONTROL_PANEL_PAGE(P##VelocityControlPanel, VELOCITY, 0);                                     \
    class P##ControlPanel final : public motion::ControlPanelFolder {                                \
    public:                                                                                          \
        static constexpr int kClassId = FOLDER;                                                      \
        P##ControlPanel() : ControlPanelFolder(motion::P##Panels()) { AddPanel(new P##VelocityControlPanel); } \
    };                                                                                               \
    TZ_CONTROL_PANEL_NODE(P##VelocityControlPanelNodeMgr, motion::VelocityControlPanelNodeMgr, P##Panels); \
    class P##ControlPanelNodeMgr final : public motion::ControlPanelFolderNodeMgr {                  \
    public:                                                                                          \
        using ControlPanelFolderNodeMgr::ControlPanelFolderNodeMgr;                                  \
    }
