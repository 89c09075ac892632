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
    {42516, "Start/Stop TestRun for ANF"},
};

} // namespace

void RegisterTuningMenus()
{
    std::vector<TzMenuTable::Item> tuning{Entry(kProperties), TzAppMenus::Separator()};
    for (const MenuEntry& entry : kTuningEntries)
        tuning.push_back(Entry(entry));
    TzMenuTable::SetPopup(kPageMenu, 7, {"Tuning", tuning});
    std::vector<TzMenuTable::Item> resonant{Entry(kProperties), TzAppMenus::Separator()};
    for (const MenuEntry& entry : kResonantEntries)
        resonant.push_back(Entry(entry));
    TzMenuTable::SetPopup(kPageMenu, 8, {"Resonant", resonant});
    // The popup holding only "Properties..." (the EtherCAT object pages share it).
    TzMenuTable::SetPopup(kPageMenu, 18, {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(32782)}});
}
