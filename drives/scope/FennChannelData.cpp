/*
 * Reads one channel's capture from the drive as eight hexadecimal text blocks and keeps it as 128
 * signed samples. The channel option comes first: it sets both the attribute id that Refresh reads
 * from and the word width that DecodeBlock uses. GetScaledData then converts the stored samples
 * without reading the drive.
 */
#include "drives/scope/FennChannelData.h"

#include "drives/models/FennStorage.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kData16 = 0x00A60000;
constexpr int kData32 = 0x01090000;

// The number of the hexadecimal digits; none when the text is empty or holds another character.
bool ParseHex(const std::string& digits, std::uint32_t& value)
{
    if (digits.empty())
        return false;
    value = 0;
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                            ? c - '0'
                                                            : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
    }
    return true;
}

} // namespace

FennChannelData::FennChannelData(TzDevice*& device, int channel) : TzAttribute(device), m_channel(channel) {}

void FennChannelData::SetChannelOption(TzChannelOption* option)
{
    m_option = option;
    // The id is the channel's first block, and Refresh adds 0 to 7 to it. Hence the step of 8:
    // 16-bit channel 1 starts at 0x00A60008 and ends at 0x00A6000F, just before channel 2.
    if (!option)
        Define(0);
    else
        Define((option->Is16BitData() ? kData16 : kData32) + 8 * m_channel);
}

std::array<std::int32_t, 16> FennChannelData::DecodeBlock(const std::string& reply, bool data16)
{
    std::array<std::int32_t, 16> words{};
    const std::size_t width = data16 ? 4 : 8;
    for (std::size_t j = 0; j < words.size(); ++j) {
        const std::size_t at = j * width;
        std::uint32_t value = 0;
        // A word past the end of a short reply, or one with a non-hexadecimal character, keeps the
        // 0 from the initialisation, and the words after it keep their places.
        if (at >= reply.size() || !ParseHex(reply.substr(at, width), value))
            continue;
        // The 16-bit cast restores the sign: "FFFE" parses to 65534 and becomes -2.
        words[j] = data16 ? static_cast<std::int16_t>(value & 0xFFFF) : static_cast<std::int32_t>(value);
    }
    return words;
}

bool FennChannelData::Refresh(bool)
{
    // Here true means there was nothing to do: no block is read and no observer is told.
    if (!IsReadValid() || GetAttribute() == -1)
        return true;
    // Without a signal there is no capture to read.
    auto* storage = dynamic_cast<FennStorage*>(GetStorage());
    if (GetAttribute() == 0 || !storage)
        return false;
    const bool data16 = !m_option || m_option->Is16BitData();
    try {
        for (int block = 0; block < kBlocks; ++block) {
            std::string reply;
            if (!storage->ReadText(GetAttribute() + block, reply))
                return false;
            const std::array<std::int32_t, 16> words = DecodeBlock(reply, data16);
            std::copy(words.begin(), words.end(), m_samples.begin() + 16 * block);
        }
    } catch (const TzError& error) {
        TzMsgBox().Show(GetName().empty() ? error.GetMessage() : GetName() + ": " + error.GetMessage());
        return false;
    }
    // Observers hear of the capture only once all eight blocks are in, so a refresh that stops
    // halfway sends no ValueChanged.
    UpdateAllObservers(TzUpdate::ValueChanged);
    return true;
}

void FennChannelData::GetScaledData(std::vector<double>& out)
{
    if (!m_option)
        return;
    std::vector<double> scaled(kSamples, 0.0);
    if (TzChannelScale* scale = m_option->GetScaleObject())
        scale->ScaleChannelData(m_samples.data(), m_samples.size(), scaled.data());
    else
        std::copy(m_samples.begin(), m_samples.end(), scaled.begin());
    // The smaller size bounds the copy: a longer out keeps its own values past sample 127.
    std::copy_n(scaled.begin(), std::min(out.size(), scaled.size()), out.begin());
}
