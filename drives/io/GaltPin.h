#pragma once
// One digital pin of a Galt drive, an object of the drive's own (class 2 for inputs, 3 for
// outputs, one instance per pin): the name the user gives it (stored in the drive), its
// polarity and its state. The state row always carries the pin's present name.

#include "drives/models/LegacyPage.h"
#include "platform/Observer.h"

#include <string>

class GaltPin : public legacy::TablePage, public platform::Observer {
public:
    static constexpr std::uint32_t kObjectVersion = 2;
    // Pin n is instance n of its class.
    static constexpr int kFirstInstance = 1;

    // `kind` is "Input" or "Output".
    GaltPin(int classId, const char* kind);
    void Init() override;
    void Refresh() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Gives pin `number` (from 1) its row names and its default name.
    void NameAs(int number);
    // The default name when the stored one is empty.
    void NameIfEmpty(int number);
    // Attaches the pin as instance `instance` of its class.
    virtual void AttachPin(TzDevice* device, int instance);

    TzAttribute& Polarity() const { return *m_polarity; }
    TzAttribute& State() const { return *m_state; }
    std::string DefaultName(int number) const;

private:
    const int m_classId;
    const char* m_kind;
    TzAttribute* m_polarity = nullptr;
    TzAttribute* m_state = nullptr;
};
