#pragma once
// The set-up objects behind the feedback branches, written once and fed by a record per
// object: the linear motor set-up (converter EEPROM composite and members, encoder
// directions, commutation angle searches, protection limits, direction set-up and short
// angle search), the rotary motor set-up of other makers' motors and the fully closed
// system, of the VexaAB and VexaAD drives and of the Quen and Ostrel axes. Each holds its
// attributes, the serial converter's EEPROM image where it has one, and the drive commands
// its pages send. Its drive is of the analog line or of the network (and linear) line.

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/motor/ConverterImage.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace setup_object {

// Where the converter image's attributes are listed.
enum class ImageList : std::uint8_t { None, BytesThenComposed, ComposedOnly };

// An attribute hidden, unread and unwritten below its own firmware version.
struct Threshold {
    const char* name;
    std::uint32_t from;
};

// The range an attribute has on a drive whose firmware is below `below`.
struct OlderRange {
    const char* name;
    std::uint32_t below;
    double min;
    double max;
};

struct Record {
    int classId;
    std::uint32_t version;
    const char* name;
    std::span<const drive_param::Def> table;
    std::span<const drive_param::Command> commands = {};
    std::span<const char* const> properties;
    // Writing one of these (reason 17) asks the drive for its reset question.
    std::span<const char* const> resetTriggers;
    // Attributes hidden, unread and unwritten below firmware `gateVersion` (0: no gate).
    std::span<const char* const> gated = {};
    int gateVersion = 0;
    // A copy from its own class re-reads these members of the source first and writes them
    // again afterwards; the composite named is reset to "0000" in between (null: none).
    std::span<const char* const> copyMembers = {};
    const char* copyResetComposite = nullptr;
    // Enabled (and, with `showOnAttach`, shown) before every attach.
    std::span<const char* const> enabledOnAttach = {};
    bool showOnAttach = false;
    ImageList image = ImageList::None;
    converter::Mnemonics mnemonics{};
    // Status attributes after the image's (in the record's table).
    std::span<const char* const> status = {};
    // Commands defined but left off the command list (never checked for support).
    std::span<const char* const> unlistedCommands = {};
    // A copy from a drive of this class takes the text of its linear set-up object's
    // "Converter EEPROM" (four hexadecimal digits only) and nothing else (0: none).
    int compositeFrom = 0;
    // Set to its first option after every copy from its own class (null: none).
    const char* clearedAfterCopy = nullptr;
    // Gates of their own thresholds, applied with `gated` (the composite stays hidden).
    std::span<const Threshold> thresholds = {};
    // Ranges of older firmware, set after every attach.
    std::span<const OlderRange> olderRanges = {};
    // The Modbus registers of parameters that are not their numbers.
    std::span<const drive_param::ModbusAddress> modbus = {};
    // A copy from a `compositeFrom` drive older than this takes "0000" instead (0: any).
    std::uint32_t compositeFromVersion = 0;
    // The attach hands version 0 on, so that the framework asks the drive for the object's
    // version before it reads the properties.
    bool attachUnversioned = false;
    // Init lists the properties only on a drive of this firmware or later, or on one whose
    // firmware is not known yet (0); an attach below it disables `enabledOnAttach` and
    // leaves it hidden (0: always listed and enabled).
    std::uint32_t propertiesFrom = 0;
    // While this choice holds its second option ("Fully Closed System") the drive's
    // resonance page's adaptive notch filter choice is disabled; set again on every change
    // and after an attach that lists the properties (null: no such rule).
    const char* notchFollows = nullptr;
};

const Record& VexaABLinear();
const Record& VexaADLinear();
const Record& VexaABRotary();
const Record& VexaADFullyClosed();
const Record& QuenLinear();
const Record& OstrelLinear();
const Record& QuenRotary();
const Record& OstrelRotary();
const Record& VexaALinear();
const Record& VexaTLinear();
const Record& VexaNVLinear();
const Record& VexaNBLinear();
const Record& VexaNDLinear();
const Record& VexaNBRotary();
const Record& VexaNLinear();
const Record& VexaTRotary();
const Record& VexaNDTravex();
const Record& QuenTravex();
const Record& OstrelTravex();
const Record& TravexTravex();
const Record& VexaNVFullyClosed();
const Record& VexaNDFullyClosed();
const Record& VexaAFullyClosed();
const Record& VexaNFullyClosed();

// The drives whose linear set-up composite a copy takes over.
inline constexpr int kVexaNDrive = -559;
inline constexpr int kVexaADrive = -600;

// A composite text another drive hands over: exactly four hexadecimal digits.
bool IsCompositeText(const std::string& text);

// A drive's linear set-up page (of either Vexa line) and its rotary set-up object, and its
// fault page; null when it has none.
TzObject* LinearPageOf(TzObject* drive);
TzObject* RotaryPageOf(TzObject* drive);
TzObject* FaultPageOf(TzObject* drive);

} // namespace setup_object

class TzSetupObject : public TzObject, public platform::Observer {
public:
    explicit TzSetupObject(const setup_object::Record& record);
    ~TzSetupObject() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The converter EEPROM actions of the pages (the messages are shown here).
    bool InitializeConverterEeprom();
    bool WriteConverterEeprom();
    bool ReadConverterEeprom();
    // Shows or hides the gated attributes by the drive's firmware version.
    void ApplyFirmwareGate();
    void ApplyFirmwareGate(std::uint32_t firmware);

    TzAttribute* Find(const std::string& name) const;
    TzAttribute& Attr(const std::string& name) const;
    // Every attribute of that name, in table order (the pages' pairs on one parameter).
    std::vector<TzAttribute*> All(const std::string& name) const;
    DriveCommand* Command(const std::string& mnemonic) const;
    converter::Image& Image() { return m_image; }
    const setup_object::Record& Record() const { return m_record; }
    const drive_param::Builder& Parameters() const { return m_params; }

protected:
    // Properties listed before the record's (after the name); none here.
    virtual void AddLeadingProperties() {}

private:
    // The resonance page's adaptive notch filter choice by `notchFollows`.
    void ApplyNotchRule();

    const setup_object::Record& m_record;
    drive_param::Builder m_params;
    converter::Image m_image;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
    std::vector<TzAttribute*> m_observed;
};
