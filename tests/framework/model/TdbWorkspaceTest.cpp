// A drive-shaped tree stored in a ".tdb" file, checked on the file itself.

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzUlongOptions.h"
#include "platform/Database.h"
#include "tests/framework/model/TestTree.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tdb_workspace_test {
namespace {

using namespace tztest;

using TdbWorkspace = TreeFixture;

using Row = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

// Builds object trees in a temporary workspace, saves or copies them, and checks the outcome at
// two levels: the rows in the file's tables, read with plain SQL, and the values a second tree
// shows once attached to the same storage. Attaching brings back the children, while property
// values arrive with Refresh. Children are made through the fixture's factory, whose onCreate hook
// lets a test cancel or fail a copy at a chosen child. Rows are compared as multisets, so their
// order is free but a duplicate still counts.
std::multiset<Row> Rows(platform::Database& db, const char* sql)
{
    std::multiset<Row> rows;
    auto st = db.Prepare(sql);
    while (st.Step())
        rows.insert({st.Int64(0), st.Int64(1), st.Int64(2)});
    return rows;
}

// Meant for queries that yield a row in any case, such as count(*): the result of Step is not
// looked at.
std::int64_t Count(platform::Database& db, const char* sql)
{
    auto st = db.Prepare(sql);
    st.Step();
    return st.Int64(0);
}

TEST_F(TdbWorkspace, ASavedTreeHoldsExactlyItsRowsAndReadsBack)
{
    const std::string file = (dir.Path() / "drive.tdb").string();
    {
        Workspace w(tmp);
        // GetChild makes a page of the class asked for and stores it under the root, which is why
        // the cast holds and why repeated calls elsewhere in these tests add further pages.
        auto* page = static_cast<GainPage*>(w.root.GetChild(kGainPage));
        ASSERT_NE(page, nullptr);
        // Scale 10 with one decimal turns "12.34" into the stored integer 123, so the second
        // decimal is lost and the text reads back as "12.3".
        ASSERT_TRUE(page->gain.SetAsString("12.34", TzValueOrigin::Given));
        w.db.SaveDBAs(file);
    }

    platform::Database saved = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    EXPECT_EQ(Rows(saved, "SELECT Class, Instance, Object FROM Objects"),
              (std::multiset<Row>{{kFolder, 1, 1}, {kGainPage, 1, 2}}));
    // In the row {2, 123, 123} the first 123 is the gain's attribute id and the second its scaled
    // value; they are equal by chance. The row {1, -1, 2} holds the page's Object number 2, not
    // its instance, which is 1.
    EXPECT_EQ(Rows(saved, "SELECT Object, Attribute, Value FROM Integers"),
              (std::multiset<Row>{{1, 1, 0}, {1, -1, 2}, {2, 1, 0}, {2, 123, 123}}));
    for (const char* table : {"SELECT count(*) FROM Floats", "SELECT count(*) FROM Doubles",
                              "SELECT count(*) FROM Binary", "SELECT count(*) FROM Booleans",
                              "SELECT count(*) FROM Strings", "SELECT count(*) FROM Files"})
        EXPECT_EQ(Count(saved, table), 0) << table;
    saved.Close();

    DBStorage db(tmp);
    db.OpenDB(file);
    tztest::TestDevice device(&db, true);
    Folder root;
    root.Init();
    // Root is instance 1 in the file. No GetChild is called here, so the one child found comes
    // from the stored link.
    root.Attach(&device, 1, 0);
    ASSERT_EQ(root.GetChildren().size(), 1u);
    TzObject* page = root.GetChildren().front();
    page->Refresh();
    EXPECT_EQ(static_cast<GainPage*>(page)->gain.GetAsString(), "12.3");
}

TEST_F(TdbWorkspace, CopyingATreeIntoAnotherStorageGivesEqualTexts)
{
    Workspace source(tmp);
    TzObject& from = source.root;
    const char* texts[] = {"1.0", "2.5", "-3.1", "12.3", "0.0"};
    for (const char* text : texts)
        static_cast<GainPage*>(from.GetChild(kGainPage))->gain.SetAsString(text, TzValueOrigin::Given);

    Workspace target(tmp);
    TzObject& to = target.root;
    to.GetChild(kGainPage); // replaced by the copy
    // The page made just before must go: five children are expected, not 1 + 5 = 6.
    to.Copy(&from, true);

    ASSERT_EQ(to.GetChildren().size(), 5u);
    std::vector<std::int32_t> links;
    target.db.GetChildren(kFolder, 1, links);
    EXPECT_EQ(links.size(), 5u);
    std::vector<std::int32_t> instances;
    // Links and instances are checked separately, since a page that lost its link would still be
    // listed as an instance.
    target.db.GetInstanceList(kGainPage, instances);
    EXPECT_EQ(instances.size(), 5u) << "the replaced child is gone from the storage";
    // Read back through a fresh tree on the target storage.
    Folder check;
    check.Init();
    check.Attach(&target.device, 1, 0);
    ASSERT_EQ(check.GetChildren().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        auto* copy = static_cast<GainPage*>(check.GetChildren()[i]);
        copy->Refresh();
        EXPECT_EQ(copy->gain.GetAsString(), static_cast<GainPage*>(from.GetChildren()[i])->gain.GetAsString());
    }
}

TEST_F(TdbWorkspace, ACancelledCopyKeepsTheChildrenCopiedBeforeIt)
{
    Workspace source(tmp);
    for (const char* text : {"1.0", "2.0", "3.0", "4.0", "5.0"})
        static_cast<GainPage*>(source.root.GetChild(kGainPage))->gain.SetAsString(text, TzValueOrigin::Given);
    Workspace target(tmp);

    // The user presses Cancel while the fourth child is being made.
    int made = 0;
    // The hook is set after the source tree is built, so the count starts with the target's
    // children. It returns normally at the fourth, which is therefore made and has to be taken out
    // again.
    factory.onCreate = [&](int) {
        if (++made == 4)
            TzProgress::Instance()->SetCancelled(true);
    };
    target.root.Copy(&source.root, true);
    // The hook refers to the local counter and must not stay in the factory, which outlives this
    // function's locals.
    factory.onCreate = nullptr;
    // The progress object is shared by the whole process; left in place, its cancelled state would
    // reach later copies.
    TzProgress::DestroyInstance();

    ASSERT_EQ(target.root.GetChildren().size(), 3u);
    std::vector<std::int32_t> instances;
    target.db.GetInstanceList(kGainPage, instances);
    EXPECT_EQ(instances, (std::vector<std::int32_t>{1, 2, 3})) << "the fourth is gone from the storage";
    std::vector<std::int32_t> links;
    target.db.GetChildren(kFolder, 1, links);
    EXPECT_EQ(links.size(), 3u);
    EXPECT_EQ(static_cast<GainPage*>(target.root.GetChildren()[2])->gain.GetAsString(), "3.0");
}

TEST_F(TdbWorkspace, AChildThatCannotBeMadeIsReportedAndTheCopyGoesOn)
{
    Workspace source(tmp);
    for (const char* text : {"1.0", "2.0", "3.0"})
        static_cast<GainPage*>(source.root.GetChild(kGainPage))->gain.SetAsString(text, TzValueOrigin::Given);
    Workspace target(tmp);
    MessageRecorder user;
    int made = 0;
    factory.onCreate = [&](int) {
        // The hook runs before the object is made, so the second child never exists. Copy catches
        // the error, reports its text and goes on to the third.
        if (++made == 2)
            throw TzError(0, "Out of memory for page");
    };
    target.root.Copy(&source.root, true);
    factory.onCreate = nullptr;
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{"Out of memory for page"}));
    ASSERT_EQ(target.root.GetChildren().size(), 2u);
    // With the second page skipped, the source's third page moves up to position 1.
    EXPECT_EQ(static_cast<GainPage*>(target.root.GetChildren()[1])->gain.GetAsString(), "3.0");
}

