#pragma once
// The abstract object store behind every object tree. Object instances are addressed by
// class id and instance, values additionally by attribute id. Every operation returns
// true on success; a failure with a reason throws TzError; false means "not available with
// this storage" and carries no message. The base throws nothing.

#include "framework/model/TzMvcModel.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class TZTOOLS_API TzStorage : public TzMvcModel {
public:
    using Bytes = std::vector<std::uint8_t>;

    TzStorage() = default;
    TzStorage(const TzStorage&) = default;
    TzStorage& operator=(const TzStorage&) = default;
    ~TzStorage() override = default;

    virtual bool AddDir(const std::string& path);
    // Assigns a new instance (> 0) of the class; a given non-zero instance is asked for.
    virtual bool Create(int classId, int& instance) = 0;
    virtual bool Delete(int classId, int instance) = 0;
    virtual bool DirExists(const std::string& path);
    virtual bool FileExists(const std::string& path);
    virtual bool GetDirList(const std::string& path, std::vector<std::string>& dirs,
                            std::vector<std::string>& files);
    virtual bool GetFreeSpace(std::int32_t& freeBytes) = 0;
    virtual bool GetInstanceList(int classId, std::vector<std::int32_t>& instances) = 0;
    virtual bool GetVersion(int classId, int instance, std::uint32_t& version) = 0;
    // Runs the numbered service. When the service answers, `response` is set to the
    // answer bytes (at most 65535); when it has no answer `response` is left untouched,
    // so a caller that preset it to nullopt can tell the two apart.
    virtual bool InvokeService(int classId, int instance, int service, const std::uint8_t* request,
                               std::uint16_t requestLength, std::optional<Bytes>& response) = 0;
    virtual bool ObjectExists(int classId, int instance);
    virtual bool ReadBinary(int classId, int instance, int attribute, Bytes& value);
    virtual bool ReadBool(int classId, int instance, int attribute, bool& value) = 0;
    virtual bool ReadFile(const std::string& path, Bytes& contents);
    virtual bool ReadDouble(int classId, int instance, int attribute, double& value) = 0;
    virtual bool ReadFloat(int classId, int instance, int attribute, float& value) = 0;
    // The size is the value's byte width in the drive (used to format drive commands).
    virtual bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) = 0;
    virtual bool ReadString(int classId, int instance, int attribute, std::string& value) = 0;
    virtual bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) = 0;
    virtual bool RemoveDir(const std::string& path);
    virtual bool RemoveFile(const std::string& path);
    virtual bool Rename(const std::string& oldPath, const std::string& newPath);
    virtual void SetBaseDir(const std::string& path);
    virtual bool WriteBinary(int classId, int instance, int attribute, const Bytes& value);
    virtual bool WriteBool(int classId, int instance, int attribute, bool value) = 0;
    virtual bool WriteFile(const std::string& path, const Bytes& contents);
    virtual bool WriteDouble(int classId, int instance, int attribute, double value) = 0;
    virtual bool WriteFloat(int classId, int instance, int attribute, float value) = 0;
    virtual bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) = 0;
    virtual bool WriteString(int classId, int instance, int attribute, const std::string& value) = 0;
    virtual bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) = 0;

    // Helpers for service responses (little-endian).
    static std::int32_t ExtractLong(const std::uint8_t* bytes);
    static float ExtractFloat(const std::uint8_t* bytes);
    // The NUL-terminated text at `bytes`; `bytes` moves past the NUL.
    static std::string ExtractString(const std::uint8_t*& bytes);

    // One fill: the reads of one pass over a group of values (an attach, a window of values
    // opened). A storage that talks to a drive answers a read it has made already during
    // the fill with that answer, until something else than a read goes to the drive. Fills
    // nest; without a storage a fill does nothing.
    class TZTOOLS_API Fill {
    public:
        explicit Fill(TzStorage* storage);
        ~Fill();
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        TzStorage* m_storage;
    };
    // The number of the fill under way, new for every outermost fill; 0 outside a fill.
    std::uint32_t GetFill() const { return m_fillDepth > 0 ? m_fillNumber : 0; }

    // True the first time a read of the value fails during the fill or copy under way
    // (always outside both): a storage that talks to a drive answers the pass's later reads
    // of it from the same reply, so the user is asked about one failed read once.
    bool FirstFailedRead(int classId, int instance, int attribute);

    // Whether a value is named by its attribute id alone, whichever object reads or writes
    // it (a drive's parameter): two objects' attributes of one id are one value.
    virtual bool OneValuePerAttribute() const { return false; }

    bool IsBroken() const { return m_bBroken; }
    void SetBroken(bool broken) { m_bBroken = broken; }
    const std::string& GetBaseDir() const { return m_baseDir; }
    bool GetNoShow_AlarmAccessFuture() const { return m_bNoShowAlarmAccessFuture; }
    void SetNoShow_AlarmAccessFuture(bool noShow) { m_bNoShowAlarmAccessFuture = noShow; }

private:
    int m_fillDepth = 0;
    std::uint32_t m_fillNumber = 0;
    // The values whose read failed during the pass (the fill's number, the copy's).
    std::pair<std::uint32_t, std::uint32_t> m_failedPass{};
    std::set<std::tuple<int, int, int>> m_failedReads;
    bool m_bBroken = false;
    std::string m_baseDir;
    bool m_bNoShowAlarmAccessFuture = false;
};
