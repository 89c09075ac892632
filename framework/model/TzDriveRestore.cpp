#include "framework/model/TzDriveRestore.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringTable.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <utility>

namespace {

TzDriveRestore::Output& OutputRef()
{
    static TzDriveRestore::Output s_output;
    return s_output;
}

} // namespace

void TzDriveRestore::SetOutput(Output output)
{
    OutputRef() = std::move(output);
}

void TzDriveRestore::ToOutput(const std::string& line)
{
    // Copy: an output may replace itself while it runs.
    if (const Output output = OutputRef())
        output(line);
}

void TzDriveRestore::Say(int textId, const std::vector<std::string>& lines, bool alsoOutput)
{
    std::string list;
    for (const std::string& line : lines)
        list += (list.empty() ? "" : "\n") + line;
    const std::string text = platform::FillIn(TzStringTable::Load(textId), {list});
    if (alsoOutput) {
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); ; end = text.find('\n', start)) {
            ToOutput(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    TzMsgBox().Show(text, platform::MsgType::kIconWarning);
}

std::string TzDriveRestore::LineOf(TzAttribute& value)
{
    std::string line = value.GetName() + ": " + value.GetShownString();
    if (const std::string units = value.GetUnits(); !units.empty())
        line += " " + units;
    return line;
}

void TzDriveRestore::Keep(TzAttribute* value)
{
    if (value)
        m_kept.push_back({value, value->GetInternalAsString(), LineOf(*value), value->IsDriveValue()});
}

void TzDriveRestore::Append(TzDriveRestore& later)
{
    for (Kept& kept : later.m_kept)
        m_kept.push_back(std::move(kept));
    later.m_kept.clear();
}

bool TzDriveRestore::PutBackOrSay()
{
    // The list is taken first: a box of the line shown by a write lets the window run.
    const std::vector<Kept> kept = std::exchange(m_kept, {});
    std::vector<std::string> notPutBack;
    // A refusal of a kept value's write is said in its list, below; one of a value its
    // write derives goes to the output pane as any other.
    std::vector<std::string> others;
    for (const Kept& value : kept) {
        // A value the step left as kept is written as it stands (its save, as Save Parameters
        // writes "Save Powerup"); one the step changed is set back to what it held.
        TzAttribute& attribute = *value.value;
        const TzDerivedWrite::Refusals saidHere;
        const TzDerivedWrite putBack{TzDerivedWrite::PutBack{value.fromDrive}};
        const bool taken = attribute.GetInternalAsString() == value.held ? attribute.Save()
                                                                         : attribute.SetInternalAsString(value.held);
        if (!taken)
            notPutBack.push_back(value.line);
        for (const std::string& line : saidHere.Lines())
            if (line != TzDerivedWrite::RefusedLine(attribute))
                others.push_back(line);
    }
    for (const std::string& line : others)
        ToOutput(line);
    if (notPutBack.empty())
        return true;
    Say(kDriveValuesNotPutBackText, notPutBack, true);
    return false;
}