// Storing a child is one operation: when it fails half-way through the child's tree,
// nothing of it stays in the file or under the parent, and the workspace counts as
// unchanged.
TEST_F(TdbWorkspace, AnInsertThatFailsHalfWayLeavesTheWorkspaceAsItWas)
{
    Workspace w(tmp);
    ASSERT_NE(w.root.GetChild(kGainPage), nullptr);
    const std::string file = (dir.Path() / "plant.tdb").string();
    // SavedRows also clears the modified flag, so a flag found set later can only come from the
    // insert.
    const std::string before = SavedRows(w.db, file);

    auto folder = std::make_unique<Folder>();
    folder->Init();
    for (int i = 0; i < 3; ++i) {
        auto* page = new GainPage;
        page->Init();
        // With false the page is just hung under the folder and nothing is stored; the folder has
        // no device yet.
        folder->AddChild(page, false);
    }
    // Added last, so three good pages come before it in the folder. Its Create writes its own rows
    // before it throws, which leaves rows to undo at several levels.
    auto* broken = new BrokenPage;
    broken->Init();
    folder->AddChild(broken, false);

    try {
        // The unique_ptr keeps the folder during the attempt: after a failure the root must not
        // hold it, as the null parent below confirms.
        w.root.AddChild(folder.get(), true);
        ADD_FAILURE() << "the insert went through";
    } catch (const TzError& error) {
        EXPECT_EQ(error.GetMessage(), BrokenPage::kFailure);
    }
    EXPECT_EQ(w.root.GetChildren().size(), 1u);
    EXPECT_EQ(folder->GetParent(), nullptr);
    EXPECT_EQ(folder->GetInstance(), 0) << "the folder is not stored";
    EXPECT_EQ(broken->GetInstance(), 0);
    // This check has to come before the next one, because SavedRows saves the workspace and resets
    // the flag.
    EXPECT_FALSE(w.db.IsModified());
    EXPECT_EQ(SavedRows(w.db, file), before);

    // The same tree without the broken page goes in whole.
    folder->RemoveChild(broken);
    // Once removed, the page is the test's to delete; deleting it while still a child would leave
    // the folder with a dangling pointer.
    delete broken;
    w.root.AddChild(folder.release(), true);
    EXPECT_EQ(w.root.GetChildren().size(), 2u);
    EXPECT_NE(SavedRows(w.db, file), before);
}

