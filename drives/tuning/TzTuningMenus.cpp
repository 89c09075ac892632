#include "drives/tuning/TzTuningMenus.h"

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "framework/views/TzMenuTable.h"

#include <span>

namespace {

struct MenuEntry {
    unsigned command;
    const char* text;
};

TzMenuTable::Item Entry(const MenuEntry& entry)
{
    const std::string text = TzAppStrings::Load(TzAppMenus::TextId(entry.command));
    return {text.empty() ? std::string(entry.text) : text, entry.command};
}

// An entry under a family's own id with the text of the VexaAB entry: some family ids are
// also the ids of application commands (the VexaT copy to all gains is an Insert entry's).
TzMenuTable::Item EntryAs(const MenuEntry& shown, unsigned command)
{
    TzMenuTable::Item item = Entry(shown);
    item.command = command;
    return item;
}

constexpr unsigned kPageMenu = 500;
constexpr MenuEntry kProperties{32782, "Properties..."};
constexpr MenuEntry kTuningEntries[] = {
    {42802, "Start Autotuning"},
    {42806, "Copy Main Gains To 2nd Gains"},
    {42807, "Copy Main Gains To 3rd Gains"},
    {42808, "Copy Main Gains To 4th Gains"},
    {42809, "Copy Main Gains To all Gains"},
};
constexpr MenuEntry kResonantEntries[] = {
    {42812, "Notch Filter Reset"},
};

// The resonance pop-ups of the other Vexa families: their root menu and reset id, and
// whether the two commands stand under "Commands".
struct FamilyMenu {
    unsigned menu;
    unsigned notchReset;
    bool underCommands;
};
constexpr FamilyMenu kResonantMenus[] = {{370, 42542, true},   {61500, 61541, false}, {450, 42712, false},
                                         {513, 42848, true},   {515, 42562, true},    {390, 42562, true},
                                         {61564, 61607, true}, {514, 42558, true},    {61674, 61716, false},
                                         {46000, 46043, false}};

// The tuning pop-ups of the other Vexa families: their autotuning and copy ids, and whether
// the commands stand under "Commands" (the network and linear families but Quen) or
// straight below "Properties...".
struct TuningMenu {
    unsigned menu;
    unsigned start, copy2, copy3, copy4, copyAll;
    bool underCommands;
};
constexpr TuningMenu kTuningMenus[] = {{370, 42532, 42536, 42537, 42538, 42539, false},
                                       {61500, 61531, 61535, 61536, 61537, 61538, false},
                                       {450, 42703, 42707, 42708, 42709, 42700, false},
                                       {513, 42838, 42842, 42843, 42844, 42845, true},
                                       {390, 42552, 42556, 42557, 42558, 42559, true},
                                       {61564, 61597, 61601, 61602, 61603, 61604, true},
                                       {515, 6053, 6055, 6056, 6057, 6058, true},
                                       {514, 42553, 42554, 42555, 42556, 42557, true},
                                       {61674, 61706, 61710, 61711, 61712, 61713, true},
                                       {46000, 46033, 46037, 46038, 46039, 46040, false}};

// "Properties..." and the commands: under "Commands", or below a separator.
std::vector<TzMenuTable::Item> PagePopup(std::vector<TzMenuTable::Item> commands, bool underCommands)
{
    std::vector<TzMenuTable::Item> popup{Entry(kProperties)};
    if (underCommands) {
        popup.push_back(TzAppMenus::SubMenu(TzAppMenus::kTitleCommands, std::move(commands)));
        return popup;
    }
    popup.push_back(TzAppMenus::Separator());
    popup.insert(popup.end(), std::make_move_iterator(commands.begin()), std::make_move_iterator(commands.end()));
    return popup;
}

std::vector<TzMenuTable::Item> TuningPopup(const unsigned (&ids)[5], bool underCommands)
{
    std::vector<TzMenuTable::Item> commands;
    for (std::size_t i = 0; i < 5; ++i)
        commands.push_back(EntryAs(kTuningEntries[i], ids[i]));
    return PagePopup(std::move(commands), underCommands);
}

// The tuning pop-ups of the serial drives: their commands under "Commands".
struct SerialMenu {
    unsigned menu;
    unsigned subMenu;
    std::span<const MenuEntry> commands;
};
constexpr MenuEntry kSoltEntries[] = {{42508, "Start Autotuning"}, {42509, "Save As Second Gain Group"}};
constexpr MenuEntry kPramoEntries[] = {{33135, "Start Autotuning"}, {33136, "Save As Second Gain Group"}};
constexpr MenuEntry kBrennEntries[] = {{42512, "Start Autotuning"},
                                       {42518, "Copy Main Gains To 2nd Gains"},
                                       {42519, "Copy Main Gains To 3rd Gains"},
                                       {42520, "Copy Main Gains To 4th Gains"},
                                       {42521, "Copy Main Gains To all Gains"}};
constexpr MenuEntry kFennEntries[] = {
    {32826, "Autotune..."}, {32827, "Manual Velocity Tune..."}, {32829, "Manual Position Tune..."}};
constexpr SerialMenu kSerialMenus[] = {
    {307, 5, kSoltEntries}, {342, 7, kPramoEntries}, {306, 7, kBrennEntries}, {251, 10, kFennEntries}};

std::vector<TzMenuTable::Item> SerialPopup(const SerialMenu& family)
{
    std::vector<TzMenuTable::Item> commands;
    for (const MenuEntry& entry : family.commands)
        commands.push_back(Entry(entry));
    return PagePopup(std::move(commands), true);
}

std::vector<TzMenuTable::Item> ResonantPopup(unsigned notchReset, bool underCommands)
{
    return PagePopup({EntryAs(kResonantEntries[0], notchReset), Entry({42516, "Start/Stop TestRun for ANF"})},
                     underCommands);
}

} // namespace

