#pragma once
// The two texts in which the network drives exchange their process-data configuration:
// the PDO map text (one PDO mapping object: a six-character header, the count of mapped
// entries and ten entries of index, subindex and bit length) and the assignment text (the
// PDO assignment of one Sync Manager: header, count and four PDO indices). Header, count
// and fields are joined by "&"; every digit is upper-case hexadecimal:
//
//   map         HHHHHH&NN&IIIISSLL&IIIISSLL&...&IIIISSLL   99 characters, 10 entries
//   assignment  HHHHHH&NN&IIII&IIII&IIII&IIII              29 characters, 4 indices
//
// The header is kept as the drive sent it and never interpreted; texts the program makes
// itself carry "00TTTT". Field 0 is the count, fields 1 on the entries (or indices).

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

class TzPdoMapText {
public:
    enum class Kind { Map, Assignment };

    static constexpr int kMapLength = 99;
    static constexpr int kAssignmentLength = 29;
    static constexpr int kMapEntries = 10;
    static constexpr int kAssignmentEntries = 4;
    static constexpr int kHeaderLength = 6;
    static constexpr const char* kHeader = "00TTTT";
    static constexpr const char* kEmptyEntry = "00000000";

    // The attribute ids carry the object index in their low 16 bits: data class 14 for a
    // map text, 13 for an assignment text.
    static constexpr int kMapDataClass = 14;
    static constexpr int kAssignmentDataClass = 13;
    static constexpr int MapId(int index) { return (kMapDataClass << 16) | index; }
    static constexpr int AssignmentId(int index) { return (kAssignmentDataClass << 16) | index; }

    static int Fields(Kind kind) { return kind == Kind::Map ? kMapEntries : kAssignmentEntries; }
    // The first character and the width of field k (0 the count).
    static int FieldStart(Kind kind, int k);
    static int FieldLength(Kind kind, int k);
    static int Length(Kind kind) { return kind == Kind::Map ? kMapLength : kAssignmentLength; }

    // A text of the program's own header with the count and the fields given (the rest empty).
    static std::string Make(Kind kind, int count, std::span<const std::uint32_t> fields);
    static std::string Make(Kind kind, int count, std::initializer_list<std::uint32_t> fields)
    {
        return Make(kind, count, std::span<const std::uint32_t>(fields.begin(), fields.size()));
    }
    // The text completed to the full layout as a drive reply is: empty fields appended
    // until it holds all of them (entries = (length - 9) / field width with separator).
    static std::string Completed(Kind kind, std::string text);
    // Whether the text has exactly the layout: length, separators and hexadecimal digits
    // in the count and every field (the header is not looked at).
    static bool Fits(Kind kind, const std::string& text);
    // The text of field k; empty when the text is too short for it.
    static std::string Field(Kind kind, const std::string& text, int k);
};
