#include "app/factory/TzMasterFactory.h"
#include "app/shell/TzClassNames.h"
#include "app/shell/TzKestFolder.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncoderOutputGalt.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringTable.h"
#include "platform/Database.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>

namespace tz_master_factory_test {
namespace {

TEST(TzMasterFactory, TheTableHoldsEachIdOnceInsideTheStoredRange)
{
    const auto& table = TzMasterFactory::TypeIds();
    std::set<int> ids;
    for (const TzMasterFactory::TypeId& row : table) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GE(row.id, TzMasterFactory::kLowestId);
        EXPECT_LE(row.id, TzMasterFactory::kHighestId);
        EXPECT_EQ(TzMasterFactory::FindTypeId(row.id), &row);
    }
    const std::pair<int, const char*> samples[] = {
        {-1494, "VexaNVHoming"}, {-600, "VexaADrive"},    {-767, "TravexTravex"}, {-1228, "VexaNDTravex"},
        {-499, "VexaAFullyClosed"}, {-103, "BrennHoming"}, {-1150, "OstrelPDOCommand"}, {-181, "TzKestFolder"},
        {-182, "TzProjectsFolder"}, {5, "TzFile"},         {16, "TzLumeq"},           {27, "TzCamTable"},
    };
    for (const auto& [id, name] : samples) {
        const TzMasterFactory::TypeId* row = TzMasterFactory::FindTypeId(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->className, name) << id;
    }
    // The factory's classes, then the pages their owners make.
    EXPECT_EQ(table.size(), 295u + 51u + 162u + 14u);
}

// Nothing is made of an id outside the table, a boot-mode id or a page only its owner makes;
// of these the program knows only the owners' pages: any other id, inside the stored range
// or outside it, is no class of this program.
TEST(TzMasterFactory, IdsOutsideTheTableAndBootModeIdsCreateNothing)
{
    TzMasterFactory factory;
    const std::set<int> ownersPages = {0, 11, 12, -161, -579, -583, -156, -1155};
    for (int id : {0, 6, 11, 12, 28, -1501, -1470, -188, -187, -186, -161, -200, -579, -583, -156, -1155, -162, -100,
                   -31337}) {
        EXPECT_EQ(factory.CreateObject(id), nullptr) << id;
        EXPECT_FALSE(factory.IsRegistered(id)) << id;
        EXPECT_FALSE(factory.Makes(id)) << id;
        EXPECT_EQ(factory.Knows(id), ownersPages.contains(id)) << id;
    }
    for (int id : {-1472, -1260, -1231, -1172, -972, -860, -831, -769, -655, -560, -531, -183, -160, -137, -121, -104}) {
        EXPECT_EQ(TzMasterFactory::FindTypeId(id), nullptr) << id;
        EXPECT_FALSE(factory.Knows(id)) << id;
    }
    EXPECT_TRUE(factory.Knows(-600));
    EXPECT_TRUE(factory.Makes(-600));
    EXPECT_THROW(factory.Register<TzKestFolder>(-1470), std::logic_error);
    EXPECT_THROW(factory.Register<TzKestFolder>(-579), std::logic_error) << "a page its owner makes";
}

// Stand-ins for classes of later families, with the constructors' own numbers.
struct ProjectsFolder : TzObject {
    ProjectsFolder() { SetClass(-194); }
};
struct File : TzObject {
    File() { SetClass(5); }
};

TEST(TzMasterFactory, SharedAndRenumberedClassesAnswerToTheIdTheyWereCreatedFor)
{
    TzMasterFactory factory;
    std::unique_ptr<TzObject> root(factory.CreateObject(-181));
    ASSERT_NE(dynamic_cast<TzKestFolder*>(root.get()), nullptr);
    EXPECT_EQ(root->GetClass(), -181);
    EXPECT_EQ(TzKestFolder().GetClass(), -200);

    factory.Register<ProjectsFolder>(-182);
    factory.Register<File>(5);
    factory.Register<File>(-198);
    for (int id : {-182, 5, -198}) {
        std::unique_ptr<TzObject> made(factory.CreateObject(id));
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->GetClass(), id);
    }
    EXPECT_NE(dynamic_cast<File*>(std::unique_ptr<TzObject>(factory.CreateObject(-198)).get()), nullptr);
}

