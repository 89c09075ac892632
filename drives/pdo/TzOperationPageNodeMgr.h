#pragma once
// The tree node of one CiA 402 operation mode page (CSP, CSV, CST, HM or PP): the 0x6000
// dictionary entries that matter for the mode, in table order, as the drive's 0x6000 page
// holds them (an edit here is an edit of that entry), the family's page menu and "Save
// ECAT Objects". Its model is the operation mode configuration; it names the page's mode
// object.

#include "drives/pdo/TzPdoNodeMgr.h"

#include <cstddef>

class TzDictionaryPage;
class TzOperationMode;

class TzOperationPageNodeMgr : public TzPdoNodeMgr {
public:
    TzOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree,
                           std::size_t page);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;

    // Adds the 0x6000 page's entry of that id to the node's group; ids outside 0x6000 to
    // 0x6FFF, or that the page has not, add nothing.
    void AddObjectProperty(int attributeId);
    // The drive's 0x6000 page; null when the drive has no EtherCAT objects folder.
    TzDictionaryPage* GetProfilePage() const;
    std::size_t Page() const { return m_page; }

private:
    TzOperationMode* m_configuration;
    std::size_t m_page;
};
