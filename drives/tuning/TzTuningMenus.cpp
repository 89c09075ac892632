#include "drives/tuning/TzTuningMenus.h"

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "framework/views/TzMenuTable.h"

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

// The resonance pop-ups of the other Vexa families: their root menu and reset id.
struct FamilyMenu {
    unsigned menu;
    unsigned notchReset;
};
constexpr FamilyMenu kResonantMenus[] = {{370, 42542}, {61500, 61541}, {450, 42712}, {513, 42848}, {515, 42562}};

std::vector<TzMenuTable::Item> ResonantPopup(unsigned notchReset)
{
    std::vector<TzMenuTable::Item> popup{Entry(kProperties), TzAppMenus::Separator()};
    popup.push_back(Entry({notchReset, "Notch Filter Reset"}));
    popup.push_back(Entry({42516, "Start/Stop TestRun for ANF"}));
    return popup;
}

} // namespace

void RegisterTuningMenus()
{
    std::vector<TzMenuTable::Item> tuning{Entry(kProperties), TzAppMenus::Separator()};
    for (const MenuEntry& entry : kTuningEntries)
        tuning.push_back(Entry(entry));
    TzMenuTable::SetPopup(kPageMenu, 7, {"Tuning", tuning});
    TzMenuTable::SetPopup(kPageMenu, 8, {"Resonant", ResonantPopup(kResonantEntries[0].command)});
    for (const FamilyMenu& family : kResonantMenus)
        TzMenuTable::SetPopup(family.menu, 8, {"Resonant", ResonantPopup(family.notchReset)});
    // The popup holding only "Properties..." (the EtherCAT object pages share it).
    TzMenuTable::SetPopup(kPageMenu, 18, {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(32782)}});
}
