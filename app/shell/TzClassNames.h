#pragma once
// What the program calls an object of a class where a stored row of it holds no name, and the
// factory makes no named object of it: the name a drive gives the page it makes of the class,
// else what the class is ("program", "file", "VexaA drive"). The open's message names the rows
// it keeps out of the tree by it.

#include <string>

class TzMasterFactory;

namespace class_names {

struct ClassName {
    std::string text;
    // `text` says what the class is ("program"), not an object's name ("Monitor").
    bool kind = false;
};

// Empty text for a class the program has no object of.
ClassName Of(int classId);
// The attribute a stored page of the class, which only a drive makes, keeps its name under, as
// the drive that names the page (`Of`) makes it; -1 where it keeps none, or no drive makes one.
int NameAttributeOf(int classId);
// `TzFactory::NameOfMade` of the master factory, made once for each class while the factory
// makes the same classes under the same language table and modes.
bool NameOfMade(TzMasterFactory& factory, int classId, int& attribute, std::string& name);
// The kind of a drive or project of the class, as the Insert command that makes it names it
// ("Insert <kind>", a drive's with " drive": "VexaA drive"); empty for another class.
std::string InsertKind(int classId);

} // namespace class_names
