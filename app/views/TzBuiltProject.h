#pragma once
// The project last built into the output pane: a diagnostic "file:line:" opens that file
// of the project in the editor at that line (a file it does not hold does nothing).

#include <string>

class TzBuiltProject {
public:
    virtual ~TzBuiltProject() = default;
    virtual void GotoError(const std::string& file, int line) = 0;
};
