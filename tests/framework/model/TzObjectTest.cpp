#include "framework/model/TzError.h"
#include "framework/model/TzLongAttribute.h"
#include "tests/framework/model/TestTree.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

namespace tz_object_test {
namespace {

using namespace tztest;

using ObjectFixture = TreeFixture;

std::string Label(TzObject* object)
{
    return static_cast<Page*>(object)->label.GetAsString();
}

TEST_F(ObjectFixture, AnOffLineTreeIsStoredWithItsLinksAndComesBackInOrder)
{
    const std::string file = (dir.Path() / "tree.tdb").string();
    {
        Workspace w(tmp);
        TzObject& root = w.root;
        DBStorage& db = w.db;
        EXPECT_EQ(root.GetInstance(), 1);
        for (const char* text : {"A", "B", "C"}) {
            auto* page = static_cast<Page*>(root.GetChild(kPage));
            ASSERT_NE(page, nullptr);
            page->label.SetAsString(text, TzValueOrigin::Given);
        }
        EXPECT_EQ(root.GetChild(12345), nullptr);
        std::vector<std::int32_t> links;
        db.GetChildren(kFolder, 1, links);
        EXPECT_EQ(links.size(), 3u);
        db.SaveDBAs(file);
    }
    DBStorage db(tmp);
    db.OpenDB(file);
    tztest::TestDevice device(&db, true);
    Folder root;
    root.Init();
    Reasons reasons;
    root.AddObserver(&reasons);
    root.Attach(&device, 1, 0);
    ASSERT_EQ(root.GetChildren().size(), 3u);
    std::vector<std::string> labels;
    for (TzObject* child : root.GetChildren()) {
        child->Refresh();
        labels.push_back(Label(child));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(reasons.seen.empty());
    EXPECT_EQ(reasons.seen.back(), TzUpdate::ChildAdded);
    std::vector<std::int32_t> links;
    db.GetChildren(kFolder, 1, links);
    EXPECT_EQ(links.size(), 3u) << "attaching adds no second link";
}

TEST_F(ObjectFixture, ADanglingLinkIsReportedAndRemoved)
{
    Workspace w(tmp);
    DBStorage& db = w.db;
    w.root.GetChild(kPage);
    db.AddChild(kFolder, 1, 999);
    tztest::MessageRecorder user;
    Folder root;
    root.Init();
    root.Attach(&w.device, 1, 0);
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{"Corrupted data file. Data may have been lost."}));
    EXPECT_EQ(root.GetChildren().size(), 1u);
    std::vector<std::int32_t> links;
    db.GetChildren(kFolder, 1, links);
    EXPECT_EQ(links.size(), 1u);
    EXPECT_EQ(db.GetLeftOutRows(), 1);
}

// Attaches the root of the open file as the program's open does: the storage collects the
// rows it leaves out for one message.
void AttachAsTheOpen(DBStorage& db, TzDevice& device, Folder& root)
{
    root.Init();
    db.CollectLeftOut(true);
    root.Attach(&device, 1, 0);
    db.CollectLeftOut(false);
}

// A file's tree attached as the program's open attaches it, or outside an open (each row the
// tree cannot take said at once); `user` holds what was said.
struct OpenedFile {
    DBStorage db;
    tztest::TestDevice device{&db, true};
    tztest::MessageRecorder user;
    Folder root;
    OpenedFile(const std::string& tmp, const std::string& file, bool asTheOpen) : db(tmp)
    {
        db.OpenDB(file);
        if (asTheOpen) {
            AttachAsTheOpen(db, device, root);
        } else {
            root.Init();
            root.Attach(&device, 1, 0);
        }
    }
    ~OpenedFile() { root.Detach(); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
};

TEST_F(ObjectFixture, WhileAnOpenCollectsThemLeftOutRowsAreCountedOnceAndMarkNothingModified)
{
    const std::string file = (dir.Path() / "links.tdb").string();
    {
        Workspace w(tmp);
        w.root.GetChild(kPage);
        for (int number : {997, 998, 999})
            w.db.AddChild(kFolder, 1, number);
        w.db.SaveDBAs(file);
    }
    DBStorage db(tmp);
    db.OpenDB(file);
    tztest::TestDevice device(&db, true);
    tztest::MessageRecorder user;
    Folder root;
    AttachAsTheOpen(db, device, root);
    EXPECT_TRUE(user.Texts().empty()) << "the open says it once";
    EXPECT_EQ(db.GetLeftOutRows(), 3);
    EXPECT_EQ(db.GetLeftOutText(), "Corrupted data file. Data may have been lost.");
    EXPECT_EQ(root.GetChildren().size(), 1u);
    EXPECT_FALSE(db.IsModified());
    // Saved, the file holds the tree as it stands.
    db.SaveDBAs(file);
    EXPECT_EQ(db.GetLeftOutRows(), 0);
}

// No object is stored at an instance below 1; a row that is (a damaged file) is left out of
// the tree, said once with the open's damaged rows, and kept in the file: the object is not
// taken for a new one and stored again, so opens and saves leave the file as it was.
TEST_F(ObjectFixture, AnObjectStoredBelowInstanceOneIsKeptOutAndNeverStoredAgain)
{
    for (const int stored : {0, -1}) {
        SCOPED_TRACE(stored);
        const std::string file = (dir.Path() / "below.tdb").string();
        {
            Workspace w(tmp);
            static_cast<Page*>(w.root.GetChild(kPage))->label.SetAsString("kept", TzValueOrigin::Given);
            static_cast<Page*>(w.root.GetChild(kPage))->label.SetAsString("moved", TzValueOrigin::Given);
            w.db.SaveDBAs(file);
        }
        platform::Database::Open(file)
            .Prepare("UPDATE Objects SET Instance = ? WHERE Class = ? AND Instance = 2")
            .Bind(1, stored)
            .Bind(2, kPage)
            .Execute();
        std::string before;
        {
            DBStorage db(tmp);
            db.OpenDB(file);
            before = SavedRows(db, file);
        }
        // Opened and saved, twice.
        for (int round = 0; round < 2; ++round) {
            OpenedFile opened(tmp, file, true);
            EXPECT_TRUE(opened.user.Texts().empty()) << "the open says it once";
            EXPECT_EQ(opened.db.GetKeptOutRows(), 1);
            EXPECT_EQ(opened.db.GetLeftOutRows(), 0) << "nothing dropped";
            EXPECT_EQ(opened.db.GetLeftOutText(), "Corrupted data file. Data may have been lost.");
            EXPECT_FALSE(opened.db.IsModified());
            ASSERT_EQ(opened.root.GetChildren().size(), 1u);
            opened.root.GetChildren()[0]->Refresh();
            EXPECT_EQ(Label(opened.root.GetChildren()[0]), "kept");
            EXPECT_EQ(SavedRows(opened.db, file), before) << "no row added, none lost";
        }
        // Attached outside an open, the row is said at once, and kept all the same.
        OpenedFile opened(tmp, file, false);
        EXPECT_EQ(opened.user.Texts(), (std::vector<std::string>{"Corrupted data file. Data may have been lost."}));
        EXPECT_EQ(opened.root.GetChildren().size(), 1u);
        EXPECT_EQ(SavedRows(opened.db, file), before);
    }
}

// An object of a class the factory does not know (a newer program's, or a damaged row) is
// kept out like one below instance 1, and the open names it with its holder; where it took
// the place of a page the holder makes itself, that page is stored anew and named as standing
// in its place, once: saved, later opens find the page and add nothing.
TEST_F(ObjectFixture, AnObjectOfAClassTheFactoryDoesNotKnowIsKeptOutNamedAndAPageStandsInItsPlaceOnce)
{
    constexpr int kNewDrive = 12345;
    constexpr int kNewPage = 12346;
    const std::string file = (dir.Path() / "newer.tdb").string();
    int pairInstance = 0;
    {
        Workspace w(tmp);
        w.root.GetChild(kPage);
        auto* pair = static_cast<PagePair*>(w.root.GetChild(kPagePair));
        pair->pages[1]->label.SetAsString("own", TzValueOrigin::Given);
        pairInstance = pair->GetInstance();
        w.db.SaveDBAs(file);
    }
    {
        // The pair's second page stored under a class of its own, and an object of another
        // class under the root.
        platform::Database db = platform::Database::Open(file);
        db.Prepare("UPDATE Objects SET Class = ? WHERE Class = ? AND Instance = 3").Bind(1, kNewPage).Bind(2, kPage)
            .Execute();
        ASSERT_EQ(db.Changes(), 1);
        db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, 1)").Bind(1, kNewDrive).Execute();
        db.Prepare("INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, n.Object FROM Objects r, "
                   "Objects n WHERE r.Class = ? AND r.Instance = 1 AND n.Class = ?")
            .Bind(1, kFolder)
            .Bind(2, kNewDrive)
            .Execute();
    }
    std::string damaged;
    {
        DBStorage db(tmp);
        db.OpenDB(file);
        damaged = SavedRows(db, file);
    }
    const auto named = [](const DBStorage::Named& object) {
        return std::to_string(object.classId) + "/" + std::to_string(object.instance);
    };
    std::string first;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        OpenedFile opened(tmp, file, true);
        DBStorage& db = opened.db;
        EXPECT_TRUE(opened.user.Texts().empty()) << "the open says it once";
        EXPECT_EQ(db.GetKeptOutRows(), 2);
        EXPECT_EQ(db.GetLeftOutRows(), 0) << "nothing dropped";
        std::vector<std::string> unknown;
        for (const auto& [holder, object] : db.GetUnknownRows())
            unknown.push_back(named(holder) + " holds " + std::to_string(object.classId));
        const std::string pair = std::to_string(kPagePair) + "/" + std::to_string(pairInstance);
        const std::string root = std::to_string(kFolder) + "/1";
        EXPECT_EQ(unknown, (std::vector<std::string>{pair + " holds " + std::to_string(kNewPage),
                                                     root + " holds " + std::to_string(kNewDrive)}));
        ASSERT_EQ(opened.root.GetChildren().size(), 2u) << "the page and the pair";
        Page* own = static_cast<PagePair*>(opened.root.GetChildren()[1])->pages[1];
        ASSERT_GT(own->GetInstance(), 0);
        own->Refresh();
        if (round == 0) {
            // The page stands in the place of the row, with its defaults.
            ASSERT_EQ(db.GetDefaultsInPlace().size(), 1u);
            EXPECT_EQ(named(db.GetDefaultsInPlace().front().first), pair);
            EXPECT_EQ(named(db.GetDefaultsInPlace().front().second),
                      std::to_string(kPage) + "/" + std::to_string(own->GetInstance()));
            EXPECT_EQ(own->label.GetAsString(), "default");
            own->label.SetAsString("changed", TzValueOrigin::Given);
            first = SavedRows(db, file);
            EXPECT_NE(first, damaged);
            EXPECT_NE(first.find(std::to_string(kNewPage)), std::string::npos) << "the file keeps the row";
        } else {
            EXPECT_TRUE(db.GetDefaultsInPlace().empty());
            EXPECT_EQ(own->label.GetAsString(), "changed") << "the saved page is the one the file gives";
            EXPECT_EQ(SavedRows(db, file), first) << "no row added, none lost";
        }
    }
    // Attached outside an open, each row is said at once.
    OpenedFile opened(tmp, file, false);
    EXPECT_EQ(opened.user.Texts(), (std::vector<std::string>(2, "Corrupted data file. Data may have been lost.")));
    EXPECT_EQ(SavedRows(opened.db, file), first);
}

