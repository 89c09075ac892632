#pragma once
// A motor model catalogue of a serial drive family: an entry the program ships (when the
// family has one) followed by the rows read from an optional data file in the install
// folder (one row a line, a line ended by CR, LF or CR LF: the model code, a tab or blanks,
// the model name; codes are 32-bit, decimal, or hexadecimal after "0x" or "0X"; "#" starts
// a comment; a UTF-8 byte-order mark may begin the file). A family's motor model option
// list is made from it: unsigned codes (the whole 32-bit range), but for the code of the
// list's entry for a value no option has, whose row is left out.

#include "drives/models/DriveParameterBuilder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MotorModel {
    std::uint32_t code;
    std::string name;
};

// The rows of a catalogue text; lines without both a code and a name are skipped.
std::vector<MotorModel> ParseMotorModels(const std::string& text);

class MotorCatalogue {
public:
    // `kind`: the values of the list the catalogue's codes go into (its invalid value is
    // the code no row may have).
    MotorCatalogue(const char* fileName, std::optional<MotorModel> shipped,
                   drive_param::Options kind = drive_param::Options::Ulong);
    MotorCatalogue(const MotorCatalogue&) = delete;
    MotorCatalogue& operator=(const MotorCatalogue&) = delete;

    // The shipped entry, then the file's rows (read once, on first use, from the install
    // folder; none when there is no file).
    const std::vector<MotorModel>& Models();
    // Reads the rows from that file (none when it cannot be read).
    void Load(const std::string& file);
    // Replaces the rows after the shipped entry (the tests' fixture rows); drives made
    // afterwards offer them.
    void Set(std::vector<MotorModel> rows);
    // The next use reads the file again, as in a program just started (a test's fresh
    // start in a process that used the catalogue before). The option list keeps its place.
    void Forget() { m_loaded = false; }
    // The catalogue as an option list of 4-byte codes.
    const drive_param::OptionList& Options();
    // The code a catalogue of that kind leaves out: the value of its list's invalid entry.
    static std::uint32_t RefusedCode(drive_param::Options kind);
    // The first row of the file, else the shipped entry; null when the catalogue is empty.
    const char* DefaultModel();
    bool Contains(const std::string& name);

private:
    void Use(std::vector<MotorModel> rows);
    void LoadOnce();

    const char* m_fileName;
    std::optional<MotorModel> m_shipped;
    bool m_loaded = false;
    std::vector<MotorModel> m_rows;
    std::vector<drive_param::Option> m_options;
    drive_param::OptionList m_list;
};
