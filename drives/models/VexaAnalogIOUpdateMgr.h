#pragma once
// Keeps the digital I/O assignment of a Vexa analog drive consistent. The drive holds it
// in signal-allocation texts of four hexadecimal characters, each naming the pin of one
// function; the page shows one choice per function. A choice rewrites the texts and a
// text read back sets the choices; a real pin (1 to 10) belongs to one function at most,
// so choosing it for one function takes it from any other. Each family has its own
// class with its own class-wide guard, set while a manager changes attributes.

#include "platform/Observer.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class TzIndexSelection;
class TzStringAttribute;

class VexaAnalogIOUpdateMgr : public platform::Observer {
public:
    ~VexaAnalogIOUpdateMgr() override;
    VexaAnalogIOUpdateMgr(const VexaAnalogIOUpdateMgr&) = delete;
    VexaAnalogIOUpdateMgr& operator=(const VexaAnalogIOUpdateMgr&) = delete;

    // Observes the text; its four characters stand for it until it reports its value.
    void AddAllocationString(TzStringAttribute* text, const std::string& initial);
    // Observes the selection of the next function (four per allocation text, in order).
    void AddFunctionAttribute(TzIndexSelection* selection);
    bool FindAllocationString(const TzStringAttribute* text, std::size_t& index) const;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    explicit VexaAnalogIOUpdateMgr(bool& guard) : m_guard(guard) {}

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

private:
    int PinOf(int index) const;
    int IndexOf(char pin) const;

    struct Allocation {
        TzStringAttribute* text; // null once the text is destroyed
        bool known;              // its value has been reported at least once
    };

    void OnFunctionChosen(std::size_t function);
    void OnTextChanged(std::size_t index);

    std::string m_joined; // four characters per text; character p belongs to function p
    std::vector<Allocation> m_texts;
    std::vector<TzIndexSelection*> m_functions; // an entry is null once destroyed
    bool& m_guard;
    std::span<const int> m_pins;
    bool m_wholeTextOnly = false;
    bool m_readByValue = false;
};
