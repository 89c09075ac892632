#pragma once
// The tree node of one CiA 402 operation mode page (CSP, CSV, CST, HM or PP): the 0x6000
// dictionary entries that matter for the mode, in table order, as the drive's 0x6000 page
// holds them (an edit here is an edit of that entry; a drive of several axes shows its own
// axis's entries, from that axis's CiA 402 page), the family's page menu and "Save
// ECAT Objects". Its model is the operation mode configuration; it names the page's mode
// object.

#include "drives/pdo/TzPdoNodeMgr.h"

#include <cstddef>
#include <string>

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

    // Adds the CiA 402 page's entry of that id to the node's group; ids that no CiA 402
    // page holds add nothing.
    void AddObjectProperty(int attributeId);
    // The drive's 0x6000 page; null when the drive has no EtherCAT objects folder.
    TzDictionaryPage* GetProfilePage() const;
    // The page that holds the entry of that id: the 0x6000 page for an index 0x6000 to
    // 0x6FFF; on a drive of several axes the page named after the index's high byte
    // ("0x6800" for 0x68xx). Null: none.
    TzDictionaryPage* GetEntryPage(int attributeId) const;
    std::size_t Page() const { return m_page; }

private:
    TzDictionaryPage* GetPageNamed(const std::string& name) const;

    TzOperationMode* m_configuration;
    std::size_t m_page;
};
