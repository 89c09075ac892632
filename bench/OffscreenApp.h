#pragma once
// The one application object of a benchmark program that shows widgets, on the offscreen
// platform; main deletes it after the cases (a static one would go in the exit handlers,
// after what it needs). Without a runtime folder of the user's, Qt would make one in the
// temporary folder and leave it there: the program gives it one of its own, removed at the
// end.

#include "bench/BenchMain.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

inline QApplication& OffscreenApp(const char* program)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(program), nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            std::string folder = (std::filesystem::temp_directory_path() / "tzbench-XXXXXX").string();
            if (::mkdtemp(folder.data())) {
                ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
                bench::AtEnd([folder] {
                    std::error_code ignored;
                    std::filesystem::remove_all(folder, ignored);
                });
            }
        }
        auto* made = new QApplication(argc, argv);
        bench::AtEnd([made] { delete made; });
        return made;
    }();
    return *app;
}
