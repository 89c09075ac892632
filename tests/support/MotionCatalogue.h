#pragma once
// The motion command catalogue an installed program has beside it ("MotionCmds.dat").

#include <filesystem>
#include <fstream>

namespace tztest {

inline void WriteMotionCatalogue(const std::filesystem::path& install)
{
    std::ofstream(install / "MotionCmds.dat") << "Group:Motion\nCommand:Move to position\n"
                                                 "Text:gzMOVP(gzCONST(1000, 0.0f), gzCONST(0, 0.0f));\nEnd Text\n"
                                                 "Help:Moves to an absolute position.\nEnd Command\nEnd Group\n";
}

} // namespace tztest
