#pragma once
// The texts of the PDO test panel's "PPE" command: the test-run record an engineer sends
// (six byte fields, then for the long and offset forms five 32-bit words) and the status
// reply the drive gives for "Profiles" and "Err Code" (two head fields, then eight words).
//
//   short   AAddBB&11225F                      axis, direction, buffer mode & arg 1, arg 2, code
//   long    AAddBB&11225F&W1&W2&W3&W4&W5       each word eight digits, two's complement
//   reply   hh&hhhhhh&W1&W2&W3&W4&W5&W6&W7&W8  81 characters

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TzPdoTestRecord {
public:
    static constexpr int kFields = 6;
    static constexpr int kWords = 5;
    static constexpr int kReplyWords = 8;
    static constexpr std::size_t kReplyLength = 81;

    using Fields = std::array<std::int64_t, kFields>;
    using Words = std::array<std::int32_t, kWords>;
    using ReplyWords = std::array<std::uint32_t, kReplyWords>;

    // The record; none when a field is not one byte (the drive reads the fields by their
    // positions, so a wider one would shift every field after it).
    static std::optional<std::string> Short(const Fields& fields);
    static std::optional<std::string> Long(const Fields& fields, const Words& words);

    // The eight words of a status reply; none for a reply shorter than the layout or a
    // word that is not eight hexadecimal digits.
    static std::optional<ReplyWords> ReadReply(const std::string& reply);
    // The task-run state the drive puts in the low half of word 1 (characters 14 to 17):
    // "Disabled", "Enabled" or "Unexpected Value".
    static std::string TaskRunState(const std::string& reply);
    // Two words as the low and high halves of a double, shown with three decimals.
    static std::string DoubleText(std::uint32_t low, std::uint32_t high);
};
