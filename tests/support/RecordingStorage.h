#pragma once
// An on-line storage that stands in for a connected drive of the ASCII protocol families:
// it keeps values by attribute id, answers exchanges from a table of replies, and records
// every write and exchange in order ("W202=2147483647", "ETC16", "LIV 500/10"). The drive
// families' on-line paths run on it where no simulated drive speaks their protocol yet.

#include "app/online/TzDriveStorage.h"

#include <map>
#include <string>
#include <vector>

namespace tztest {

class RecordingStorage : public TzDriveStorage {
public:
    RecordingStorage() : TzDriveStorage(nullptr, 1) {}

    std::uint32_t version = 0;           // what GetVersion answers (0: no answer)
    std::map<int, std::string> values;   // by attribute id, as text
    std::map<std::string, std::string> replies; // a command's reply ("VER", "MDM31")
    std::vector<std::string> log;

    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    bool GetVersion(int, int, std::uint32_t& answer) override
    {
        if (version == 0)
            return false;
        answer = version;
        return true;
    }
    bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                  int retries) override
    {
        std::string entry = command + data;
        if (timeout > 0 || retries > 0)
            entry += " " + std::to_string(timeout) + "/" + std::to_string(retries);
        log.push_back(entry);
        if (kind == Response) {
            const auto found = replies.find(command);
            if (found == replies.end())
                return false;
            reply = found->second;
        }
        return true;
    }
    bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply, int kind,
                        int timeout, int retries) override
    {
        return Transact(command + data, argument, reply, kind, timeout, retries);
    }
    // A stop is a frame the drive hears like any other: recorded in its place.
    bool SendStopFrame(const std::string& text, int kind, bool& acknowledged) override
    {
        std::string reply;
        acknowledged = Transact(text, "", reply, kind, 0, 0);
        return true;
    }

    bool ReadDouble(int, int, int a, double& v) override { return ReadNumber(a, v); }
    bool ReadFloat(int, int, int a, float& v) override { return ReadNumber(a, v); }
    bool ReadLong(int, int, int a, std::int32_t& v, int) override { return ReadNumber(a, v); }
    bool ReadUlong(int, int, int a, std::uint32_t& v, int) override { return ReadNumber(a, v); }
    bool ReadString(int, int, int a, std::string& v) override
    {
        const auto found = values.find(a);
        if (found == values.end())
            return false;
        v = found->second;
        return true;
    }
    bool WriteDouble(int, int, int a, double v) override { return Write(a, std::to_string(v)); }
    bool WriteFloat(int, int, int a, float v) override { return Write(a, std::to_string(v)); }
    bool WriteLong(int, int, int a, std::int32_t v, int) override { return Write(a, std::to_string(v)); }
    bool WriteUlong(int, int, int a, std::uint32_t v, int) override { return Write(a, std::to_string(v)); }
    bool WriteString(int, int, int a, const std::string& v) override { return Write(a, v); }

private:
    template <typename T>
    bool ReadNumber(int attribute, T& value)
    {
        const auto found = values.find(attribute);
        if (found == values.end())
            return false;
        value = static_cast<T>(std::stod(found->second));
        return true;
    }
    bool Write(int attribute, const std::string& text)
    {
        values[attribute] = text;
        log.push_back("W" + std::to_string(attribute) + "=" + text);
        return true;
    }
};

} // namespace tztest