// Whether the factory lets each parent class hold each child class as the case says.
struct HoldCase {
    int parent, child;
    bool may;
};
void ExpectMayHold(std::initializer_list<HoldCase> cases)
{
    TzMasterFactory factory;
    for (const HoldCase& c : cases)
        EXPECT_EQ(factory.MayHold(c.parent, c.child), c.may) << c.parent << " holding " << c.child;
}

// A class of one drive family's block stands under no class of another family's, and holds
// no legacy or shared class but the network drives' index table.
TEST(TzMasterFactory, AClassOfOneDriveFamilyStandsUnderNoneOfAnothers)
{
    ExpectMayHold({
        {-600, -590, true},     // a VexaA motor page under a VexaA drive
        {-600, -1249, false},   // a VexaN_D motor page under a VexaA drive
        {-1259, -590, false},   // and the other way round
        {-1300, -600, false},   // a VexaA drive under a VexaAD drive
        {-119, -127, false},    // a Pramo motor page under a Brenn drive
        {-588, -521, true},     // VexaA pages under each other
        {-199, -1249, false},   // nor under a project
        {-600, -181, false},    // a folder under a drive
        {-178, -590, false},    // under a legacy drive
        {-600, 16, false},      // a legacy class under a drive
        {-559, 0, true},        // a network drive's index table
        {-579, -578, true},     // a VexaA group folder, a page its drive makes, holds its groups
        {-583, -582, true},     // a VexaA control panel folder its panels
        {-583, -882, false},    // but not a VexaAB panel
        {-700, -499, true},     // the Tarsk edition's VexaA drive, read as VexaT, keeps its fully closed page
        {-600, -653, false},    // but a VexaT page stays out of a VexaA drive
    });
}

// The workspace's root holds drives and folders, a Galt drive's "Files" folder files and
// folders, its "Programs" and "Drivers" folders programs, "Global Variables" variables,
// "Archives" projects and C files, "Cam" cam files, a project its files and programs; a
// legacy page without objects a user adds holds none of them; nothing else.
TEST(TzMasterFactory, TheRootAndTheGaltFoldersHoldTheirOwnKindsOnly)
{
    ExpectMayHold({
        {-181, -600, true},    // a VexaA drive under the root
        {-181, -700, true},    // the Tarsk edition's VexaT drive
        {-181, 16, true},      // a Galt drive
        {-181, -177, true},    // a Fenn drive
        {-181, -199, true},    // a project
        {-181, -181, true},    // a folder
        {-181, -599, false},   // a VexaA mode configuration
        {-181, -1190, false},  // an Ostrel motor page
        {-181, 8, false},      // a program
        {-194, -159, true},    // a generic file under Files
        {-194, 5, true},       // a drive file
        {-194, -198, true},    // a source file
        {-194, -194, true},    // a folder
        {-194, -599, false},   // a mode configuration
        {-194, 8, false},      // a program
        {-194, -155, false},   // a cam file
        {-193, 8, true},       // a program under Programs
        {-193, -159, false},   // a generic file
        {-193, -599, false},   // a mode configuration
        {-158, 8, true},       // a program under Drivers
        {-158, -159, false},
        {-195, 24, true},      // a variable under Global Variables
        {-195, 8, false},      // a program there
        {-182, -199, true},    // a project under Archives
        {-182, -197, true},    // a header file
        {-182, 24, false},     // a variable there
        {-199, -198, true},    // a source file in a project
        {-199, 8, true},       // the program built of it
        {-199, 24, false},
        {18, -155, true},      // a cam file under Cam
        {18, 8, false},        // a program there
        {18, -159, false},     // a file
        {24, -159, true},      // a variable's description file
        {24, 8, false},
        {-196, 18, true},      // the Cam folder under Motion
        {-196, 8, false},
        {13, 8, false},        // a program under the Galt motor page
        {-171, -159, false},   // a file under the Fenn motor page
        {16, -194, true},      // the Galt drive's Files folder
        {16, 8, false},
        {-200, 8, true},       // the class a folder is built with holds any
    });
}