// Links the file's structure forbids, found by the open whether the file has its check
// value or not: each is a damaged row, left out of the tree and counted for the open's one
// message, with nothing marked modified; the rest of the tree is as saved. A link to an object
// of a class its parent may not hold, or one after the rows of a fixed-page owner, which no
// other link reaches, is kept in the file and named with its parent instead.
TEST_F(ObjectFixture, LinksTheTreeForbidsAreLeftOutAndCountedByTheOpen)
{
    // The root holds folders A and B and the page pair R; A holds page P, B page Q, R its
    // two pages; P holds gain page G, which no link reaches yet.
    const std::string saved = (dir.Path() / "plant.tdb").string();
    std::map<std::string, int> number;
    std::pair<int, int> folderA;
    {
        Workspace w(tmp);
        TzObject* a = w.root.GetChild(kFolder);
        TzObject* b = w.root.GetChild(kFolder);
        TzObject* r = w.root.GetChild(kPagePair);
        TzObject* p = a->GetChild(kPage);
        b->GetChild(kPage);
        int g = 0;
        w.db.Create(kGainPage, g);
        // As the program stores it: its version and its value.
        w.db.WriteUlong(kGainPage, g, 1, 0, 4);
        w.db.WriteLong(kGainPage, g, 123, 0, 2);
        folderA = {kFolder, a->GetInstance()};
        const std::pair<const char*, std::pair<int, int>> objects[] = {
            {"root", {kFolder, 1}}, {"A", folderA},         {"B", {kFolder, b->GetInstance()}},
            {"R", {kPagePair, r->GetInstance()}}, {"P", {kPage, p->GetInstance()}}, {"G", {kGainPage, g}}};
        for (const auto& [name, object] : objects)
            ASSERT_TRUE(w.db.FindInstance(object.first, object.second, number[name]));
        w.db.SaveDBAs(saved);
    }
    const struct {
        const char* what;
        // parent, child: rows added to the file; the child "A again" is a second Objects row
        // of A's class and instance, added first.
        std::vector<std::pair<std::string, std::string>> links;
        int leftOut;
        std::size_t underA, underB;  // children of A and B in the tree
        int keptOut = 0;
    } cases[] = {
        {"a link repeated", {{"root", "A"}, {"root", "A"}, {"root", "A"}}, 3, 1, 1},
        {"a page under two parents", {{"B", "P"}}, 1, 1, 1},
        {"a folder under itself", {{"A", "A"}}, 1, 1, 1},
        {"a folder under its own page", {{"P", "A"}}, 1, 1, 1},
        {"the root under a folder", {{"B", "root"}}, 1, 1, 1},
        {"a class the parent may not hold", {{"P", "G"}}, 0, 1, 1, 1},
        {"a class the parent may not hold, of an object another parent holds", {{"P", "G"}, {"B", "G"}}, 1, 1, 2},
        {"an object row doubled", {{"root", "A again"}}, 1, 1, 1},
        {"a link after a fixed-page owner's rows", {{"R", "G"}}, 0, 1, 1, 1},
        {"all of them",
         {{"root", "A"}, {"B", "P"}, {"A", "A"}, {"P", "A"}, {"B", "root"}, {"P", "G"}, {"root", "A again"},
          {"R", "G"}},
         6, 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = (dir.Path() / "damaged.tdb").string();
        std::filesystem::copy_file(saved, file, std::filesystem::copy_options::overwrite_existing);
        {
            platform::Database db = platform::Database::Open(file);
            db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)")
                .Bind(1, folderA.first)
                .Bind(2, folderA.second)
                .Execute();
            number["A again"] = static_cast<int>(db.LastInsertId());
            for (const auto& [parent, child] : c.links)
                db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
                    .Bind(1, number[parent])
                    .Bind(2, number[child])
                    .Execute();
        }
        DBStorage db(tmp);
        db.OpenDB(file);
        const int links = db.LinkCount();
        tztest::TestDevice device(&db, true);
        tztest::MessageRecorder user;
        Folder root;
        AttachAsTheOpen(db, device, root);
        EXPECT_TRUE(user.Texts().empty()) << "the open says it once";
        EXPECT_EQ(db.GetLeftOutRows(), c.leftOut);
        EXPECT_EQ(db.GetKeptOutRows(), c.keptOut);
        EXPECT_EQ(db.GetUnheldRows().size(), static_cast<std::size_t>(c.keptOut));
        for (const auto& [holder, object] : db.GetUnheldRows())
            EXPECT_TRUE((holder.classId == kPage || holder.classId == kPagePair) && object.classId == kGainPage)
                << holder.classId << " " << object.classId;
        EXPECT_EQ(db.GetLeftOutText(), "Corrupted data file. Data may have been lost.");
        EXPECT_FALSE(db.IsModified());
        ASSERT_EQ(root.GetChildren().size(), 3u) << "A, B and R, once each";
        EXPECT_EQ(root.GetChildren()[0]->GetChildren().size(), c.underA);
        EXPECT_EQ(root.GetChildren()[1]->GetChildren().size(), c.underB);
        EXPECT_TRUE(root.GetChildren()[0]->GetChildren()[0]->GetChildren().empty()) << "P holds nothing";
        if (c.underB > 1) {
            EXPECT_EQ(root.GetChildren()[1]->GetChildren()[1]->GetClass(), kGainPage) << "B holds G";
        }
        const std::vector<TzObject*>& pair = root.GetChildren()[2]->GetChildren();
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_TRUE(pair[0]->GetInstance() > 0 && pair[1]->GetInstance() > 0) << "R's own pages, as stored";
        EXPECT_EQ(db.LinkCount(), links - c.leftOut) << "the rows are gone from the working copy";
        root.Detach();
    }
}

