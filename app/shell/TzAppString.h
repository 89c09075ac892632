#pragma once
// A user-visible text of the program by string id: the loaded language library's text
// when it has one, else the built-in English text given by the caller.

#include <string>

std::string TzAppString(int id, const char* english);
