/*
 * Adds the Modbus report to the VexaA drive node. The report command collects the register lines
 * as raw text, passes them through SortModbusLines and shows the result; other commands go on to
 * the base node. The sorting step uses no node state, which is why it can be static.
 */
#include "drives/models/VexaTNodeMgr.h"

#include "framework/model/TzCleanup.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// True when a compares greater than b without regard to case.
bool GreaterNoCase(const std::string& a, const std::string& b)
{
    // Passing b before a turns "less than" into "greater than". The casts to unsigned char are
    // needed because std::tolower is undefined for negative char values.
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

VexaTNodeMgr::VexaTNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : VexaANodeMgr(drive, item, tree, VexaT())
{
}

std::string VexaTNodeMgr::SortModbusLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;  // a tail without its line end is dropped
        // The line keeps its line end, which therefore counts in the length test below: "abc" plus
        // line end is 4 characters and is dropped, "abcd" plus line end is 5 and stays.
        lines.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    // Adjacent pairs exchanged until a pass exchanges nothing: a stable order by register.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return GreaterNoCase(b, a); });
    std::string result;
    const std::string* previous = nullptr;
    for (const std::string& line : lines) {
        if (line.size() <= 4)
            continue;
        // Compared with the last line kept, and with regard to case, unlike the sort: neighbours
        // that differ only in case both stay.
        if (previous && *previous == line)
            continue;
        result += line;
        previous = &line;
    }
    return result;
}

void VexaTNodeMgr::OnDriveModbusReport()
{
    TzWaitCursor wait;
    SetUpdatingParams();
    TzObject* drive = GetObject();
    const std::string name = drive && drive->GetName() ? drive->GetName()->GetValue() : std::string();
    std::string text;
    {
        // The inner block ends before the report is shown, so the in-use mark and the progress
        // guard are released first.
        const TzObjectInUse inUse(drive);
        ShowProgressMeter(drive, drive);
        TzCleanup guard(*TzProgress::Instance());
        GetProperties()->SetName(name);
        DoModbusReport(text);
    }
    ShowReport(name + " - Modbus Report", SortModbusLines(text), GetFamily().reportHelp);
}

bool VexaTNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // A call with ui set is not a request to run the command, so it goes to the base class even
    // for this id.
    if (commandId == kModbusReport && !ui) {
        OnDriveModbusReport();
        return true;
    }
    return VexaANodeMgr::OnCmdMsg(commandId, ui);
}
