#pragma once
// The program's own user-visible texts by string id. A loaded language library's text wins
// (through the framework's string table); otherwise the built-in English text is used.

#include <string>

class TzAppStrings {
public:
    // The text of the id; empty for an id the program does not know.
    static std::string Load(int id);
    // The text of the id, or `english` for an id without a text (or 0).
    static std::string LoadOr(int id, const char* english);
    // The text of the id with one number put in for its "%d".
    static std::string Format(int id, int number);
};
