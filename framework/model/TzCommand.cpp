#include "framework/model/TzCommand.h"

#include "framework/model/TzCommWarning.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStorage.h"
#include "platform/MessageBox.h"

#include <optional>

TzCommand::TzCommand(TzDevice*& device) : m_device(device)
{
}

bool TzCommand::Execute(bool show)
{
    return Execute(std::vector<std::uint8_t>(), show);
}

bool TzCommand::Execute(const std::vector<std::uint8_t>& data, bool show)
{
    m_lastMessage.clear();
    m_lastError = 0;
    if (!m_device)
        return false;
    if (m_device->IsOffLine()) {
        if (show)
            ShowMessage(kOffLineMessage);
        m_lastMessage = kOffLineMessage;
        return false;
    }
    if (!m_bSupported) {
        if (show)
            ShowMessage(kUnsupportedMessage);
        m_lastMessage = kUnsupportedMessage;
        return false;
    }
    TzStorage* storage = m_device->GetStorage();
    if (!storage)
        return false;
    try {
        const int classId = m_pObject ? m_pObject->GetClass() : 0;
        const int instance = m_pObject ? m_pObject->GetInstance() : 0;
        std::optional<std::vector<std::uint8_t>> response;
        if (!storage->InvokeService(classId, instance, m_service, data.empty() ? nullptr : data.data(),
                                    static_cast<std::uint16_t>(data.size()), response))
            return false;
        UpdateAllObservers(TzUpdate::CommandExecuted);
        if (response)
            m_response = std::move(*response);
        return true;
    } catch (const TzError& error) {
        m_lastMessage = error.GetComboMessage();
        m_lastError = error.GetError();
        if (show)
            ShowMessage(m_lastMessage);
        return false;
    }
}

bool TzCommand::Execute_withTimeoutAndRetry(bool, int, int)
{
    return false;
}

void TzCommand::CheckSupported()
{
    if (!m_pObject)
        return;
    const std::uint32_t version = m_pObject->GetVersion();
    if (version != 0 && (version < m_firstVersion || version > m_lastVersion))
        m_bSupported = false;
}

void TzCommand::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    UpdateAllObservers(TzUpdate::EnabledChanged);
}

void TzCommand::SendCommWarnHistory(const std::string& text)
{
    TzCommWarning::Send(text);
}

void TzCommand::ShowMessage(const std::string& text)
{
    platform::ShowMessageBox(text);
}
