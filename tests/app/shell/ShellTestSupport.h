#pragma once
// What the shell tests share: a Qt application for the dialogs, throw-away settings and
// cache folders, a driver for the program's modal dialogs, and the global data manager
// taken down after each test.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzTestEx.h"
#include "platform/Settings.h"
#include "tests/support/MotionCatalogue.h"
#include "tests/support/EventWait.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace tztest {

// The test program's Qt application exists (QtTestEnvironment makes it).
inline void EnsureApplication()
{
    ASSERT_NE(QApplication::instance(), nullptr);
}

// A command of the main window given as a user gives it: once its menu item shows it
// enabled. The items follow the program's state on the frame's timer; an open that showed
// its meter left them greyed, and a trigger of a greyed item does nothing.
inline void GiveCommand(TzMainFrame& frame, unsigned command)
{
    QAction* action = frame.CommandAction(command);
    ASSERT_NE(action, nullptr) << "command " << command;
    ASSERT_TRUE(RunEventsUntil([action] { return action->isEnabled(); }, 30000))
        << "command " << command << " stays greyed";
    action->trigger();
}

// The user's cache folder (the temporary and dump folders) inside a temporary directory.
class ScopedCacheHome {
public:
    ScopedCacheHome()
    {
        const char* old = std::getenv("XDG_CACHE_HOME");
        m_had = old != nullptr;
        m_old = old ? old : "";
        ::setenv("XDG_CACHE_HOME", m_dir.Path().c_str(), 1);
    }
    ~ScopedCacheHome()
    {
        if (m_had)
            ::setenv("XDG_CACHE_HOME", m_old.c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }
    const std::filesystem::path& Path() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    std::string m_old;
    bool m_had;
};

// Works every dialog run through TzModalDialog with the given function and counts the runs.
class DialogDriver {
public:
    explicit DialogDriver(std::function<int(QDialog&)> work)
    {
        m_previous = TzModalDialog::SetDriver([this, work](QDialog& dialog) {
            ++m_runs;
            return work(dialog);
        });
    }
    ~DialogDriver() { TzModalDialog::SetDriver(m_previous); }
    int Runs() const { return m_runs; }

private:
    TzModalDialog::Driver m_previous;
    int m_runs = 0;
};

// A file dialog chooses the path while there is one; every other dialog is cancelled.
inline int ChooseFileOrCancel(QDialog& dialog, const std::string& path)
{
    if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !path.empty()) {
        files->selectFile(QString::fromStdString(path));
        return static_cast<int>(QDialog::Accepted);
    }
    dialog.reject();
    return static_cast<int>(QDialog::Rejected);
}

// Fresh settings and cache folders, recorded message boxes, and no global data manager or
// test harness left behind.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    void TearDown() override
    {
        // The harness a test queued answers in stays running until it is destroyed: the
        // next test's dialogs, in this process, would take its answers (or none) unasked.
        TzTestEx::DestroyInstance();
        TzGlobalDataMgr::DestroyInstance();
        TzGlobalDataMgr::SetProgramFolder("");
    }

    // Writes machine-wide values (the program itself only reads them).
    static void SetMachineValue(const std::string& name, const std::string& value)
    {
        platform::Settings machine(platform::Settings::Scope::Machine);
        machine.SetString("", name, value);
        ASSERT_TRUE(machine.Sync());
    }
    static void SetUserValue(const std::string& section, const std::string& name, const std::string& value)
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(section, name, value);
        ASSERT_TRUE(user.Sync());
    }
    // The settings of an installed program: the install folder and its motor database.
    static void InstallWithMotorDatabase(const TempDir& install)
    {
        CreateMotorDatabase(install.File("Motors.mdb"));
        SetMachineValue("Install", install.Path().string());
        WriteMotionCatalogue(install.Path());
        SetUserValue("", "Kandor Filename", "Motors.mdb");
    }
    static std::string UserValue(const std::string& section, const std::string& name, const std::string& fallback = "<absent>")
    {
        platform::Settings user(platform::Settings::Scope::User);
        return user.GetString(section, name, fallback);
    }

    ScopedConfigHome m_config;
    ScopedCacheHome m_cache;
    MessageRecorder m_messages;
};

} // namespace tztest
