/*
 * Answers a simulated drive's object requests out of maps kept in memory, which a test fills
 * beforehand and inspects afterwards. Each request starts with a class, a service and an instance
 * byte; the class picks the handler for folders (6), file blocks (5), programs (8) or variables
 * (24), and the remaining bytes are its data. A reply opens with a status byte, zero for success,
 * or 0xFF followed by a four-byte code. Requests depend on earlier ones: a listing is continued
 * after it was started, blocks use the handle an open gave, and scripted run states begin with a
 * Run. One mutex is held by the handler and by the methods that touch this state.
 */
#pragma once
// What a simulated Galt drive (SimGaltDrive) keeps of its programs: a file system by path
// (directories, files, their listing, opened files read and written in blocks, a file
// system that may fill: freeBytes), the
// program objects of class 8 (power-up mode 0x83, run state 128, fault code 129, path 130;
// Run 128, Stop 129, Kill 130) and the global variables of class 24 (name 2, type code
// 0x80, size 0x81; allocate 128, read element 130, write element 131; their descriptions
// are the files "Arrays/<instance>.dsc"). A Run makes the program answer the next reads of
// its run state from its script, then stay at the last state. Every other object request
// succeeds: one-byte results for the instance services, four zero bytes for an attribute.

#include "tests/support/SimDrive.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tztest {

class SimGaltPrograms {
public:
    struct Program {
        int state = 0;
        int fault = 0;
        // Reply bytes by attribute number, without the status byte. Reads of 128 and 129 do not
        // look here: they are answered from the state and the fault.
        std::map<int, std::string> attributes;
        // The run states the reads give after a Run, one a read.
        std::deque<int> script;
        // The copy of the script that the current run uses up; the script itself stays, so the
        // next Run replays it. With the script {1, 1, 0} the reads after a Run give 1, 1, 0 and
        // then 0 again.
        std::deque<int> pending;
    };
    struct Service {
        int classId;
        int service;
        int instance;
        friend bool operator==(const Service&, const Service&) = default;
    };
    struct Variable {
        std::string name;
        int type = 2;
        std::vector<std::uint32_t> words; // the elements' bits, little-endian on the line
    };
    // A request as it was sent: the service and its data bytes.
    struct Sent {
        int service;
        int instance;
        std::string data;
    };

    SimGaltDrive::Handler Handler()
    {
        // The handler captures this object by pointer, so the object must outlive whatever holds
        // the handler.
        return [this](const std::string& request) { return Answer(request); };
    }

