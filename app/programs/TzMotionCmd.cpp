#include "app/programs/TzMotionCmd.h"

namespace motion_cmds {
namespace {

// The end of the reading, after its message.
struct Stop {};

class Reader {
public:
    Reader(std::istream& in, const std::function<void(const std::string&)>& say) : m_in(in), m_say(say) {}

    // The next line; false at the end of the file.
    bool Next(std::string& line)
    {
        if (!std::getline(m_in, line))
            return false;
        ++m_line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxLine)
            Fail("Error reading MotionCmds.dat. Line " + std::to_string(m_line) + " holds 300 or more characters.");
        return true;
    }
    // The next line that is not blank, starting with line; false at the end of the file.
    bool SkipBlank(std::string& line)
    {
        while (line.find_first_not_of(" \t") == std::string::npos)
            if (!Next(line))
                return false;
        return true;
    }
    [[noreturn]] void Fail(const std::string& message)
    {
        m_say(message);
        throw Stop{};
    }
    void Say(const std::string& message) { m_say(message); }

private:
    std::istream& m_in;
    const std::function<void(const std::string&)>& m_say;
    int m_line = 0;
};

// The key (before the first colon) and the value (everything after it).
bool IsKey(const std::string& line, const char* key, std::string* value = nullptr)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || line.compare(0, colon, key) != 0)
        return false;
    if (value)
        *value = line.substr(colon + 1);
    return true;
}

} // namespace

void ReadCatalogue(std::istream& in, std::vector<std::unique_ptr<TzMotionCmdGroup>>& groups,
                   const std::function<void(const std::string&)>& say)
{
    Reader reader(in, say);
    std::string line;
    try {
        if (!reader.Next(line))
            reader.Fail("MotionCmds.dat file does not exist or corrupted.");
        for (;;) {
            if (!reader.SkipBlank(line))
                return;
            std::string name;
            if (!IsKey(line, "Group", &name))
                reader.Fail("Error reading MotionCmds.dat, expecting Group:name");
            groups.push_back(std::make_unique<TzMotionCmdGroup>());
            TzMotionCmdGroup& group = *groups.back();
            group.name = name;
            const std::string endGroup = "Error reading MotionCmds.dat file, End Group expected for " + name + " group.";
            if (!reader.Next(line))
                reader.Fail(endGroup);
            while (line != "End Group") {
                if (!reader.SkipBlank(line))
                    reader.Fail(endGroup);
                std::string commandName;
                if (IsKey(line, "Command", &commandName)) {
                    auto command = std::make_unique<TzMotionCmd>();
                    command->name = commandName;
                    const std::string where = commandName + " command " + group.name + " group.";
                    const std::string blockOf = "command " + commandName + " group " + group.name;
                    std::string value;
                    if (!reader.Next(line) || !reader.SkipBlank(line) || !IsKey(line, "Text", &value))
                        reader.Fail("Error reading MotionCmds.dat file. Text is not found for " + where);
                    // The lines of a block up to its end line, each appended by `add`.
                    const auto block = [&](const char* end, const char* what, auto&& add) {
                        for (int lines = 1;;) {
                            if (!reader.Next(line))
                                reader.Fail(endGroup);
                            if (line == end)
                                return;
                            if (++lines > kMaxBlockLines)
                                reader.Fail("Error reading MotionCmds.dat. " + std::string(what) + " for " + blockOf
                                            + " contains 30 or more lines ");
                            add(line);
                        }
                    };
                    command->text = value;
                    block("End Text", "Text", [&](const std::string& next) { command->text += "\n" + next; });
                    const bool more = reader.Next(line) && reader.SkipBlank(line);
                    if (more && IsKey(line, "Help", &value)) {
                        command->help = value + "\n";
                        block("End Command", "Help", [&](const std::string& next) { command->help += next + "\n"; });
                    } else {
                        // The command stays without help; the line read in its place is dropped.
                        reader.Say("Error reading MotionCmds.dat file. Help is not found for " + where);
                    }
                    group.commands.push_back(std::move(command));
                }
                if (!reader.Next(line))
                    reader.Fail(endGroup);
            }
            if (!reader.Next(line))
                return;
        }
    } catch (const Stop&) {
    }
}

} // namespace motion_cmds
