// Opening a ".tdb" file of arbitrary bytes as the program opens one: the application's open
// path (the storage over a working copy, the root folder, the attach that builds the whole
// tree from the master factory's objects, and the workspace tree with its node managers),
// then closing it again without saving. What this survives, File > Open survives.
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/fuzz/FuzzWorkspace.h"

#include <QApplication>
#include <QDialog>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

// Every message box takes its default answer; no dialog runs.
struct DefaultAnswers : platform::MessagePresenter {
    int Present(const std::string&, unsigned type, unsigned) override { return platform::DefaultAnswer(type); }
};

struct Program {
    tzfuzz::FuzzFolder folder;
    TzWorkspaceView tree;
    TzMorvaneApp app;

    Program()
    {
        platform::SetMessagePresenter(std::make_shared<DefaultAnswers>());
        TzModalDialog::SetDriver([](QDialog& dialog) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        });
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
        app.SetWorkspaceView(&tree);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The settings, the recent files and the temporary folders go to a folder of the run.
    static tzfuzz::FuzzFolder home;
    ::setenv("XDG_CONFIG_HOME", home.File("config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", home.File("cache").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Program program;
    const std::string file = program.folder.File("input.tdb");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (program.app.OpenDocumentFile(file)) {
        program.app.GetDBStorage()->SetModified(false);
        program.app.CloseDatabase();
    }
    return 0;
}
