#pragma once
// What a copy between two drives of one family gives each composite parameter: the source's
// text, except on the pages the family's copy leaves as they are and in the characters its
// copy rules give values of their own. For the tests that follow composites through copies.

#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaABDrive.h"
#include "tests/support/CompositeTexts.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace tztest {

// The pages a family's copy leaves as they are.
struct Left {
    int family;
    int page;
};
inline const Left kLeft[] = {
    {QuenDrive::kClassId, -970},   // the linear motor module page is not copied
    {QuenDrive::kClassId, -995},   // the index page is left alone
    {TravexDrive::kClassId, -766}, // the Bode plot page is not in the copy's list
    {TravexDrive::kClassId, -792}, // the index page is left alone
};
// The characters a family's copy rule gives a value of its own ('?': a character the rule
// takes from elsewhere, any).
struct Rewritten {
    int family;
    int id;
    std::size_t start;
    const char* text;
};
inline const Rewritten kRewritten[] = {
    // The homing copy gives the reverse homing 0 and the polarity the source's flag (which
    // reads the parameter as a number).
    {VexaABDrive::kClassId, 0x903EE, 2, "0?"},
};

// What the copy gives the target: the source's texts, less the pages left alone, with the
// characters the family's rules rewrite (and those of `more`, rules of the drive's firmware).
inline CompositeTexts Copied(int family, CompositeTexts texts, std::span<const Rewritten> more = {})
{
    for (auto it = texts.begin(); it != texts.end();) {
        const bool left = std::ranges::any_of(kLeft, [&](const Left& l) {
            return l.family == family && it->first.find("/" + std::to_string(l.page) + "/") != std::string::npos;
        });
        it = left ? texts.erase(it) : std::next(it);
    }
    for (auto& [key, text] : texts)
        for (std::span<const Rewritten> rules : {std::span<const Rewritten>(kRewritten), more})
            for (const Rewritten& r : rules)
                if (r.family == family && key.find("/" + std::to_string(r.id) + "#") != std::string::npos)
                    text.replace(r.start, std::strlen(r.text), r.text);
    return texts;
}

// The expected composites that the actual texts lack or hold otherwise, each with both
// texts ('?' of the expected text matches any character).
inline std::vector<std::string> Differences(const CompositeTexts& expected, const CompositeTexts& actual)
{
    std::vector<std::string> differ;
    const auto same = [](const std::string& held, const std::string& text) {
        return held.size() == text.size() &&
               std::ranges::equal(held, text, [](char h, char t) { return t == '?' || h == t; });
    };
    for (const auto& [key, text] : expected) {
        const auto found = actual.find(key);
        if (found == actual.end())
            differ.push_back(key + ": missing for " + text);
        else if (!same(found->second, text))
            differ.push_back(key + ": " + found->second + " for " + text);
    }
    return differ;
}

} // namespace tztest
