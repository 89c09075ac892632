#include "drives/units/ValGearRatio.h"

#include "framework/model/TzAttribute.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vexaa_units {

namespace {

constexpr const char* kInvalid = "Invalid Ratio Format";
constexpr const char* kReenter = "Please re-enter.";

// Two "%u" numbers around a colon, as the drive tools read a ratio.
bool ScansTwo(const std::string& text)
{
    unsigned first = 0;
    unsigned second = 0;
    return std::sscanf(text.c_str(), "%u:%u", &first, &second) == 2;
}

// A part made of the characters "-1234567890" only, and a whole number (an optional
// leading minus, then digits) that the count is set from.
bool WholeNumber(const std::string& part, long long& value)
{
    if (part.empty() || part.find_first_not_of("-1234567890") != std::string::npos)
        return false;
    const std::size_t digits = part[0] == '-' ? 1 : 0;
    if (digits == part.size() || part.find('-', digits) != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtoll(part.c_str(), &end, 10);
    return *end == '\0';
}

} // namespace

GearRatioCheck::GearRatioCheck(TzAttribute* master, TzAttribute* follower, Variant variant)
    : m_master(master), m_follower(follower), m_variant(variant)
{
}

bool GearRatioCheck::Test(std::string& message)
{
    TzAttribute* ratio = GetAttribute();
    const std::string text = ratio ? ratio->GetTestString() : std::string();
    const std::size_t colon = text.find(':');
    if (!m_master || !m_follower || !ScansTwo(text) || colon == std::string::npos) {
        message = kInvalid;
        return false;
    }
    const std::string before = text.substr(0, colon);
    const std::string after = text.substr(colon + 1);
    if (m_variant == Variant::Strict)
        return TestStrict(before, after, message);
    if (!m_master->Validate(before) || !m_follower->Validate(after)) {
        message = kReenter;
        return false;
    }
    return true;
}

bool GearRatioCheck::TestStrict(const std::string& before, const std::string& after, std::string& message)
{
    long long master = 0;
    long long follower = 0;
    if (!WholeNumber(before, master) || !WholeNumber(after, follower)) {
        message = kInvalid;
        return false;
    }
    if (!m_master->Validate(before) || !m_follower->Validate(after)) {
        message = kReenter;
        return false;
    }
    // The numbers the counts validated, not a "%u" reading of them (a negative part
    // would otherwise be written as a large unsigned number).
    const std::string masterText = std::to_string(master);
    const std::string followerText = std::to_string(follower);
    m_master->SetAsString(masterText, TzValueOrigin::Given);
    m_follower->SetAsString(followerText, TzValueOrigin::Given);
    GetAttribute()->SetAsString(masterText + ":" + followerText, TzValueOrigin::Given);
    return true;
}

} // namespace vexaa_units
