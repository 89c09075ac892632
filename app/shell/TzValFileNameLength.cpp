/*
 * Picks the part of the entered name that the inherited TestLength measures.
 */
#include "app/shell/TzValFileNameLength.h"

#include "framework/model/TzAttribute.h"

bool TzValFileNameLength::Test(std::string& message)
{
    const std::string entered = GetAttribute()->GetTestString();
    const auto period = entered.rfind('.');
    const std::string extension = period == std::string::npos ? std::string() : entered.substr(period + 1);
    if (extension != m_extension)
        return TestLength(entered, message);
    // With the extension "c", "src/main.c" has its slash at 3 and its period at 8, so the four
    // characters of "main" are measured; ".c" leaves an empty text.
    const auto folder = entered.find_last_of("/\\");
    const std::size_t start = folder == std::string::npos ? 0 : folder + 1;
    const std::size_t end = period == std::string::npos ? entered.size() : period;
    return TestLength(end > start ? entered.substr(start, end - start) : std::string(), message);
}
