/*
 * Defines one constant record per drive family and finds the record that belongs to a class id.
 * Each accessor returns one of these records, and ControlPanelFolder keeps the reference for its
 * whole life, which works because the records have static storage. The node makers in a record are
 * instances of one template, so the folder node can create a family's panel nodes without knowing
 * their classes. PanelFamilyOf goes the other way, from the id of a folder or panel back to the
 * record, by searching kFamilies.
 */
#include "drives/motion/ControlPanelFolder.h"

#include "drives/motion/OstrelControlPanel.h"
#include "drives/motion/QuenControlPanel.h"
#include "drives/motion/TravexControlPanel.h"
#include "drives/motion/VexaABControlPanel.h"
#include "drives/motion/VexaADControlPanel.h"
#include "drives/motion/VexaAControlPanel.h"
#include "drives/motion/VexaNBControlPanel.h"
#include "drives/motion/VexaNControlPanel.h"
#include "drives/motion/VexaNDControlPanel.h"
#include "drives/motion/VexaNVControlPanel.h"
#include "drives/motion/VexaTControlPanel.h"

namespace motion {

namespace {

// A constructor has no address to store, so each instance wraps one in a plain function with the
// MakeNode signature. Node must be constructible from panel, item and tree, in that order.
template <class Node>
TzNodeMgr* Make(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree)
{
    return new Node(panel, item, tree);
}

// Designated initialisers have to follow the declaration order of PanelFamily, and a field left
// out takes the default given there. The values are all constants, so the records are ready before
// any dynamic initialisation runs. In each record the folder id is one below the velocity id; here
// the four ids run from -583 to -580.
const PanelFamily kVexaA{.folderClassId = -583, .version = 526, .folderHelp = 1320, .velocityClassId = -582,
                         .controlClassId = -581, .teachingClassId = -580, .menu = 370, .velocityHelp = 1325,
                         .velocityPropsHelp = 1370, .velocityWindowHelp = 1366, .controlHelp = 1326,
                         .controlPropsHelp = 1371, .teachingHelp = 1327, .teachingPropsHelp = 1372,
                         .velocityNode = &Make<VexaAVelocityControlPanelNodeMgr>,
                         .controlNode = &Make<VexaAIndexingControlPanelNodeMgr>,
                         .teachingNode = &Make<VexaAIndexingTeachingPanelNodeMgr>};
const PanelFamily kVexaAB{.folderClassId = -883, .version = 260, .folderHelp = 1620, .velocityClassId = -882,
                          .controlClassId = -881, .teachingClassId = -880, .menu = 500, .velocityHelp = 1625,
                          .velocityPropsHelp = 1670, .velocityWindowHelp = 1666, .controlHelp = 1626,
                          .controlPropsHelp = 1671, .teachingHelp = 1627, .teachingPropsHelp = 1672,
                          .velocityNode = &Make<VexaABVelocityControlPanelNodeMgr>,
                          .controlNode = &Make<VexaABIndexingControlPanelNodeMgr>,
                          .teachingNode = &Make<VexaABIndexingTeachingPanelNodeMgr>};
const PanelFamily kVexaAD{.folderClassId = -1283, .version = 258, .folderHelp = 1902, .velocityClassId = -1282,
                          .controlClassId = -1281, .teachingClassId = -1280, .menu = 61500, .velocityHelp = 1912,
                          .velocityPropsHelp = 1936, .velocityWindowHelp = 1932, .controlHelp = 1913,
                          .controlPropsHelp = 1937, .teachingHelp = 1914, .teachingPropsHelp = 1938,
                          .velocityNode = &Make<VexaADVelocityControlPanelNodeMgr>,
                          .controlNode = &Make<VexaADIndexingControlPanelNodeMgr>,
                          .teachingNode = &Make<VexaADIndexingTeachingPanelNodeMgr>};
// The one family that sets teachingGroupFromTable; the others keep the default false.
const PanelFamily kVexaT{.folderClassId = -683, .version = 516, .folderHelp = 1520, .velocityClassId = -682,
                         .controlClassId = -681, .teachingClassId = -680, .menu = 450, .velocityHelp = 1525,
                         .velocityPropsHelp = 1570, .velocityWindowHelp = 1566, .controlHelp = 1526,
                         .controlPropsHelp = 1571, .teachingHelp = 1527, .teachingPropsHelp = 1572,
                         .teachingGroupFromTable = true, .velocityNode = &Make<VexaTVelocityControlPanelNodeMgr>,
                         .controlNode = &Make<VexaTIndexingControlPanelNodeMgr>,
                         .teachingNode = &Make<VexaTIndexingTeachingPanelNodeMgr>};
// Without controlClassId and teachingClassId both stay 0, so analog() and panelsVersioned() are
// false, the control and teaching makers stay null, and the menu is the default 370.
const PanelFamily kVexaN{.folderClassId = -543, .version = 527, .folderHelp = 1429, .velocityClassId = -542,
                         .velocityHelp = 1430, .velocityPropsHelp = 1461, .velocityWindowHelp = 1457,
                         .velocityNode = &Make<VexaNVelocityControlPanelNodeMgr>};
const PanelFamily kVexaNB{.folderClassId = -843, .version = 286, .folderHelp = 1729, .velocityClassId = -842,
                          .velocityHelp = 1730, .velocityPropsHelp = 1761, .velocityWindowHelp = 1757,
                          .velocityNode = &Make<VexaNBVelocityControlPanelNodeMgr>};
const PanelFamily kVexaNV{.folderClassId = -1484, .version = 256, .folderHelp = 2325, .velocityClassId = -1483,
                          .velocityHelp = 2326, .velocityPropsHelp = 2349, .velocityWindowHelp = 2345,
                          .velocityNode = &Make<VexaNVVelocityControlPanelNodeMgr>};
const PanelFamily kVexaND{.folderClassId = -1243, .version = 267, .folderHelp = 1977, .velocityClassId = -1242,
                          .velocityHelp = 1978, .velocityPropsHelp = 2001, .velocityWindowHelp = 1997,
                          .velocityNode = &Make<VexaNDVelocityControlPanelNodeMgr>};

// An Ostrel axis: the network folder.
const PanelFamily kOstrel{.folderClassId = -1184, .version = 256, .folderHelp = 2135, .velocityClassId = -1183,
                          .velocityHelp = 2136, .velocityPropsHelp = 2161, .velocityWindowHelp = 2157,
                          .velocityNode = &Make<OstrelVelocityControlPanelNodeMgr>};

// A Travex drive and a Quen axis: the network folder with the linear jog window.
const PanelFamily kTravex{.folderClassId = -781, .version = 276, .folderHelp = 2058, .velocityClassId = -780,
                          .velocityHelp = 2059, .velocityPropsHelp = 2082, .velocityWindowHelp = 2078,
                          .linear = true, .velocityNode = &Make<TravexVelocityControlPanelNodeMgr>};
// As for Travex, linear leaves "Disable All" to the base handler in the folder node; the record is
// otherwise of the network shape.
const PanelFamily kQuen{.folderClassId = -984, .version = 260, .folderHelp = 1829, .velocityClassId = -983,
                        .velocityHelp = 1830, .velocityPropsHelp = 1861, .velocityWindowHelp = 1857,
                        .linear = true, .velocityNode = &Make<QuenVelocityControlPanelNodeMgr>};

// A new family must be entered here as well as defined above. Otherwise PanelFamilyOf returns null
// for its ids, and the folder node makes no panel nodes. No id occurs in two records, so the order
// does not affect the result.
const PanelFamily* const kFamilies[] = {&kVexaA,  &kVexaAB, &kVexaAD, &kVexaT,  &kVexaN, &kVexaNB,
                                        &kVexaNV, &kVexaND, &kOstrel, &kTravex, &kQuen};

} // namespace

// The accessors return the record itself, not a copy, so its address equals the one PanelFamilyOf
// gives for the same family.
const PanelFamily& VexaAPanels() { return kVexaA; }
const PanelFamily& VexaABPanels() { return kVexaAB; }
const PanelFamily& VexaADPanels() { return kVexaAD; }
const PanelFamily& VexaTPanels() { return kVexaT; }
const PanelFamily& VexaNPanels() { return kVexaN; }
const PanelFamily& VexaNBPanels() { return kVexaNB; }
const PanelFamily& VexaNVPanels() { return kVexaNV; }
const PanelFamily& VexaNDPanels() { return kVexaND; }
const PanelFamily& OstrelPanels() { return kOstrel; }
const PanelFamily& TravexPanels() { return kTravex; }
const PanelFamily& QuenPanels() { return kQuen; }

const PanelFamily* PanelFamilyOf(int classId)
{
    // Id -680, for example, passes the first three families and matches kVexaT by its teaching id.
    // The test for 0 matters because network records hold 0 for the panels they lack: without it,
    // a class id of 0 would be taken for kVexaN.
    for (const PanelFamily* family : kFamilies)
        for (int id : {family->folderClassId, family->velocityClassId, family->controlClassId, family->teachingClassId})
            if (id != 0 && id == classId)
                return family;
    return nullptr;
}

} // namespace motion
