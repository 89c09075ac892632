#include "app/factory/TzMasterFactory.h"
#include "app/shell/TzClassNames.h"
#include "app/shell/TzKestFolder.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncoderOutputGalt.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/Database.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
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

// A class of one drive family's block stands under no class of another family's; the
// legacy and shared classes stand anywhere (but under the folders below) and hold anything.
TEST(TzMasterFactory, AClassOfOneDriveFamilyStandsUnderNoneOfAnothers)
{
    ExpectMayHold({
        {-600, -590, true},     // a VexaA motor page under a VexaA drive
        {-600, -1249, false},   // a VexaN_D motor page under a VexaA drive
        {-1259, -590, false},   // and the other way round
        {-1300, -600, false},   // a VexaA drive under a VexaAD drive
        {-119, -127, false},    // a Pramo motor page under a Brenn drive
        {-588, -521, true},     // VexaA pages under each other
        {-199, -1249, true},    // under a project the families alone decide
        {-600, -181, true},     // a folder under a drive
        {-178, -590, true},     // under a legacy drive
        {-600, 16, true},       // a legacy class under a drive
        {-700, -499, true},     // the Tarsk edition's VexaA drive, read as VexaT, keeps its fully closed page
        {-600, -653, false},    // but a VexaT page stays out of a VexaA drive
    });
}

// The workspace's root holds drives and folders, a Galt drive's "Files" folder files and
// folders, its "Programs" folder programs; nothing else.
TEST(TzMasterFactory, TheRootAndTheGaltFilesAndProgramsFoldersHoldTheirOwnKindsOnly)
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
    });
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
    std::vector<int> registered;
    for (const TzMasterFactory::TypeId& row : TzMasterFactory::TypeIds())
        if (factory.IsRegistered(row.id) && row.id != TzKestFolder::kClassId)
            registered.push_back(row.id);
    ASSERT_FALSE(registered.empty());
    const std::string file = dir.File("every.tdb");
    {
        DBStorage db(dir.File("tmp"));
        db.OpenDB();
        tztest::TestDevice device(&db, true);
        TzKestFolder root;
        root.Init();
        root.SetClass(TzKestFolder::kConstructedClassId);
        root.Create(&device);
        for (int id : registered) {
            TzObject* object = factory.CreateObject(id);
            ASSERT_NE(object, nullptr) << id;
            if (auto* fenn = dynamic_cast<TzDrive*>(object))
                fenn->SetProductType(TzDrive::kDeviceNetBit);
            object->Init();
            EXPECT_EQ(object->GetClass(), id) << TzMasterFactory::FindTypeId(id)->className;
            root.AddChild(object, false);
        }
        db.SaveDBAs(file);
        root.Detach();
    }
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
    DBStorage db(dir.File("tmp"));
    db.OpenDB(file);
    tztest::TestDevice device(&db, true);
    TzKestFolder root;
    root.Init();
    root.SetClass(TzKestFolder::kConstructedClassId);
    // As the program's open builds it: no class stores a link its tree may not take.
    db.CollectLeftOut(true);
    root.Attach(&device, 1, 0);
    db.CollectLeftOut(false);
    EXPECT_EQ(db.GetLeftOutRows(), 0) << db.GetLeftOutText();
    EXPECT_EQ(db.GetKeptOutRows(), 0) << db.GetLeftOutText();
    std::vector<int> reloaded;
    for (TzObject* child : root.GetChildren())
        reloaded.push_back(child->GetClass());
    EXPECT_EQ(reloaded, registered);
    root.Detach();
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

}  // namespace
}  // namespace tz_master_factory_test