// A page of choices: a signed list (2 bytes), an unsigned list (4 bytes) and a composite
// whose second character is a choice of its own.
class ChoicePage : public TzObject {
public:
    // TestFactory does not know this class, so these pages are made directly and attached by
    // instance instead of being loaded as children.
    static constexpr int kClass = -531;
    TzIndexSelection mode{GetDevice()};
    TzIndexSelection mask{GetDevice()};
    TzCompositeAttribute setting{GetDevice(), true};
    TzIndexSelection polarity{GetDevice()};
    ChoicePage() { SetClass(kClass); }
    void Init() override
    {
        TzObject::Init();
        auto* modes = new TzLongOptions(this, 2);
        modes->Add(0, "Off");
        modes->Add(1, "On");
        modes->Add(2, "Auto");
        Choice(mode, 20, "Mode", modes);
        auto* masks = new TzUlongOptions(this, 4);
        masks->Add(1, "A");
        masks->Add(2, "B");
        Choice(mask, 21, "Mask", masks);
        setting.SetObject(this);
        setting.Define(22);
        setting.SetName("Setting");
        setting.SetAsString("0000", TzValueOrigin::Given);
        AddProperty(&setting);
        auto* polarities = new TzLongOptions(this, 1);
        polarities->Add(0, "NO");
        polarities->Add(1, "NC");
        // Polarity has id -1 and no stored attribute of its own: its value lives in the setting's
        // text, so copying the page writes three attributes, not four.
        Choice(polarity, -1, "Polarity", polarities);
        // Offset 1 and length 1 select the second character: "0100" gives 1, shown as "NC", while
        // the 7 in "0700" matches no option.
        auto* field = new TzAttributeField(&polarity, &setting, 1, 1);
        field->SetLongOptions(polarities);
        polarity.SetField(field);
        polarity.AddRefreshAttribute(&setting);
    }

private:
    void Choice(TzIndexSelection& choice, int id, const char* name, TzOptions* options)
    {
        choice.SetObject(this);
        choice.Define(id);
        choice.SetName(name);
        choice.SetOptions(options);
        AddProperty(&choice);
    }
};

// An in-memory drive that keeps every write, as "attribute=value".
class WriteLogStorage : public MemoryStorage {
public:
    // Entries are added in call order and before the write is passed on. The three overrides cover
    // the kinds of write a ChoicePage needs: signed, unsigned and text.
    std::vector<std::string> written;
    bool WriteLong(int c, int i, int a, std::int32_t v, int size) override
    {
        written.push_back(std::to_string(a) + "=" + std::to_string(v));
        return MemoryStorage::WriteLong(c, i, a, v, size);
    }
    bool WriteUlong(int c, int i, int a, std::uint32_t v, int size) override
    {
        // The value stays unsigned here, so 0xFFFFFFF0 is logged as 4294967280 and not as -16.
        written.push_back(std::to_string(a) + "=" + std::to_string(v));
        return MemoryStorage::WriteUlong(c, i, a, v, size);
    }
    bool WriteString(int c, int i, int a, const std::string& v) override
    {
        written.push_back(std::to_string(a) + "=" + v);
        return MemoryStorage::WriteString(c, i, a, v);
    }
};

