#pragma once
// Keeps the digital I/O assignment of a drive consistent. The drive holds it in allocation
// texts of four characters, one character per function, naming the pin that carries the
// function; the page shows per-pin or per-function attributes that are not stored. A choice
// on the page rewrites the texts and a text read back sets the choices again. Each family
// has its own class with its own class-wide guard, set while a manager changes attributes.
// Three kinds of page, by mode:
// - FunctionChoices (the Vexa analog line): one selection per function whose value is the
//   pin digit (hexadecimal); a real pin (1 to 10) belongs to one function at most.
// - InputBitFields (Solt inputs): one bit field per input whose value is the sum of the
//   codes of the functions it carries, the function of code 2^p sitting at position p of
//   the joined texts; digit '8' means always on, and each position has a pattern digit it
//   takes back when its input gives the function up. Making a function always on is asked.
// - OutputChoices (Solt and Pramo outputs): one selection per output whose option data is
//   the position of the function it shows plus 1 (0 unassigned); a function sits on one output.
// - PinChoices (Brenn inputs and outputs): the same, each position with a pattern digit as
//   on the bit-field pages; a pin giving a function up leaves its pattern digit there, and
//   unassigning a function whose pattern is always on is asked.
// A pin is one hexadecimal digit ('A' is pin 10); the always-on digit is the family's ('8'
// unless set). On a connected drive the joined text may hold placeholders for a text (not
// read, or read with no notice): a change on the bit-field, output and pin pages writes each
// text with the drive's characters where it did not alter them, reading first a text not
// read that it reaches, and leaves any other text not read alone.

#include "platform/Observer.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

class TzAttribute;
class TzIndexSelection;
class TzLongBitField;
class TzStringAttribute;

class VexaAnalogIOUpdateMgr : public platform::Observer {
public:
    ~VexaAnalogIOUpdateMgr() override;
    VexaAnalogIOUpdateMgr(const VexaAnalogIOUpdateMgr&) = delete;
    VexaAnalogIOUpdateMgr& operator=(const VexaAnalogIOUpdateMgr&) = delete;

    // Observes the text. FunctionChoices: its four characters stand for it until it reports
    // its value. InputBitFields: its current value joins the assignment and `initial` is its
    // pattern. OutputChoices: "0000" joins the assignment; `initial` is not used.
    // PinChoices: `initial` joins the assignment and is its pattern.
    void AddAllocationString(TzStringAttribute* text, const std::string& initial);
    // Observes the selection of the next function (FunctionChoices, four per allocation
    // text) or of the next output (OutputChoices).
    void AddFunctionAttribute(TzIndexSelection* selection);
    // Observes the bit field of the next input (InputBitFields).
    void AddFunctionAttribute(TzLongBitField* field);
    // The place (from 0) of an allocation text among the manager's, by identity; false, and
    // `index` untouched, for a text it does not hold. One body for the I/O update managers
    // of every family (VexaNBIOUpdateMgr::FindStringAttribute is this one).
    bool FindStringAttribute(const TzStringAttribute* text, std::size_t& index) const;
    // The position (1-based) of a selection or bit field among the function attributes.
    bool FindSelection(const TzAttribute* attribute, int& position) const;

    // FunctionChoices: every text stands for what the drive holds from now on (the page
    // brought its texts and the joined text in line), so a choice writes every text.
    void SetTextsKnown()
    {
        for (Allocation& allocation : m_texts)
            allocation.known = true;
    }

    // Stops observing everything and forgets the texts and choices (the page registers
    // them again, e.g. for another firmware).
    void Clear();
    // Takes every text's value as it is now and sets the choices (or bit fields) from them.
    void ReadTexts();

    // The joined allocation texts as the manager holds them.
    const std::string& GetAllocation() const { return m_joined; }

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    enum class Mode { FunctionChoices, InputBitFields, OutputChoices, PinChoices };

    explicit VexaAnalogIOUpdateMgr(bool& guard, Mode mode = Mode::FunctionChoices) : m_guard(guard), m_mode(mode) {}

    // The pin each choice index of a function stands for (an index past the end: pin 0,
    // a pin not in the list: index 0); without a list the index is the pin. With
    // `readByValue` a pin read back is taken as the choice index whatever the list.
    void SetPins(std::span<const int> pins, bool readByValue = false)
    {
        m_pins = pins;
        m_readByValue = readByValue;
    }
    // A text read back changes the choices only while the joined text holds exactly one
    // character per function.
    void SetWholeTextOnly(bool on) { m_wholeTextOnly = on; }
    // The digit of a function that is always on without a pin.
    void SetAlwaysOn(char digit) { m_alwaysOn = digit; }

private:
    int PinOf(int index) const;
    int IndexOf(char pin) const;

    struct Allocation {
        TzStringAttribute* text; // null once the text is destroyed
        bool known;              // its value has been reported at least once
    };

    void OnFunctionChosen(std::size_t function);
    void OnTextChanged(std::size_t index);
    void OnInputChanged(std::size_t input);
    void OnInputTextChanged(std::size_t index);
    void OnOutputChosen(std::size_t output);
    void OnOutputTextChanged(std::size_t index);
    // All choices again from the allocation texts as they are.
    void ShowOutputTexts();
    // Whether the user lets the function at that position become always on.
    bool MayBecomeAlwaysOn(const std::string& name) const;
    // Takes the text's four characters into the joined text; false (nothing taken) for a
    // text of another length.
    bool CopyText(std::size_t index);
    // Sets every text to its characters of the joined text, which held `before` until the
    // user's change, on a connected drive keeping the text's own characters where the change
    // did not alter them. A text whose value is not the drive's, or that never reported one,
    // is written only where the change reached it, read first on a connected drive; false,
    // with the message and nothing written, when that read failed. `reassign`, when given,
    // is a change that may reach any text: every text is then taken as reached, and the
    // change is made again once the drive's characters are in. `done` receives which texts
    // were written.
    bool WriteTexts(const std::string& before, const std::function<void()>& reassign = {},
                    std::vector<bool>* done = nullptr);
    // Every function choice from the joined text.
    void ShowFunctionChoices();

    std::string m_joined;  // four characters per text; character p belongs to function p
    std::string m_pattern; // InputBitFields: what a position takes back when released
    std::vector<Allocation> m_texts;
    std::vector<TzIndexSelection*> m_functions; // an entry is null once destroyed
    std::vector<TzLongBitField*> m_inputs;      // an entry is null once destroyed
    bool& m_guard;
    std::span<const int> m_pins;
    bool m_wholeTextOnly = false;
    bool m_readByValue = false;
    char m_alwaysOn = '8';
    Mode m_mode;
};