// The workspace's root as a file of objects of any class holds them: a folder of the class a
// folder is built with (the workspace's root holds drives and folders only).
void InitAnyRoot(TzKestFolder& root)
{
    root.Init();
    root.SetClass(TzKestFolder::kConstructedClassId);
}

// The file opened as the program's open builds its tree, under a root that holds any class.
struct OpenedFile {
    OpenedFile(const std::string& work, const std::string& file) : db(work), device(&db, true)
    {
        db.OpenDB(file);
        InitAnyRoot(root);
        db.CollectLeftOut(true);
        root.Attach(&device, 1, 0);
        db.CollectLeftOut(false);
    }
    ~OpenedFile() { root.Detach(); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    DBStorage db;
    tztest::TestDevice device;
    TzKestFolder root;
};

// Every class the factory makes but the workspace's root's, in the table's order.
std::vector<int> RegisteredBelowTheRoot(const TzMasterFactory& factory)
{
    std::vector<int> registered;
    for (const TzMasterFactory::TypeId& row : TzMasterFactory::TypeIds())
        if (factory.IsRegistered(row.id) && row.id != TzKestFolder::kClassId)
            registered.push_back(row.id);
    return registered;
}

// Saves as `file` a root holding an object of each class, created by the factory and
// initialised (a Fenn drive with its DeviceNet option); `stored` sees the tree before the save.
void SaveEveryClass(TzMasterFactory& factory, const std::vector<int>& classes, const std::string& file,
                    const std::string& work, const std::function<void(TzObject& root)>& stored = {})
{
    DBStorage db(work);
    db.OpenDB();
    tztest::TestDevice device(&db, true);
    TzKestFolder root;
    InitAnyRoot(root);
    root.Create(&device);
    for (int id : classes) {
        TzObject* object = factory.CreateObject(id);
        ASSERT_NE(object, nullptr) << id;
        if (auto* fenn = dynamic_cast<TzDrive*>(object))
            fenn->SetProductType(TzDrive::kDeviceNetBit);
        object->Init();
        EXPECT_EQ(object->GetClass(), id) << TzMasterFactory::FindTypeId(id)->className;
        root.AddChild(object, false);
    }
    if (stored)
        stored(root);
    db.SaveDBAs(file);
    root.Detach();
}

// Each registered class is created, initialised (a Fenn drive with its DeviceNet option) and
// stored under a folder (of the class a folder is built with, which may hold any: the
// workspace's root holds drives and folders only): every class the file then holds is one the factory knows, and
// every page the table has an owner make is among them (but the Galt encoder output, 28,
// whose owner's own pages tell it). The saved file read back creates every child again
// with its class id and leaves no row out.
TEST(TzMasterFactory, EveryRegisteredIdSurvivesSaveAndReload)
{
    tztest::TempDir dir;
    TzMasterFactory factory;
    TzObject::SetFactory(&factory);
    const std::vector<int> registered = RegisteredBelowTheRoot(factory);
    ASSERT_FALSE(registered.empty());
    const std::string file = dir.File("every.tdb");
    ASSERT_NO_FATAL_FAILURE(SaveEveryClass(factory, registered, file, dir.File("tmp")));
    std::set<int> stored;
    {
        platform::Database saved = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
        auto classes = saved.Prepare("SELECT DISTINCT Class FROM Objects");
        while (classes.Step())
            stored.insert(static_cast<int>(classes.Int64(0)));
    }
    for (int id : stored)
        EXPECT_TRUE(factory.Knows(id) || id == TzEncoderOutputGalt::kClassId || id == TzKestFolder::kConstructedClassId)
            << id;
    for (const TzMasterFactory::TypeId& row : TzMasterFactory::TypeIds())
        EXPECT_TRUE(!row.ownerMade || stored.contains(row.id)) << row.id << " " << row.className;
    // As the program's open builds it: no class stores a link its tree may not take.
    OpenedFile opened(dir.File("tmp"), file);
    DBStorage& db = opened.db;
    TzKestFolder& root = opened.root;
    EXPECT_EQ(db.GetLeftOutRows(), 0) << db.GetLeftOutText();
    EXPECT_EQ(db.GetKeptOutRows(), 0) << db.GetLeftOutText();
    std::vector<int> reloaded;
    for (TzObject* child : root.GetChildren())
        reloaded.push_back(child->GetClass());
    EXPECT_EQ(reloaded, registered);
    TzObject::SetFactory(nullptr);
}

// A file of an object of every class the factory makes (each with the pages it makes itself),
// in which the first stored object of each class holds a row of each kind of object a user
// adds (a program, a generic, a source file, a global variable, a cam file, a project, a
// folder) after its own rows. Opened, each row is taken where its holder holds such objects
// (the Galt drive's folders, a project, a variable's description file), and only there; every
// other row is kept out of the tree, whole.
TEST(TzMasterFactory, ARowOfAnObjectAUserAddsIsTakenOnlyWhereItsHolderHoldsSuch)
{
    tztest::TempDir dir;
    TzMasterFactory factory;
    TzObject::SetFactory(&factory);
    const std::vector<int> registered = RegisteredBelowTheRoot(factory);
    const std::string file = dir.File("every.tdb");
    std::map<int, int> holders;  // class -> instance of an object of the class in the tree
    ASSERT_NO_FATAL_FAILURE(SaveEveryClass(factory, registered, file, dir.File("tmp"), [&](TzObject& root) {
        for (std::vector<TzObject*> walk{&root}; !walk.empty();) {
            TzObject* object = walk.back();
            walk.pop_back();
            if (object != &root && object->GetInstance() > 0)
                holders.emplace(object->GetClass(), object->GetInstance());
            for (TzObject* child : object->GetChildren())
                walk.push_back(child);
        }
    }));
    constexpr int kFirstAdded = 9000;
    const int kinds[] = {8, -159, -198, 24, -155, -199, -181};
    int added = 0;
    {
        platform::Database db = platform::Database::Open(file);
        for (const auto& [holderClass, instance] : holders)
            for (int classId : kinds) {
                auto st = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = ?");
                st.Bind(1, holderClass).Bind(2, instance);
                ASSERT_TRUE(st.Step()) << holderClass;
                const int holder = static_cast<int>(st.Int64(0));
                db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)")
                    .Bind(1, classId)
                    .Bind(2, kFirstAdded + added++)
                    .Execute();
                db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
                    .Bind(1, holder)
                    .Bind(2, static_cast<int>(db.LastInsertId()))
                    .Execute();
            }
    }
    OpenedFile opened(dir.File("tmp"), file);
    DBStorage& db = opened.db;
    TzKestFolder& root = opened.root;
    std::set<std::pair<int, int>> taken;
    int takenRows = 0;
    for (std::vector<TzObject*> walk{&root}; !walk.empty();) {
        TzObject* object = walk.back();
        walk.pop_back();
        for (TzObject* child : object->GetChildren()) {
            if (child->GetInstance() >= kFirstAdded) {
                taken.insert({object->GetClass(), child->GetClass()});
                ++takenRows;
            }
            walk.push_back(child);
        }
    }
    const std::set<std::pair<int, int>> holds = {
        {-193, 8},  {-158, 8},   {-199, 8},  {-199, -198}, {-182, -199}, {-182, -198},
        {-194, -159}, {-194, -198}, {-195, 24}, {18, -155},
    };
    EXPECT_EQ(taken, holds);
    EXPECT_EQ(db.GetLeftOutRows(), 0) << db.GetLeftOutText();
    // Every other row is kept and named with its holder.
    std::map<int, int> named;
    for (const auto& [holder, object] : db.GetUnheldRows())
        named[holder.classId] += object.instance >= kFirstAdded ? 1 : 0;
    for (const auto& [holderClass, object] : taken)
        ++named[holderClass];
    const int each = static_cast<int>(std::size(kinds));
    for (const auto& [holderClass, instance] : holders)
        EXPECT_EQ(named[holderClass], each) << holderClass;
    EXPECT_EQ(db.GetKeptOutRows() + takenRows, std::accumulate(named.begin(), named.end(), 0, [](int sum, const auto& n) {
                  return sum + n.second;
              }));
    TzObject::SetFactory(nullptr);
}

