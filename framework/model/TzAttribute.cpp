#include "framework/model/TzAttribute.h"

#include "framework/model/TzCommWarning.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringTable.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzValidation.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kAccessInFutureText = 45618;

} // namespace

TzAttribute::TzAttribute(TzDevice*& device) : m_rDevice(device) {}

TzAttribute::~TzAttribute()
{
    StopObserving(m_pUnits);
    TzDefault* defaultObject = m_pDefault;
    StopObserving(m_pDefault);
    delete defaultObject;
}

std::string TzAttribute::GetKey()
{
    return platform::FormatC("%d", m_attribute);
}

void TzAttribute::SetName(const std::string& name)
{
    if (name == m_name)
        return;
    m_name = name;
    UpdateAllObservers(TzUpdate::NameChanged);
}

void TzAttribute::SetName(int stringId)
{
    const std::string name = TzStringTable::Load(stringId);
    if (!name.empty())
        SetName(name);
}

bool TzAttribute::IsName(int stringId) const
{
    return m_name == TzStringTable::Load(stringId);
}

bool TzAttribute::FindName(int stringId) const
{
    return m_name.find(TzStringTable::Load(stringId)) != std::string::npos;
}

void TzAttribute::SetUnits(const std::string& units)
{
    if (!m_pUnits)
        m_units = units;
}

void TzAttribute::SetUnits(int stringId)
{
    SetUnits(TzStringTable::Load(stringId));
}

void TzAttribute::SetUnitsObject(TzUnits* units)
{
    StopObserving(m_pUnits);
    m_pUnits = units;
    if (m_pUnits)
        m_pUnits->AddObserver(this);
}

std::string TzAttribute::GetUnits()
{
    return m_pUnits ? m_pUnits->GetUnits() : m_units;
}

void TzAttribute::SetDefaultValue(const std::string& text)
{
    if (!m_pDefault)
        m_defaultText = text;
}

void TzAttribute::SetDefaultValue(int stringId)
{
    SetDefaultValue(TzStringTable::Load(stringId));
}

void TzAttribute::SetDefaultObject(TzDefault* object)
{
    StopObserving(m_pDefault);
    m_pDefault = object;
    if (m_pDefault)
        m_pDefault->AddObserver(this);
}

std::string TzAttribute::GetDefaultValue()
{
    if (m_defaultText.empty())
        m_defaultText = GetAsString();
    return m_pDefault ? m_pDefault->GetDefault() : m_defaultText;
}

void TzAttribute::UpdateDefaultValue()
{
    m_defaultText = GetAsString();
}

std::string TzAttribute::GetMinValue()
{
    return m_minText.empty() && m_pRangeValidation ? GetMinAsString() : m_minText;
}

std::string TzAttribute::GetMaxValue()
{
    return m_maxText.empty() && m_pRangeValidation ? GetMaxAsString() : m_maxText;
}

double TzAttribute::GetMax()
{
    return m_pRangeValidation ? m_pRangeValidation->GetMax() : std::numeric_limits<double>::max();
}

double TzAttribute::GetMin()
{
    return m_pRangeValidation ? m_pRangeValidation->GetMin() : std::numeric_limits<double>::lowest();
}

std::string TzAttribute::GetMinAsString()
{
    return m_pRangeValidation ? platform::FormatC("%f", GetMin()) : std::string();
}

std::string TzAttribute::GetMaxAsString()
{
    return m_pRangeValidation ? platform::FormatC("%f", GetMax()) : std::string();
}

bool TzAttribute::IsInclusiveMin() const
{
    return !m_pRangeValidation || m_pRangeValidation->IsInclusiveMin();
}

bool TzAttribute::IsInclusiveMax() const
{
    return !m_pRangeValidation || m_pRangeValidation->IsInclusiveMax();
}

void TzAttribute::AddValidation(TzValidation* validation)
{
    if (!validation)
        return;
    validation->SetAttribute(this);
    m_validations.emplace_back(validation);
}

void TzAttribute::SetRangeValidation(TzRangeValidation* validation)
{
    AddValidation(validation);
    if (validation)
        m_pRangeValidation = validation;
}

void TzAttribute::DeleteAllValidation()
{
    m_pRangeValidation = nullptr;
    m_validations.clear();
}

void TzAttribute::SetTestString(const std::string& text)
{
    m_testString = TrimBlanks(text);
}

bool TzAttribute::Validate(const std::string& text)
{
    SetTestString(text);
    for (const auto& validation : m_validations) {
        std::string message;
        if (!validation->Test(message)) {
            TzMsgBox().Show(m_name.empty() ? message : m_name + ": " + message, 0, 0);
            return false;
        }
    }
    return true;
}

void TzAttribute::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    UpdateAllObservers(TzUpdate::EnabledChanged);
}

void TzAttribute::SetHidden(bool hidden)
{
    m_bHidden = hidden;
    UpdateAllObservers(TzUpdate::HiddenChanged);
}

