// Run by tools/run-tavrin.sh before Tavrin starts: puts the files Tavrin looks for in its
// install folder there when they are missing: the help set of the help panes ("Tips_EN",
// its map and start page), the tips of the tip of the day ("Tavrin_Eng.tip") and the
// commands of the Motion Library ("MotionCmds.dat"). Files
// already in the folder are left alone. The install folder is the machine-wide "Install"
// value, else the folder of the programs.

#include "platform/Settings.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::Settings machine(platform::Settings::Scope::Machine);
    std::string folder = machine.GetString("", "Install");
    if (folder.empty())
        folder = QCoreApplication::applicationDirPath().toStdString();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        fs::copy(TAVRIN_INSTALL_FILES, folder, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
    if (error) {
        std::fprintf(stderr, "The help and tips files could not be put into %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::printf("Help and tips files: %s\n", folder.c_str());
    return 0;
}
