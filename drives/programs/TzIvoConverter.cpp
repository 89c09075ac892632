#include "drives/programs/TzIvoConverter.h"

#include <fstream>
#include <stdexcept>

namespace {

// The built-in loader: the file must open; its records are not read by this version, so
// every file that opens is one it cannot read.
bool BuiltInLoader(const std::string& path, TzIvoConverter&)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    throw std::runtime_error("the records of Ivo/Jorn parameter files are not read by this version");
}

TzIvoConverter::Loader& CurrentLoader()
{
    static TzIvoConverter::Loader loader = BuiltInLoader;
    return loader;
}

} // namespace

TzIvoConverter::Loader TzIvoConverter::SetLoader(Loader loader)
{
    Loader previous = CurrentLoader();
    CurrentLoader() = loader ? std::move(loader) : Loader(BuiltInLoader);
    return previous;
}

bool TzIvoConverter::Open(const std::string& path)
{
    return CurrentLoader()(path, *this);
}

void TzIvoConverter::AddResultLine(const std::string& text)
{
    m_results += text;
    m_results += '\n';
}

std::int64_t TzIvoConverter::GetParameter(int number) const
{
    const auto found = m_parameters.find(number);
    return found == m_parameters.end() ? 0 : found->second;
}

bool TzIvoConverter::FindMotorModel(int code, std::string& model) const
{
    const auto found = m_motorCodes.find(code);
    if (found == m_motorCodes.end())
        return false;
    model = found->second;
    return true;
}
