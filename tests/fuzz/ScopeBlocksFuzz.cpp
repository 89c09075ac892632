// The scope's upload of a finished capture over any replies: the first byte picks the
// family and whether every channel shows one signal, the next four the firmware, the rest
// are the block replies ("MOT00", "MOT01"... answered in turn, one a line). A read that
// succeeds gives every channel of the family at least the capture's samples (the trace
// windows take the first of them), the last exactly that many.
#include "drives/scope/VexaScopeCapture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

class Replies : public VexaScopeLink {
public:
    explicit Replies(const std::string& text) : m_text(text) {}
    bool Arm(const std::string&) override { return true; }
    bool Query(const std::string&, std::string& reply) override { return static_cast<bool>(std::getline(m_text, reply)); }
    bool Escape() override { return true; }

private:
    std::istringstream m_text;
};

using namespace vexa_scope;
const VexaScopeFamily* const kFamilies[] = {&kVexaA,  &kVexaAB, &kVexaN, &kVexaND, &kVexaT, &kOstrel,
                                            &kQuen,   &kTravex, &kSolt,  &kPramo,  &kBrenn};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5 || size > 200000)
        return 0;
    const VexaScopeFamily& family = *kFamilies[(data[0] & 0x7F) % std::size(kFamilies)];
    std::uint32_t firmware = 0;
    for (std::size_t i = 1; i < 5; ++i)
        firmware = firmware << 8 | data[i];
    Replies link(std::string(reinterpret_cast<const char*>(data) + 5, size - 5));
    VexaScopeCapture capture(family, link);
    capture.SetFirmware(firmware);
    capture.SetSameSignal((data[0] & 0x80) != 0);
    std::array<VexaScopeCapture::ChannelDecode, 4> decode{};
    decode[1].factor = 0.5;
    decode[2].ioMask = 0x10;
    if (!capture.Read(decode))
        return 0;
    const auto points = static_cast<std::size_t>(capture.GetPoints());
    const auto channels = static_cast<std::size_t>(family.channels);
    for (std::size_t c = 0; c < channels; ++c)
        if (!capture.IsValid(static_cast<int>(c)) || capture.GetData(static_cast<int>(c)).size() < points)
            std::abort();
    if (capture.GetData(static_cast<int>(channels - 1)).size() != points)
        std::abort();
    return 0;
}
