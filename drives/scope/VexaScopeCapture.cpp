/*
 * Runs one scope recording over the drive link: it arms the drive, polls until the reply is no
 * longer "BSY", then reads numbered blocks of hex words into four channel buffers. Arm must come
 * first, and Read follows once Poll has returned true. The stop flag, the busy flag and the status
 * are shared by these steps, so that a Stop arriving during a link exchange takes effect when that
 * exchange returns. The flag then blocks Poll and Read until the next Arm.
 */
#include "drives/scope/VexaScopeCapture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>

namespace {

// Accepts 1 to 16 hex digits, which fit 64 bits. The digits are checked first because strtoull
// alone would take signs, leading blanks and "0x", and would stop silently at a bad character.
bool ReadHex(const std::string& text, std::uint64_t& value)
{
    if (text.empty() || text.size() > 16)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    value = std::strtoull(text.c_str(), nullptr, 16);
    return true;
}

} // namespace

// Keeps a pointer to the family, which must outlive this object. Firmware 0 gives the capture size
// until SetFirmware is called with the drive's own.
VexaScopeCapture::VexaScopeCapture(const VexaScopeFamily& family, VexaScopeLink& link)
    : m_family(&family), m_link(link)
{
    SetFirmware(0);
}

void VexaScopeCapture::SetFirmware(std::uint32_t firmware)
{
    m_points = m_family->Points(firmware);
    m_blocks = m_family->Blocks(firmware);
}

const char* VexaScopeCapture::StatusText(Status status)
{
    switch (status) {
    case Status::Idle:
        break;
    case Status::AwaitingTrigger:
        return "Awaiting Trigger";
    case Status::CollectingData:
        return "Collecting Data";
    }
    return "Idle";
}

std::string VexaScopeCapture::ArmText(const VexaScopeSettings& settings, int blocks)
{
    return ArmText(settings, blocks, vexa_scope::kVexaA);
}

// Example for an edge trigger: signals 1 and 2, trigger signal 0x10, period 4, 8 blocks, rising
// edge, pretrigger 2 and threshold 100 give "0102" "010" "04" "08" "1" "2" "0064", joined without
// separators.
std::string VexaScopeCapture::ArmText(const VexaScopeSettings& settings, int blocks, const VexaScopeFamily& family)
{
    char text[64];
    std::string channels;
    for (int k = 0; k < settings.channels; ++k) {
        char code[8];
        std::snprintf(code, sizeof code, "%02X", settings.signal[static_cast<std::size_t>(k)] & 0xFF);
        channels += code;
    }
    if (settings.triggerMode == VexaScopeSettings::kImmediate) {
        std::snprintf(text, sizeof text, "%s%s%02X%02X1%01u0005", channels.c_str(), family.immediateTrigger,
                      settings.samplePeriod & 0xFF, static_cast<unsigned>(blocks), settings.pretrigger);
        return text;
    }
    int slope = settings.triggerMode == VexaScopeSettings::kFallingEdge ? 2 : 1;
    // Exchanges 1 and 2, so a falling edge on such a signal is sent as 1.
    if (family.swapsDigitalSlope && settings.triggerSignal >= 268)
        slope = 3 - slope;
    std::snprintf(text, sizeof text, "%s%03X%02X%02X%01d%01u%04X", channels.c_str(), settings.triggerSignal,
                  settings.samplePeriod & 0xFF, static_cast<unsigned>(blocks), slope, settings.pretrigger,
                  static_cast<std::uint32_t>(settings.threshold));
    return text;
}

bool VexaScopeCapture::Arm(const VexaScopeSettings& settings)
{
    m_stop = false;
    m_escapePending = false;
    m_immediate = settings.triggerMode == VexaScopeSettings::kImmediate;
    if (!m_link.Arm(ArmText(settings, m_blocks, *m_family))) {
        m_link.Escape();
        return false;
    }
    m_status = Status::AwaitingTrigger;
    m_armed = true;
    return true;
}

// Returns true once per arming, when the first answer other than "BSY" arrives; m_armed is then
// cleared and later calls return false.
bool VexaScopeCapture::Poll()
{
    if (!m_armed || m_stop)
        return false;
    std::string reply;
    m_busy = true;
    const bool answered = m_link.Query("", reply);
    m_busy = false;
    // Stop was called while the query ran and left the abort to this point.
    if (m_stop) {
        FinishStop();
        return false;
    }
    if (!answered || reply == "BSY")
        return false; // a failed poll is repeated on the next idle
    m_armed = false;
    return true;
}

void VexaScopeCapture::Clear()
{
    for (std::size_t k = 0; k < 4; ++k) {
        m_data[k].clear();
        m_valid[k] = false;
    }
}

