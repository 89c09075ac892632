#pragma once
// The PDO editor, the tree node "PDOMapping" of a drive's EtherCAT objects: its page shows
// the two Sync Manager assignments and every PDO map entry by entry, read-only, with the
// drive's EtherCAT state; its command rows store and restore the drive's EtherCAT objects
// and open the two edit windows. "Edit Receive PDO Map" edits the Sync Manager 2
// assignment and the user receive maps, "Edit Transmit PDO Map" the Sync Manager 3
// assignment and the user transmit maps, on edit copies of the texts; "Apply PDO Mapping"
// writes the copies that differ from the drive's texts, in the EtherCAT states that permit
// it. While the user edits, each map is kept packed (no gaps between entries) with its
// count right; a loaded map counts up to its last entry.

#include "drives/pdo/TzPdoMapText.h"
#include "drives/pdo/TzPdoNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TzCompositeAttribute;
class TzDevice;
class TzPdoEntryEditor;
class TzPropertiesView;

class TzPdoEditorNodeMgr : public TzPdoNodeMgr {
public:
    TzPdoEditorNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
    static constexpr unsigned kEditReceive = 32953;
    static constexpr unsigned kApplyReceive = 32954;
    static constexpr unsigned kEditTransmit = 32955;
    static constexpr unsigned kApplyTransmit = 32956;
    static constexpr std::uint16_t kEditWindowIcon = 256;
    static constexpr const char* kApplyText = "Apply PDO Mapping";

    enum class Direction { Receive, Transmit };

    // The edit copy of one user map or assignment of the mapping object.
    struct EditCopy {
        const TzPdoTextDef* def;
        TzPdoMapText::Kind kind;
        Direction direction;
        std::unique_ptr<TzCompositeAttribute> text;
        std::vector<std::unique_ptr<TzPdoEntryEditor>> editors;
    };

    ~TzPdoEditorNodeMgr() override;

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    void ReportDiffDefaultParam(std::string& text) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Opens the edit window, or brings the open one forward with what the user entered.
    void OpenReceiveMapWindow() { OpenWindow(Direction::Receive); }
    void OpenTransmitMapWindow() { OpenWindow(Direction::Transmit); }
    // After the user's OK: writes each copy that differs from the drive's text.
    void ApplyReceivePdoMap() { Apply(Direction::Receive); }
    void ApplyTransmitPdoMap() { Apply(Direction::Transmit); }

    // Type and Size of entry row k (1 to 10) of a map copy; an entry no option matches
    // becomes an option of its own, so that the row shows its eight digits.
    void SyncEntryRow(EditCopy& copy, TzPdoEntryEditor& editor, int k);

    // The edit copy of that object index; null for one the editor does not edit.
    EditCopy* FindCopy(int index);
    TzPropertiesView* GetWindow(Direction direction) const { return m_windows[Index(direction)]; }
    TzPropertyGroup& GetEditGroup(Direction direction) { return m_editGroups[Index(direction)]; }

private:
    static std::size_t Index(Direction direction) { return direction == Direction::Receive ? 0 : 1; }
    // The first editor a record's group shows: 0 its count row, 1 its first entry.
    std::size_t FirstRow() const { return Family().editorCountRows ? 0 : 1; }
    void BuildPage();
    void BuildCopies();
    void BuildEditGroup(Direction direction);
    // Whether the direction's edit window opens and applies the copy: its own direction's,
    // and both assignments where the family's windows take both.
    bool WindowTakes(const EditCopy& copy, Direction direction) const;
    // Loads the copies it takes from the drive's texts (read again on line): the assignments
    // first, then the maps, each in the order of the copies (the receive maps first).
    void LoadCopies(const std::function<bool(const EditCopy&)>& takes);
    // Reads the Sync Manager 2 assignment and the first receive and transmit maps of the
    // table, as the families whose set-up reads them first do.
    void ReadFirstTexts();
    void OpenWindow(Direction direction);
    void Apply(Direction direction);
    // A choice of the user has settled on an editor of a copy.
    void OnChosen(EditCopy& copy, TzPdoEntryEditor& editor);
    // Packs the map copy after the user changed entry j: no empty entry before a used one.
    void Compact(EditCopy& copy, int j);
    void SetCount(EditCopy& copy, int count);
    bool IsEmpty(EditCopy& copy, int k) const;

    TzDevice* m_device = nullptr;  // the mapping object's device once a window was opened
    std::vector<EditCopy> m_copies;
    std::array<TzPropertyGroup, 2> m_editGroups;
    std::array<TzPropertiesView*, 2> m_windows{};
    bool m_filling = false;
    bool m_adjusting = false;
};
