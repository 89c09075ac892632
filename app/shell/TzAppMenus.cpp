#include "app/shell/TzAppMenus.h"

#include "app/online/TzOnLineNodeMgr.h"
#include "app/programs/ProgramMenus.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/AnalogInputPage.h"
#include "drives/io/AnalogOutputPage.h"
#include "drives/io/DigitalIOMenus.h"
#include "drives/models/BrennMenus.h"
#include "drives/models/FennMenus.h"
#include "drives/models/GaltMenus.h"
#include "drives/motion/GaltMotionNodes.h"
#include "drives/models/LinearMenus.h"
#include "drives/models/SoltMenus.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/VexaAnalogMenus.h"
#include "drives/models/VexaNetworkMenus.h"
#include "drives/motion/MotionMenus.h"
#include "drives/motor/FeedbackMenus.h"
#include "drives/params/GroupModeNodes.h"
#include "drives/params/ModeNodes.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "drives/tuning/TzTuningMenus.h"
#include "framework/views/TzCommandTarget.h"

#include <iterator>

namespace {

// The Insert entries of the database node's menu, in the menu's order; the drive class
// each creates is the database node's (TzOffLineDBNodeMgr::DriveClassOfCommand).
constexpr unsigned kInsertEntries[] = {
    33131, // Pramo
    33117, // Brenn
    42541, // VexaA
    42561, // VexaN
    42700, // VexaT
    42811, // VexaAB
    42847, // VexaNB
    61715, // Travex
    46042, // Quen
    61540, // VexaAD
    61606, // VexaND
    42548, // Ostrel
    42637, // VexaNV
};

struct PopupRecord {
    unsigned menu;
    unsigned index;
    int title;
};
constexpr PopupRecord kOnLinePopup = {.menu = TzOnLineNodeMgr::kMenuId, .index = 0, .title = TzAppMenus::kTitleOnLine};
constexpr PopupRecord kOffLineDBPopup = {.menu = TzOffLineDBNodeMgr::kMenuId,
                                         .index = TzOffLineDBNodeMgr::kMenuSubIndex,
                                         .title = TzAppMenus::kTitleOffLineDB};

void Set(const PopupRecord& record, std::vector<TzMenuTable::Item> items)
{
    TzMenuTable::SetPopup(record.menu, record.index, {TzAppMenus::Title(record.title), std::move(items)});
}

} // namespace

TzMenuTable::Item TzAppMenus::Command(unsigned command, unsigned textOf)
{
    return {TzAppStrings::Load(TextId(textOf ? textOf : command)), command};
}

TzMenuTable::Item TzAppMenus::SubMenu(int titleId, std::vector<TzMenuTable::Item> items)
{
    return {Title(titleId), std::move(items)};
}

std::vector<TzMenuTable::Item> TzAppMenus::WithEditEntries(std::vector<TzMenuTable::Item> rest)
{
    std::vector<TzMenuTable::Item> items = {Command(TzCommandId::kCut), Command(TzCommandId::kCopy),
                                            Command(TzCommandId::kPaste), Command(TzCommandId::kErase), Separator()};
    items.insert(items.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    return items;
}

std::string TzAppMenus::Title(int titleId)
{
    return TzAppStrings::Load(titleId);
}

void TzAppMenus::Register()
{
    Set(kOnLinePopup, {Command(TzOnLineNodeMgr::kSelfTest)});

    std::vector<TzMenuTable::Item> database = {Command(TzCommandId::kPaste), Separator()};
    for (unsigned insert : kInsertEntries)
        database.push_back(Command(insert));
    database.push_back(Separator());
    database.push_back(Command(TzOffLineDBNodeMgr::kSaveAs));
    database.push_back(Command(TzOffLineDBNodeMgr::kImport));
    Set(kOffLineDBPopup, std::move(database));

    RegisterVexaAnalogMenus();
    RegisterVexaNetworkMenus();
    RegisterLinearMenus();
    RegisterFennMenus();
    RegisterGaltMenus();
    RegisterGaltMotionMenus();
    RegisterProgramMenus();
    RegisterSoltMenus();
    RegisterModeMenus();
    RegisterMotionMenus();
    RegisterGroupModeMenus();
    RegisterPramoMenus();
    RegisterTuningMenus();
    RegisterFeedbackMenus();
    digital_io::RegisterMenus();
    analog_in::RegisterMenus();
    analog_out::RegisterMenus();
    vexa_scope::RegisterMenus();
    fault_node::RegisterMenus();
    service_node::RegisterMenus();
    boot_mode::RegisterMenus();
}

TzMenuTable::Item TzAppMenus::Entry(unsigned command, const char* text)
{
    const std::string loaded = TzAppStrings::Load(TextId(command));
    return {loaded.empty() ? std::string(text) : loaded, command};
}
