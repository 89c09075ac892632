// A drive-shaped tree stored in a ".tdb" file, checked on the file itself.

#include "framework/model/TzProgress.h"
#include "platform/Database.h"
#include "tests/framework/model/TestTree.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace tdb_workspace_test {
namespace {

using namespace tztest;

using TdbWorkspace = TreeFixture;

using Row = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

std::multiset<Row> Rows(platform::Database& db, const char* sql)
{
    std::multiset<Row> rows;
    auto st = db.Prepare(sql);
    while (st.Step())
        rows.insert({st.Int64(0), st.Int64(1), st.Int64(2)});
    return rows;
}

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
        auto* page = static_cast<GainPage*>(w.root.GetChild(kGainPage));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->gain.SetAsString("12.34"));
        w.db.SaveDBAs(file);
    }

    platform::Database saved = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    EXPECT_EQ(Rows(saved, "SELECT Class, Instance, Object FROM Objects"),
              (std::multiset<Row>{{kFolder, 1, 1}, {kGainPage, 1, 2}}));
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
        static_cast<GainPage*>(from.GetChild(kGainPage))->gain.SetAsString(text);

    Workspace target(tmp);
    TzObject& to = target.root;
    to.GetChild(kGainPage); // replaced by the copy
    to.Copy(&from, true);

    ASSERT_EQ(to.GetChildren().size(), 5u);
    std::vector<std::int32_t> links;
    target.db.GetChildren(kFolder, 1, links);
    EXPECT_EQ(links.size(), 5u);
    std::vector<std::int32_t> instances;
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
        static_cast<GainPage*>(source.root.GetChild(kGainPage))->gain.SetAsString(text);
    Workspace target(tmp);

    // The user presses Cancel while the fourth child is being made.
    int made = 0;
    factory.onCreate = [&](int) {
        if (++made == 4)
            TzProgress::Instance()->SetCancelled(true);
    };
    target.root.Copy(&source.root, true);
    factory.onCreate = nullptr;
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
        static_cast<GainPage*>(source.root.GetChild(kGainPage))->gain.SetAsString(text);
    Workspace target(tmp);
    MessageRecorder user;
    int made = 0;
    factory.onCreate = [&](int) {
        if (++made == 2)
            throw TzError(0, "Out of memory for page");
    };
    target.root.Copy(&source.root, true);
    factory.onCreate = nullptr;
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{"Out of memory for page"}));
    ASSERT_EQ(target.root.GetChildren().size(), 2u);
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
    const std::string before = SavedRows(w.db, file);

    auto folder = std::make_unique<Folder>();
    folder->Init();
    for (int i = 0; i < 3; ++i) {
        auto* page = new GainPage;
        page->Init();
        folder->AddChild(page, false);
    }
    auto* broken = new BrokenPage;
    broken->Init();
    folder->AddChild(broken, false);

    try {
        w.root.AddChild(folder.get(), true);
        ADD_FAILURE() << "the insert went through";
    } catch (const TzError& error) {
        EXPECT_EQ(error.GetMessage(), BrokenPage::kFailure);
    }
    EXPECT_EQ(w.root.GetChildren().size(), 1u);
    EXPECT_EQ(folder->GetParent(), nullptr);
    EXPECT_EQ(folder->GetInstance(), 0) << "the folder is not stored";
    EXPECT_EQ(broken->GetInstance(), 0);
    EXPECT_FALSE(w.db.IsModified());
    EXPECT_EQ(SavedRows(w.db, file), before);

    // The same tree without the broken page goes in whole.
    folder->RemoveChild(broken);
    delete broken;
    w.root.AddChild(folder.release(), true);
    EXPECT_EQ(w.root.GetChildren().size(), 2u);
    EXPECT_NE(SavedRows(w.db, file), before);
}

}  // namespace
}  // namespace tdb_workspace_test
