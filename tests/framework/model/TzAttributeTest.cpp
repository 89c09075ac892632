/*
 * Checks how a text attribute behaves as a gatekeeper between a displayed value and the stored
 * one. Each test takes its object, device, storage, message boxes and reason log from the shared
 * fixture, builds attributes on them, then compares returned flags with what was stored, shown or
 * sent to observers. Values travel down through SetAsString or Save and up through Refresh, and
 * both directions pass the same gates: access flags, firmware range, owner instance, and whether
 * the device is off line. The device starts off line, so a test of connected behaviour must call
 * SetOffLine(false) first. Observers are attached after the setup writes wherever a log should
 * start empty.
 */
#include "AttributeFixture.h"

#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzValStringLength.h"

#include <memory>

namespace tz_attribute_test {
namespace {

using tztest::AttributeFixture;
using platform::MsgAnswer::kNo;
using platform::MsgAnswer::kYes;

// The result comes from a bare new, so the caller owns it; the tests wrap it in a unique_ptr at
// once. The object is set before Define gives the id, and an id of -1 makes an attribute with no
// stored value of its own.
TzStringAttribute* MakeText(TzObject& object, int id, const std::string& name = "Label")
{
    auto* text = new TzStringAttribute(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    text->SetObject(&object);
    text->Define(id);
    text->SetName(name);
    return text;
}

TEST_F(AttributeFixture, NewAttributeDefaults)
{
    TzStringAttribute text(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    EXPECT_EQ(text.GetAttribute(), -1);
    EXPECT_EQ(text.GetKey(), "-1");
    EXPECT_TRUE(text.GetEnabled());
    EXPECT_TRUE(text.IsReadable());
    EXPECT_TRUE(text.IsWritable());
    EXPECT_TRUE(text.IsSupported());
    EXPECT_FALSE(text.IsHidden());
    EXPECT_EQ(text.GetFirstVersion(), 0u);
    // The version range starts fully open, 0 to 0xFFFFFFFF, so an attribute with no range set is
    // not refused by any firmware.
    EXPECT_EQ(text.GetLastVersion(), 0xFFFFFFFFu);
    EXPECT_EQ(text.GetModbusAddress(), 0xFFFFFFFFu);
    EXPECT_EQ(text.GetModbusByteSize(), 2);
    EXPECT_EQ(text.GetTooltipsType(), 0);
    // lowest() is the most negative double, whereas min() would be the smallest positive one and
    // would make a wrong limit for negative values.
    EXPECT_EQ(text.GetMin(), std::numeric_limits<double>::lowest());
    EXPECT_TRUE(text.IsInclusiveMax());
    EXPECT_EQ(text.GetMinValue(), "");
}

TEST_F(AttributeFixture, NameHiddenAndEnabledMessages)
{
    TzStringAttribute text(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    text.AddObserver(&log);
    text.SetName("Gain");
    // Repeating the same name sends nothing, so the three SetName calls leave one NameChanged in
    // the log.
    text.SetName("Gain");
    text.SetName(999999); // no such text: the name stays
    // False and true are already the defaults here, yet both setters still notify: unlike SetName
    // they do not compare with the old value first.
    text.SetHidden(false);
    text.SetEnabled(true);
    EXPECT_EQ(text.GetName(), "Gain");
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::NameChanged, TzUpdate::HiddenChanged,
                                             TzUpdate::EnabledChanged}));
}

TEST_F(AttributeFixture, UnitsAndDefaultObjectsAreFollowedUntilTheyGo)
{
    TzStringAttribute text(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    // The attribute's own units are set before the observer is attached, so this change stays out
    // of the log.
    text.SetUnits("mm");
    text.AddObserver(&log);
    {
        TzUnits units;
        units.SetBaseUnits("rev");
        text.SetUnitsObject(&units);
        text.SetUnits("inch"); // ignored while the object is attached
        EXPECT_EQ(text.GetUnits(), "rev");
        units.UpdateAllObservers(TzUpdate::UnitsChanged);
        units.UpdateAllObservers(TzUpdate::ValueChanged); // not forwarded
        // Destroying is sent while units is still in scope. From then on the attribute answers
        // with its own text again, and that is "mm", not "inch": a text set while the object was
        // attached is dropped, not saved for later.
        units.UpdateAllObservers(TzUpdate::Destroying);
    }
    EXPECT_EQ(text.GetUnits(), "mm");

    auto* rotaryLinear = new TzDefault; // owned by the attribute
    rotaryLinear->SetBaseDefault("100");
    text.SetDefaultObject(rotaryLinear);
    text.SetDefaultValue("7"); // ignored while the object is attached
    EXPECT_EQ(text.GetDefaultValue(), "100");
    rotaryLinear->UpdateAllObservers(TzUpdate::DefaultChanged);
    // The list covers the whole sequence, so it also shows that the ValueChanged sent by the units
    // object was not passed on.
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::UnitsChanged, TzUpdate::UnitsChanged, TzUpdate::DefaultChanged}));
}

