/*
 * Holds the converter's bytes and the decimal texts made from them, and moves them to and from the
 * converter through drive commands that the caller looks up by mnemonic. Each operation runs its
 * commands first and changes the attributes only once they have succeeded. Write and Read both end
 * in Take, which splits the reply, fills the byte texts and then rebuilds the decimal ones. Write
 * fills the values and Read the units, so a page can hold what was written beside what was read
 * back.
 */
#include "drives/motor/ConverterImage.h"

#include "app/factory/DriveCommand.h"
#include "drives/motor/FeedbackWait.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "platform/MessageBox.h"

#include <cctype>
#include <chrono>

namespace converter {

namespace {

// The order is that of the pieces in a reply, and each group of three runs from high byte to low
// byte. Take relies on both, so an entry can't be moved on its own.
constexpr const char* kByteNames[kBytes] = {
    "Resolution Data(23-16)",         "Resolution Data (15-8)",         "Resolution Data (7-0)",
    "Phase State1 Middle Data(23-16)", "Phase State1 Middle Data(15-8)", "Phase State1 Middle Data(7-0)",
    "Phase State2 Middle Data(23-16)", "Phase State2 Middle Data(15-8)", "Phase State2 Middle Data(7-0)",
    "Phase State3 Middle Data(23-16)", "Phase State3 Middle Data(15-8)", "Phase State3 Middle Data(7-0)",
    "Phase State4 Middle Data(23-16)", "Phase State4 Middle Data(15-8)", "Phase State4 Middle Data(7-0)",
    "Phase State5 Middle Data(23-16)", "Phase State5 Middle Data(15-8)", "Phase State5 Middle Data(7-0)",
    "Phase State6 Middle Data(23-16)", "Phase State6 Middle Data(15-8)", "Phase State6 Middle Data(7-0)",
    "Hall Input Type",                 "Chksum Value",
};

constexpr const char* kComposedNames[kComposed] = {
    "Resolution Data",          "Phase State1 Middle Data", "Phase State2 Middle Data", "Phase State3 Middle Data",
    "Phase State4 Middle Data", "Phase State5 Middle Data", "Phase State6 Middle Data", "Hall Input Type",
};

// Returns false so that a caller can report and leave in one statement.
bool Fail(const char* text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk);
    return false;
}

} // namespace

