/*
 * Presents the digital-input page in the tree, either with all eight inputs or in the reduced
 * SERCOS form chosen at construction. SetupNode fills the property and status groups with the
 * page's own attributes, so the node holds no values itself. Report does not depend on the SERCOS
 * choice.
 */
#include "drives/io/TzDigInNodeMgrFenn.h"

#include "drives/io/TzDigInFenn.h"
#include "drives/io/TzDigitalIONodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <utility>

TzDigInNodeMgrFenn::TzDigInNodeMgrFenn(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, bool sercos)
    : TzPageNodeMgr(item, page, tree), m_sercos(sercos)
{
}

// Null when the node's object is not a Fenn digital-input page; both callers then do nothing.
TzDigInFenn* TzDigInNodeMgrFenn::Page() const
{
    return dynamic_cast<TzDigInFenn*>(GetObject());
}

void TzDigInNodeMgrFenn::SetupNode()
{
    TzDigInFenn* page = Page();
    if (!page)
        return;
    SetMenu(kMenu, 12);
    if (TzObject* drive = page->GetParent())
        SetViewTitle("%s - Digital Inputs", drive->GetName());
    SetIconID(19721);
    SetHelpTopic(1076);
    SetPropsHelpTopic(1092);
    SetHasCommands(false);
    GetProperties()->SetName("Digital Inputs");
    GetStatuses()->SetName("Digital Inputs");
    if (!m_sercos) {
        for (int n = 1; n <= TzDigInFenn::kInputs; ++n) {
            GetProperties()->AddProperty(&page->GetInput(n));
            GetStatuses()->AddProperty(&page->GetInputState(n));
        }
        return;
    }
    // A SERCOS drive wires its inputs to fixed functions.
    GetProperties()->AddProperty(&page->GetSercosInput());
    // Inputs 5 and 6 are left out. SetName changes the page's own state attribute, so the new name
    // shows wherever that attribute is used, not only in this group.
    const std::pair<int, const char*> states[] = {{1, "Drive Enable (if assigned)"}, {2, "Home Sensor"},
                                                  {3, "Registration Sensor 1"},      {4, "Registration Sensor 2"},
                                                  {7, "Positive Overtravel"},        {8, "Negative Overtravel"}};
    for (const auto& [n, name] : states) {
        page->GetInputState(n).SetName(name);
        GetStatuses()->AddProperty(&page->GetInputState(n));
    }
}

void TzDigInNodeMgrFenn::Report(std::string& text)
{
    TzDigInFenn* page = Page();
    if (!page)
        return;
    std::vector<TzLongBitField*> fields;
    for (int n = 1; n <= TzDigInFenn::kInputs; ++n)
        fields.push_back(&page->GetInput(n));
    TzDigitalIONodeMgr::ReportBitFields(text, "Digital Inputs", fields);
}