// Folders linked one under the other in the database, `depth` of them under the root.
void LinkChain(DBStorage& db, int depth)
{
    int parent = 1;
    for (int level = 0; level < depth; ++level) {
        int instance = 0;
        db.Create(kFolder, instance);
        int object = 0;
        ASSERT_TRUE(db.FindInstance(kFolder, instance, object));
        db.AddChild(kFolder, parent, object);
        parent = instance;
    }
}

TEST_F(ObjectFixture, StoredObjectsNestedDeeperThan256LevelsAreRefused)
{
    for (const int depth : {255, 256, 2000}) {
        SCOPED_TRACE(depth);
        Workspace w(tmp + std::to_string(depth));
        LinkChain(w.db, depth);
        Folder root;
        root.Init();
        if (depth <= 256) {
            root.Attach(&w.device, 1, 0);
            int levels = 0;
            for (TzObject* at = &root; !at->GetChildren().empty(); at = at->GetChildren().front())
                ++levels;
            EXPECT_EQ(levels, depth);
        } else {
            try {
                root.Attach(&w.device, 1, 0);
                ADD_FAILURE() << "no refusal";
            } catch (const TzError& error) {
                EXPECT_EQ(error.GetMessage(), "Objects are nested more than 256 levels deep.");
            }
        }
    }
}

