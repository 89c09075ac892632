#pragma once
// A small drive-shaped object tree for the model tests: folders, pages with texts and a
// command, pages with a scaled gain, and the factory that makes them.

#include "framework/model/DBStorage.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tztest {

constexpr int kFolder = -181;
constexpr int kPage = -100;
constexpr int kGainPage = -520;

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
        attribute.SetValue(value);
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
        return nullptr;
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