TEST(TzMasterFactory, EveryIdOfTheTableHasItsClass)
{
    TzMasterFactory factory;
    for (const TzMasterFactory::TypeId& row : TzMasterFactory::TypeIds()) {
        EXPECT_TRUE(factory.Knows(row.id)) << row.id;
        if (row.ownerMade)
            continue;
        std::unique_ptr<TzObject> made(factory.CreateObject(row.id));
        ASSERT_NE(made, nullptr) << row.id << " " << row.className;
        made->Init();
        EXPECT_EQ(made->GetClass(), row.id) << row.className;
    }
}

// Every class of the table has a name the open's message gives a stored row of it that holds
// none: the name the factory makes its objects with, else the one the drive that makes them as
// its pages gives them, or what it is; a class the program does not know has none.
TEST(TzMasterFactory, EveryClassOfTheTableHasTheNameTheOpensMessageGivesIt)
{
    TzMasterFactory factory;
    TzObject::SetFactory(&factory);
    for (const TzMasterFactory::TypeId& row : TzMasterFactory::TypeIds()) {
        std::string made;
        if (!row.ownerMade) {
            std::unique_ptr<TzObject> object(factory.CreateObject(row.id));
            ASSERT_NE(object, nullptr) << row.id;
            object->Init();
            made = object->GetName()->GetValue();
        }
        EXPECT_FALSE(made.empty() && class_names::Of(row.id).text.empty()) << row.id << " " << row.className;
    }
    const struct {
        int classId;
        const char* text;
        bool kind;
    } named[] = {
        {-161, "Monitor", false}, {8, "program", true}, {24, "global variable", true}, {-159, "file", true},
        {-155, "cam file", true},
    };
    for (const auto& c : named) {
        const class_names::ClassName name = class_names::Of(c.classId);
        EXPECT_EQ(name.text, c.text) << c.classId;
        EXPECT_EQ(name.kind, c.kind) << c.classId;
    }
    EXPECT_TRUE(class_names::Of(-31337).text.empty());
    EXPECT_TRUE(class_names::Of(-162).text.empty());
    TzObject::SetFactory(nullptr);
}

