#pragma once
// The compiled help of a program: its help file, opened on a topic by the topic's context
// number. The desktop's opener shows the file; a program or a test may put another viewer in
// its place. A help file that is not installed is no error: the program says so once a run.

#include <functional>
#include <string>

namespace platform {

class HelpFile {
public:
    enum class Result { Opened, NotInstalled, Failed };
    // Shows the file on the topic; false when it could not be started.
    using Viewer = std::function<bool(const std::string& file, unsigned topic)>;

    // An empty viewer puts the desktop's opener back.
    static void SetViewer(Viewer viewer);
    static Result Open(const std::string& file, unsigned topic);
    // True only the first time this run asks after help was found missing.
    static bool FirstTimeMissing();
    // Forgets that the notice was given (a new run, for tests).
    static void ResetNotice();
};

} // namespace platform