TEST_F(ObjectFixture, AnExchangeFileNestedDeeperThan256LevelsIsRefused)
{
    for (const int depth : {256, 257, 20000}) {
        SCOPED_TRACE(depth);
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "BeginAttributes:\nEndAttributes:\nBeginChildren:\nBeginChild:" + std::to_string(kFolder) + "\n";
        text += "BeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\n";
        for (int i = 0; i < depth; ++i)
            text += "EndChild:\nEndChildren:\n";
        std::istringstream in(text);
        tztest::MessageRecorder user;
        Folder top;
        top.Init();
        const bool read = top.Import(in);
        EXPECT_EQ(read, depth <= 256);
        if (!read) {
            EXPECT_EQ(user.Texts(), std::vector<std::string>{"The import file nests objects more than 256 levels "
                                                             "deep. Unable to complete import."});
        }
    }
}

TEST_F(ObjectFixture, MoveRemoveAndDeleteKeepTheDatabaseInStep)
{
    Workspace w(tmp);
    DBStorage& db = w.db;
    TzObject& root = w.root;
    TzObject* left = root.GetChild(kFolder);
    TzObject* right = root.GetChild(kFolder);
    TzObject* page = left->GetChild(kPage);
    int pageNumber = 0;
    db.FindInstance(kPage, page->GetInstance(), pageNumber);

    right->MoveChild(page);
    std::vector<std::int32_t> leftLinks, rightLinks;
    db.GetChildren(kFolder, left->GetInstance(), leftLinks);
    db.GetChildren(kFolder, right->GetInstance(), rightLinks);
    EXPECT_TRUE(leftLinks.empty());
    EXPECT_EQ(rightLinks, (std::vector<std::int32_t>{pageNumber}));
    EXPECT_EQ(page->GetParent(), right);

    Reasons reasons;
    left->AddObserver(&reasons);
    Folder stranger;
    left->RemoveChild(&stranger);
    EXPECT_TRUE(reasons.seen.empty()) << "removing a non-child does nothing";
    left->RemoveObserver(&reasons);

    const int rightInstance = right->GetInstance();
    right->Remove();
    delete right;
    EXPECT_FALSE(db.ObjectExists(kFolder, rightInstance));
    EXPECT_FALSE(db.ObjectExists(kPage, 1));
    EXPECT_EQ(root.GetChildren().size(), 1u);
    std::vector<std::int32_t> rootLinks;
    db.GetChildren(kFolder, 1, rootLinks);
    EXPECT_EQ(rootLinks.size(), 1u);
}

