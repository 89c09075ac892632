#pragma once
// A small drive-shaped object tree for the model tests: folders, pages with texts and a
// command, pages with a scaled gain, and the factory that makes them.

#include "framework/model/DBStorage.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/Database.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tztest {

constexpr int kFolder = -181;
constexpr int kPage = -100;
constexpr int kGainPage = -520;
constexpr int kBrokenPage = -521;
constexpr int kPagePair = -160;

class Folder : public TzObject {
public:
    Folder() { SetClass(kFolder); }
};

// A page with two stored texts (the second new in firmware 150), a status text and a
// command; it describes firmware 200.
class Page : public TzObject {
public:
    TzStringAttribute label{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzStringAttribute added{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzStringAttribute status{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzCommand reset{GetDevice()};

    Page()
    {
        SetClass(kPage);
        SetVersion(200);
    }
    void Init() override
    {
        TzObject::Init();
        Setup(label, 10, "Label", "default");
        Setup(added, 11, "Added", "new");
        added.SetFirstVersion(150);
        AddProperty(&label);
        AddProperty(&added);
        Setup(status, 12, "State", "idle");
        AddStatus(&status);
        reset.SetObject(this);
        reset.Define(5);
        AddCommand(&reset);
    }

private:
    void Setup(TzStringAttribute& attribute, int id, const char* name, const char* value)
    {
        attribute.SetObject(this);
        attribute.Define(id);
        attribute.SetName(name);
        attribute.SetValue(value, TzValueOrigin::Given);
    }
};

// A page with one scaled parameter: "Gain", id 123, 2 bytes, scale 10, one decimal.
class GainPage : public TzObject {
public:
    TzLongAttribute gain{GetDevice(), 2};
    GainPage() { SetClass(kGainPage); }
    void Init() override
    {
        TzObject::Init();
        gain.SetObject(this);
        gain.Define(123);
        gain.SetName("Gain");
        gain.SetScale(10);
        gain.SetPrecision(1);
        AddProperty(&gain);
    }
};

// A gain page whose storing fails once its own rows are written, as a storage that gives
// up half-way through a tree.
class BrokenPage : public GainPage {
public:
    static constexpr const char* kFailure = "The page cannot be stored.";
    BrokenPage() { SetClass(kBrokenPage); }
    void Create(TzDevice* device) override
    {
        TzObject::Create(device);
        throw TzError(0, kFailure);
    }
};

// An owner of a fixed pair of pages, made with it, that reads its first two stored links
// into them by position.
class PagePair : public TzObject {
public:
    std::array<Page*, 2> pages{};
    PagePair()
    {
        SetClass(kPagePair);
        for (Page*& page : pages) {
            page = new Page;
            AddChild(page, false);
        }
    }
    void Init() override
    {
        TzObject::Init();
        for (Page* page : pages)
            page->Init();
    }
    void AttachDBChildren() override
    {
        ForEachStoredChild(
            *this, "Corrupted data file. Data may have been lost.",
            {.pageOf = [this](std::size_t position, int, int) -> TzObject* { return pages[position]; }}, pages.size());
    }
};

// Makes the classes above; `onCreate` runs before each object is made.
class TestFactory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        if (onCreate)
            onCreate(classId);
        if (classId == kFolder)
            return new Folder;
        if (classId == kPage)
            return new Page;
        if (classId == kGainPage)
            return new GainPage;
        if (classId == kBrokenPage)
            return new BrokenPage;
        if (classId == kPagePair)
            return new PagePair;
        return nullptr;
    }
    bool Knows(int classId) override
    {
        for (int known : {kFolder, kPage, kGainPage, kBrokenPage, kPagePair})
            if (classId == known)
                return true;
        return false;
    }
    // A gain page never stands under a page.
    bool MayHold(int parentClass, int childClass) override
    {
        return !(parentClass == kPage && childClass == kGainPage);
    }
    std::function<void(int)> onCreate;
};

class Reasons : public platform::Observer {
public:
    void OnUpdate(platform::Subject*, platform::Message* message) override { seen.push_back(TzUpdate::ReasonOf(message)); }
    std::vector<int> seen;
};

struct TreeFixture : ::testing::Test {
    TestFactory factory;
    tztest::TempDir dir;
    std::string tmp = (dir.Path() / "tmp").string();
    TreeFixture() { TzObject::SetFactory(&factory); }
    ~TreeFixture() override { TzObject::SetFactory(nullptr); }
};

// Every row of every table of the storage, as text, through a save to the file (which
// clears the storage's modified flag).
inline std::string SavedRows(DBStorage& db, const std::string& file)
{
    db.SaveDBAs(file);
    platform::Database saved = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    std::string rows;
    for (const char* table : {"Objects", "Integers", "Floats", "Doubles", "Binary", "Booleans", "Strings", "Files"}) {
        auto st = saved.Prepare(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
        while (st.Step()) {
            rows += table;
            for (int column = 0; column < st.ColumnCount(); ++column)
                rows += " " + st.Text(column);
            rows += "\n";
        }
    }
    return rows;
}

// A new off-line workspace with its device; `root` is created in it (instance 1).
struct Workspace {
    DBStorage db;
    TestDevice device{&db, true};
    Folder root;
    explicit Workspace(const std::string& tmp) : db(tmp)
    {
        db.OpenDB();
        root.Init();
        root.Create(&device);
    }
};

} // namespace tztest
