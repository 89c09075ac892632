#pragma once
// Analog input page of a Fenn drive, under its Mode Configuration: how the input voltage
// is read as a velocity, current or position command (scale and offset of each), the
// acceleration and deceleration limits of the velocity command, the present input voltage;
// the node's commands take the input offset from the present reading. A legacy parameter
// file's analog settings convert into it.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/models/TzPageNodeMgr.h"

class TzIvoConverter;

class FennAnalog : public TzDrivePage<-176, legacy::kFennVersion, legacy::TablePage> {
public:
    static constexpr unsigned kRemoveVelocityOffset = 32822;
    static constexpr unsigned kRemoveCurrentOffset = 32823;
    static constexpr unsigned kRemovePositionOffset = 32824;
    static constexpr unsigned kDefineHome = 32890;

    void Init() override;
    // Another analog page whose three scales fit this page's ranges; else nothing.
    void Copy(TzObject* source, bool withChildren) override;
    // The offset of that command := minus "Analog Command In" as last read; false for any
    // other command.
    bool RemoveOffset(unsigned commandId);
    // The velocity, current and position settings of a legacy parameter file; a motor
    // without a maximum speed, current rating or line count leaves what depends on it as
    // it is, with a warning line.
    void ImportIvoParameters(TzIvoConverter& converter);
};

// The page's node: its three input groups, the command voltage, the offset and home
// commands (the menu's enabled only on line; the rows always).
class FennAnalogNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 4;

    FennAnalogNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

private:
    FennAnalog* m_pAnalog;
};
