/*
 * Collects notes about values during a step and turns them into one message. Live collectors form
 * a chain per thread through m_outer, and the static functions write to the innermost. When a
 * collector ends, its remaining lines move to the one around it. Lines picks the texts of one
 * kind, and Compose builds the message from such lists.
 */
#include "framework/model/TzValueNotes.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringTable.h"
#include "platform/CText.h"

#include <algorithm>

namespace {

// "... and %d more": the lines a message's text leaves to its details.
constexpr int kMoreLinesText = 20035;

// The innermost collector (the user-interface thread runs every copy and import).
thread_local TzValueNotes* s_innermost = nullptr;

// The row's name comes first, then the file's key, then the low 16 bits of the attribute number:
// 0x20005 reads as "5".
std::string RowOf(const TzAttribute& attribute, const std::string& key = {})
{
    return attribute.GetName().empty() ? (key.empty() ? std::to_string(attribute.GetAttribute() & 0xFFFF) : key)
                                       : attribute.GetName();
}

} // namespace

TzValueNotes* TzValueNotes::Innermost()
{
    return s_innermost;
}

TzValueNotes::TzValueNotes() : m_outer(s_innermost)
{
    s_innermost = this;
}

TzValueNotes::~TzValueNotes()
{
    // Collectors must end in the reverse order of their creation, or this would restore the wrong
    // one.
    s_innermost = m_outer;
    if (m_outer)
        for (Line& line : m_lines)
            m_outer->Add(line.attribute, line.kind, std::move(line.text), line.refused);
}

void TzValueNotes::Add(const TzAttribute* attribute, Kind kind, std::string text, TzAttribute* refused)
{
    // The attribute's address serves only as a key here. The same attribute may hold one line of
    // each kind.
    auto same = std::find_if(m_lines.begin(), m_lines.end(),
                             [&](const Line& line) { return line.attribute == attribute && line.kind == kind; });
    if (same == m_lines.end())
        m_lines.push_back({attribute, kind, std::move(text), refused});
    else
        *same = {attribute, kind, std::move(text), refused};
}

void TzValueNotes::PastRange(const TzAttribute& attribute, const std::string& value, const std::string& why)
{
    if (s_innermost)
        s_innermost->Add(&attribute, Kind::PastRange, RowOf(attribute) + ": " + value + " (" + why + ")", nullptr);
}

void TzValueNotes::NotTaken(const TzAttribute& attribute, const std::string& key, const std::string& value,
                            const std::string& why)
{
    if (s_innermost)
        s_innermost->Add(&attribute, Kind::NotTaken, RowOf(attribute, key) + ": " + value + " (" + why + ")", nullptr);
}

void TzValueNotes::Refused(TzAttribute& attribute, const std::string& value, const std::string& why)
{
    if (s_innermost)
        s_innermost->Add(&attribute, Kind::Refused, RowOf(attribute) + ": " + value + " (" + why + ")", &attribute);
}

void TzValueNotes::Forget(const TzAttribute& attribute)
{
    // Outer collectors are searched too, since an ended inner one may have handed them a refusal
    // of this attribute. Only the pointer for reading the drive is cleared; the line stays.
    for (TzValueNotes* notes = s_innermost; notes; notes = notes->m_outer)
        for (Line& line : notes->m_lines)
            if (line.refused == &attribute)
                line.refused = nullptr;
}

std::vector<std::string> TzValueNotes::Lines(Kind kind, const std::function<bool(const TzAttribute&)>& alive)
{
    std::vector<std::string> lines;
    for (Line& line : m_lines) {
        if (line.kind != kind)
            continue;
        // A copy, so that the drive's value is not appended to the stored line and a second call
        // starts afresh.
        std::string text = line.text;
        // Without an `alive` function, the attribute counts as still there unless Forget has
        // cleared it.
        if (line.refused && (!alive || alive(*line.refused))) {
            line.refused->Refresh(false);
            text += "; the drive holds " + line.refused->GetAsString();
        }
        lines.push_back(std::move(text));
    }
    return lines;
}

TzValueNotes::Message TzValueNotes::Compose(const std::vector<Part>& parts)
{
    Message message;
    std::string whole;
    bool cut = false;
    for (const Part& part : parts) {
        if (part.lines.empty())
            continue;
        // Joins the first `count` lines into one value and puts it after the part's other texts,
        // so it fills the last place in the format.
        const auto filled = [&part](std::size_t count) {
            std::string lines;
            for (std::size_t k = 0; k < count; ++k)
                lines += (k ? "\n" : "") + part.lines[k];
            std::vector<std::string> values = part.before;
            values.push_back(std::move(lines));
            return platform::FillIn(part.format, values);
        };
        // Of 13 lines, 10 are named and the added line counts 3 more.
        const std::size_t named = std::min(part.lines.size(), kNamedLines);
        std::string text = filled(named);
        if (named < part.lines.size()) {
            text += "\n" + platform::FillIn(TzStringTable::Load(kMoreLinesText),
                                             {std::to_string(part.lines.size() - named)});
            cut = true;
        }
        // Worked out before the text grows, and used for both strings, so the first part that has
        // lines gets no blank line in front.
        const std::string separator = message.text.empty() ? "" : "\n\n";
        message.text += separator + text;
        whole += separator + filled(part.lines.size());
    }
    if (cut)
        message.details = std::move(whole);
    return message;
}
