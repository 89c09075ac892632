#pragma once
// The values one step of the user's (a copy, a paste, a drop, an import) names in its one
// message after it: each value kept past its row's range, each one a file could not give and
// each one a drive refused, one line a value ("<row>: <value> (<why>)"). The step makes one
// for as long as it runs; the innermost one collects, and with none nothing is noted. It
// notes only: no rule of any value depends on it.

#include "framework/model/TzModelExport.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TzAttribute;

class TZTOOLS_API TzValueNotes {
public:
    TzValueNotes();
    // A collector within another hands its notes on to it (a copy of each drive within the
    // save of them all: the save says them once).
    ~TzValueNotes();
    TzValueNotes(const TzValueNotes&) = delete;
    TzValueNotes& operator=(const TzValueNotes&) = delete;

    // A value the attribute keeps past its range (the range's message).
    static void PastRange(const TzAttribute& attribute, const std::string& value, const std::string& why);
    // A value a file gave that the attribute could not take, under the file's key where the
    // attribute has no name.
    static void NotTaken(const TzAttribute& attribute, const std::string& key, const std::string& value,
                         const std::string& why);
    // A value the drive refused, with the refusal's text; the drive's value is read for the
    // message once the step is over (Tell).
    static void Refused(TzAttribute& attribute, const std::string& value, const std::string& why);
    // The attribute goes away: a refusal noted of it is said without the drive's value.
    static void Forget(const TzAttribute& attribute);

    // Whether a collector is live.
    static bool Collecting() { return Innermost() != nullptr; }

    enum class Kind { PastRange, NotTaken, Refused };
    bool Empty() const { return m_lines.empty(); }
    // Whether another collector is live around this one.
    bool Nested() const { return m_outer != nullptr; }
    // Drops what was noted: it is not said, here or around.
    void Discard() { m_lines.clear(); }
    // The lines of the kind, each value once (the last note of a value stands, in the place
    // of its first); none for none. A refused value's line ends with what its drive holds
    // now, read again while `alive` says its attribute is still there.
    std::vector<std::string> Lines(Kind kind, const std::function<bool(const TzAttribute&)>& alive = {});

    // One message of lines in parts: each part a text whose last "%s" takes its lines, one a
    // line (the texts before it fill the ones in front), a part without lines left out. A
    // copy of a drive holding zeros everywhere notes hundreds of values: the message's text
    // names the first kNamedLines lines of each part and counts the rest (string 20035),
    // and its details then hold every part whole; nothing is cut unsaid.
    struct Part {
        std::string format;
        std::vector<std::string> before;
        std::vector<std::string> lines;
    };
    struct Message {
        std::string text;
        std::string details;  // empty where the text names every line
        bool empty() const { return text.empty(); }
    };
    static constexpr std::size_t kNamedLines = 10;
    static Message Compose(const std::vector<Part>& parts);

private:
    static TzValueNotes* Innermost();
    struct Line {
        const TzAttribute* attribute;
        Kind kind;
        std::string text;
        TzAttribute* refused = nullptr;
    };
    void Add(const TzAttribute* attribute, Kind kind, std::string text, TzAttribute* refused);

    std::vector<Line> m_lines;
    TzValueNotes* m_outer;
};
