#pragma once
// What the targets that run Tavrin's own start-up share: the settings, the cache and the
// temporary folders of a folder of the run, Qt offscreen, every message box at its default
// answer and every modal dialog cancelled, and an install folder for the motor database.

#include "app/shell/TzModalDialog.h"
#include "platform/MessageBox.h"
#include "tests/fuzz/FuzzWorkspace.h"
#include "tests/support/KeyDerivation.h"

#include <QApplication>
#include <QDialog>

#include <cstdlib>
#include <memory>

namespace tzfuzz {

inline FuzzFolder& InstallFolder()
{
    static FuzzFolder folder;
    return folder;
}

// For LLVMFuzzerInitialize.
inline void StartProgram(int* argc, char*** argv)
{
    struct DefaultAnswers : platform::MessagePresenter {
        int Present(const std::string&, unsigned type, unsigned) override { return platform::DefaultAnswer(type); }
    };
    static FuzzFolder home;
    ::setenv("XDG_CONFIG_HOME", home.File("config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", home.File("machine").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", home.File("cache").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    platform::SetMessagePresenter(std::make_shared<DefaultAnswers>());
    TzModalDialog::SetDriver([](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    // The engine's rounds would hold each input for most of a second.
    tztest::DeriveKeysInOneRound();
}

} // namespace tzfuzz
