#pragma once
// A command that runs a numbered service of its object's storage. It never throws: a
// failure is a false result with the last message (and for storage errors the last error
// code) kept, plus a message box when asked to show.

#include "framework/model/TzBaseCommand.h"

#include <cstdint>
#include <string>
#include <vector>

class TzDevice;
class TzObject;

class TZTOOLS_API TzCommand : public TzBaseCommand {
public:
    static constexpr const char* kOffLineMessage = "The Drive is Offline.";
    static constexpr const char* kUnsupportedMessage = "The command is not supported by this firmware version.";

    // `device` is the owning object's device pointer (TzObject::GetDevice), so the command
    // follows its object to whatever device it is attached to.
    explicit TzCommand(TzDevice*& device);
    ~TzCommand() override = default;

    bool Execute(bool show) override;
    virtual bool Execute(const std::vector<std::uint8_t>& data, bool show);
    // Drive commands of the application pass the time-out and retries to the exchange.
    virtual bool Execute_withTimeoutAndRetry(bool show, int timeout, int retries);

    void Define(int service) { m_service = service; }
    int GetService() const { return m_service; }
    void SetObject(TzObject* object) { m_pObject = object; }
    TzObject* GetObject() const { return m_pObject; }
    TzDevice*& GetDevice() const { return m_device; }

    bool IsSupported() const { return m_bSupported; }
    void SetSupported(bool supported) { m_bSupported = supported; }
    std::uint32_t GetFirstVersion() const { return m_firstVersion; }
    void SetFirstVersion(std::uint32_t version) { m_firstVersion = version; }
    std::uint32_t GetLastVersion() const { return m_lastVersion; }
    void SetLastVersion(std::uint32_t version) { m_lastVersion = version; }
    // Makes the command unsupported when the object's version (if known) is outside the
    // command's version range; never makes it supported again.
    void CheckSupported();

    bool GetEnabled() const { return m_bEnabled; }
    // Stores the flag and sends reason 1.
    void SetEnabled(bool enabled);

    const std::vector<std::uint8_t>& GetResponse() const { return m_response; }
    const std::string& GetLastMessage() const { return m_lastMessage; }
    int GetLastError() const { return m_lastError; }

    static void SendCommWarnHistory(const std::string& text);

protected:
    // Shows a text to the user the way command failures are shown.
    static void ShowMessage(const std::string& text);
    // Keeps the outcome of an execution for GetLastError and GetLastMessage (derived
    // commands that run their own exchange).
    void SetLastFailure(int error, const std::string& message)
    {
        m_lastError = error;
        m_lastMessage = message;
    }

private:
    bool m_bSupported = true;
    std::uint32_t m_firstVersion = 0;
    TzObject* m_pObject = nullptr;
    TzDevice*& m_device;
    std::vector<std::uint8_t> m_response;
    std::string m_lastMessage;
    int m_service = 0;
    bool m_bEnabled = false;
    int m_lastError = 0;
    std::uint32_t m_lastVersion = 0xFFFFFFFF;
};
