#include "app/shell/TzMorvaneApp.h"

#include "app/online/TzOnLine.h"
#include "app/shell/TzAppStrings.h"
#include "platform/Settings.h"

#include <charconv>

namespace {

TzMorvaneApp* s_pApp = nullptr;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void UpperCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

} // namespace

int TzMorvaneApp::ComNumber(const std::string& name)
{
    if (name.size() < 4 || name.size() > 7)
        return -1;
    for (std::size_t i = 0; i < 3; ++i)
        if ((name[i] | 0x20) != "com"[i])
            return -1;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!IsDigit(name[i]))
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

namespace {

// The leading decimal number of the text after blanks, with an optional sign.
bool LeadingNumber(const std::string& text, int& value)
{
    std::size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return false;
    if (text[i] == '+')
        ++i;
    const char* begin = text.data() + i;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end != begin;
}

} // namespace

TzMorvaneApp::TzMorvaneApp()
    : m_portName(TzAppStrings::Load(33000)), m_baudRate(TzAppStrings::Load(33001)),
      m_format(TzAppStrings::Load(33002)), m_pPrevious(s_pApp)
{
    s_pApp = this;
}

TzMorvaneApp::~TzMorvaneApp()
{
    if (m_pOnLine)
        m_pOnLine->Shutdown();
    m_pOnLine.reset();
    if (s_pApp == this)
        s_pApp = m_pPrevious;
}

TzMorvaneApp* TzMorvaneApp::GetApp()
{
    return s_pApp;
}

void TzMorvaneApp::LoadSerialSettings()
{
    platform::Settings user(platform::Settings::Scope::User);
    m_portName = user.GetString(kSerialSection, "Port", m_portName);
    m_baudRate = user.GetString(kSerialSection, "Baud Rate", m_baudRate);
    m_format = user.GetString(kSerialSection, "Format", m_format);
    m_responseTimeout = user.GetInt(kSerialSection, "Response Timeout", m_responseTimeout);
}

const std::string& TzMorvaneApp::GetPortName()
{
    if (ComNumber(m_portName) >= 0)
        UpperCase(m_portName);
    return m_portName;
}

int TzMorvaneApp::GetBaudRate() const
{
    int value = 0;
    return LeadingNumber(m_baudRate, value) ? value : kFallbackBaudRate;
}

unsigned char TzMorvaneApp::GetParity()
{
    UpperCase(m_format);
    if (m_format.find("EVEN PARITY") != std::string::npos)
        return 2;
    if (m_format.find("ODD PARITY") != std::string::npos)
        return 1;
    return 0;
}

unsigned char TzMorvaneApp::GetDataBits()
{
    UpperCase(m_format);
    return m_format.find("7 DATA") != std::string::npos ? 7 : 8;
}

std::string TzMorvaneApp::GetPortDevice()
{
    return DeviceOfPort(GetPortName());
}

std::string TzMorvaneApp::DeviceOfPort(const std::string& name)
{
    const int number = ComNumber(name);
    if (number < 0)
        return name;
    if (number == 0)
        return {};
    platform::Settings user(platform::Settings::Scope::User);
    const std::string mapped = user.GetString(kPortMapSection, name);
    if (mapped.empty())
        return "/dev/ttyS" + std::to_string(number - 1);
    // A bare name is a device of /dev; it may not climb out of it.
    if (mapped.front() == '/')
        return mapped;
    if (mapped.find('/') != std::string::npos || mapped == "." || mapped == "..")
        return {};
    return "/dev/" + mapped;
}

// ---- On-line connection ----------------------------------------------------------------

TzOnLine& TzMorvaneApp::GetOnLine()
{
    if (!m_pOnLine)
        m_pOnLine = std::make_unique<TzOnLine>();
    return *m_pOnLine;
}

void TzMorvaneApp::ClearAxisItems()
{
    m_AxisItems.clear();
    m_bQuenFound = false;
    m_bOstrelFound = false;
}