TEST_F(AttributeFixture, AValueSetBeforeStoringBecomesTheDefault)
{
    // No class or instance is given to this object, so the attribute has no place in storage and
    // its first value can serve as the default.
    TzObject unstored;
    std::unique_ptr<TzStringAttribute> text(MakeText(unstored, 5));
    text->SetAsString("5", TzValueOrigin::Given);
    EXPECT_EQ(text->GetDefaultValue(), "5");
    // A second value does not move the default: it stays "5" while the value is "6", until
    // UpdateDefaultValue copies the current value over it.
    text->SetAsString("6", TzValueOrigin::Given);
    EXPECT_EQ(text->GetDefaultValue(), "5");
    text->UpdateDefaultValue();
    EXPECT_EQ(text->GetDefaultValue(), "6");
}

TEST_F(AttributeFixture, GatesFirmwareAndTheOwnerInstance)
{
    std::unique_ptr<TzStringAttribute> text(MakeText(object, 5));
    EXPECT_TRUE(text->IsReadValid());
    // Off line only values that are both readable and writable are read or written.
    text->SetWritable(false);
    EXPECT_FALSE(text->IsReadValid());
    // A write stopped by the gates counts as success: Save returns true although nothing reaches
    // storage. Callers cannot take true as proof that the value was stored.
    EXPECT_TRUE(text->Save());
    EXPECT_FALSE(IsStored(5));
    device.SetOffLine(false);
    // On line each direction has its own flag, so the attribute that was just unreadable off line
    // can be read again, while writing stays closed.
    EXPECT_TRUE(text->IsReadValid());
    EXPECT_FALSE(text->IsWriteValid());
    // Instance 0 closes reading even on line with the readable flag set.
    object.SetInstance(0);
    EXPECT_FALSE(text->IsReadValid());

    // Both ends of the range are inclusive and an object version of 0 passes as unknown. So
    // 0x30100 meets a first version of 0x30100, 0x30000 falls below it, and 0x40000 lies above a
    // last version of 0x30FFF.
    struct Case { std::uint32_t objectVersion; std::uint32_t first; std::uint32_t last; bool supported; } cases[] = {
        {0, 0x30100, 0xFFFFFFFF, true},
        {0x30000, 0x30100, 0xFFFFFFFF, false},
        {0x30100, 0x30100, 0xFFFFFFFF, true},
        {0x40000, 0, 0x30FFF, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzStringAttribute> gated(MakeText(object, 5));
        gated->SetFirstVersion(c.first);
        gated->SetLastVersion(c.last);
        object.SetVersion(c.objectVersion);
        gated->CheckSupported();
        EXPECT_EQ(gated->IsSupported(), c.supported) << std::hex << c.objectVersion;
        // An unsupported attribute gives up its id: GetAttribute changes from 5 to -1.
        EXPECT_EQ(gated->GetAttribute(), c.supported ? 5 : -1);
    }
}

TEST_F(AttributeFixture, ValidateShowsTheFirstRefusalWithTheName)
{
    std::unique_ptr<TzStringAttribute> text(MakeText(object, 5, "Axis Name"));
    // The text "12345" breaks both rules, five characters against four and 12345 against a maximum
    // of 10. The length rule is added first and its message is the one shown, so the order of
    // adding decides what the user reads.
    text->AddValidation(new TzValStringLength(4, 1));
    auto* range = new TzRangeValidation;
    range->SetMax(10);
    text->SetRangeValidation(range);
    EXPECT_FALSE(text->Validate("  12345  "));
    // The text is trimmed before it is tested, so the surrounding blanks count neither towards the
    // length nor against the number.
    EXPECT_EQ(text->GetTestString(), "12345");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Axis Name: Cannot be more than 4 characters"});
    EXPECT_TRUE(text->Validate(" 9 "));
    EXPECT_EQ(text->GetMax(), 10.0);
    // The maximum also has a text form that need not be a number: "ten" is returned exactly as
    // given.
    text->SetMaxValue("ten");
    EXPECT_EQ(text->GetMaxValue(), "ten");
    text->DeleteAllValidation();
    EXPECT_FALSE(text->IsRangeValidation());
    // The same five characters that were refused above now pass, since neither the length rule nor
    // the range is left.
    EXPECT_TRUE(text->Validate("12345"));
}

TEST_F(AttributeFixture, WriteSendsWrittenThenChangedOnlyWhenTheValueChanged)
{
    std::unique_ptr<TzStringAttribute> text(MakeText(object, 5));
    text->AddObserver(&log);
    EXPECT_TRUE(text->SetAsString("Axis", TzValueOrigin::Given));
    EXPECT_TRUE(text->SetAsString("Axis", TzValueOrigin::Given));
    // The first write sends both reasons because the value went from empty to "Axis". The second
    // is still written and announced as written, but has no change to report.
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::ValueWritten, TzUpdate::ValueChanged, TzUpdate::ValueWritten}));
    EXPECT_EQ(Stored<std::string>(5), "Axis");
    EXPECT_TRUE(text->SetAsString("Axle", TzValueOrigin::Given));
    // The previous value is the one held before the latest write, here the "Axis" that "Axle"
    // replaced.
    EXPECT_EQ(text->GetPrevAsString(), "Axis");
}

