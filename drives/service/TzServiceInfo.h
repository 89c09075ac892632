#pragma once
// Service information page of a Fenn drive: its identity (model text, drive size, PICS
// number, firmware version and build, time in service), the factory calibration of the
// analog inputs and current sensors, the DeviceNet identity and the service commands
// (reset the service clock, the fault history, the service memory). Off line a new drive
// size rewrites the drive's product type and model text.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzCommand.h"
#include "platform/Observer.h"

#include <cstdint>
#include <string>

class TzIndexSelection;

class TzServiceInfo : public TzDrivePage<-163, legacy::kFennVersion, legacy::TablePage>, public platform::Observer {
public:
    enum : int {
        kResetServiceClock = 0x9BFFFF,
        kResetFaultHistory = 0x9DFFFF,
        kResetServiceMemory = 0x05FFFF,
    };

    ~TzServiceInfo() override;
    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // From another Fenn service page into this one unless this one is on line: the size
    // and the model text only.
    void Copy(TzObject* source, bool withChildren) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzIndexSelection& GetDriveSize() const;
    // The option value of the chosen "Drive Size" (0 when none is chosen).
    int GetDriveSizeCode() const;
    // Chooses the "Drive Size" option whose value is the code; false when none has it.
    bool SetDriveSizeCode(int code);
    void ConvertFromIvo(class TzIvoConverter& converter);
    TzCommand& GetCommand(int service);

    // Our catalog number of a drive: the prefix, the size code (none from size 11 on) and
    // the marks of product-type bits 0, 4 and 5.
    static std::string CatalogNumber(int size, std::uint32_t productType);
    static constexpr const char* kSizeChanged =
        "Changing the drive size may have affected the:\n -> Analog Mode Current Command Scale\n"
        " -> Current Limits\nYou should verify that these parameters still have appropriate values.";

private:
    TzCommand m_resetClock{GetDevice()};
    TzCommand m_resetHistory{GetDevice()};
    TzCommand m_resetMemory{GetDevice()};
    TzAttribute* m_pDriveSize = nullptr;
    // A size read from the storage or set by the program is no user's choice.
    bool m_quiet = false;
};

// The "Service Info" node of a Fenn drive: in the manufacturing mode the identity,
// calibration and DeviceNet values and the service commands; otherwise the drive size
// (off line) and the status values.
class TzServiceInfoNodeMgr : public TzPageNodeMgr {
public:
    enum : unsigned {
        kMenu = 251,
        kMfgSubMenu = 17,
        kSubMenu = 18,
        kCalculateOffset = 32838, // greyed: the page has no such calculation
        kFactorySettings = 32839,
        kResetServiceClock = 32840,
        kResetFaultHistory = 32841,
        kResetDrive = 32844,
        kResetUserEeprom = 32845,
        kResetServiceEeprom = 32889,
    };

    TzServiceInfoNodeMgr(TzServiceInfo* page, QTreeWidgetItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // The pop-ups of menu 251.
    static void RegisterMenus();

private:
    TzServiceInfo* m_pPage;
    bool m_mfg = false;
};
