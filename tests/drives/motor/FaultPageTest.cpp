// The fault pages of the VexaAB and VexaAD drives that the feedback pages read: the
// "Following Error Limit" setting, one flag per row of the family's fault and warning
// tables, named and ordered as the tables hold them, and the flags following the drive's
// status reply.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/service/VexaAFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fault_page_test {
namespace {

using namespace tztest;

using VexaABOnLine = AnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
using VexaADOnLine = AnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;

// The cast both finds the page and proves its class. The reference is reached through the drive,
// so the caller keeps its on-line object alive while using it.
VexaAFaults& FaultsOf(VexaADrive& drive)
{
    auto* faults = dynamic_cast<VexaAFaults*>(drive.GetFaults());
    EXPECT_NE(faults, nullptr);
    return *faults;
}

// Keeps the order of GetFaultFlags, which CheckFamily relies on when it indexes the result.
std::vector<std::string> Names(const VexaAFaults& faults)
{
    std::vector<std::string> names;
    for (TzBoolAttribute* flag : faults.GetFaultFlags())
        names.push_back(flag->GetName());
    return names;
}

// The result is in flag order, not in the order the faults came up, so an expected list must
// follow that order too. Nothing is refreshed here; the caller does that first.
std::vector<std::string> SetFlags(const VexaAFaults& faults)
{
    std::vector<std::string> set;
    for (TzBoolAttribute* flag : faults.GetFaultFlags())
        if (flag->GetValue())
            set.push_back(flag->GetName());
    return set;
}

// Compares the whole text, code and wording, because two families can use one code for different
// faults.
bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct Family {
    // Shown in the failure trace, since both families run through the same assertions.
    const char* name;
    // Fault rows without the warnings, and so also the index of the first warning.
    std::size_t faults;
    // Compared with the internal text of the setting, not its display text.
    const char* limit;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

template <class OnLine>
void CheckFamily(const Family& family)
{
    SCOPED_TRACE(family.name);
    OnLine online;
    VexaAFaults& faults = FaultsOf(*online.drive);
    const std::vector<std::string> names = Names(faults);
    // The fault rows, then nine warnings: bits 8 to 14 have none.
    ASSERT_EQ(names.size(), family.faults + 9);
    // The fatal size check above protects the indexing below. With 53 fault rows the list has 62
    // names: faults at 0 to 52, the battery warning at 53 and the fan warning at 61.
    EXPECT_EQ(names.front(), "4: Motor Overtemperature Fault");
    EXPECT_EQ(names[family.faults], "BAT: Warning : Absolute Encoder Battery");
    EXPECT_EQ(names.back(), "FAN: Warning : Fan Stopped");
    for (const std::string& name : family.present)
        EXPECT_TRUE(Has(names, name)) << name;
    for (const std::string& name : family.absent)
        EXPECT_FALSE(Has(names, name)) << name;
    EXPECT_EQ(faults.GetFollowingErrorLimit().GetInternalAsString(), family.limit);
    EXPECT_EQ(faults.GetFollowingErrorLimit().GetAttribute(), 320);
}

TEST(AnalogFaultPages, EachFamilyHasAFlagPerRowOfItsTables)
{
    // Codes 39 and FAS exist in both families with different wording, so each absent list holds
    // the other family's text to catch a mixed-up table.
    CheckFamily<VexaABOnLine>({"VexaAB", 53, "2147483647",
                               {"39: Converter Pulse Fault", "86: Single Turn Counting Fault",
                                "120: Converter Hall Fault", "FAS: Warning : Abnormal Single Turn Resolution"},
                               {"39: Serial Converter Fault", "41: Serial Converter Resolution Mismatch Fault",
                                "FAS: Warning : Power Up Over Speed Warning"}});
    CheckFamily<VexaADOnLine>({"VexaAD", 53, "655360",
                               {"39: Serial Converter Fault", "45: Auxiliary Encoder Fault",
                                "119: Position Difference Overflow Fault", "FAS: Warning : Power Up Over Speed Warning"},
                               {"39: Converter Pulse Fault", "86: Single Turn Counting Fault"}});
}

TEST(AnalogFaultPages, TheFlagsFollowTheDrivesStatusReply)
{
    VexaABOnLine online;
    VexaAFaults& faults = FaultsOf(*online.drive);
    TzAttribute* statuses = online.drive->Find("Statuses");
    ASSERT_NE(statuses, nullptr);
    const struct {
        const char* reply;
        std::vector<std::string> set;
    } cases[] = {
        {" P00000E00380", {"31: Encoder Data Parameter Fault"}},
        {" P00000READY0", {}},
        {" P00000E003A0", {"40: Commutation Angle Unknown Fault"}},
        // Warnings 0x8004: bits 15 and 2.
        {" P00000W80040", {"FAS: Warning : Abnormal Single Turn Resolution", "FAN: Warning : Fan Stopped"}},
    };
    // One drive serves all the cases, so each reply must also clear what the one before it set;
    // the READY case checks exactly that. The digits after E are not the number in the flag's
    // name: E003A0 sets the flag named 40.
    for (const auto& test : cases) {
        online.link.drive.SetValue("STE", test.reply);
        statuses->Refresh(true);
        EXPECT_EQ(SetFlags(faults), test.set) << test.reply;
    }
    // Refreshing a flag reads the status again.
    online.link.drive.SetValue("STE", " P00000E00380");
    // The two warnings of the last case are still set here. Refreshing the first flag, which is
    // not the one expected, must clear them and set flag 31, so one refresh updates the whole set.
    faults.GetFaultFlags().front()->Refresh(true);
    EXPECT_EQ(SetFlags(faults), (std::vector<std::string>{"31: Encoder Data Parameter Fault"}));
}

TEST(AnalogFaultPages, AFlagNamesItsHelpPage)
{
    VexaADOnLine online;
    const VexaAFaults& faults = FaultsOf(*online.drive);
    // An unknown name gives "(none)", so a renamed row fails the comparison with a readable text.
    const auto help = [&](const std::string& name) {
        for (TzBoolAttribute* flag : faults.GetFaultFlags())
            if (flag->GetName() == name)
                return flag->GetTipsFileName();
        return std::string("(none)");
    };
    // A fault's number is padded to three digits, 4 giving E004, while a warning uses its letters
    // alone.
    EXPECT_EQ(help("4: Motor Overtemperature Fault"), "Faults\\E004.htm");
    EXPECT_EQ(help("119: Position Difference Overflow Fault"), "Faults\\E119.htm");
    EXPECT_EQ(help("BAT: Warning : Absolute Encoder Battery"), "Faults\\BAT.htm");
    EXPECT_EQ(faults.GetFaultFlags().front()->GetDefaultValue(), "False");
}

}  // namespace
}  // namespace fault_page_test
