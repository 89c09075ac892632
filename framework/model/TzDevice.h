#pragma once
// One drive (or the off-line database) as the object tree sees it: the storage that holds
// the values, a name, the off-line flag, the firmware version and the node address, and
// the drive operations that each family's device forwards to its drive object.

#include "framework/model/TzMvcModel.h"

#include <cstdint>
#include <string>

class TzStorage;

class TZTOOLS_API TzDevice : public TzMvcModel {
public:
    static constexpr std::uint32_t kUnknownVersion = 0xFFFFFFFF;

    TzDevice() = default;
    ~TzDevice() override = default;

    virtual void Disable() = 0;
    // Pure, with empty bodies that derived devices may call; the flag goes to the drive.
    virtual void Reset(bool flag) = 0;
    virtual void Save(bool flag) = 0;
    virtual void SaveParameters() = 0;
    virtual bool IsEnabled() = 0;
    virtual void ToggleEnable() = 0;
    virtual void ClearFaults() = 0;
    virtual void SetNewDefaultValue() {}

    // Not owned: the creator of the connection or of the open database owns it.
    TzStorage* GetStorage() const { return m_pStorage; }
    void SetStorage(TzStorage* storage) { m_pStorage = storage; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    bool IsOffLine() const { return m_bOffLine; }
    void SetOffLine(bool offLine) { m_bOffLine = offLine; }
    std::uint32_t GetVersion() const { return m_version; }
    void SetVersion(std::uint32_t version) { m_version = version; }
    int GetNodeNum() const { return m_nodeNum; }
    void SetNodeNum(int node) { m_nodeNum = node; }

private:
    TzStorage* m_pStorage = nullptr;
    std::string m_name;
    bool m_bOffLine = true;
    std::uint32_t m_version = kUnknownVersion;
    int m_nodeNum = 0;
};