void RegisterTuningMenus()
{
    const unsigned own[5] = {kTuningEntries[0].command, kTuningEntries[1].command, kTuningEntries[2].command,
                             kTuningEntries[3].command, kTuningEntries[4].command};
    TzMenuTable::SetPopup(kPageMenu, 7, {"Tuning", TuningPopup(own, false)});
    for (const TuningMenu& family : kTuningMenus) {
        const unsigned ids[5] = {family.start, family.copy2, family.copy3, family.copy4, family.copyAll};
        TzMenuTable::SetPopup(family.menu, 7, {"Tuning", TuningPopup(ids, family.underCommands)});
    }
    for (const SerialMenu& family : kSerialMenus)
        TzMenuTable::SetPopup(family.menu, family.subMenu, {"Tuning", SerialPopup(family)});
    TzMenuTable::SetPopup(kPageMenu, 8, {"Resonant", ResonantPopup(kResonantEntries[0].command, false)});
    for (const FamilyMenu& family : kResonantMenus)
        TzMenuTable::SetPopup(family.menu, 8, {"Resonant", ResonantPopup(family.notchReset, family.underCommands)});
    // The popup holding only "Properties..." (the EtherCAT object pages share it).
    TzMenuTable::SetPopup(kPageMenu, 18, {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(32782)}});
    // The VexaN, VexaND, Ostrel and Quen Bode plot nodes', likewise.
    for (unsigned menu : {390u, 61564u, 514u, 46000u})
        TzMenuTable::SetPopup(menu, 18, {"Bode Plot", {Entry(kProperties)}});
    // The network tuningless nodes', likewise.
    for (unsigned menu : {513u, 390u, 61564u, 515u})
        TzMenuTable::SetPopup(menu, 21, {"Tuningless", {Entry(kProperties)}});
    // The Ostrel one: its menu resource's "Tuningless" pop-up.
    TzMenuTable::SetPopup(514, 20, {"Tuningless", {Entry(kProperties)}});
    TzMenuTable::SetPopup(46000, 20, {"Tuningless", {Entry(kProperties)}});
}
