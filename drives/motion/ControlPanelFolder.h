#pragma once
// The "Control Panel" folder of a Vexa or linear drive: a page without parameters that owns
// the panels from which a connected drive is operated (the velocity control panel and, on
// the analog drives, the indexing control and teaching panels), and its tree node, which
// makes the panels' nodes. One engine; each family is a record of class ids, versions and
// help topics.

#include "drives/motion/MotionNodeMgr.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <vector>

namespace motion {

struct PanelFamily {
    int folderClassId;
    std::uint32_t version;
    unsigned folderHelp;
    int velocityClassId;
    int controlClassId = 0;  // 0: the network shape, the velocity control panel alone
    int teachingClassId = 0;
    unsigned menu = 370;
    unsigned velocityHelp = 0, velocityPropsHelp = 0, velocityWindowHelp = 0;
    unsigned controlHelp = 0, controlPropsHelp = 0;
    unsigned teachingHelp = 0, teachingPropsHelp = 0;
    bool teachingGroupFromTable = false; // the teaching group's name from the string table
    // Travex and Quen: the jog window's buttons act on a click alone (no Test Run), and the
    // folder and panel nodes grey "Enable Drive" alone (not "Disable All").
    bool linear = false;
    // The family's node classes of its panels.
    using MakeNode = TzNodeMgr* (*)(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree);
    MakeNode velocityNode = nullptr;
    MakeNode controlNode = nullptr;
    MakeNode teachingNode = nullptr;
    bool panelsVersioned() const { return controlClassId != 0; }
    bool analog() const { return controlClassId != 0; }
};

const PanelFamily& VexaAPanels();
const PanelFamily& VexaABPanels();
const PanelFamily& VexaADPanels();
const PanelFamily& VexaTPanels();
const PanelFamily& VexaNPanels();
const PanelFamily& VexaNBPanels();
const PanelFamily& VexaNVPanels();
const PanelFamily& VexaNDPanels();
const PanelFamily& OstrelPanels();
const PanelFamily& TravexPanels();
const PanelFamily& QuenPanels();
// The family of a folder or panel class id; null for any other.
const PanelFamily* PanelFamilyOf(int classId);

// A panel: an object without attributes of its own, under the class id it was made with;
// the analog line's panels carry their family's object version.
class ControlPanelPage : public TzObject {
public:
    ControlPanelPage(int classId, std::uint32_t version);
    void Init() override;

private:
    int m_classId;
    std::uint32_t m_version;
};

class ControlPanelFolder : public TzObject {
public:
    explicit ControlPanelFolder(const PanelFamily& family);
    ~ControlPanelFolder() override;

    void Init() override;
    // The panel of that class id; null for any other id (nothing is made).
    TzObject* GetChild(int classId) override;
    // Off line: the stored child rows, as many as the folder has panels, each to the
    // panel of its class; a broken row is said once and removed.
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // A folder copies nothing; its panels have nothing to copy.
    void Copy(TzObject* source, bool deep) override;

    const PanelFamily& Family() const { return m_family; }
    const std::vector<TzObject*>& Panels() const { return m_panels; }

protected:
    // The family's thin classes make the panels in order: velocity, indexing control,
    // indexing teaching.
    void AddPanel(TzObject* panel) { m_panels.push_back(panel); }

private:
    const PanelFamily& m_family;
    std::vector<TzObject*> m_panels; // owned through the children once Init ran
    bool m_added = false;
};

class ControlPanelFolderNodeMgr : public MotionNodeMgr {
public:
    ControlPanelFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
    ~ControlPanelFolderNodeMgr() override;

    void SetupNode() override;
    void Report(std::string& text) override;
    void ReportDiffDefaultParam(std::string& text) override;
    // The network folders grey and uncheck the drive's enable and "Disable All" (the linear
    // ones the enable alone).
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

private:
    const PanelFamily* m_family;
};

// The folder node of a control panel folder; null for any other page.
TzNodeMgr* MakeFolderNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

// The drive of a panel: its folder's parent; null for a panel outside a folder.
TzObject* DriveOfPanel(TzObject* panel);
// Names the panel by that text of the string table (the text given when it has none).
void NamePanel(TzObject* panel, int textId, const char* text);

} // namespace motion
