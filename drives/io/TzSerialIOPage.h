#pragma once
// The digital input and output pages of the serial drive families (Solt, Brenn, Pramo) as
// one engine fed by a record: the allocation strings of the drive (four characters each,
// one per function, naming the pin that carries it), the per-pin attributes derived from
// them (not stored) through the family's update manager, the pins' live states, and on the
// output pages the two brake delays.
// - TzBitFieldInputPage: one bit field per input, any number of functions per input (Solt,
//   Pramo inputs).
// - TzPinChoicePage: one selection per pin, one function per pin (Solt and Pramo outputs,
//   Brenn inputs and outputs).
// The family's page derives from one of them and owns its manager, which it hands to the
// engine (the manager goes before the attributes it observes).

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TzOptions;
class VexaAnalogIOUpdateMgr;

namespace serial_io {

struct Allocation {
    int id;
    const char* name;
    const char* value;
    const char* pattern; // what a position takes when its pin gives the function up
};
// A function of a bit field (its code) or an option of a selection (its value).
struct Function {
    std::int32_t value;
    const char* name;
    bool tarskOnly = false; // listed only when the application runs as the Tarsk edition
};
// A factory assignment made through the manager after the page is built: the pin's bit
// field value, or the index of the pin's option.
struct Factory {
    int pin;
    std::int32_t value;
};
// The brake delays of an output page (drive units, their scale to ms and their range).
struct Delays {
    int activeId;
    int inactiveId;
    double scale;
    std::uint32_t max;
    std::uint32_t activeValue;
};

struct Page {
    int classId;
    std::uint32_t version;
    const char* name;    // "Digital Inputs"
    const char* pinWord; // "Input": the pins are "Input 1" and so on
    std::span<const Allocation> allocations;
    std::span<const Function> functions;
    std::span<const Factory> factory;
    // The states: bits of the drive's I/O status word (monitor value 15) of this size.
    int stateSize;
    std::span<const int> stateBits; // one per pin
    // With selections: the factory pins lose their default value once set.
    bool clearFactoryDefaults = false;
    const Delays* delays = nullptr;
};

} // namespace serial_io

class TzSerialIOPage : public TzObject {
public:
    ~TzSerialIOPage() override;
    void Init() override;

    // Attaches the page (version 0: no firmware gate of the framework's).
    virtual void AttachToDevice(TzDevice* device, int instance) { Attach(device, instance, 0); }
    void AttachOnLine(TzDevice* device, int instance) { AttachToDevice(device, instance); }

    int GetPinCount() const { return static_cast<int>(m_record.stateBits.size()); }
    // The allocation strings from 0.
    TzStringAttribute& GetAllocation(int index) { return *m_allocations.at(static_cast<std::size_t>(index)); }
    int GetAllocationCount() const { return static_cast<int>(m_allocations.size()); }
    // Pin 1 to the last: its state.
    TzBoolAttribute& GetState(int pin) { return *m_states.at(static_cast<std::size_t>(pin - 1)); }
    // The brake delays of an output page (undefined elsewhere).
    TzUlongAttribute& GetBrakeActiveDelay() { return m_brakeActive; }
    TzUlongAttribute& GetBrakeInactiveDelay() { return m_brakeInactive; }
    bool HasBrakeDelays() const { return m_record.delays != nullptr; }
    // The per-pin attribute of pin n (a bit field or a selection).
    virtual TzAttribute& GetPinAttribute(int n) = 0;
    // Refreshes the other page and takes its allocation strings one by one as text (each
    // through this page's manager), as many as both pages have, and its brake delays.
    void TakeAllocations(TzSerialIOPage& from);
    const serial_io::Page& Record() const { return m_record; }

protected:
    TzSerialIOPage(const serial_io::Page& record, VexaAnalogIOUpdateMgr& manager);
    // Makes, names and registers the per-pin attribute of pin n.
    virtual TzAttribute& DefinePin(int n) = 0;
    virtual void SetFactory(const serial_io::Factory& factory) = 0;

    const serial_io::Page& m_record;
    VexaAnalogIOUpdateMgr& m_manager;
    std::vector<std::unique_ptr<TzStringAttribute>> m_allocations;

private:
    std::vector<std::unique_ptr<TzBoolAttribute>> m_states;
    TzUlongAttribute m_brakeActive{GetDevice(), 4};
    TzUlongAttribute m_brakeInactive{GetDevice(), 4};
};

class TzBitFieldInputPage : public TzSerialIOPage {
public:
    TzLongBitField& GetInput(int input) { return *m_inputs.at(static_cast<std::size_t>(input - 1)); }
    TzAttribute& GetPinAttribute(int n) override { return GetInput(n); }
    TzBoolAttribute& GetInputState(int input) { return GetState(input); }

protected:
    TzBitFieldInputPage(const serial_io::Page& record, VexaAnalogIOUpdateMgr& manager);
    TzAttribute& DefinePin(int n) override;
    void SetFactory(const serial_io::Factory& factory) override;

private:
    std::vector<std::unique_ptr<TzLongBitField>> m_inputs;
};

class TzPinChoicePage : public TzSerialIOPage {
public:
    TzIndexSelection& GetPin(int pin) { return *m_pins.at(static_cast<std::size_t>(pin - 1)); }
    TzIndexSelection& GetInput(int input) { return GetPin(input); }
    TzIndexSelection& GetOutput(int output) { return GetPin(output); }
    TzBoolAttribute& GetOutputState(int output) { return GetState(output); }
    TzBoolAttribute& GetInputState(int input) { return GetState(input); }
    TzAttribute& GetPinAttribute(int n) override { return GetPin(n); }

protected:
    TzPinChoicePage(const serial_io::Page& record, VexaAnalogIOUpdateMgr& manager);
    TzAttribute& DefinePin(int n) override;
    void SetFactory(const serial_io::Factory& factory) override;
    // Every pin lists the first `count` functions of the record from now on, and the pins
    // show the allocation texts again (a function past them leaves its pin without a valid
    // choice).
    void KeepFunctions(std::size_t count);

private:
    TzOptions* MakeOptions();

    std::vector<std::unique_ptr<TzIndexSelection>> m_pins;
    std::size_t m_functionCount;
};
