#pragma once
// What the tree nodes of the tuning pages share: the node's menu, title, icon and help
// topics, its property and status groups and its command rows, all from the family's
// node record; the drive's Save Parameters row; the messages and questions of the
// page commands. Each page kind's node engine derives from it.

#include "drives/models/TzPageNodeMgr.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzObject.h"

#include <string>

class VexaADrive;

class TzTuningNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kServicesControl = 52514;
    static constexpr unsigned kQuestion = 0x4 | 0x20 | 0x100; // Yes/No, question icon, No the default
    static constexpr int kYes = 6;

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    // The node record's Modbus line (a composite), then the block of its groups.
    void ModbusReport(std::string& text) override;
    // Greys "Enable Drive" and "Disable All" when the record says so.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    const tuning::NodeRecord& Record() const { return m_record; }

protected:
    TzTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const tuning::NodeRecord& record);

    // Whether a row of that kind is on the command pane now (Idle: the page's own rule).
    virtual bool RowShown(tuning::RowWhen when) const;
    // Whether a command of the node's rows and menu can run (its window is built).
    virtual bool CommandAvailable(unsigned commandId) const { (void)commandId; return true; }
    // Runs a command of the node's rows; false for an id it does not know.
    virtual bool RunCommand(unsigned commandId) = 0;
    // The attribute an entry names; null when the page or the attribute is missing.
    TzAttribute* Resolve(const tuning::Entry& entry) const;
    // An attribute of the node's own page by name (also those in none of its lists).
    virtual TzAttribute* OwnAttribute(const tuning::Entry& entry) const;

    TzObject* Page() const { return GetObject(); }
    VexaADrive* Drive() const;
    // The page's drive of either Vexa line (its parent), and a sibling page of its drive.
    TzObject* DriveObject() const;
    // The drive's firmware where the record gates by it; otherwise newer than any.
    std::uint32_t Firmware() const;
    template <class PageT>
    PageT* Sibling() const
    {
        if (TzObject* drive = DriveObject())
            for (TzObject* child : drive->GetChildren())
                if (auto* page = dynamic_cast<PageT*>(child))
                    return page;
        return nullptr;
    }
    bool OnLine() const;
    // "The drive is off-line." when the drive is not connected; true when it is.
    bool CheckOnLine() const;
    static std::string Text(int id, const char* english);
    static int Ask(const std::string& question);
    static void Tell(const std::string& message);
    // Off line "The drive is off-line."; else asks and, on Yes, resets the drive's notch
    // filters with its resonance page's command.
    void ResetNotchFilter();
    // Fills the group with the record groups' entries (and sub-groups) the firmware offers.
    void AddGroups(TzPropertyGroup* root, std::span<const tuning::Group> groups);

private:

    const tuning::NodeRecord& m_record;
};