// A workspace taken down a child at a time (a cancelled open's, with the window's events run
// between two): first to last, each child deleted with what it holds before the next, and the
// folder's observers told of each.
TEST_F(ObjectFixture, RemoveChildrenGoesFirstToLastAndRunsTheStepBetweenTwo)
{
    Workspace w(tmp);
    TzObject& root = w.root;
    for (const char* text : {"A", "B", "C"}) {
        auto* page = static_cast<Page*>(root.GetChild(kPage));
        ASSERT_NE(page, nullptr);
        page->label.SetAsString(text, TzValueOrigin::Given);
        ASSERT_NE(page->GetChild(kPage), nullptr);
    }
    root.Detach();
    Reasons reasons;
    root.AddObserver(&reasons);
    std::vector<std::vector<std::string>> left;
    root.RemoveChildren([&] {
        std::vector<std::string> labels;
        for (TzObject* child : root.GetChildren())
            labels.push_back(Label(child));
        left.push_back(labels);
    });
    EXPECT_EQ(left, (std::vector<std::vector<std::string>>{{"B", "C"}, {"C"}, {}}));
    EXPECT_EQ(std::count(reasons.seen.begin(), reasons.seen.end(), TzUpdate::ChildRemoved), 3);
    root.RemoveObserver(&reasons);
    EXPECT_EQ(w.db.ObjectCount(), 7) << "a detached tree leaves the database as it is";
}

