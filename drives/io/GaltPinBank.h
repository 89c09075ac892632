#pragma once
// A bank of a Galt drive's pins: a fixed array of pin objects that are the bank's children,
// attached on line as consecutive instances from the pin class's first one, and through
// the bank's stored links off line. A digital pin whose stored name is empty gets its
// default name ("Input 3"); an analog pin keeps the name the drive gives it. The exchange
// file hands the pins out once each, in order, over the bank's life.

#include "drives/io/GaltPin.h"
#include "drives/models/StoredChildren.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzStringAttribute.h"

#include <array>
#include <vector>

template <int Id, class Pin, int N>
class GaltPinBank : public TzDrivePage<Id, 1> {
public:
    static constexpr int kPins = N;
    static constexpr const char* kCorruptText = "Corrupted project database. Data may have been lost.";

    explicit GaltPinBank(const char* name) : m_name(name)
    {
        for (Pin*& pin : m_pins) {
            pin = new Pin;
            this->AddChild(pin, false);
        }
    }
    void Init() override
    {
        TzDrivePage<Id, 1>::Init();
        this->GetName()->Define(2);
        this->GetName()->SetValue(m_name, TzValueOrigin::Own);
        for (int i = 0; i < N; ++i) {
            m_pins[i]->Init();
            m_pins[i]->NameAs(i + 1);
        }
    }
    void AttachOnLineChildren() override
    {
        for (int i = 0; i < N; ++i) {
            m_pins[i]->AttachPin(this->GetDevice(), Pin::kFirstInstance + i);
            m_pins[i]->NameIfEmpty(i + 1);
        }
    }
    // The first N links fill the pins by position; a broken one leaves its pin as it is, and
    // the links past them are kept in the file, out of the bank. A row of another class than the pins' is none of the
    // bank's and takes no pin.
    void AttachDBChildren() override
    {
        stored_children::ForEachAt(
            *this, kCorruptText,
            {.pageOf = [this](std::size_t position, int classId,
                              int) -> TzObject* { return classId == Pin::kClassId ? m_pins[position] : nullptr; },
             .attach =
                 [this](TzObject&, std::size_t position, int instance) {
                     m_pins[position]->AttachPin(this->GetDevice(), instance);
                     m_pins[position]->NameIfEmpty(static_cast<int>(position) + 1);
                 }},
            N);
    }
    void Copy(TzObject* source, bool) override
    {
        auto* other = dynamic_cast<GaltPinBank*>(source);
        if (!other)
            return;
        TzObject::Copy(source, false);
        for (int i = 0; i < N; ++i)
            m_pins[i]->Copy(other->m_pins[i], true);
    }
    TzObject* GetChild(int classId) override
    {
        if (classId != Pin::kClassId || m_requests >= N)
            return nullptr;
        return m_pins[m_requests++];
    }

    Pin* GetPin(int number) const { return number >= 1 && number <= N ? m_pins[number - 1] : nullptr; }
    // The pins in order, as the bank's node lists them (Pins: as digital pins).
    std::vector<GaltPin*> Pins() const { return {m_pins.begin(), m_pins.end()}; }
    std::vector<Pin*> PinList() const { return {m_pins.begin(), m_pins.end()}; }

private:
    const char* m_name;
    std::array<Pin*, N> m_pins{};
    int m_requests = 0; // never reset: each pin is handed out once
};
