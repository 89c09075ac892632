#pragma once
// Service information object of a Galt drive, named "Service Info", and its tree node:
// the drive's identity, run time and sequencer loads from the drive root, its analog trims
// and DeviceNet identity in the manufacturing mode, and the service commands. In the
// manufacturing mode the node also has the Edit Service Info window, whose Apply Changes
// rewrites the service-information block of the drive's boot flash.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/models/TzPageNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GaltBrokenDrive;
class TzLumeq;

namespace galt_service {

// One program request of the service-information block: its first word address and words.
using Words = std::vector<std::uint32_t>;
using Request = std::pair<std::uint32_t, Words>;

// The values the block holds, as the edit window gives them.
struct Block {
    std::int32_t dateCode = 0;
    std::int32_t createVersion = 0;
    std::int32_t vendorId = 0;
    std::uint32_t serialNumber = 0;
    std::string assemblyRev;
    std::string picsNumber;
    std::int32_t driveType = 0;
    std::int32_t series = 0;
    std::string driveModel;
    float dacGain[2] = {};
    float dacOffset[2] = {};
    float adcGain[8] = {};
    float adcOffset[8] = {};
};

// The program requests of the block in the order they are sent (the check word apart): the
// layout number and the numbers at 0x2000, each text one character a word and a 0, a
// "Drive Model" of 17 characters or more split at its 16th, the trims in IEEE single
// precision.
std::vector<Request> BlockRequests(const Block& block);

} // namespace galt_service

class TzServiceInfoGalt : public TzDrivePage<-153, legacy::kGaltVersion> {
public:
    void Init() override
    {
        TzDrivePage::Init();
        GetName()->SetValue("Service Info", TzValueOrigin::Own);
    }
};

class TzServiceInfoNodeMgrGalt : public TzPageNodeMgr {
public:
    enum : unsigned {
        kMenu = 250,
        kMenuSub = 28,
        kResetServiceClock = 32840,
        kResetFaultHistory = 32841,
        kEditServiceInfo = 32906,
        kApplyChanges = 32907,
        kResetPeakLoads = 32930,
    };

    TzServiceInfoNodeMgrGalt(TzServiceInfoGalt* page, QTreeWidgetItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    static void RegisterMenus();

    // The edit attribute of that name (the first of it: "Gain" and "Offset" are in each
    // trim group); null outside the manufacturing mode.
    TzAttribute* FindEdit(const std::string& name) const { return m_edits ? m_edits->Find(name) : nullptr; }
    TzPropertyGroup& GetEditGroup() { return m_editGroup; }

private:
    TzLumeq* Root() const;
    bool OnLine() const;
    bool PeaksSupported() const;
    void BuildEdits();
    void LoadEdits();
    void EditServiceInfo();
    void ApplyChanges();
    galt_service::Block EditedBlock() const;
    void WriteBlock(GaltBrokenDrive& boot) const;
    TzAttribute* EditAt(std::size_t index) const;

    bool m_mfg = false;
    TzDevice* m_editDevice = nullptr; // the edit values are the node's own
    std::unique_ptr<drive_param::Builder> m_edits;
    TzPropertyGroup m_editGroup;
};
