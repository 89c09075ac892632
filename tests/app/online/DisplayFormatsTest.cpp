// The values that the drives report in a packed form and the program shows formatted: the
// touch probe words in hexadecimal, the power-on time as hours, minutes and seconds, in the
// drive's monitor tree as on the drive; the Galt service values; the SERCOS drive's relay
// named after the brake it drives.

#include "drives/models/FennNodeTables.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABNodeMgr.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTNodeMgr.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"

#include <string>

namespace display_formats_test {
namespace {

using namespace tztest;

constexpr std::int32_t kTouchProbeWord = 418;      // 0x1A2
constexpr std::int32_t kPowerTime = 0x0A0203;      // 10 h, 2 min, 3 s

const TzPropertyGroup* GroupNamed(const TzPropertyGroup& group, const std::string& name)
{
    for (const auto& owned : group.GetGroups()) {
        const TzPropertyGroup* sub = owned.get();
        if (sub->GetName() == name)
            return sub;
        if (const TzPropertyGroup* found = GroupNamed(*sub, name))
            return found;
    }
    return nullptr;
}

TzValAttribute* RowNamed(const TzPropertyGroup* group, const std::string& name)
{
    if (group)
        for (TzAttribute* attribute : group->GetProperties())
            if (attribute->GetName() == name)
                return dynamic_cast<TzValAttribute*>(attribute);
    return nullptr;
}

// Gives a signed or unsigned value the drive's raw number.
void SetRaw(TzAttribute* attribute, std::int64_t raw)
{
    if (auto* value = dynamic_cast<TzLongAttribute*>(attribute))
        value->SetInternalValue(static_cast<std::int32_t>(raw));
    else if (auto* unsigned_ = dynamic_cast<TzUlongAttribute*>(attribute))
        unsigned_->SetInternalValue(static_cast<std::uint32_t>(raw));
    else
        ADD_FAILURE() << attribute->GetName() << " holds no number";
}

// The shown text of the monitor value of that id once it holds the raw value.
template <class DriveT>
std::string Shown(DriveT& drive, const char* name, int id, std::int32_t raw)
{
    auto* value = dynamic_cast<TzValAttribute*>(drive.Find(name, id));
    if (!value)
        return "(none)";
    SetRaw(value, raw);
    return value->GetAsString();
}

struct DisplayFormats : RootNodeFixture {
    struct Expected {
        const char* word;
        int touchProbeFunction; // the monitor ids of the two touch probe words
        int touchProbeStatus;
        const char* touchProbeText;
    };
    template <class DriveT, class NodeT>
    void Check(const Expected& e, std::uint32_t firmware)
    {
        SCOPED_TRACE(e.word);
        auto& drive = DriveAt<DriveT>(firmware);
        EXPECT_EQ(Shown(drive, "Touch Probe Function", e.touchProbeFunction, kTouchProbeWord), e.touchProbeText);
        EXPECT_EQ(Shown(drive, "Touch Probe Status", e.touchProbeStatus, kTouchProbeWord), e.touchProbeText);
        EXPECT_EQ(Shown(drive, "Power Accumulated Time", (4 << 16) | 42, kPowerTime), "10:02:03");
        // The monitor's "System" group shows the same value as the drive.
        NodeT* node = NodeOf<NodeT>(drive);
        const TzPropertyGroup* tree = node->GetMonitorTree();
        ASSERT_NE(tree, nullptr);
        TzValAttribute* shown = RowNamed(GroupNamed(*tree, "System"), "Power Accumulated Time");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetAsString(), "10:02:03");
        if (TzValAttribute* status = RowNamed(GroupNamed(*tree, "Touch Probe"), "Touch Probe Status")) {
            EXPECT_EQ(status->GetAsString(), e.touchProbeText);
        }
    }
};

TEST_F(DisplayFormats, TheTouchProbeWordsAndThePowerOnTimeShowFormattedInEveryFamily)
{
    constexpr int kAnalogFunction = (4 << 16) | 36, kAnalogStatus = (4 << 16) | 37;
    constexpr int kLinearFunction = (4 << 16) | 79, kLinearStatus = (4 << 16) | 80;
    Check<VexaADrive, VexaANodeMgr>({"VexaA", kAnalogFunction, kAnalogStatus, "01A2 (h)"}, 526);
    Check<VexaABDrive, VexaABNodeMgr>({"VexaAB", kAnalogFunction, kAnalogStatus, "01A2 (h)"}, 260);
    Check<VexaADDrive, VexaADNodeMgr>({"VexaAD", kAnalogFunction, kAnalogStatus, "01A2 (h)"}, 258);
    // VexaT shows its touch probe words as plain numbers.
    Check<VexaTDrive, VexaTNodeMgr>({"VexaT", kAnalogFunction, kAnalogStatus, "418"}, 516);
    Check<OstrelDrive, OstrelNodeMgr>({"Ostrel", kLinearFunction, kLinearStatus, "01A2 (h)"}, 256);
    Check<QuenDrive, QuenNodeMgr>({"Quen", kLinearFunction, kLinearStatus, "01A2 (h)"}, 260);
    Check<TravexDrive, TravexNodeMgr>({"Travex", kLinearFunction, kLinearStatus, "01A2 (h)"}, 276);
}

TEST_F(DisplayFormats, TheGaltServiceClockShowsAsATimeAndTheSerialNumberInHexadecimal)
{
    TzLumeq& root = Keep(new TzLumeq);
    root.Init();
    auto* clock = dynamic_cast<TzValAttribute*>(root.Find("Service Clock"));
    auto* serial = dynamic_cast<TzValAttribute*>(root.Find("ASA Serial Number"));
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(serial, nullptr);
    SetRaw(clock, 3723);
    EXPECT_EQ(clock->GetAsString(), "1:02:03");
    SetRaw(serial, 0x1A2B3C);
    EXPECT_EQ(serial->GetAsString(), "0x1a2b3c");
    EXPECT_EQ(serial->GetUnits(), "(hex)");
}

TEST_F(DisplayFormats, TheSercosMonitorNamesTheRelayOutputBrake)
{
    TzDrive& drive = Keep(new TzDrive(TzDrive::kIndexingClassId));
    drive.Init();
    for (int tree = 0; tree < 2; ++tree) {
        TzPropertyGroup monitor;
        fenn_node::Fill(monitor, fenn_node::SercosMonitorTree(), drive, false);
        const TzPropertyGroup* outputs = GroupNamed(monitor, "Digital Outputs");
        ASSERT_NE(outputs, nullptr) << tree;
        ASSERT_EQ(outputs->GetProperties().size(), 1u) << tree;
        EXPECT_EQ(outputs->GetProperties().front()->GetName(), "Brake") << tree;
    }
}

} // namespace
} // namespace display_formats_test
