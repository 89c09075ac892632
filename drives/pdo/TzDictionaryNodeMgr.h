#pragma once
// The tree node of one object dictionary page: the page's rows grouped by record (a row
// with subindex 0 opens a group numbered with its index and named after it, and is shown
// in it where the family says so; a run of plain objects shares an unnamed group), the
// drive's EtherCAT state, and "Save ECAT Objects".
// On a gated range the entries newer than the drive's firmware when the node is set up are
// not listed. Rows rebuilt after the layout are grouped anew when the node is opened.

#include "drives/pdo/TzPdoNodeMgr.h"

#include <cstddef>

class TzDictionaryPage;

class TzDictionaryNodeMgr : public TzPdoNodeMgr {
public:
    // The node of the folder's page of the family's range `range` (0 for 0x1000).
    TzDictionaryNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree, std::size_t range);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;

    TzDictionaryPage* GetPage() const;

private:
    // The page's rows as groups of the main property group.
    void LayOutRows();
    void RegroupIfRebuilt();

    std::size_t m_range;
    unsigned m_laidOut = 0;  // the page's build count at the last layout
};

// The node of one range, for a family's node class of that range.
template <std::size_t RangeIndex>
class TzRangeNodeMgr : public TzDictionaryNodeMgr {
public:
    TzRangeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
        : TzDictionaryNodeMgr(folder, item, tree, RangeIndex)
    {
    }
};
