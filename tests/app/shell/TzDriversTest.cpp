// The Galt drivers dialog: what it takes into the drive's "Drivers" folder, what it
// refuses, and what it tells a connected drive.

#include "app/shell/TzDrivers.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramsFolder.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/TempDir.h"

#include <QListWidget>

#include <fstream>
#include <memory>

namespace tz_drivers_test {
namespace {

using namespace tztest;

// A root with a connected device on a test line, and a message box recorder in the workspace. The
// device holds a pointer to the line and is attached to the root by address, so both are declared
// before the root and outlive it.
struct DriversDialog : ::testing::Test {
    DriversDialog()
    {
        root->Init();
        // Records only services addressed to the TzLumeq class, so the tests can compare the whole
        // list. Requests to other classes are answered with true as well but leave no trace.
        line.service = [this](int classId, int, int service, std::optional<TzStorage::Bytes>&) {
            if (classId == TzLumeq::kClassId)
                services.push_back(service);
            return true;
        };
        root->AttachDevice(&device, 1);
    }
    // Detaches in the destructor body, while the device, the line and the services list that the
    // callback writes to still exist.
    ~DriversDialog() override { root->Detach(); }

    // Creates a file of exactly the given size in the temporary folder and returns its full path,
    // which is what AddFile takes.
    std::string Driver(const std::string& name, std::size_t size)
    {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return path;
    }
    std::vector<std::string> Listed(TzDrivers& dialog) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < dialog.List()->count(); ++i)
            names.push_back(dialog.List()->item(i)->text().toStdString());
        return names;
    }
    TzProgramsFolder& Folder() { return *root->GetDriverFolder(); }

    LegacyWorkspace workspace;
    TempDir dir;
    LumeqLine line;
    // The flag is false for a connected drive; the off-line test passes true.
    TzLumeqDevice device{&line, false};
    std::unique_ptr<TzLumeq> root = std::make_unique<TzLumeq>();
    std::vector<int> services;
};

TEST_F(DriversDialog, ADriverOfAtMost400000BytesRunsAtPowerUp)
{
    TzDrivers dialog(nullptr, &Folder());
    // Exactly at the limit: 400000 bytes are taken, and the next test has 400001 refused.
    dialog.AddFile(Driver("MOTION.EXE", 400000));
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"MOTION.EXE"});
    // Checked with ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(Folder().GetChildren().size(), 1u);
    auto* driver = dynamic_cast<TzProgram*>(Folder().GetChildren().front());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetPowerupMode()->GetAsString(), "Run");
    EXPECT_EQ(driver->GetContents().size(), 400000u);
    EXPECT_EQ(services, std::vector<int>{TzLumeq::kSavePowerUp}) << "the power-up values are stored";
    EXPECT_TRUE(workspace.boxes.Texts().empty());
}

TEST_F(DriversDialog, TooLargeOrBadlyNamedFilesAreRefused)
{
    struct Case {
        const char* name;
        std::size_t size;
        const char* message;
    };
    // Each case breaks one rule only. The badly named files have 10 bytes, so size cannot be the
    // reason: NINECHARS has nine characters before the dot, and EXEC has four after it.
    const Case cases[] = {
        {"BIG.EXE", 400001, "Drivers must be a size less than 400Kb."},
        {"NINECHARS.EXE", 10, "File name not valid. File name must be 8 characters and a 3 character extension."},
        {"DRIVER.EXEC", 10, "File name not valid. File name must be 8 characters and a 3 character extension."},
    };
    TzDrivers dialog(nullptr, &Folder());
    for (const Case& c : cases) {
        // Without this the texts of earlier cases would still be in the list, and the comparison
        // with a single message would fail.
        workspace.boxes.Clear();
        dialog.AddFile(Driver(c.name, c.size));
        EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{c.message}) << c.name;
    }
    EXPECT_TRUE(Listed(dialog).empty());
    EXPECT_TRUE(Folder().GetChildren().empty());
    EXPECT_TRUE(services.empty());
}

TEST_F(DriversDialog, AnExistingDriverIsReplacedInPlaceOrKept)
{
    TzDrivers dialog(nullptr, &Folder());
    dialog.AddFile(Driver("IO.EXE", 10));
    // The answer has to be set before AddFile, which asks the question during the call. The sizes
    // 10, 20 and 30 tell which file's contents the folder holds: still 10 after No, 30 after Yes.
    workspace.boxes.Answer(platform::MsgAnswer::kNo);
    dialog.AddFile(Driver("IO.EXE", 20));
    EXPECT_EQ(workspace.boxes.Texts().back(), "Overwrite existing file?");
    EXPECT_EQ(dynamic_cast<TzProgram*>(Folder().GetChildren().front())->GetContents().size(), 10u);
    workspace.boxes.Answer(platform::MsgAnswer::kYes);
    dialog.AddFile(Driver("IO.EXE", 30));
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"IO.EXE"}) << "no second entry";
    ASSERT_EQ(Folder().GetChildren().size(), 1u);
    EXPECT_EQ(dynamic_cast<TzProgram*>(Folder().GetChildren().front())->GetContents().size(), 30u);

    // A dialog opened later lists what the folder holds; Remove needs a selection.
    TzDrivers again(nullptr, &Folder());
    EXPECT_EQ(Listed(again), std::vector<std::string>{"IO.EXE"});
    // Adding the driver above has already sent save requests, so the list is emptied to leave only
    // what Remove causes.
    services.clear();
    // Qt keeps the selection and the current row apart, so both are cleared to be sure that no
    // entry is chosen.
    again.List()->clearSelection();
    again.List()->setCurrentRow(-1);
    again.OnRemove();
    EXPECT_EQ(Folder().GetChildren().size(), 1u);
    EXPECT_TRUE(services.empty());
    again.List()->setCurrentRow(0);
    again.OnRemove();
    EXPECT_TRUE(Folder().GetChildren().empty());
    EXPECT_TRUE(Listed(again).empty());
    // One removal sends one save request, while the attempt without a selection sent none.
    EXPECT_EQ(services, std::vector<int>{TzLumeq::kSavePowerUp});
}

TEST_F(DriversDialog, OffLineNothingIsSavedToTheDrive)
{
    // The fixture has already attached its connected device, so that one is released before the
    // off-line device takes its place.
    root->Detach();
    LumeqLine file;
    TzLumeqDevice database(&file, true);
    root->AttachDevice(&database, 1);
    TzDrivers dialog(nullptr, &Folder());
    dialog.AddFile(Driver("MOTION.EXE", 100));
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"MOTION.EXE"});
    EXPECT_TRUE(services.empty());
    // The local device and line are destroyed when this body ends, before the fixture's destructor
    // runs. Without this call the root would still be attached to them by then.
    root->Detach();
}

}  // namespace
}  // namespace tz_drivers_test