// Converts one word to a scaled sample. A 16-digit network word holds the bits of a double and
// bypasses both mask and factor. Any other word may have at most 8 digits and is read as a signed
// integer: "FF38" is -200, which a factor of 10 turns into -20. With ioMask 4, "0006" becomes 1
// before the division.
bool VexaScopeCapture::DecodeWord(const std::string& word, bool network, const ChannelDecode& decode, double& sample)
{
    std::uint64_t raw = 0;
    if (!ReadHex(word, raw))
        return false;
    if (network && word.size() == 16) {
        double value;
        std::memcpy(&value, &raw, sizeof value);
        sample = value;
        return true;
    }
    if (word.size() > 8)
        return false;
    std::uint32_t value = static_cast<std::uint32_t>(raw);
    // The bit of a digital signal is taken from the word as the drive sent it.
    if (decode.ioMask != 0)
        value = (value & decode.ioMask) ? 1u : 0u;
    else if (word.size() == 4 && (value & 0x8000u))
        value |= 0xFFFF0000u;
    // Outside the network line the quotient is rounded to single precision.
    const double quotient = static_cast<double>(static_cast<std::int32_t>(value)) / decode.factor;
    sample = network ? quotient : static_cast<double>(static_cast<float>(quotient));
    return true;
}

// Words go to the channels in turn, starting at channel 0 in each reply: with two channels,
// "A&B&C&D&" gives A and C to the first, B and D to the second. An empty reply stays as one empty
// word and fails in DecodeWord. On failure the samples already stored remain, and Read clears
// them.
bool VexaScopeCapture::ParseBlock(const std::string& reply, const std::array<ChannelDecode, 4>& decode)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = reply.find('&', start);
        words.push_back(reply.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The empty text after a trailing "&" is no word.
    if (words.size() > 1 && words.back().empty())
        words.pop_back();
    const std::size_t channels = static_cast<std::size_t>(m_family->channels);
    for (std::size_t w = 0; w < words.size(); ++w) {
        // Each channel of the word's turn, or every channel when they show one signal.
        const std::size_t first = m_sameSignal ? 0 : w % channels;
        const std::size_t last = m_sameSignal ? channels - 1 : first;
        for (std::size_t channel = first; channel <= last; ++channel) {
            double sample = 0;
            if (!DecodeWord(words[w], m_family->network, decode[channel], sample))
                return false;
            m_data[channel].push_back(sample);
        }
        // The last channel fills last, so its size shows that all are complete; surplus words are
        // dropped.
        if (static_cast<int>(m_data[channels - 1].size()) >= m_points) {
            m_valid.fill(true);
            break;
        }
    }
    return true;
}

// Returns true only when the full number of points arrived. The status then stays at
// CollectingData until Idle or Stop resets it.
bool VexaScopeCapture::Read(const std::array<ChannelDecode, 4>& decode, const std::function<void()>& onBlock)
{
    if (m_stop)
        return false;
    Clear();
    m_status = Status::CollectingData;
    m_reading = true;
    m_progress = 0;
    const double step = 100.0 / m_blocks;
    bool ended = false;
    for (int block = 0; block <= m_blocks && !ended; ++block) {
        char argument[16];
        std::snprintf(argument, sizeof argument, "%02X", static_cast<unsigned>(block));
        std::string reply;
        m_busy = true;
        const bool answered = m_link.Query(argument, reply);
        m_busy = false;
        if (m_stop || !answered || !ParseBlock(reply, decode)) {
            Clear();
            ended = true;
            break;
        }
        // ParseBlock validates all four channels together, so testing one is enough.
        if (m_valid[1]) {
            if (m_runContinuous)
                m_link.Escape();
            m_progress = 100;
            break;
        }
        // The loop may read one block more than m_blocks, hence the cap: with 8 blocks the first
        // gives 12.5, and block 8 would give 112.5.
        m_progress = std::min(100.0, static_cast<double>(static_cast<float>((block + 1) * step)));
        if (onBlock)
            onBlock();
    }
    m_reading = false;
    if (m_stop) {
        FinishStop();
        return false;
    }
    return m_valid[0];
}

void VexaScopeCapture::Stop()
{
    m_stop = true;
    m_armed = false;
    // An idle drive needs no abort.
    m_escapePending = m_status != Status::Idle;
    // In the middle of an exchange the abort waits until that exchange has returned.
    if (!m_busy)
        FinishStop();
}

// Must run after the exchange has returned, and sends the abort at most once per Stop because the
// pending flag is cleared.
void VexaScopeCapture::FinishStop()
{
    if (m_escapePending)
        m_link.Escape();
    m_escapePending = false;
    m_status = Status::Idle;
    m_progress = 0;
}

void VexaScopeCapture::Idle()
{
    if (m_status == Status::Idle)
        return;
    m_link.Escape();
    m_status = Status::Idle;
    m_progress = 0;
}

// Families whose points depend on the firmware take file data of any length.
int VexaScopeCapture::FileCapacity() const
{
    return m_family->pointsByFirmware ? std::numeric_limits<int>::max() : m_points;
}

// Cuts data beyond FileCapacity and marks just this channel valid; channel must be 0 to 3, as it
// is not checked.
void VexaScopeCapture::SetData(int channel, const std::vector<double>& data)
{
    auto& buffer = m_data[static_cast<std::size_t>(channel)];
    const std::size_t count = std::min(data.size(), static_cast<std::size_t>(FileCapacity()));
    buffer.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(count));
    m_valid[static_cast<std::size_t>(channel)] = true;
}