TEST_F(AttributeFixture, FailedWritesGoToTheWarningHistoryAndKeepTheValue)
{
    std::unique_ptr<TzStringAttribute> text(MakeText(object, 5, "Gain"));
    // A good write comes first, so there is a value to fall back on, and it happens before the
    // observer is attached so that the log starts empty.
    text->SetAsString("old", TzValueOrigin::Given);
    text->AddObserver(&log);
    storage.failWrites = true;
    storage.failText = "Command disabled when drive is enabled.";
    EXPECT_FALSE(text->SetAsString("new", TzValueOrigin::Given));
    EXPECT_EQ(text->GetAsString(), "old");
    EXPECT_TRUE(log.reasons.empty());
    // Save fails for the same reason as the write above but does send ValueChanged, so that
    // displays show the held value again. The failed SetAsString sent nothing.
    EXPECT_FALSE(text->Save());
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged});
    EXPECT_EQ(warnings, (std::vector<std::string>{"Gain: Command disabled when drive is enabled.",
                                                  "Gain: Command disabled when drive is enabled."}));
    // Write failures go to the warning history with the name in front, one entry per attempt, and
    // never open a box here.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(AttributeFixture, FailedReadsOnLineAskOffLineKeepTheCurrentValueAndStoreNothing)
{
    std::unique_ptr<TzStringAttribute> text(MakeText(object, 5, "Gain"));
    text->SetAsString("kept", TzValueOrigin::Given);
    // Erasing the entry directly in the store leaves the attribute unaware: it still holds "kept"
    // while storage has nothing under id 5.
    storage.objects.begin()->second.erase(5);

    // Off line a value the file holds none of reads as the one held, and nothing is stored:
    // reading never changes a workspace.
    text->AddObserver(&log);
    const int writes = storage.writes;
    EXPECT_TRUE(text->Refresh(false));
    EXPECT_TRUE(text->Refresh(true));
    EXPECT_EQ(text->GetAsString(), "kept");
    EXPECT_FALSE(IsStored(5));
    EXPECT_EQ(storage.writes, writes);
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged}) << "the forced refresh's redisplay";
    text->RemoveObserver(&log);

    device.SetOffLine(false);
    storage.failReads = true;
    storage.failText = "Time out";
    // The answer decides the readable flag. Yes leaves it set, so the next refresh tries and asks
    // again; No clears it. Both refreshes return false either way.
    boxes.Answer(kYes);
    EXPECT_FALSE(text->Refresh(false));
    EXPECT_TRUE(text->IsReadable());
    boxes.Answer(kNo);
    EXPECT_FALSE(text->Refresh(false));
    EXPECT_FALSE(text->IsReadable());
    const std::string question = "Gain: Time out\nDo you want to access this parameter in the future?";
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{question, question}));

    // Access has to be given back by hand after the No, otherwise the next refresh would stop at
    // the gate and not reach the failing read.
    text->SetReadable(true);
    storage.SetNoShow_AlarmAccessFuture(true);
    EXPECT_FALSE(text->Refresh(false));
    // With the no-show flag set the third failure asks nothing, so the count stays at the two
    // earlier boxes.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(text->GetAsString(), "kept");
}

