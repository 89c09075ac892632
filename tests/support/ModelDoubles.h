/*
 * Keeps a device's objects in nested maps, so that model code can create, read and write
 * attributes without a drive. The typed reads and writes of the storage go through three private
 * templates, which look a value up by its exact type and turn a miss or a switched-on failure into
 * a TzError. An object has to be in the map, through Create or put there by the test, before a
 * write to it succeeds. The device double takes such a storage, or none, and counts the calls that
 * disable it.
 */
#pragma once
// Stand-ins for the model's collaborators in tests: a device with counters and an
// in-memory storage whose failures can be switched on.

#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStorage.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace tztest {

class TestDevice : public TzDevice {
public:
    explicit TestDevice(TzStorage* storage = nullptr, bool offLine = true)
    {
        SetStorage(storage);
        SetOffLine(offLine);
    }
    void Disable() override { ++disables; }
    void Reset(bool flag) override { TzDevice::Reset(flag); }
    void Save(bool flag) override { TzDevice::Save(flag); }
    void SaveParameters() override {}
    bool IsEnabled() override { return false; }
    void ToggleEnable() override {}
    void ClearFaults() override {}
    int disables = 0;
};

// Values by (class, instance, attribute). Attribute 1 of an object is its version when
// written. Every failure switch makes the matching operation throw TzError.
class MemoryStorage : public TzStorage {
public:
    using Value = std::variant<std::int32_t, bool, float, double, std::string, Bytes>;
    using Key = std::pair<int, int>;

    // Covers the typed reads and InvokeService; GetVersion, ObjectExists and GetInstanceList
    // answer regardless.
    bool failReads = false;
    bool failWrites = false;
    std::string failText = "storage refused";
    // Answers InvokeService; with none the service runs without a response.
    std::function<bool(int classId, int instance, int service, std::optional<Bytes>& response)> service;
    // Counts successful writes only, including one that stores the value already held.
    int writes = 0;

    // Open to tests, which may fill it directly; the stored alternative must then be the one the
    // read asks for.
    std::map<Key, std::map<int, Value>> objects;

    bool Create(int classId, int& instance) override
    {
        // Instance 0 asks for the lowest free number from 1 up: with 1 and 3 taken, the caller
        // gets 2 back through the reference.
        if (instance == 0)
            while (objects.count({classId, ++instance})) {
            }
        // An object that already exists keeps its values, and the call still succeeds.
        objects[{classId, instance}];
        return true;
    }
    bool Delete(int classId, int instance) override { return objects.erase({classId, instance}) > 0; }
    bool ObjectExists(int classId, int instance) override { return objects.count({classId, instance}) > 0; }
    bool GetFreeSpace(std::int32_t& freeBytes) override
    {
        freeBytes = freeSpace;
        return true;
    }
    bool GetInstanceList(int classId, std::vector<std::int32_t>& instances) override
    {
        // Appends in ascending instance order and leaves what the caller's list already holds.
        for (const auto& [key, values] : objects)
            if (key.first == classId)
                instances.push_back(key.second);
        return true;
    }
    bool GetVersion(int classId, int instance, std::uint32_t& version) override
    {
        std::int32_t value = 0;
        // A missing version gives false here, where the typed reads throw.
        if (!Find(classId, instance, 1, value))
            return false;
        version = static_cast<std::uint32_t>(value);
        return true;
    }
    bool InvokeService(int classId, int instance, int number, const std::uint8_t*, std::uint16_t,
                       std::optional<Bytes>& response) override
    {
        if (failReads)
            throw TzError(7, failText);
        // The callback gets no request bytes, which is why FennLine stores them before it calls
        // this.
        return service ? service(classId, instance, number, response) : true;
    }
    bool ReadBinary(int c, int i, int a, Bytes& v) override { return Read(c, i, a, v); }
    bool ReadBool(int c, int i, int a, bool& v) override { return Read(c, i, a, v); }
    bool ReadDouble(int c, int i, int a, double& v) override { return Read(c, i, a, v); }
    bool ReadFloat(int c, int i, int a, float& v) override { return Read(c, i, a, v); }
    bool ReadLong(int c, int i, int a, std::int32_t& v, int) override { return Read(c, i, a, v); }
    bool ReadString(int c, int i, int a, std::string& v) override { return Read(c, i, a, v); }
    bool ReadUlong(int c, int i, int a, std::uint32_t& v, int) override
    {
        // Unsigned values share the signed alternative: 4000000000 is stored as -294967296 and the
        // cast back restores it.
        std::int32_t value = 0;
        if (!Read(c, i, a, value))
            return false;
        v = static_cast<std::uint32_t>(value);
        return true;
    }
    bool WriteBinary(int c, int i, int a, const Bytes& v) override { return Write(c, i, a, v); }
    bool WriteBool(int c, int i, int a, bool v) override { return Write(c, i, a, v); }
    bool WriteDouble(int c, int i, int a, double v) override { return Write(c, i, a, v); }
    bool WriteFloat(int c, int i, int a, float v) override { return Write(c, i, a, v); }
    bool WriteLong(int c, int i, int a, std::int32_t v, int) override { return Write(c, i, a, v); }
    bool WriteString(int c, int i, int a, const std::string& v) override { return Write(c, i, a, v); }
    bool WriteUlong(int c, int i, int a, std::uint32_t v, int) override
    {
        return Write(c, i, a, static_cast<std::int32_t>(v));
    }

    std::int32_t freeSpace = 10000000;

private:
    template <typename T>
    bool Find(int c, int i, int a, T& out) const
    {
        auto object = objects.find({c, i});
        if (object == objects.end())
            return false;
        auto value = object->second.find(a);
        // No conversion between types: a float stored here is not found by a read of a double.
        if (value == object->second.end() || !std::holds_alternative<T>(value->second))
            return false;
        out = std::get<T>(value->second);
        return true;
    }
    template <typename T>
    bool Read(int c, int i, int a, T& out)
    {
        // The output stays untouched when this throws; AnsweringStorage relies on that to leave
        // the attribute's value as it is.
        if (failReads || !Find(c, i, a, out))
            throw TzError(0, failReads ? failText : std::string("Data doesn't exist"));
        return true;
    }
    template <typename T>
    bool Write(int c, int i, int a, const T& value)
    {
        if (failWrites)
            throw TzError(0, failText);
        // Looks up with find, since indexing would create the missing object instead of refusing
        // the write.
        auto object = objects.find({c, i});
        if (object == objects.end())
            throw TzError(0, "Object doesn't exist");
        object->second[a] = value;
        ++writes;
        return true;
    }
};

} // namespace tztest