TEST_F(ObjectFixture, ARemoveTheStorageRefusesLeavesTheTreeWhole)
{
    // A drive's storage deletes nothing: the refusal leaves every page in its place.
    struct Refusing : tztest::MemoryStorage {
        bool Delete(int, int) override { throw TzError(5, "Delete Not Implemented"); }
    } storage;
    tztest::TestDevice device(&storage, false);
    Folder drive;
    drive.Init();
    auto* page = new Page;
    page->Init();
    auto* inner = new Page;
    inner->Init();
    auto* gain = new GainPage;
    gain->Init();
    page->AddChild(inner, false);
    drive.AddChild(page, false);
    drive.AddChild(gain, false);
    for (TzObject* object : {static_cast<TzObject*>(&drive), static_cast<TzObject*>(page),
                             static_cast<TzObject*>(inner), static_cast<TzObject*>(gain)})
        object->Attach(&device, 1, 0);
    EXPECT_THROW(drive.Remove(), TzError);
    ASSERT_EQ(drive.GetChildren().size(), 2u);
    EXPECT_EQ(drive.GetChildren().front(), page);
    EXPECT_EQ(page->GetParent(), &drive);
    ASSERT_EQ(page->GetChildren().size(), 1u);
    EXPECT_EQ(page->GetChildren().front(), inner);
    EXPECT_EQ(inner->GetParent(), page);
    EXPECT_EQ(drive.GetChildren().back(), gain);
}

TEST_F(ObjectFixture, OnLineAnObjectNewerThanTheFirmwareIsUnsupportedThroughout)
{
    tztest::MemoryStorage storage;
    tztest::TestDevice device(&storage, false);
    device.SetVersion(100);
    Page page;
    page.Init();
    page.SetFirstVersion(200);
    page.Attach(&device, 1, 0);
    EXPECT_EQ(page.GetInstance(), -1);
    for (TzAttribute* attribute : {static_cast<TzAttribute*>(&page.label), static_cast<TzAttribute*>(&page.added),
                                   static_cast<TzAttribute*>(&page.status)}) {
        EXPECT_FALSE(attribute->IsSupported()) << attribute->GetName();
        EXPECT_EQ(attribute->GetAttribute(), -1) << attribute->GetName();
    }
    EXPECT_FALSE(page.reset.IsSupported());
    EXPECT_EQ(page.reset.GetService(), 0);
    EXPECT_EQ(storage.writes, 0);

    // A supported object on line takes the drive's version and gates by it.
    Page supported;
    supported.Init();
    supported.added.SetFirstVersion(150);
    supported.reset.SetFirstVersion(130);
    supported.Attach(&device, 1, 120);
    EXPECT_EQ(supported.GetInstance(), 1);
    EXPECT_EQ(supported.GetVersion(), 120u);
    EXPECT_FALSE(supported.added.IsSupported());
    EXPECT_TRUE(supported.label.IsSupported());
    EXPECT_FALSE(supported.reset.IsSupported());
}