// The name a new object of a class has is made once for every factory that makes the same
// classes, and made again under another language table or for a factory that makes the class
// otherwise.
TEST(TzMasterFactory, AMadeObjectsNameIsMadeAgainForAnotherLanguageOrAnotherClass)
{
    constexpr int kFaults = -586;
    const auto nameOf = [](TzMasterFactory& factory) {
        TzObject::SetFactory(&factory);
        int attribute = -2;
        std::string name;
        EXPECT_TRUE(factory.NameOfMade(kFaults, attribute, name));
        EXPECT_NE(attribute, -2);
        TzObject::SetFactory(nullptr);
        return name;
    };
    static const TzResourceString kTable[] = {{4456, "<faults>"}};
    const auto fresh = [&] {
        TzMasterFactory factory;
        return nameOf(factory);
    };
    EXPECT_EQ(fresh(), "Faults");
    EXPECT_EQ(fresh(), "Faults");
    TzStringTable::SetModuleTable(kTable, std::size(kTable));
    EXPECT_EQ(fresh(), "<faults>");
    TzStringTable::SetModuleTable(nullptr, 0);
    EXPECT_EQ(fresh(), "Faults");
    {
        TzMasterFactory folders;
        folders.Register<TzKestFolder>(kFaults);
        TzKestFolder folder;
        folder.Init();
        EXPECT_EQ(nameOf(folders), folder.GetName()->GetValue());
    }
    EXPECT_EQ(fresh(), "Faults");
}

}  // namespace
}  // namespace tz_master_factory_test
