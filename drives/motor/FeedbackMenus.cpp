#include "drives/motor/FeedbackMenus.h"

#include "app/shell/TzAppMenus.h"
#include "framework/views/TzMenuTable.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Item = TzMenuTable::Item;

constexpr unsigned kProperties = 32782;
constexpr unsigned kRefreshData = 32929;

Item Entry(unsigned command, const char* text)
{
    return TzAppMenus::Entry(command, text);
}

Item Commands(std::vector<Item> entries)
{
    return TzAppMenus::SubMenu(TzAppMenus::kTitleCommands, std::move(entries));
}

// Per page menu: the id and the family's absolute encoder reset command.
struct FamilyMenu {
    unsigned menu;
    unsigned absoluteReset;
};
constexpr FamilyMenu kFamilies[] = {{500, 42801}, {61500, 61530}, {370, 42531}, {450, 42702},
                                    {515, 6004},  {513, 42837},   {61564, 61596}, {390, 42551},
                                    {514, 42559}, {46000, 46032}, {61674, 61705}};

} // namespace

void RegisterFeedbackMenus()
{
    const auto motorPopup = [](unsigned menu) {
        TzMenuTable::SetPopup(menu, 6,
                              {"Motor", {Entry(kProperties, "Properties..."), Commands({Entry(kRefreshData, "Refresh Data")})}});
    };
    for (const FamilyMenu& family : kFamilies) {
        motorPopup(family.menu);
        TzMenuTable::SetPopup(
            family.menu, 9,
            {"Encoders",
             {Entry(kProperties, "Properties..."), Commands({Entry(family.absoluteReset, "Absolute Encoder Reset")})}});
    }
    // The serial drives' motor and encoder pages: Brenn's encoder offers no "Program
    // Encoder..." in its menu.
    for (const auto& [menu, popup] : {std::pair{307u, 4u}, std::pair{306u, 6u}, std::pair{342u, 6u}})
        TzMenuTable::SetPopup(
            menu, popup, {"Motor", {Entry(kProperties, "Properties..."), Commands({Entry(kRefreshData, "Refresh Data")})}});
    struct SerialMenu {
        unsigned menu;
        int popup;
        unsigned absoluteReset;
        bool program;
    };
    for (const SerialMenu& family : {SerialMenu{307, 6, 42507, true}, SerialMenu{306, 8, 42511, false},
                                     SerialMenu{342, 8, 33134, true}}) {
        std::vector<Item> commands = {Entry(family.absoluteReset, "Absolute Encoder Reset")};
        if (family.program)
            commands.push_back(Entry(32941, "Program Encoder..."));
        TzMenuTable::SetPopup(family.menu, family.popup,
                              {"Encoders", {Entry(kProperties, "Properties..."), Commands(std::move(commands))}});
    }
    // The legacy drives' motor pages: Fenn (with and without the SERCOS option) and Galt.
    const Item properties = Entry(kProperties, "Properties...");
    TzMenuTable::SetPopup(
        251, 9,
        {"Motor",
         {properties, Commands({Entry(33093, "Commutation Diagnostics..."), Entry(33094, "Motor Feedback Diagnostics..."),
                                Entry(33095, "Motor Marker Diagnostics..."), Entry(kRefreshData, "Refresh Data")})}});
    TzMenuTable::SetPopup(
        251, 11,
        {"Encoders",
         {properties,
          Commands({Entry(33093, "Commutation Diagnostics..."), Entry(33094, "Motor Feedback Diagnostics..."),
                    Entry(33095, "Motor Marker Diagnostics..."), Entry(33096, "Auxiliary Feedback Diagnostics..."),
                    Entry(33097, "Auxiliary Marker Diagnostics..."), Entry(32941, "Program Encoder...")})}});
    TzMenuTable::SetPopup(250, 12, {"Encoder", {properties}});
    TzMenuTable::SetPopup(301, 2, {"Motor", {properties, Commands({Entry(kRefreshData, "Refresh Data")})}});
    TzMenuTable::SetPopup(250, 23, {"Motor", {properties, Commands({Entry(kRefreshData, "Refresh Data")})}});
    // The pop-up holding only "Properties..." of the linear, rotary and fully closed set-up
    // pages of the VexaAD, VexaA, VexaT, VexaNV and VexaNB drives (the VexaND pages share the
    // one its Bode plot node registers).
    for (unsigned menu : {61500u, 370u, 450u, 515u, 513u})
        TzMenuTable::SetPopup(menu, 18, {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(kProperties)}});
    // The VexaND linear motor module page's "Follower" pop-up.
    TzMenuTable::SetPopup(61564, 5, {"Follower", {TzAppMenus::Command(kProperties)}});
    // The pallet module pages' pop-up of the Ostrel axis and of the Travex drive.
    for (unsigned menu : {514u, 61674u})
        TzMenuTable::SetPopup(menu, 5, {"Travex", {TzAppMenus::Command(kProperties)}});
}