// The access a copy gives an attribute (a source read only, a target write only) is a
// connected drive's: off line the attribute is read and written as its page had it before
// the copy, so a file's value goes over and a file keeps what it is given. An attribute the
// file holds no value of (read only or write only before the copy) is neither, and outside
// a copy the flags are the gates.
TEST_F(AttributeFixture, OffLineACopysOneWayAccessReadsAndWritesAsThePageHadIt)
{
    // In each row read equals copyReadable with both earlier flags set, and written equals
    // copyWritable with both earlier flags set. For "source read only" that gives true and false;
    // for "a status" the attribute was not writable before, so both come out false whatever the
    // copy gives.
    struct Case {
        const char* name;
        bool readable, writable;         // before the copy
        bool copyReadable, copyWritable; // what the copy gives
        bool read, written;              // off line, within the copy
    };
    const Case cases[] = {
        {"source read only", true, true, true, false, true, false},
        {"target write only", true, true, false, true, false, true},
        {"both", true, true, true, true, true, true},
        {"neither", true, true, false, false, false, false},
        {"a status (read only before)", true, false, true, false, false, false},
        {"write only before", false, true, false, true, false, false},
        {"gated out before, read only in the copy", false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TzStringAttribute> text(MakeText(object, 5));
        // The text is put into storage behind the attribute's back, so its own value is still
        // empty and a later "file" can only come from a real read.
        Store<std::string>(5, "file");
        text->SetReadable(c.readable);
        text->SetWritable(c.writable);
        {
            // The order matters: the page's flags are set before the scope opens and the copy's
            // flags inside it, which is how the two kinds of access are told apart.
            const TzCopyScope copy;
            text->SetReadable(c.copyReadable);
            text->SetWritable(c.copyWritable);
            EXPECT_EQ(text->IsReadValid(), c.read);
            EXPECT_EQ(text->IsWriteValid(), c.written);
            // A copy within the copy shares its access.
            const TzCopyScope inner;
            EXPECT_EQ(text->IsReadValid(), c.read);
            // Refresh succeeds even when reading is gated; the value then simply stays empty.
            EXPECT_TRUE(text->Refresh(false));
            EXPECT_EQ(text->GetAsString(), c.read ? "file" : "");
            // A gated write also returns true, so the check that follows looks at storage to see
            // whether "given" arrived or "file" is still there.
            EXPECT_TRUE(text->SetAsString("given", TzValueOrigin::Given));
            EXPECT_EQ(Stored<std::string>(5), c.written ? "given" : "file");
        }
        // After the copy the access set is the gate, as always.
        EXPECT_EQ(text->IsReadValid(), c.copyReadable && c.copyWritable);
        // Off line and outside a copy both flags are needed for either direction, so of these rows
        // just the one named "both" passes.
        EXPECT_EQ(text->IsWriteValid(), c.copyReadable && c.copyWritable);
        // On line the access set is the gate within a copy too.
        device.SetOffLine(false);
        {
            const TzCopyScope copy;
            text->SetReadable(c.copyReadable);
            text->SetWritable(c.copyWritable);
            EXPECT_EQ(text->IsReadValid(), c.copyReadable);
            EXPECT_EQ(text->IsWriteValid(), c.copyWritable);
        }
        // The next row starts with the off line checks, so the device must be put back before the
        // loop goes on.
        device.SetOffLine(true);
    }
    // An attribute of an object not stored yet sets up its own access in a copy (a page the
    // copy makes): its flags are its gates.
    TzObject unstored;
    unstored.SetDevice(&device);
    std::unique_ptr<TzStringAttribute> made(MakeText(unstored, 6));
    const TzCopyScope copy;
    // The flag is cleared while the object still has no class or instance. Once those are set the
    // object can be found in storage, yet the flag keeps counting as the attribute's own, and off
    // line a missing write access closes reading too.
    made->SetWritable(false);
    unstored.SetClass(-181);
    unstored.SetInstance(object.GetInstance());
    EXPECT_FALSE(made->IsReadValid());
}

TEST_F(AttributeFixture, RefreshSendsOnlyOnChangeUnlessForced)
{
    std::unique_ptr<TzStringAttribute> text(MakeText(object, 5));
    text->SetAsString("a", TzValueOrigin::Given);
    text->AddObserver(&log);
    EXPECT_TRUE(text->Refresh(false));
    EXPECT_TRUE(log.reasons.empty());
    // Stored blanks are trimmed on reading, so "  b " arrives as "b". That change sends one
    // ValueChanged; the forced refresh sends the second with no change at all.
    Store<std::string>(5, "  b ");
    EXPECT_TRUE(text->Refresh(false));
    EXPECT_EQ(text->GetAsString(), "b");
    EXPECT_TRUE(text->Refresh(true));
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::ValueChanged, TzUpdate::ValueChanged}));

    // Without an id of its own, the attribute refreshes its refresh list instead.
    std::unique_ptr<TzStringAttribute> group(MakeText(object, -1));
    // The list gets a plain pointer while the unique_ptr keeps ownership. Since group is declared
    // later it is destroyed first, so its pointer does not outlive text.
    group->AddRefreshAttribute(text.get());
    Store<std::string>(5, "c");
    EXPECT_TRUE(group->Refresh(false));
    EXPECT_EQ(text->GetAsString(), "c");
}

}  // namespace
}  // namespace tz_attribute_test
