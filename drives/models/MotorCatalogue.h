#pragma once
// A motor model catalogue of a serial drive family: an entry the program ships (when the
// family has one) followed by the rows read from an optional data file in the install
// folder (one row a line: the model code, a tab or blanks, the model name; codes are 32-bit,
// decimal, or hexadecimal after "0x" or "0X"; "#" starts a comment; a UTF-8 byte-order mark
// may begin the file). A family's motor model option list is made from it.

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
    MotorCatalogue(const char* fileName, std::optional<MotorModel> shipped);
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
    // The catalogue as an option list of 4-byte codes.
    const drive_param::OptionList& Options();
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
    drive_param::OptionList m_list{drive_param::Options::Long, 4, {}};
};
