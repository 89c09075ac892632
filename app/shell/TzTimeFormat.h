#pragma once
// The display format of raw drive numbers that are packed durations, registers read in
// hexadecimal or version numbers: the attribute keeps its number, the grids show the
// text of the format's kind. These values are read-only: a typed text is never read back.
//
// Kinds: 0 m:ss, 1 h:mm:ss, 2 and 6 packed hours:minutes:seconds (bits 16 and up / 8-15 /
// 0-7, and 14 and up / 8-13 / 0-7), 3, 4 and 5 hexadecimal in 8, at least 4 and at least 2
// digits followed by " (h)", 7 a version with one decimal. Any other kind shows the text
// unchanged.

#include "framework/model/TzFormat.h"

#include <cstdint>

class TzTimeFormat : public TzFormat {
public:
    explicit TzTimeFormat(std::int32_t kind) : m_kind(kind) {}

    std::int32_t GetKind() const { return m_kind; }

    // The value is truncated toward zero and its low 32 bits taken as the raw number.
    void Format(std::string& text, double value) override;
    // Always false: the text is refused and the value left alone.
    bool Unformat(const std::string& text, double& value) override;

private:
    std::int32_t m_kind;
};
