#pragma once
// The objects of a simulated Galt drive (SimGaltDrive's handler): attribute values kept by
// class, instance and attribute, read (four zero bytes when never set) and written; every
// other request succeeds with a one-byte result (two bytes for the create, first, next and
// exists services). An output (class 3) is switched on by its service 128 and off by 129:
// its state (attribute 128) follows. Log() lists the requests as "read 3/3/128",
// "write 16/1/177 = 255" (four-byte values; "= 'text'" for the others) and
// "service 3/3/129".

#include "tests/support/SimDrive.h"
#include "tests/support/SimGaltPrograms.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tztest {

class SimGaltObjects {
public:
    static constexpr int kOutputClass = 3;

    SimGaltDrive::Handler Handler()
    {
        return [this](const std::string& request) { return Answer(request); };
    }

    static std::string Long(std::int32_t value) { return SimGaltPrograms::Long(value); }

    void SetLong(int classId, int instance, int attribute, std::int32_t value)
    {
        std::lock_guard lock(m_mutex);
        m_values[{classId, instance, attribute}] = Long(value);
    }
    void SetText(int classId, int instance, int attribute, const std::string& text)
    {
        std::lock_guard lock(m_mutex);
        m_values[{classId, instance, attribute}] = text + '\0';
    }
    std::int32_t GetLong(int classId, int instance, int attribute) const
    {
        std::lock_guard lock(m_mutex);
        return LongOf(Value(classId, instance, attribute));
    }
    std::string GetText(int classId, int instance, int attribute) const
    {
        std::lock_guard lock(m_mutex);
        const std::string bytes = Value(classId, instance, attribute);
        return bytes.substr(0, bytes.find('\0'));
    }

    // The requests to objects of these classes since the last ClearLog, in order.
    std::vector<std::string> Log(const std::set<int>& classes) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> picked;
        for (const auto& [classId, line] : m_log)
            if (classes.count(classId))
                picked.push_back(line);
        return picked;
    }
    void ClearLog()
    {
        std::lock_guard lock(m_mutex);
        m_log.clear();
    }

private:
    using Key = std::tuple<int, int, int>;
    enum : int { kGetAttribute = 3, kSetAttribute = 4, kOn = 128, kOff = 129, kState = 128 };

    static std::string Where(int classId, int instance, int number)
    {
        return std::to_string(classId) + "/" + std::to_string(instance) + "/" + std::to_string(number);
    }
    static std::int32_t LongOf(const std::string& bytes)
    {
        std::uint32_t value = 0;
        for (int k = 3; k >= 0; --k)
            value = (value << 8) | static_cast<unsigned char>(static_cast<std::size_t>(k) < bytes.size() ? bytes[k] : 0);
        return static_cast<std::int32_t>(value);
    }
    std::string Value(int classId, int instance, int attribute) const
    {
        const auto found = m_values.find({classId, instance, attribute});
        return found == m_values.end() ? std::string(4, '\0') : found->second;
    }

    std::string Answer(const std::string& request)
    {
        std::lock_guard lock(m_mutex);
        const int classId = static_cast<unsigned char>(request[0]);
        const int service = static_cast<unsigned char>(request[1]);
        const int instance = static_cast<unsigned char>(request[2]);
        const std::string data = request.substr(3);
        const int attribute = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
        switch (service) {
        case kGetAttribute:
            m_log.emplace_back(classId, "read " + Where(classId, instance, attribute));
            return std::string(1, '\0') + Value(classId, instance, attribute);
        case kSetAttribute: {
            const std::string value = data.substr(1);
            const bool text = value.size() != 4;
            m_log.emplace_back(classId, "write " + Where(classId, instance, attribute) + " = " +
                                            (text ? "'" + value.substr(0, value.find('\0')) + "'"
                                                  : std::to_string(LongOf(value))));
            m_values[{classId, instance, attribute}] = value;
            return std::string(1, '\0');
        }
        case 1: case 5: case 6: case 8:
            return std::string(2, '\0');
        default:
            m_log.emplace_back(classId, "service " + Where(classId, instance, service));
            if (classId == kOutputClass && (service == kOn || service == kOff))
                m_values[{classId, instance, kState}] = Long(service == kOn ? 1 : 0);
            return std::string(1, '\0');
        }
    }

    mutable std::mutex m_mutex;
    std::map<Key, std::string> m_values;
    std::vector<std::pair<int, std::string>> m_log;
};

} // namespace tztest