    static std::string Long(std::int32_t value)
    {
        std::string bytes;
        // The least significant byte goes first: 28 becomes 1C 00 00 00. The unsigned cast makes
        // negative values shift as plain bits, so -1 becomes four FF bytes.
        for (int k = 0; k < 4; ++k)
            bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * k)) & 0xFF);
        return bytes;
    }
    static std::string Text(const std::string& text) { return text + '\0'; }

    // A program object of the drive with its path (and its file).
    void AddProgram(int instance, const std::string& path, int state = 0)
    {
        std::lock_guard lock(m_mutex);
        // An instance that exists already keeps its script, pending states and fault; its state,
        // path and name are replaced.
        Program& program = programs[instance];
        program.state = state;
        program.attributes[130] = Text(path);
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        program.attributes[2] = Text(path.substr(path.rfind('/') + 1));
        // Requests look files up with their leading slash removed, so the path has to be given
        // without one to be found.
        files[path] = "EXE";
    }
    void Script(int instance, std::deque<int> states, int fault = 0)
    {
        std::lock_guard lock(m_mutex);
        // The script waits for the next Run, as a run under way reads its own copy; the fault
        // shows in the very next read.
        programs[instance].script = std::move(states);
        programs[instance].fault = fault;
    }
    // Gives only services from 128 up, so attribute reads and writes, creates and enumeration do
    // not clutter the comparison.
    std::vector<Service> Services(int classId)
    {
        std::lock_guard lock(m_mutex);
        std::vector<Service> picked;
        for (const Service& service : services)
            if (service.classId == classId && service.service >= 128)
                picked.push_back(service);
        return picked;
    }
    int Reads(int instance, int attribute)
    {
        std::lock_guard lock(m_mutex);
        // The index operator enters a zero for a pair never read, so the count is 0 and the method
        // cannot be const.
        return m_reads[{instance, attribute}];
    }
    // A variable of the drive with its elements.
    void AddVariable(int instance, const std::string& name, int type, std::vector<std::uint32_t> words)
    {
        std::lock_guard lock(m_mutex);
        variables[instance] = {name, type, std::move(words)};
    }
    // Refused requests are included, since the log is written before the service is handled.
    std::vector<Sent> VariableRequests(int service)
    {
        std::lock_guard lock(m_mutex);
        std::vector<Sent> picked;
        for (const Sent& sent : variableRequests)
            if (sent.service == service)
                picked.push_back(sent);
        return picked;
    }
    static std::uint32_t FloatBits(float value)
    {
        std::uint32_t bits = 0;
        // Copies the bit pattern, not the number: 1.0f gives 0x3F800000, which goes on the line as
        // 00 00 80 3F.
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    std::string File(const std::string& path)
    {
        std::lock_guard lock(m_mutex);
        // Testing first keeps a query from creating the file. A missing file and an empty one look
        // the same to the caller.
        return files.count(path) ? files[path] : std::string();
    }
    // Clears the logs and read counts only; files, programs, variables, open handles and pending
    // run states carry on.
    void Forget()
    {
        std::lock_guard lock(m_mutex);
        services.clear();
        variableRequests.clear();
        m_reads.clear();
    }

    std::map<std::string, std::string> files;
    std::set<std::string> dirs;
    std::map<int, Program> programs;
    std::vector<Service> services;
    std::map<int, Variable> variables;
    std::vector<Sent> variableRequests;
    // The allocate service refuses while set.
    bool refuseAllocate = false;
    // What the file system still takes; a write block past it is refused with this code.
    static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);
    static constexpr std::int32_t kFileSystemFull = 28;
    std::size_t freeBytes = kUnlimited;
    // Element reads answer this many bytes while it is 0 to 3.
    int shortReads = -1;