void TzAttribute::CheckSupported()
{
    if (!m_pObject)
        return;
    const std::uint32_t version = m_pObject->GetVersion();
    if (version != 0 && (version < m_firstVersion || version > m_lastVersion)) {
        m_bSupported = false;
        m_attribute = -1;
    }
}

bool TzAttribute::IsReadValid()
{
    return m_rDevice && m_pObject && m_bReadable && (!m_rDevice->IsOffLine() || m_bWritable)
        && m_pObject->GetInstance() > 0;
}

bool TzAttribute::IsWriteValid()
{
    return m_rDevice && m_pObject && m_bWritable && (!m_rDevice->IsOffLine() || m_bReadable)
        && m_pObject->GetInstance() > 0;
}

std::string TzAttribute::GetFTNumber()
{
    return m_ftNumber;
}

std::string TzAttribute::GetTipsFileName()
{
    return m_tipsFileName;
}

std::string TzAttribute::GetClassPath(int type, int group)
{
    std::string path;
    switch (type) {
    case 0: path = "Parameters/"; break;
    case 4:
    case 5: path = "Monitors/"; break;
    case 9: path = "Parameters/Index/"; break;
    case 19: path = "Faults/"; break;
    default: break;
    }
    switch (m_tooltipType) {
    case 10: path += "VexaA/"; break;
    case 11: path += "VexaN/"; break;
    case 12: path += "VexaT/"; break;
    case 13: path += "VexaD/"; break;
    default:
        if (group >= 0)
            path += platform::FormatC("Group%d/", group);
        break;
    }
    return path;
}

bool TzAttribute::SetAsString(int stringId)
{
    return SetAsString(TzStringTable::Load(stringId));
}

bool TzAttribute::IsString(int stringId)
{
    return GetAsString() == TzStringTable::Load(stringId);
}

bool TzAttribute::IsNotString(int stringId)
{
    return !IsString(stringId);
}

std::string TzAttribute::GetFormattedString(int)
{
    return GetAsString();
}

bool TzAttribute::Refresh(bool force)
{
    if (!IsReadValid() || m_attribute != -1 || m_refreshList.empty())
        return false;
    for (TzAttribute* attribute : m_refreshList)
        attribute->Refresh(force);
    return true;
}

std::string TzAttribute::TrimBlanks(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string TzAttribute::FormatBinary(std::int64_t value, int bits)
{
    std::string digits;
    for (int bit = bits - 1; bit >= 0; --bit)
        digits.push_back(((value >> (bit < 63 ? bit : 63)) & 1) ? '1' : '0');
    return digits;
}

void TzAttribute::SendCommWarnHistory(const std::string& text)
{
    TzCommWarning::Send(text);
}

void TzAttribute::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (m_pUnits && subject == static_cast<platform::Subject*>(m_pUnits)) {
        if (reason == TzUpdate::Destroying) {
            StopObserving(m_pUnits);
            UpdateAllObservers(TzUpdate::UnitsChanged);
        } else if (reason == TzUpdate::UnitsChanged) {
            UpdateAllObservers(TzUpdate::UnitsChanged);
        }
    } else if (m_pDefault && subject == static_cast<platform::Subject*>(m_pDefault)) {
        if (reason == TzUpdate::Destroying) {
            StopObserving(m_pDefault);
            UpdateAllObservers(TzUpdate::DefaultChanged);
        } else if (reason == TzUpdate::DefaultChanged) {
            UpdateAllObservers(TzUpdate::DefaultChanged);
        }
    }
}

TzStorage* TzAttribute::GetStorage() const
{
    return m_rDevice ? m_rDevice->GetStorage() : nullptr;
}

int TzAttribute::OwnerClass() const
{
    return m_pObject ? m_pObject->GetClass() : 0;
}

int TzAttribute::OwnerInstance() const
{
    return m_pObject ? m_pObject->GetInstance() : 0;
}

bool TzAttribute::IsOffLine() const
{
    return !m_rDevice || m_rDevice->IsOffLine();
}

std::string TzAttribute::ErrorText(const TzError& error) const
{
    return m_name.empty() ? error.GetMessage() : m_name + ": " + error.GetMessage();
}

bool TzAttribute::HandleReadError(const TzError& error)
{
    if (IsOffLine()) {
        // The value is missing from the off-line store: put the current one there.
        Save();
        return true;
    }
    const TzStorage* storage = GetStorage();
    if (storage && storage->GetNoShow_AlarmAccessFuture())
        return false;
    AskAccessInFuture(ErrorText(error));
    return false;
}

void TzAttribute::AskAccessInFuture(const std::string& text)
{
    const std::string question = text + "\n" + TzStringTable::Load(kAccessInFutureText);
    if (platform::ShowMessageBox(question, platform::MsgType::kYesNo) == platform::MsgAnswer::kNo)
        SetReadable(false);
}
