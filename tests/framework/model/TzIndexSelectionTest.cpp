/*
 * Exercises attributes whose value is an index into a list of options, and the helpers that follow
 * the choice. An index goes in, the option's own value reaches the storage or a composite's field,
 * and a value read back is looked up in the list. Index and value are easy to confuse, because in
 * the Off, On, Auto list they are equal numbers. The entry "Unexpected Value" closes the list.
 * Going on line brings in the firmware check, which can leave out or replace an option.
 */
#include "AttributeFixture.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzHidingUpdateMgr.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringOptions.h"

#include <optional>

namespace tz_index_selection_test {
namespace {

using tztest::AttributeFixture;
using Texts = std::vector<std::string>;

constexpr int kMode = 130;

struct SelectionFixture : AttributeFixture {
    // Off 0, On 1 (from firmware 0x30000, else Off when `backup`), Auto 2.
    TzLongOptions* OffOnAuto(bool backup = true)
    {
        // Built anew for each selection and handed over through SetOptions; the tests do not
        // delete it.
        auto* list = new TzLongOptions(&object, 2);
        list->Add(0, "Off");
        list->Add(1, "On", 0x30000, backup, 0);
        list->Add(2, "Auto");
        return list;
    }
    // An id of -1 gives a selection with no stored number of its own, for use as a member of a
    // composite.
    std::unique_ptr<TzIndexSelection> Make(TzOptions* options, int id = kMode)
    {
        auto selection = std::make_unique<TzIndexSelection>(object.GetDevice());
        selection->SetObject(&object);
        selection->Define(id);
        selection->SetName("X");
        selection->SetOptions(options);
        return selection;
    }
    // Both steps are needed for gating: off line all options are offered whatever the version.
    void OnLine(std::uint32_t firmware)
    {
        device.SetOffLine(false);
        object.SetVersion(firmware);
    }
};

TEST_F(SelectionFixture, OptionsAndIndices)
{
    auto mode = Make(OffOnAuto());
    // The three added options and the closing "Unexpected Value" at index 3.
    EXPECT_EQ(mode->GetOptions()->GetCount(), 4);
    EXPECT_EQ(mode->GetValue(), 0);
    EXPECT_EQ(mode->GetAsString(), "Off");

    mode->AddObserver(&log);
    // Index 4 is past the last entry: the selection becomes -1 and invalid, and observers are not
    // told.
    EXPECT_FALSE(mode->SetValue(4, TzValueOrigin::Given));
    EXPECT_EQ(mode->GetValue(), -1);
    EXPECT_EQ(mode->GetAsString(), "Unexpected Value");
    EXPECT_FALSE(mode->IsValid());
    EXPECT_TRUE(log.reasons.empty());

    ASSERT_TRUE(mode->SetAsString("Auto", TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::int32_t>(kMode), 2);
    EXPECT_EQ(mode->GetOptionsIndex(), 2);
    // Option texts are compared with their case, and the refused one leaves Auto chosen.
    EXPECT_FALSE(mode->SetAsString("auto", TzValueOrigin::Given));
    EXPECT_EQ(mode->GetInternalAsString(), "2");
    ASSERT_TRUE(mode->SetInternalAsString("1"));
    EXPECT_EQ(mode->GetAsString(), "On");
    // Index 3 is the "Unexpected Value" entry itself. Unlike index 4 it is accepted, and its own
    // value -99999 is written.
    ASSERT_TRUE(mode->SetValue(3, TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::int32_t>(kMode), -99999);
    // With this mode on, the internal text gives the stored value and not the index, which is 3
    // here.
    mode->SetDulanOhtMode(true);
    EXPECT_EQ(mode->GetInternalAsString(), "-99999");
}

TEST_F(SelectionFixture, HexadecimalIndexFromAField)
{
    auto* list = new TzLongOptions(&object, 4);
    // Values are ten times the index so that a mix-up shows: 0x1F is 31, the index, while that
    // option's value is 310.
    for (int i = 0; i < 32; ++i)
        list->Add(i * 10, "Option " + std::to_string(i));
    auto selection = Make(list);
    ASSERT_TRUE(selection->SetInternalAsFormattedString("1F", 2));
    EXPECT_EQ(selection->GetValue(), 31);
}

TEST_F(SelectionFixture, FirmwareGatingOnLine)
{
    auto mode = Make(OffOnAuto());
    ASSERT_TRUE(mode->SetValue(2, TzValueOrigin::Given));
    // One below the 0x30000 that On asks for.
    OnLine(0x2FFFF);
    EXPECT_EQ(mode->GetOptions()->GetStrings(), (Texts{"Off", "Auto", "Unexpected Value"}));

    // Index 1 still means On although the offered texts no longer include it: indices count the
    // full list. The backup value 0 then selects and stores Off.
    ASSERT_TRUE(mode->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(),
              Texts{"Option On for Attribute X not supported by this firmware. Using option Off instead."});
    EXPECT_EQ(Stored<std::int32_t>(kMode), 0);
    EXPECT_EQ(mode->GetAsString(), "Off");

    boxes.Clear();
    // Without a backup the choice stays as it was and nothing is written, yet the call answers
    // true. The separate id keeps this selection's stored value apart from the first one's.
    auto strict = Make(OffOnAuto(false), kMode + 1);
    ASSERT_TRUE(strict->SetValue(2, TzValueOrigin::Given));
    const int writes = storage.writes;
    EXPECT_TRUE(strict->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(),
              Texts{"Option On for Attribute X not supported by this firmware. Value will be left as Auto."});
    EXPECT_EQ(storage.writes, writes);
    EXPECT_EQ(strict->GetAsString(), "Auto");

    // Off line every option is offered and taken.
    device.SetOffLine(true);
    EXPECT_EQ(mode->GetOptions()->GetStrings().size(), 4u);
    ASSERT_TRUE(mode->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::int32_t>(kMode), 1);
}

TEST_F(SelectionFixture, RefreshKeepsTheChoiceForAnUnknownValue)
{
    auto mode = Make(OffOnAuto());
    Store<std::int32_t>(kMode, 2);
    ASSERT_TRUE(mode->Refresh(false));
    EXPECT_EQ(mode->GetAsString(), "Auto");
    // No option has the value 7, so the refresh fails and leaves the choice alone.
    Store<std::int32_t>(kMode, 7);
    EXPECT_FALSE(mode->Refresh(false));
    EXPECT_EQ(mode->GetAsString(), "Auto");

    // On line the access question is asked even when the storage says not to.
    OnLine(0x30000);
    storage.SetNoShow_AlarmAccessFuture(true);
    storage.failReads = true;
    // The answer has to be set before the refresh that asks. No leaves the selection marked as not
    // readable.
    boxes.Answer(platform::MsgAnswer::kNo);
    EXPECT_FALSE(mode->Refresh(false));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(mode->IsReadable());
}

TEST_F(SelectionFixture, AFailedWriteShowsTheStoredChoice)
{
    auto mode = Make(OffOnAuto());
    ASSERT_TRUE(mode->SetValue(2, TzValueOrigin::Given));
    mode->AddObserver(&log);
    storage.failWrites = true;
    EXPECT_FALSE(mode->SetValue(0, TzValueOrigin::Given));
    // After the refused write the choice is read back: the store still holds 2, so Auto returns
    // and observers get a single ValueChanged.
    EXPECT_EQ(mode->GetAsString(), "Auto");
    EXPECT_EQ(warnings, Texts{"X: storage refused"});
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged});

    // When the stored choice cannot be read back either, the old one stays.
    storage.failReads = true;
    warnings.clear();
    EXPECT_FALSE(mode->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(mode->GetAsString(), "Auto");
    // One warning is for the write, the other for the read that tries to restore the choice.
    EXPECT_EQ(warnings, (Texts{"X: storage refused", "X: storage refused"}));
}

// A held value no option names is written as it is; a write that is refused (on line, a
// value put back that was not the drive's; a value the list's 4 bytes cannot hold; a
// storage that fails) takes nothing, and says so.
TEST_F(SelectionFixture, AHeldValueIsTakenOnlyWhenItsWriteIsTaken)
{
    struct Case {
        const char* what;
        std::int64_t value;
        bool onLine;
        bool failing;
        bool taken;
    };
    const Case cases[] = {
        {"stored", 7, false, false, true},
        {"on line", 7, true, false, false},
        {"too large", std::int64_t{1} << 40, false, false, false},
        {"storage refused", 7, false, true, false},
    };
    for (const Case& c : cases) {
        // Each row starts with a new selection stored as 2, so a value that was not taken is known
        // by the 2 left behind.
        auto mode = Make(OffOnAuto());
        ASSERT_TRUE(mode->SetValue(2, TzValueOrigin::Given));
        if (c.onLine)
            OnLine(0x30000);
        storage.failWrites = c.failing;
        warnings.clear();
        {
            // The optional gives just the on-line row a TzDerivedWrite, and the inner block
            // destroys it before the store is checked.
            std::optional<TzDerivedWrite> notTheDrives;
            if (c.onLine)
                notTheDrives.emplace(TzDerivedWrite::PutBack{false});
            EXPECT_EQ(mode->TakeHeld(c.value), c.taken) << c.what;
        }
        // Writes and the off-line state are restored here because the next row begins by storing
        // 2.
        storage.failWrites = false;
        device.SetOffLine(true);
        EXPECT_EQ(Stored<std::int32_t>(kMode), c.taken ? 7 : 2) << c.what;
        // Of the three refusals just the failing storage gives a warning; the other two show in
        // the return value and the unchanged store.
        EXPECT_EQ(warnings, c.failing ? Texts{"X: storage refused"} : Texts{}) << c.what;
    }
}

TEST_F(SelectionFixture, CompositeMemberSelectsByFieldText)
{
    // Declared ahead of the member, so it outlives the member and the field that point to it.
    TzCompositeAttribute composite(object.GetDevice(), true);
    composite.SetObject(&object);
    composite.Define(900);
    composite.SetAsString("0000", TzValueOrigin::Given);
    auto* list = OffOnAuto();
    auto member = Make(list, -1);
    auto* field = new TzAttributeField(member.get(), &composite, 1, 1);
    field->SetLongOptions(list);
    member->SetField(field);
    // The member has no id of its own to read, so its Refresh reaches the store by way of the
    // composite.
    member->AddRefreshAttribute(&composite);

    ASSERT_TRUE(member->SetValue(2, TzValueOrigin::Given));
    // The field covers the first two characters: 2 becomes "02" and the remaining "00" is kept.
    EXPECT_EQ(Stored<std::string>(900), "0200");

    Store<std::string>(900, "0100");
    ASSERT_TRUE(member->Refresh(false));
    EXPECT_EQ(member->GetAsString(), "On");
    // In a field an unknown value is no error: the refresh answers true and the text turns to
    // "Unexpected Value", where a selection with its own id fails and keeps the old choice.
    Store<std::string>(900, "0700");
    ASSERT_TRUE(member->Refresh(false));
    EXPECT_EQ(member->GetAsString(), "Unexpected Value");
    EXPECT_EQ(composite.GetAsString(), "0700");

    // The invalid entry is the list's last option also when firmware leaves options out.
    OnLine(0x2FFFF);
    // This firmware offers three texts, yet the index is 3, the position in the full list.
    member->SetInvalid();
    EXPECT_EQ(member->GetValue(), 3);
}

TEST_F(SelectionFixture, StoredTextOptionsInAField)
{
    TzCompositeAttribute composite(object.GetDevice(), false);
    composite.SetObject(&object);
    composite.Define(901);
    composite.SetAsString("00B1", TzValueOrigin::Given);
    auto* list = new TzStringOptions(&object);
    list->Add("B1", "Fast");
    list->Add("B2", "Slow");
    auto member = Make(list, -1);
    auto* field = new TzAttributeField(member.get(), &composite, 2, 2);
    field->SetStringOptions(list);
    member->SetField(field);
    ASSERT_TRUE(member->SetAsString("Slow", TzValueOrigin::Given));
    EXPECT_EQ(composite.GetAsString(), "00B2");
    // The member follows the composite's new text without a refresh of its own, and stored texts
    // are compared with their case, so "b2" is not "B2".
    composite.SetAsString("00b2", TzValueOrigin::Given);
    EXPECT_EQ(member->GetAsString(), "Unexpected Value");
}

TEST_F(SelectionFixture, IndexedNameFollowsTheChoice)
{
    auto mode = Make(OffOnAuto());
    TzStringAttribute status(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    // There is room for two names, at index 0 and 1. A third is refused, and choosing Auto, index
    // 2, therefore names the status "?Invalid?".
    TzIndexedName names(mode.get(), &status, 2);
    ASSERT_TRUE(names.AddName(0, "Within Speed Window"));
    ASSERT_TRUE(names.AddName(1, "Within Position Window"));
    EXPECT_FALSE(names.AddName(2, "Third"));
    ASSERT_TRUE(mode->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(status.GetName(), "Within Position Window");
    ASSERT_TRUE(mode->SetValue(2, TzValueOrigin::Given));
    EXPECT_EQ(status.GetName(), "?Invalid?");
    EXPECT_EQ(names.GetStringFromIndex(5), "?Invalid?");

    // The names object outlives the selection here and has to let go of its pointer when the
    // selection is destroyed.
    mode.reset();
    EXPECT_EQ(names.GetSelection(), nullptr);
}

TEST_F(SelectionFixture, HidingManagerHidesForItsTexts)
{
    auto* list = new TzStringOptions(&object);
    list->Add("I", "Incremental");
    list->Add("S", "Sine/Cosine");
    list->Add("A", "Absolute");
    auto encoder = Make(list);
    TzStringAttribute resolution(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    // The manager goes by the shown texts, not the stored letters: "Sine/Cosine" hides the
    // resolution, and "S" is merely what is stored for it.
    TzHidingUpdateMgr hiding(encoder.get(), &resolution, {"Incremental", "Sine/Cosine"});
    ASSERT_TRUE(encoder->SetAsString("Sine/Cosine", TzValueOrigin::Given));
    EXPECT_TRUE(resolution.IsHidden());
    ASSERT_TRUE(encoder->SetAsString("Absolute", TzValueOrigin::Given));
    EXPECT_FALSE(resolution.IsHidden());
    ASSERT_TRUE(encoder->SetAsString("Incremental", TzValueOrigin::Given));
    EXPECT_TRUE(resolution.IsHidden());
}

}  // namespace
}  // namespace tz_index_selection_test