private:
    static constexpr char kOk = '\0';

    static std::string Strip(std::string path)
    {
        // Makes "/A/B" and "A/B" the same key; only one slash is removed.
        if (!path.empty() && path.front() == '/')
            path.erase(0, 1);
        return path;
    }
    static std::string CString(const std::string& data, std::size_t& at)
    {
        // Reads up to the next zero byte and leaves the position behind it, so repeated calls walk
        // through consecutive strings: in "OLD\0NEW\0" the position goes 0, 4, 8. Without a zero
        // the rest of the data is the text and the position ends at the data's size.
        const std::size_t end = data.find('\0', at);
        const std::string text = data.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? data.size() : end + 1;
        return text;
    }
    static std::int32_t LongAt(const std::string& data, std::size_t at)
    {
        std::uint32_t value = 0;
        // Bytes beyond the end count as zero, so short data still gives a number: 05 01 is read as
        // 261.
        for (int k = 3; k >= 0; --k)
            value = (value << 8) | static_cast<unsigned char>(at + k < data.size() ? data[at + k] : 0);
        return static_cast<std::int32_t>(value);
    }
    static std::string Entry(const std::string& name, bool directory, std::size_t size, int handle)
    {
        // The layout is status, name with its zero, a directory flag byte, size and handle. A file
        // "A.DSC" takes 1 + 6 + 1 + 4 + 4 = 16 bytes.
        return std::string(1, kOk) + Text(name) + std::string(1, directory ? '\x10' : '\0') +
               Long(static_cast<std::int32_t>(size)) + Long(handle);
    }
    // An empty name under a success status stands both for the end of a listing and for a path
    // that does not exist.
    static std::string NoEntry() { return Entry("", false, 0, 0); }

    std::string Answer(const std::string& request)
    {
        // Held through the whole dispatch. The mutex is not recursive, so the handlers below must
        // not call the public methods that lock it.
        std::lock_guard lock(m_mutex);
        // Where char is signed, a byte such as 0x80 would turn negative without the cast and match
        // no case. The request needs at least three bytes, or the substr below throws.
        const int classId = static_cast<unsigned char>(request[0]);
        const int service = static_cast<unsigned char>(request[1]);
        const int instance = static_cast<unsigned char>(request[2]);
        const std::string data = request.substr(3);
        services.push_back({classId, service, instance});
        if (classId == 6)
            return FileSystem(service, data);
        if (classId == 5)
            return FileBlocks(service, data);
        if (classId == 8)
            return Programs(service, instance, data);
        if (classId == 24)
            return Variables(service, instance, data);
        // Classes without a handler of their own: services 1, 5, 6 and 8 get a zero result byte
        // after the status, and an attribute read gets four zero bytes.
        switch (service) {
        case 1: case 5: case 6: case 8: return std::string(2, '\0');
        case 3: return std::string(5, '\0');
        default: return std::string(1, '\0');
        }
    }

    std::string FileSystem(int service, const std::string& data)
    {
        std::size_t at = 0;
        switch (service) {
        case 0x80: return std::string(1, kOk) + Long(1000000);
        case 0x81: files.erase(Strip(CString(data, at))); return std::string(1, kOk);
        case 0x82: dirs.insert(Strip(CString(data, at))); return std::string(1, kOk);
        // Takes away only the directory entry; files whose paths lie under it remain.
        case 0x83: dirs.erase(Strip(CString(data, at))); return std::string(1, kOk);
        case 0x84: {
            const std::string old = Strip(CString(data, at));
            const std::string name = CString(data, at);
            const std::size_t slash = old.rfind('/');
            // The request carries a bare new name, which stays in the old folder: "P/OLD.EXE" with
            // "NEW.EXE" becomes "P/NEW.EXE".
            const std::string renamed = slash == std::string::npos ? name : old.substr(0, slash + 1) + name;
            // Only files are renamed; for any other path nothing changes and the reply is still a
            // success.
            if (files.count(old)) {
                files[renamed] = files[old];
                files.erase(old);
            }
            return std::string(1, kOk);
        }
        case 0x85: {
            const std::string pattern = Strip(CString(data, at));
            const std::string all = "/*.*";
            // The size test comes first because the subtraction would wrap for a pattern shorter
            // than the suffix. Other patterns fall through to the lookup of a single path.
            if (pattern.size() >= all.size() && pattern.compare(pattern.size() - all.size(), all.size(), all) == 0) {
                const std::string folder = pattern.substr(0, pattern.size() - all.size()) + "/";
                std::vector<std::string> found;
                // Takes direct children only: for "Arrays/" the path "Arrays/1.dsc" fits, while
                // "Arrays/old/1.dsc" has a further slash and is left out.
                for (const std::string& dir : dirs)
                    if (dir.rfind(folder, 0) == 0 && dir.size() > folder.size() &&
                        dir.find('/', folder.size()) == std::string::npos)
                        found.push_back(Entry(dir.substr(folder.size()), true, 0, 7));
                for (const auto& [path, contents] : files)
                    if (path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos)
                        found.push_back(Entry(path.substr(folder.size()), false, contents.size(), 7));
                // Ends the listing and also guarantees that front() below has an element when the
                // folder is empty.
                found.push_back(NoEntry());
                // The first entry is returned at once and the rest wait for service 0x86. With two
                // files, 0x85 gives the first, and two calls of 0x86 give the second and the end
                // entry. A new listing replaces an unfinished one.
                m_listing.assign(found.begin(), found.end());
                std::string first = m_listing.front();
                m_listing.pop_front();
                return first;
            }
            if (files.count(pattern))
                return Entry(pattern.substr(pattern.rfind('/') + 1), false, files[pattern].size(), 5);
            if (dirs.count(pattern))
                return Entry(pattern.substr(pattern.rfind('/') + 1), true, 0, 5);
            return NoEntry();
        }
        case 0x86: {
            if (m_listing.empty())
                return NoEntry();
            std::string next = m_listing.front();
            m_listing.pop_front();
            return next;
        }
        default: return std::string(1, kOk);
        }
    }

    std::string FileBlocks(int service, const std::string& data)
    {
        std::size_t at = 0;
        switch (service) {
        case 0x80: {
            const std::string path = Strip(CString(data, at));
            const std::string mode = CString(data, at);
            // Only "w" empties the file, or creates it; other modes leave the contents alone.
            if (mode == "w")
                files[path].clear();
            // Handles count up from 1 and are not reused.
            m_open[++m_handles] = {path, 0};
            return std::string(1, kOk) + Long(m_handles);
        }
        case 0x82: {
            // Bound by reference, so advancing the position below is remembered for the handle's
            // next read.
            auto& [path, position] = m_open[LongAt(data, 0)];
            const std::size_t count = static_cast<unsigned char>(data.size() > 4 ? data[4] : 0);
            // The start is capped at the file's size because substr throws beyond it. A file of
            // 300 bytes read 200 at a time gives blocks of 200, 100 and 0 bytes.
            const std::string block = files[path].substr(std::min(position, files[path].size()), count);
            position += block.size();
            return std::string(1, kOk) + static_cast<char>(block.size()) + block;
        }
        case 0x83: {
            const auto& open = m_open[LongAt(data, 0)];
            // The data starts after the four handle bytes and one more byte, which is not looked
            // at; the block's length is what remains. Writes append to the file and ignore the
            // handle's read position.
            const std::string block = data.substr(5);
            // With 10 bytes free, a block of 16 leaves its first 10 in the file, sets the free
            // space to 0 and is answered by 0xFF and the code 28. A later block that is not empty
            // is then refused whole.
            if (block.size() > freeBytes) {
                // A full file system keeps what fitted and refuses the block.
                files[open.first] += block.substr(0, freeBytes);
                freeBytes = 0;
                return std::string(1, '\xFF') + Long(kFileSystemFull);
            }
            // The unlimited value is a marker; subtracting from it would turn it into an ordinary
            // limit.
            if (freeBytes != kUnlimited)
                freeBytes -= block.size();
            files[open.first] += block;
            return std::string(1, kOk);
        }
        default: return std::string(1, kOk);
        }
    }

    std::string Programs(int service, int instance, const std::string& data)
    {
        switch (service) {
        case 1: {
            // Takes the lowest free number: with 1 and 3 in use the new program is 2. Numbering
            // starts at 1 because 0 means "none" in the first and next replies.
            int made = 1;
            while (programs.count(made))
                ++made;
            // The index operator alone creates the entry and so reserves the number.
            programs[made];
            return std::string(1, kOk) + static_cast<char>(made);
        }
        case 2: programs.erase(instance); return std::string(1, kOk);
        case 3: {
            const int attribute = static_cast<unsigned char>(data[0]);
            ++m_reads[{instance, attribute}];
            Program& program = programs[instance];
            if (attribute == 128) {
                // Each read takes one scripted state; once they are used up, the last one taken
                // stays.
                if (!program.pending.empty()) {
                    program.state = program.pending.front();
                    program.pending.pop_front();
                }
                return std::string(1, kOk) + Long(program.state);
            }
            if (attribute == 129)
                return std::string(1, kOk) + Long(program.fault);
            const auto value = program.attributes.find(attribute);
            return std::string(1, kOk) + (value == program.attributes.end() ? Long(0) : value->second);
        }
        // The first byte is the attribute and the rest is stored unchanged, so a text keeps its
        // closing zero for later reads.
        case 4: programs[instance].attributes[static_cast<unsigned char>(data[0])] = data.substr(1); return std::string(1, kOk);
        case 5:
        case 6: {
            // Walks the map in ascending order. With programs 2 and 5, first gives 2, next after 2
            // gives 5, and next after 5 gives 0. As upper_bound does not need the given instance
            // to exist, the walk continues after a deletion.
            auto next = service == 5 ? programs.begin() : programs.upper_bound(instance);
            return std::string(1, kOk) + static_cast<char>(next == programs.end() ? 0 : next->first);
        }
        // The instance asked about is the first data byte, not the one in the request's header.
        case 8: return std::string(1, kOk) + static_cast<char>(programs.count(static_cast<unsigned char>(data[0])));
        case 128: {
            Program& program = programs[instance];
            // Replaces whatever an earlier run had left over. The state 1 set below is seen by
            // reads only when the script is empty; otherwise the first read overwrites it.
            program.pending = program.script;
            program.state = 1;
            return std::string(1, kOk);
        }
        // The pending states must go too, or the next read would take a scripted state in place of
        // the 0.
        case 130: programs[instance].state = 0; programs[instance].pending.clear(); return std::string(1, kOk);
        // Service 129 lands here as well: it is acknowledged, while the state and the pending
        // script stay as they are.
        default: return std::string(1, kOk);
        }
    }

    // The element index of a request at `at`: one byte, or 0xFF and four bytes.
    static std::size_t IndexAt(const std::string& data, std::size_t& at)
    {
        // 05 is index 5 and moves the position by one; FF 2C 01 00 00 is index 300 and moves it by
        // five. Index 255 therefore needs the long form.
        const auto first = static_cast<unsigned char>(at < data.size() ? data[at] : 0);
        if (first != 0xFF) {
            ++at;
            return first;
        }
        const std::size_t index = static_cast<std::uint32_t>(LongAt(data, at + 1));
        at += 5;
        return index;
    }

    std::string Variables(int service, int instance, const std::string& data)
    {
        variableRequests.push_back({service, instance, data});
        switch (service) {
        case 1: {
            int made = 1;
            while (variables.count(made))
                ++made;
            variables[made];
            return std::string(1, kOk) + static_cast<char>(made);
        }
        case 2:
            variables.erase(instance);
            return std::string(1, kOk);
        case 3: {
            const int attribute = static_cast<unsigned char>(data[0]);
            const Variable& variable = variables[instance];
            switch (attribute) {
            case 1: return std::string(1, kOk) + Long(1);
            case 2: return std::string(1, kOk) + Text(variable.name);
            case 0x80: return std::string(1, kOk) + Long(variable.type);
            // Counts elements, not bytes.
            case 0x81: return std::string(1, kOk) + Long(static_cast<std::int32_t>(variable.words.size()));
            default: return std::string(1, kOk) + Long(0);
            }
        }
        case 4: {
            // Starts behind the attribute byte. Only the name is stored; writes to other
            // attributes are acknowledged without effect.
            std::size_t at = 1;
            if (static_cast<unsigned char>(data[0]) == 2)
                variables[instance].name = CString(data, at);
            return std::string(1, kOk);
        }
        case 5:
        case 6: {
            auto next = service == 5 ? variables.begin() : variables.upper_bound(instance);
            return std::string(1, kOk) + static_cast<char>(next == variables.end() ? 0 : next->first);
        }
        case 8: return std::string(1, kOk) + static_cast<char>(variables.count(static_cast<unsigned char>(data[0])));
        case 128: {
            // Leaves before anything is changed, so a refused allocation keeps the variable's old
            // type and elements.
            if (refuseAllocate)
                return std::string(1, '\xFF') + Long(1);
            Variable& variable = variables[instance];
            std::size_t at = 1;
            variable.type = static_cast<unsigned char>(data[0]);
            // The element count uses the same coding as an index, so FF 2C 01 00 00 after the type
            // byte makes 300 elements. Old elements are dropped and the new ones are zero.
            variable.words.assign(IndexAt(data, at), 0);
            return std::string(1, kOk);
        }
        case 130: {
            std::size_t at = 0;
            const std::size_t index = IndexAt(data, at);
            const Variable& variable = variables[instance];
            const std::string value = Long(static_cast<std::int32_t>(index < variable.words.size() ? variable.words[index] : 0));
            // Cuts the value but keeps the success status: a setting of 2 answers the status and
            // two bytes.
            if (shortReads >= 0 && shortReads < 4)
                return std::string(1, kOk) + value.substr(0, static_cast<std::size_t>(shortReads));
            return std::string(1, kOk) + value;
        }
        case 131: {
            std::size_t at = 0;
            const std::size_t index = IndexAt(data, at);
            Variable& variable = variables[instance];
            // The value begins one byte after the index, hence the at + 1 below. An index beyond
            // the last element is ignored, and the reply is a success all the same.
            if (index < variable.words.size())
                variable.words[index] = static_cast<std::uint32_t>(LongAt(data, at + 1));
            return std::string(1, kOk);
        }
        default: return std::string(1, kOk);
        }
    }

    std::mutex m_mutex;
    // Counts attribute reads of program objects by instance and attribute.
    std::map<std::pair<int, int>, int> m_reads;
    std::deque<std::string> m_listing;
    // The path and read position of each handle. Contents are fetched from the files by path at
    // each read, so a handle sees what was written since it was opened.
    std::map<int, std::pair<std::string, std::size_t>> m_open;
    int m_handles = 0;
};

} // namespace tztest
