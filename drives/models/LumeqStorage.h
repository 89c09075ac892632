#pragma once
// The storage of a connected Galt drive: every operation is one or more requests of the
// drive's own object model (class, service, instance, data; little-endian numbers) sent as
// the data of a PCCC command packet. The reply's first byte is 0x00 (the result follows)
// or 0xFF (a 32-bit drive error code follows). Files and folders are those of the drive's
// flash file system (class 6) and its open files (class 5); paths are given without the
// leading "/", which the storage adds. Drive errors are TzErrors with code 0.

#include "app/online/TzOnLineStorage.h"
#include "drives/models/LumeqLink.h"

class PCCC;

class LumeqStorage : public TzOnLineStorage, public LumeqLink {
public:
    // The PCCC data count is one byte (255), and the DF1 master carries at most 250 bytes
    // a message, 8 of them the PCCC header: the longest object request is 242 bytes.
    static constexpr std::size_t kMaxRequest = 242;
    static constexpr int kFreeSpaceReserve = 135000;  // kept back by the drive's file system

    // The messenger is the on-line root's, not owned.
    LumeqStorage(PCCC* messenger, int node);
    ~LumeqStorage() override = default;

    bool AddDir(const std::string& path) override;
    bool Create(int classId, int& instance) override;
    bool Delete(int classId, int instance) override;
    bool DirExists(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool GetDirList(const std::string& path, std::vector<std::string>& dirs, std::vector<std::string>& files) override;
    bool GetFreeSpace(std::int32_t& freeBytes) override;
    bool GetInstanceList(int classId, std::vector<std::int32_t>& instances) override;
    bool GetVersion(int classId, int instance, std::uint32_t& version) override;
    bool InvokeService(int classId, int instance, int service, const std::uint8_t* request,
                       std::uint16_t requestLength, std::optional<Bytes>& response) override;
    bool ObjectExists(int classId, int instance) override;
    bool ReadBinary(int classId, int instance, int attribute, Bytes& value) override;
    bool ReadBool(int classId, int instance, int attribute, bool& value) override;
    // False, with the file closed, when the user cancels meanwhile.
    bool ReadFile(const std::string& path, Bytes& contents) override;
    bool ReadDouble(int classId, int instance, int attribute, double& value) override;
    bool ReadFloat(int classId, int instance, int attribute, float& value) override;
    bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) override;
    bool ReadString(int classId, int instance, int attribute, std::string& value) override;
    // The first `size` value bytes go into the low bytes of the value; the others stay.
    bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) override;
    bool RemoveDir(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool Rename(const std::string& oldPath, const std::string& newPath) override;
    bool WriteBinary(int classId, int instance, int attribute, const Bytes& value) override;
    bool WriteBool(int classId, int instance, int attribute, bool value) override;
    // False, with the file closed, when the user cancels meanwhile; a failed write closes
    // the file too.
    bool WriteFile(const std::string& path, const Bytes& contents) override;
    bool WriteDouble(int classId, int instance, int attribute, double value) override;
    bool WriteFloat(int classId, int instance, int attribute, float value) override;
    bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) override;
    bool WriteString(int classId, int instance, int attribute, const std::string& value) override;
    bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) override;

    // The service of an object given as the stop of a motion (TzDriveStop): sent as it
    // stands, kept while the line is lost or its question is open and sent first once it
    // answers. True when it reached the drive now.
    bool GiveStop(int classId, int instance, int service);
    // The service of an object starts the motion `motion` (TzDriveStop::Started): said
    // before it is sent, so that the message of a lost line names it.
    void Started(const std::string& motion, int classId, int instance, int service);
    // A stop's request ("class/instance/service", StopText) sent at once, whatever the
    // lost-link flag says: TzCommError when the line stays silent; `acknowledged` false for
    // a refusal.
    bool SendStopFrame(const std::string& text, int kind, bool& acknowledged) override;
    // The stops kept, before anything else, with the retry question of a lost link.
    bool SendStops() override;
    // The stops of a drive pass to the next storage of the same line and node.
    const void* LineKey() const override { return m_pPCCC; }
    // The text a stop is kept and named by: "class/instance/service" ("1/1/130").
    static std::string StopText(int classId, int instance, int service);

    // The ASCII drives' command and transaction have no meaning here: std::logic_error.
    bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply, int kind,
                        int timeout, int retries) override;
    bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                  int retries) override;

    // LumeqLink
    unsigned char GetNode() const override { return TzOnLineStorage::GetNode(); }
    bool IsBusy() const override { return m_bBusy; }
    void SetBusy(bool busy) override { m_bBusy = busy; }
    bool Format() override;

    // The on-line root's messenger (the boot-mode drive sends its flash services through it).
    PCCC* GetMessenger() const { return m_pPCCC; }

    // The size of the file; false when there is none.
    bool GetFileSize(const std::string& path, std::int32_t& size);
    bool FindClose(std::int32_t handle);

    // The text of a drive error code (its absolute value; "Unrecognized Error" beyond 52).
    static std::string GetErrorText(std::int32_t code);
    static std::string AddRootSlash(const std::string& path) { return "/" + path; }

protected:
    bool RetryStops(int code) override;

private:
    struct FindEntry {
        std::string name;
        std::uint8_t attributes = 0;
        std::int32_t size = 0;
        std::int32_t handle = 0;
        bool IsDirectory() const { return (attributes & 0x10) != 0; }
    };

    // Sends the request (at most 3 attempts); false when the link is lost. The reply
    // starts with its status byte.
    bool Exchange(const Bytes& request, Bytes& reply);
    // One request of class, service and instance with data; the result after a success
    // status. A failure status throws TzError with `prefix` + the drive error text.
    bool Request(int classId, int service, int instance, const Bytes& data, Bytes& result, const char* prefix);
    bool FileSystem(int service, const Bytes& data, Bytes& result, const char* prefix);
    // A file-system service on one path (at most 240 characters, else TzError `tooLong`).
    bool PathService(int service, const std::string& path, const char* tooLong, const char* prefix);
    bool Find(int service, const Bytes& data, FindEntry& entry, const char* prefix);
    bool FileService(int service, const Bytes& data, Bytes& result, const char* prefix);
    bool CloseFile(std::int32_t handle);
    bool AskRetry(int code);
    std::string ClassName(int classId) const;

    PCCC* m_pPCCC;
    bool m_bBusy = false;
};