TEST_F(ObjectFixture, OffLineAnObjectStoredForOlderFirmwareGetsTheNewDefaults)
{
    DBStorage db(tmp);
    db.OpenDB();
    tztest::TestDevice device(&db, true);
    int instance = 0;
    db.Create(kPage, instance);
    db.WriteUlong(kPage, 1, 1, 100, 4);
    db.WriteString(kPage, 1, 10, "stored");

    Page page;
    page.Init();
    TzStringAttribute future{page.GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    future.SetObject(&page);
    future.Define(13);
    future.SetFirstVersion(300);
    page.AddProperty(&future);
    page.Attach(&device, 1, 0);

    std::string text;
    db.ReadString(kPage, 1, 11, text);
    EXPECT_EQ(text, "new");
    db.ReadString(kPage, 1, 10, text);
    EXPECT_EQ(text, "stored");
    std::uint32_t version = 0;
    db.GetVersion(kPage, 1, version);
    EXPECT_EQ(version, 200u);
    EXPECT_EQ(page.GetVersion(), 200u);
    EXPECT_FALSE(db.FindLongAttribute(kPage, 1, 13));
    EXPECT_EQ(future.GetAttribute(), -1) << "newer than the object's firmware";
    page.Refresh();
    EXPECT_EQ(page.label.GetAsString(), "stored");

    // Stored without any version: the version and every missing value are written.
    instance = 0;
    db.Create(kPage, instance);
    Page bare;
    bare.Init();
    bare.Attach(&device, instance, 0);
    db.GetVersion(kPage, instance, version);
    EXPECT_EQ(version, 200u);
    db.ReadString(kPage, instance, 10, text);
    EXPECT_EQ(text, "default");
}

// A page whose motor code is stored under attribute 1, where another object keeps its
// version; the page describes firmware 200, "Added" is new in 150, "Older" gone after 250.
class MotorCodePage : public Page {
public:
    static constexpr int kClass = -136;
    TzLongAttribute code{GetDevice(), 4};
    TzStringAttribute older{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    MotorCodePage() { SetClass(kClass); }
    void Init() override
    {
        Page::Init();
        code.SetObject(this);
        code.Define(1);
        code.SetName("Motor Code");
        code.SetValue(7, TzValueOrigin::Given);
        AddProperty(&code);
        older.SetObject(this);
        older.Define(14);
        older.SetName("Older");
        older.SetValue("old", TzValueOrigin::Given);
        older.SetLastVersion(250);
        AddProperty(&older);
    }
};

TEST_F(ObjectFixture, AValueStoredUnderAttributeOneStaysItsOwnAndTheClassVersionGates)
{
    DBStorage db(tmp);
    db.OpenDB();
    tztest::TestDevice device(&db, true);

    // A new object stores its property's value there, no version.
    MotorCodePage made;
    made.Init();
    made.Create(&device);
    std::int32_t stored = 0;
    db.ReadLong(MotorCodePage::kClass, made.GetInstance(), 1, stored, 4);
    EXPECT_EQ(stored, 7);
    EXPECT_EQ(made.GetVersion(), 200u);

    // Opened again with codes below, at, between and beyond the class's version: each code
    // stays in the file and on the page, no other value takes its default, and the
    // properties are those of the class's own version, whatever the code.
    for (const std::int32_t code : {100, 149, 200, 256, 300000, -1}) {
        SCOPED_TRACE(code);
        int instance = 0;
        db.Create(MotorCodePage::kClass, instance);
        db.WriteLong(MotorCodePage::kClass, instance, 1, code, 4);
        db.WriteString(MotorCodePage::kClass, instance, 10, "stored");
        db.WriteString(MotorCodePage::kClass, instance, 11, "kept");
        db.WriteString(MotorCodePage::kClass, instance, 14, "was");
        db.SetModified(false);

        MotorCodePage page;
        page.Init();
        page.Attach(&device, instance, 0);
        EXPECT_FALSE(db.IsModified()) << "nothing written by the attach";
        db.ReadLong(MotorCodePage::kClass, instance, 1, stored, 4);
        EXPECT_EQ(stored, code);
        EXPECT_EQ(page.GetVersion(), 200u);
        EXPECT_NE(page.code.GetAttribute(), -1);
        EXPECT_NE(page.added.GetAttribute(), -1);
        EXPECT_NE(page.older.GetAttribute(), -1);
        page.Refresh();
        EXPECT_EQ(page.code.GetValue(), code);
        EXPECT_EQ(page.label.GetAsString(), "stored");
        EXPECT_EQ(page.added.GetAsString(), "kept");
        EXPECT_EQ(page.older.GetAsString(), "was");
    }

    // Stored without its code (no row under attribute 1): every missing value gets its
    // default, the code too, and no version goes there.
    int instance = 0;
    db.Create(MotorCodePage::kClass, instance);
    db.WriteString(MotorCodePage::kClass, instance, 10, "stored");
    MotorCodePage bare;
    bare.Init();
    bare.Attach(&device, instance, 0);
    db.ReadLong(MotorCodePage::kClass, instance, 1, stored, 4);
    EXPECT_EQ(stored, 7);
    std::string text;
    db.ReadString(MotorCodePage::kClass, instance, 10, text);
    EXPECT_EQ(text, "stored");
    db.ReadString(MotorCodePage::kClass, instance, 11, text);
    EXPECT_EQ(text, "new");
}

TEST_F(ObjectFixture, AWriteSendsValueWrittenThenChangedOnlyOnAChange)
{
    Workspace w(tmp);
    auto* page = static_cast<Page*>(w.root.GetChild(kPage));
    Reasons reasons;
    page->label.AddObserver(&reasons);
    page->label.SetAsString("x", TzValueOrigin::Given);
    page->label.SetAsString("x", TzValueOrigin::Given);
    EXPECT_EQ(reasons.seen, (std::vector<int>{17, 0, 17}));
}

TEST_F(ObjectFixture, CountsLookupsAndSpace)
{
    tztest::MemoryStorage storage;
    tztest::TestDevice device(&storage, false);
    Folder root;
    root.Init();
    root.SetDevice(&device);
    Page page;
    page.Init();
    std::int32_t count = -1;
    page.GetTransCount(count);
    EXPECT_EQ(count, 0) << "an unstored object makes no writes";
    page.SetInstance(1);
    page.GetTransCount(count);
    EXPECT_EQ(count, 2) << "the name has no id of its own";

    root.AddChild(new Page, false);
    root.GetChildren().back()->Init();
    root.GetChildren().back()->GetName()->SetAsString("Axis", TzValueOrigin::Given);
    EXPECT_NE(root.FindChild("Axis"), nullptr);
    EXPECT_EQ(root.FindChild("axis"), nullptr);

    page.label.SetFTNumber("1.10");
    page.added.SetFTNumber("1.11");
    page.added.SetDataType("INT16");
    EXPECT_EQ(page.FindDataType("1.11"), "INT16");
    EXPECT_EQ(page.FindDataType("9.99"), "UNKNOWN");

    std::size_t position = 0;
    EXPECT_EQ(page.FindAttribute("11", position), &page.added);
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(page.FindAttribute("10", position), &page.label) << "wraps round to the head";
    EXPECT_EQ(page.FindAttribute("99", position), nullptr);

    // Ten bytes in each of two folders.
    struct Sized : Folder {
        bool GetSize(std::int32_t& size) override
        {
            size = 10;
            return true;
        }
    };
    Sized block;
    block.AddChild(new Sized, false);
    std::string message;
    storage.freeSpace = 20;
    EXPECT_TRUE(root.CheckSpace(&block, nullptr, message));
    storage.freeSpace = 15;
    EXPECT_FALSE(root.CheckSpace(&block, nullptr, message));
    EXPECT_EQ(message, "Action failed - Not enough space.");
    Sized replaced;
    EXPECT_TRUE(root.CheckSpace(&block, &replaced, message)) << "the replaced object's size counts as free";
    Folder detached;
    EXPECT_FALSE(detached.CheckSpace(&page, nullptr, message));
    EXPECT_EQ(message, "Action failed - Unable to determine if space is available");
    // A size the drive refuses with an error is one nobody can tell either.
    struct Unreadable : Folder {
        bool GetSize(std::int32_t&) override { throw TzError(1, "no answer"); }
    };
    Unreadable unreadable;
    message.clear();
    EXPECT_FALSE(root.CheckSpace(&unreadable, nullptr, message));
    EXPECT_EQ(message, "Action failed - Unable to determine if space is available");
    message.clear();
    EXPECT_FALSE(root.CheckSpace(&block, &unreadable, message));
    EXPECT_EQ(message, "Action failed - Unable to determine if space is available");
}

}  // namespace
}  // namespace tz_object_test
