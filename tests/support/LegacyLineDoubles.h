#pragma once
// Stand-ins for the on-line storages of the legacy drives: in-memory values (a value the
// line was never given reads back as the attribute holds it) and a record of every
// request the drive objects and nodes send. FennLine takes the Fenn drive's Kest
// requests; LumeqLine has the Galt storage's node number, busy mark and format.

#include "drives/models/FennRequests.h"
#include "drives/models/LumeqLink.h"
#include "tests/support/ModelDoubles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tztest {

// Reads of values the line does not hold leave the attribute's value as it is. A line
// whose drive addresses values by attribute id alone (the Kest protocol) keeps them all
// under class 0, instance 0.
template <bool ById>
class AnsweringStorage : public MemoryStorage {
public:
    AnsweringStorage() { objects[{0, 0}]; }

    bool GetVersion(int c, int i, std::uint32_t& v) override { return MemoryStorage::GetVersion(C(c), I(i), v); }
    bool ReadBool(int c, int i, int a, bool& v) override
    {
        return Answer([&] { return MemoryStorage::ReadBool(C(c), I(i), a, v); });
    }
    bool ReadFloat(int c, int i, int a, float& v) override
    {
        return Answer([&] { return MemoryStorage::ReadFloat(C(c), I(i), a, v); });
    }
    bool ReadLong(int c, int i, int a, std::int32_t& v, int size) override
    {
        return Answer([&] { return MemoryStorage::ReadLong(C(c), I(i), a, v, size); });
    }
    bool ReadString(int c, int i, int a, std::string& v) override
    {
        return Answer([&] { return MemoryStorage::ReadString(C(c), I(i), a, v); });
    }
    bool ReadUlong(int c, int i, int a, std::uint32_t& v, int size) override
    {
        return Answer([&] { return MemoryStorage::ReadUlong(C(c), I(i), a, v, size); });
    }
    bool WriteBool(int c, int i, int a, bool v) override { return Write(c, i, a, [&](int cc, int ii) {
        return MemoryStorage::WriteBool(cc, ii, a, v); }); }
    bool WriteFloat(int c, int i, int a, float v) override { return Write(c, i, a, [&](int cc, int ii) {
        return MemoryStorage::WriteFloat(cc, ii, a, v); }); }
    bool WriteLong(int c, int i, int a, std::int32_t v, int size) override { return Write(c, i, a, [&](int cc, int ii) {
        return MemoryStorage::WriteLong(cc, ii, a, v, size); }); }
    bool WriteString(int c, int i, int a, const std::string& v) override { return Write(c, i, a, [&](int cc, int ii) {
        return MemoryStorage::WriteString(cc, ii, a, v); }); }
    bool WriteUlong(int c, int i, int a, std::uint32_t v, int size) override { return Write(c, i, a, [&](int cc, int ii) {
        return MemoryStorage::WriteUlong(cc, ii, a, v, size); }); }

    // The value of the attribute id at the object (by id alone: at class 0, instance 0).
    void Set(int id, std::int32_t value, int classId = 0, int instance = 0)
    {
        objects[{C(classId), I(instance)}][id] = value;
    }

private:
    static int C(int c) { return ById ? 0 : c; }
    static int I(int i) { return ById ? 0 : i; }
    template <class Read>
    bool Answer(Read read)
    {
        try {
            return read();
        } catch (const TzError&) {
            if (failReads)
                throw;
            return true;
        }
    }
    // Objects the line does not know are made on the first write.
    template <class Do>
    bool Write(int c, int i, int, Do write)
    {
        objects[{C(c), I(i)}];
        return write(C(c), I(i));
    }
};

class FennLine : public AnsweringStorage<true>, public FennRequests {
public:
    struct Request {
        std::string kind; // "command", "service" or "write"
        int id;
        int functionCode = 0; // commands
        std::vector<std::uint8_t> data;
        int timeoutMs = 0;    // commands
        std::int32_t value = 0; // writes
    };

    FennLine()
    {
        service = [this](int, int, int number, std::optional<Bytes>&) {
            requests.push_back({"service", number, 1, m_lastData});
            return true;
        };
    }

    void SendCommand(int id, int functionCode, const std::uint8_t* data, int length, std::uint8_t*, int,
                     int timeoutMs) override
    {
        if (failCommands)
            throw TzError(16, "Drive returned wrong number of characters");
        requests.push_back({"command", id, functionCode, {data, data + length}, timeoutMs});
    }
    bool InvokeService(int classId, int instance, int number, const std::uint8_t* request, std::uint16_t length,
                       std::optional<Bytes>& response) override
    {
        m_lastData.assign(request, request + length);
        return MemoryStorage::InvokeService(classId, instance, number, request, length, response);
    }
    // Writes of the restart byte are recorded; a refused value fails as out of range.
    bool WriteLong(int c, int i, int a, std::int32_t v, int size) override
    {
        if (a == restartId)
            requests.push_back({"write", a, 0, {}, 0, v});
        if (a == restartId && refusedValue && *refusedValue == v)
            throw TzError(6, "Invalid data value");
        return AnsweringStorage::WriteLong(c, i, a, v, size);
    }
    int restartId = 0x1C90200;

    std::vector<Request> requests;
    bool failCommands = false;
    std::optional<std::int32_t> refusedValue; // a write of it is refused as out of range

private:
    std::vector<std::uint8_t> m_lastData;
};

class LumeqLine : public AnsweringStorage<false>, public LumeqLink {
public:
    unsigned char GetNode() const override { return node; }
    bool IsBusy() const override { return busy; }
    void SetBusy(bool on) override
    {
        busy = on;
        busyMarks.push_back(on);
    }
    bool Format() override
    {
        ++formats;
        if (formatError)
            throw TzError(0, "Format:  " + *formatError);
        return !busy;
    }

    unsigned char node = 3;
    bool busy = false;
    std::vector<bool> busyMarks;
    int formats = 0;
    std::optional<std::string> formatError;
};

} // namespace tztest
