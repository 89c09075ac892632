/*
 * Turns the program's arguments into option fields, a file name and a shell command.
 * ParseCommandLine strips the option sign and passes each argument to the virtual ParseParam,
 * which compares it with the known spellings and then lets ParseLast claim the first non-option as
 * the file. GetBatchLoader reads the resulting loader flags, so it is meaningful only after
 * parsing. Fields are not reset between parses.
 */
#include "app/shell/TzCommandLineInfo.h"

#include <charconv>
#include <climits>
#include <initializer_list>

namespace {

// The comparison is exact and case-sensitive, so a spelling missing from the list, such as "tEST"
// for the test mode, does not match.
bool IsOneOf(const std::string& param, std::initializer_list<const char*> spellings)
{
    for (const char* spelling : spellings)
        if (param == spelling)
            return true;
    return false;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

// The decimal number at the start of the text, as a C run-time conversion reads it
// (leading blanks and a sign allowed, 0 when there is none, clamped to the int range).
int LeadingNumber(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string::npos)
        return 0;
    // std::from_chars accepts a leading minus but not a plus, so the plus is skipped here.
    if (text[pos] == '+')
        ++pos;
    long long value = 0;
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, value);
    // On overflow from_chars leaves value untouched, so the sign character decides which limit to
    // return.
    if (result.ec == std::errc::result_out_of_range)
        return (begin != end && *begin == '-') ? INT_MIN : INT_MAX;
    if (result.ec != std::errc())
        return 0;
    // Reached by numbers that fit a long long but not an int: "3000000000" becomes INT_MAX.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// An argument that starts with "/" is an option only when what follows could be one: a
// file path such as /home/user/drives.tdb holds a further "/" or a ".", no option does.
bool SlashIntroducesOption(const std::string& argument)
{
    // "/FennFW" leaves "FennFW", an option; a lone "/" leaves nothing and is passed on as a plain
    // parameter.
    const std::string rest = argument.substr(1);
    return !rest.empty() && rest.find('/') == std::string::npos && rest.find('.') == std::string::npos;
}

} // namespace

void TzCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Starts at 1 to pass over the program name; an empty list or the name alone parses nothing.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isLast = i + 1 == arguments.size();
        // A lone "-" is not an option, as no name follows it.
        const bool isFlag = (!argument.empty() && argument[0] == '-' && argument.size() > 1)
            || (!argument.empty() && argument[0] == '/' && SlashIntroducesOption(argument));
        ParseParam(isFlag ? argument.substr(1) : argument, isFlag, isLast);
    }
}

void TzCommandLineInfo::ParseParam(const std::string& param, bool isFlag, bool isLast)
{
    if (IsOneOf(param, {"Test", "test", "TEST"}))
        m_bTestMode = true;
    if (param == "eng")
        m_bEngMode = true;
    if (param == "mfg")
        m_bMfgMode = true;
    if (param == "FennFW")
        m_bFennFW = true;
    if (param == "FennDrive")
        m_bFennDrive = true;
    if (param == "GaltFW")
        m_bGaltFW = true;
    if (param == "Quiet")
        m_bQuiet = true;
    if (param == "Sercos")
        m_bSercos = true;
    if (param == "Driver")
        m_bDriver = true;
    if (param == "File")
        m_bFile = true;
    if (param == "Blob")
        m_bBlobMode = true;
    if (IsOneOf(param, {"ZYN", "zyn"}))
        m_bZyn = true;
    if (IsOneOf(param, {"admin", "ADMIN"}))
        m_bAdmin = true;
    if (IsOneOf(param, {"dravo", "Dravo"}))
        m_bDravo = true;
    if (IsOneOf(param, {"TARSK", "tarsk", "Tarsk"}))
        m_bTarsk = true;
    if (IsOneOf(param, {"HBR", "hbr"}))
        m_bHbr = true;
    if (IsOneOf(param, {"Multi", "multi", "MULTI"}))
        m_bMulti = true;
    if (IsOneOf(param, {"WEXO", "wexo"}))
        m_bWexo = true;
    // The prefix takes indexes 0 to 7 and the separator index 8, so the digits start at 9.
    // "scopelog:200" gives 200 and turns the log on; "scopelog" alone gives 0 and turns it off,
    // even after an earlier count.
    if (StartsWith(param, "scopelog") || StartsWith(param, "Scopelog") || StartsWith(param, "SCOPELOG")) {
        // The count follows one separator character: "scopelog:200".
        m_nScopeLogCount = param.size() > 9 ? LeadingNumber(param.substr(9)) : 0;
        m_bScopeLog = m_nScopeLogCount > 0;
    }
    if (IsOneOf(param, {"VexaAFW", "vexaafw"}))
        m_bVexaAFW = true;
    if (IsOneOf(param, {"VexaNFW", "vexanfw"}))
        m_bVexaNFW = true;
    if (IsOneOf(param, {"VexaTFW", "vexatfw"}))
        m_bVexaTFW = true;
    if (IsOneOf(param, {"VexaABFW", "vexaabfw"}))
        m_bVexaABFW = true;
    if (IsOneOf(param, {"VexaNBFW", "vexanbfw"}))
        m_bVexaNBFW = true;
    if (IsOneOf(param, {"LINEAR", "linear", "Linear"}))
        m_bLinear = true;
    if (IsOneOf(param, {"SORN", "sorn", "Sorn", "SOrn"}))
        m_bSorn = true;
    if (IsOneOf(param, {"KADD", "kadd"}))
        m_bKadd = true;
    // Whole names are compared, so "COM12" is not taken for COM1. "com3" is stored as "COM3";
    // "Com3" and "COM129" match nothing. With several ports given, the last one stays.
    for (int port = 1; port <= 128; ++port) {
        const std::string upper = "COM" + std::to_string(port);
        if (param == upper || param == "com" + std::to_string(port)) {
            m_bComOverride = true;
            m_strComOverride = upper;
            break;
        }
    }
    (void)isLast;
    ParseLast(param, isFlag);
}

void TzCommandLineInfo::ParseLast(const std::string& param, bool isFlag)
{
    // Only the first file argument counts; later ones are ignored.
    if (isFlag || !m_strFileName.empty())
        return;
    m_strFileName = param;
    // Only the default FileNew turns into FileOpen, so a FileNothing set beforehand is kept.
    if (m_nShellCommand == ShellCommand::FileNew)
        m_nShellCommand = ShellCommand::FileOpen;
}

TzCommandLineInfo::BatchLoader TzCommandLineInfo::GetBatchLoader() const
{
    // The order of the rows is the priority, not the order on the command line: with both
    // FennDrive and FennFW given, FennFW is returned.
    const std::pair<bool, BatchLoader> order[] = {
        {m_bVexaNFW, BatchLoader::VexaNFW}, {m_bVexaAFW, BatchLoader::VexaAFW},   {m_bVexaTFW, BatchLoader::VexaTFW},
        {m_bVexaNBFW, BatchLoader::VexaNBFW}, {m_bVexaABFW, BatchLoader::VexaABFW}, {m_bFennFW, BatchLoader::FennFW},
        {m_bFennDrive, BatchLoader::FennDrive}, {m_bGaltFW, BatchLoader::GaltFW}, {m_bDriver, BatchLoader::Driver},
        {m_bFile, BatchLoader::File},
    };
    for (const auto& [asked, loader] : order)
        if (asked)
            return loader;
    return BatchLoader::None;
}