// A connected drive's choices holding values that no option names (and, as a check, one
// holding an option) copied into a new off-line page, stored, saved and opened again: the
// file holds each value as the drive held it; the reopened page, once read, shows the
// option each choice showed before (a composite's field the invalid entry) and holds the
// drive's value, which a save of the page keeps; a page of the file that was never read,
// copied onto a connected drive, writes each value as held, once, and no option's value.
TEST_F(TdbWorkspace, ChoicesHoldingValuesNoOptionNamesComeBackFromTheFileAndAreCopiedAsHeld)
{
    struct Case {
        std::int32_t mode;
        std::uint32_t mask;
        const char* setting;
        const char* modeShown;    // by the reopened page
        const char* polarityShown;
        std::optional<std::int64_t> modeHeld; // GetUnlisted of the reopened page
        std::optional<std::int64_t> maskHeld;
    };
    // The first two cases hold values outside the lists, among them a negative mode and a mask of
    // 3, which is neither 1 nor 2. The third holds listed options, so nothing is reported as
    // unlisted. Modes must differ between cases, as the file name is built from them.
    const Case cases[] = {
        {7777, 0xFFFFFFF0u, "0700", "Off", TzOptions::kInvalidText, 7777, 0xFFFFFFF0u},
        {-5, 3, "0A00", "Off", TzOptions::kInvalidText, -5, 3},
        {2, 2, "0100", "Auto", "NC", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        MemoryStorage connectedStorage;
        TestDevice connected(&connectedStorage, false);
        ChoicePage drive;
        drive.Init();
        drive.Create(&connected);
        auto& held = connectedStorage.objects[{ChoicePage::kClass, drive.GetInstance()}];
        // The values go straight into the storage, past the page, since the page's own setters
        // work with options; Refresh then reads them as if the drive had held them.
        held[20] = c.mode;
        // The cast keeps the bits: the mask sits in the storage as a signed long and becomes
        // unsigned again when read.
        held[21] = static_cast<std::int32_t>(c.mask);
        held[22] = std::string(c.setting);
        drive.Refresh();

        const std::string file = (dir.Path() / ("choices" + std::to_string(c.mode) + ".tdb")).string();
        {
            Workspace w(tmp);
            ChoicePage copy;
            copy.Init();
            // The copy is filled before it has a device; Create then stores what it holds,
            // unlisted values included.
            copy.Copy(&drive, false);
            copy.Create(&w.device);
            w.db.SaveDBAs(file);
        }
        DBStorage db(tmp);
        db.OpenDB(file);
        std::int32_t mode = 0;
        std::uint32_t mask = 0;
        std::string setting;
        ASSERT_TRUE(db.ReadLong(ChoicePage::kClass, 1, 20, mode, 2));
        ASSERT_TRUE(db.ReadUlong(ChoicePage::kClass, 1, 21, mask, 4));
        ASSERT_TRUE(db.ReadString(ChoicePage::kClass, 1, 22, setting));
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(setting, c.setting);

        TestDevice offLine(&db, true);
        ChoicePage reopened;
        reopened.Init();
        reopened.Attach(&offLine, 1, 0);
        reopened.Refresh();
        EXPECT_EQ(reopened.mode.GetAsString(), c.modeShown);
        // The shown text and the held value differ here: a mode of 7777 shows "Off", whose own
        // value is 0, while GetUnlisted still gives 7777.
        EXPECT_EQ(reopened.mode.GetUnlisted(), c.modeHeld);
        EXPECT_EQ(reopened.mask.GetUnlisted(), c.maskHeld);
        EXPECT_EQ(reopened.setting.GetAsString(), c.setting);
        EXPECT_EQ(reopened.polarity.GetAsString(), c.polarityShown);
        // Saving must write the held value; writing the shown option would turn 7777 into 0.
        reopened.SaveAll();
        ASSERT_TRUE(db.ReadLong(ChoicePage::kClass, 1, 20, mode, 2));
        ASSERT_TRUE(db.ReadUlong(ChoicePage::kClass, 1, 21, mask, 4));
        ASSERT_TRUE(db.ReadString(ChoicePage::kClass, 1, 22, setting));
        EXPECT_EQ(mode, c.mode) << "saved again";
        EXPECT_EQ(mask, c.mask) << "saved again";
        EXPECT_EQ(setting, c.setting) << "saved again";

        // This page is attached but not refreshed, so Copy itself has to get the values from the
        // file.
        ChoicePage unread;
        unread.Init();
        unread.Attach(&offLine, 1, 0);
        WriteLogStorage otherStorage;
        TestDevice other(&otherStorage, false);
        ChoicePage target;
        target.Init();
        target.Create(&other);
        // Creating the target may write its starting values; clearing the log leaves just the
        // writes made by Copy.
        otherStorage.written.clear();
        target.Copy(&unread, false);
        // Comparing the whole log checks order and number too: an extra "20=0" ahead of "20=7777"
        // would fail, although the final value would be right.
        EXPECT_EQ(otherStorage.written,
                  (std::vector<std::string>{"20=" + std::to_string(c.mode), "21=" + std::to_string(c.mask),
                                            std::string("22=") + c.setting}));
    }
}

}  // namespace
}  // namespace tdb_workspace_test
