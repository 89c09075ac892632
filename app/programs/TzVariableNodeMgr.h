#pragma once
// The tree node of one global variable of a Galt drive: its name and elements in the
// properties grid (one row per element, the description in the last column), "Save
// Descriptions", cut, delete and paste, and its report lines (value and description of
// each element). Removing a variable from a connected drive makes it keep its power-up
// values.

#include "framework/views/TzNodeMgr.h"

class TzVariable;

class TzVariableNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 19;
    static constexpr unsigned kSaveDescriptions = 32945;
    static constexpr unsigned kProperties = 32782;
    static constexpr unsigned kServicesControl = 52514;

    TzVariableNodeMgr(TzObject* variable, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void BuildPropertyRows(RowList& rows) override;
    void BuildCommandRows(RowList& rows) override;
    TzPropertyGroup* BuildMonitorGroup() override;
    std::string BuildReportLine(TzAttribute* attribute, short indent, short column, const std::string& text) override;
    void DoCommand(unsigned commandId) override;
    bool CanClose(CSizableChildFrame* frame) override;
    bool Cut() override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;

    void OnCut();
    void OnDelete();
    void OnPaste();

    TzVariable* GetVariable() const { return m_pVariable; }

private:
    // Runs the drive root's "Save Power Up Values" when the root was found on line.
    static void SavePowerUp(TzObject* root, bool onLine);

    TzVariable* m_pVariable;
};