// An empty reply gives one empty piece, and a trailing '&' adds an empty last one. The upper limit
// also keeps the index Take uses within the byte list.
std::vector<std::string> Pieces(const std::string& reply)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (pieces.size() < static_cast<std::size_t>(kBytes)) {
        const std::size_t at = reply.find('&', from);
        pieces.push_back(reply.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    return pieces;
}

// "0x01", "0x86" and "0xA0" join to "0186A0", which gives "100000". A missing digit shows up as
// the 'x' of the prefix: "0x5" ends in "x5" and makes the whole result blank. Checking every digit
// first also keeps stoul from throwing on bad text.
std::string Compose(std::span<const std::string> bytes)
{
    std::string hex;
    for (const std::string& text : bytes) {
        if (text.size() < 2)
            return " ";
        const std::string pair = text.substr(text.size() - 2);
        for (char c : pair)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return " ";
        hex += pair;
    }
    return hex.empty() ? " " : std::to_string(std::stoul(hex, nullptr, 16));
}

Image::Image(TzObject* owner, TzDevice*& device)
{
    for (int k = 0; k < kBytes; ++k) {
        // The reference stays valid as the list grows, because the list holds pointers and the
        // attribute itself doesn't move.
        auto& byte = *m_bytes.emplace_back(
            std::make_unique<TzStringAttribute>(device, 16, TzStringAttribute::PadRight, ' '));
        byte.SetObject(owner);
        byte.Define(-1);
        byte.SetName(kByteNames[k]);
        // The bytes are numbered 96 to 118 in list order; the composed texts get no such number.
        byte.SetFTNumber(std::to_string(96 + k));
    }
    for (const char* name : kComposedNames) {
        auto& composed = *m_composed.emplace_back(
            std::make_unique<TzStringAttribute>(device, 0, TzStringAttribute::NoPadding, ' '));
        composed.SetObject(owner);
        composed.Define(-1);
        composed.SetName(name);
    }
}

Image::~Image() = default;

// The byte list is searched first. "Hall Input Type" is in both lists, so that name gives the
// byte; its composed text is reached through Composed(7). An unknown name gives null.
TzAttribute* Image::Find(const std::string& name) const
{
    for (const auto* list : {&m_bytes, &m_composed})
        for (const auto& attribute : *list)
            if (attribute->GetName() == name)
                return attribute.get();
    return nullptr;
}

bool Image::Initialise(const std::function<DriveCommand*(const char*)>& command, const Mnemonics& names)
{
    DriveCommand* initialise = command(names.initialise);
    // A command that can't be found is reported in the same way as one that fails, and no row has
    // been changed by then.
    if (!initialise || !initialise->Execute(true))
        return Fail(kWriteEnableText);
    feedback::Wait(1000);
    for (auto* list : {&m_bytes, &m_composed})
        for (auto& attribute : *list) {
            attribute->SetValue(" ", TzValueOrigin::Own);
            attribute->SetUnits(" ");
        }
    return true;
}

bool Image::Write(const std::function<DriveCommand*(const char*)>& command, const Mnemonics& names)
{
    DriveCommand* start = command(names.writeStart);
    if (!start || !start->Execute(true))
        return Fail(kWriteEnableText);
    feedback::Wait(1000);
    DriveCommand* poll = command(names.writePoll);
    // A steady clock keeps the limit independent of changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteLimitMs);
    // The pauses between the polls count towards the bound too (they may be skipped).
    for (int paused = 0;; paused += kWritePollPauseMs) {
        if (!poll || !poll->Execute(true))
            return false; // the command has reported its failure
        // The reply is tested before the limit, so at least one poll is made and a confirmation
        // arriving with the last poll still counts.
        if (poll->GetReply() == "TOK")
            break;
        if (paused >= kWriteLimitMs || std::chrono::steady_clock::now() >= until)
            return Fail(kWriteTimeoutText);
        feedback::Wait(kWritePollPauseMs);
    }
    // No image read back (a failed or empty reply): the rows keep what they hold.
    DriveCommand* result = command(names.writeResult);
    if (!result || !result->Execute(true) || result->GetReply().empty())
        return Fail(kNoConverterText);
    TakeValues(result->GetReply());
    return true;
}

bool Image::Read(const std::function<DriveCommand*(const char*)>& command, const Mnemonics& names)
{
    DriveCommand* read = command(names.read);
    if (!read || !read->Execute(true))
        return false; // reported by the command; the rows keep what they held
    if (read->GetReply().empty())
        return Fail(kNoConverterText);
    TakeUnits(read->GetReply());
    return true;
}

void Image::TakeValues(const std::string& reply)
{
    Take(reply, false);
}

void Image::TakeUnits(const std::string& reply)
{
    Take(reply, true);
}

// A reply with fewer pieces than rows changes only the leading rows; the others keep their text.
// All eight composed texts are then rebuilt from the rows rather than from the pieces, so they
// match what the rows hold even after a short reply.
void Image::Take(const std::string& reply, bool units)
{
    const std::vector<std::string> pieces = Pieces(reply);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string text = "0x" + pieces[k];
        if (units)
            m_bytes[k]->SetUnits(text);
        else
            m_bytes[k]->SetValue(text, TzValueOrigin::Held);
    }
    // Trailing blanks are cut because Compose looks at the last two characters, and the padding of
    // a byte's value would otherwise hide its digits.
    auto shown = [&](int k) {
        std::string text = units ? m_bytes[static_cast<std::size_t>(k)]->GetUnits()
                                 : m_bytes[static_cast<std::size_t>(k)]->GetAsString();
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    };
    for (int j = 0; j < kComposed; ++j) {
        std::vector<std::string> bytes;
        // Text 1, for example, takes bytes 3, 4 and 5. Byte 21 stands alone as the eighth text,
        // and byte 22, the checksum, goes into none.
        if (j < 7)
            bytes = {shown(3 * j), shown(3 * j + 1), shown(3 * j + 2)};
        else
            bytes = {shown(21)};
        // One unreadable byte blanks its whole number, replacing the earlier text instead of
        // leaving a stale one.
        const std::string text = Compose(bytes);
        if (units)
            m_composed[static_cast<std::size_t>(j)]->SetUnits(text);
        else
            m_composed[static_cast<std::size_t>(j)]->SetValue(text, TzValueOrigin::Held);
    }
}

} // namespace converter
