/*
 * Compares the entered selection with the attribute's current one as bit fields and asks the user
 * only when the enable bit goes from set to clear. A text without a leading number refuses the
 * entry before any question is asked.
 */
#include "app/shell/TzValEnableInput.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <cstdlib>

namespace {

constexpr const char* kInternalError = "Internal error processing selections";

// A selection text as a number: 0 when empty, else its leading decimal number (as
// "%ld" reads it); false when it does not start with one.
bool ReadSelection(const std::string& text, long long& value)
{
    if (text.empty()) {
        value = 0;
        return true;
    }
    const char* start = text.c_str();
    char* end = nullptr;
    value = std::strtoll(start, &end, 10);
    return end != start;
}

} // namespace

bool TzValEnableInput::Test(std::string& message)
{
    const std::string entered = GetAttribute()->GetTestString();
    if (entered == "Skip")
        return true;
    const std::string current = GetAttribute()->GetAsString();
    long long newValue = 0;
    long long oldValue = 0;
    if (!ReadSelection(entered, newValue) || !ReadSelection(current, oldValue)) {
        message = kInternalError;
        return false;
    }
    // The sign does not disturb the test: -2147483648 widens to 0xFFFFFFFF80000000, which still
    // has bit 31 set. Going from there to 0 or 5 counts as removed; going from 5 to 0 does not, as
    // the bit was already clear.
    const bool removed = (static_cast<std::uint64_t>(oldValue) & kDriveEnable) &&
                         !(static_cast<std::uint64_t>(newValue) & kDriveEnable);
    if (!removed)
        return true;
    const int answer = TzMsgBox().Show(
        "Removing \"Drive Enable\" from selections. If this is the only input with this\n"
        "selection, this will cause the drive to ALWAYS be hardware enabled.",
        platform::MsgType::kOkCancel | platform::MsgType::kIconWarning);
    if (answer == platform::MsgAnswer::kCancel) {
        message = "Changes cancelled";
        return false;
    }
    return true;
}
