/*
 * Searches the attribute's test text for a listed character or a space; "a b" fails, an empty text
 * passes.
 */
#include "framework/model/TzValIllegalChars.h"

#include "framework/model/TzAttribute.h"

bool TzValIllegalChars::Test(std::string& message)
{
    if (GetAttribute()->GetTestString().find_first_of("\\/: *?\"<>|") != std::string::npos) {
        message = "Spaces and the following characters are not allowed: \\/:*?\"<>|";
        return false;
    }
    return true;
}
