#pragma once
// The body every tuning page engine shares: makes a page's attributes from its record's
// table (with the drive's units and scale objects and the drive's composites for fields
// on drive parameters), defines its drive commands and fills its property, status and
// command lists. Also the value helpers the engines use on attributes of any kind.

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzValueOrigin.h"

#include <memory>
#include <string>
#include <vector>

class TzAttribute;
class TzObject;
class TzScale;
class TzUnits;
class VexaADrive;
class VexaNetworkDrive;

namespace tuning {

class PageBody {
public:
    PageBody(TzObject* owner, TzDevice*& device);

    // Builds everything of the record; the owner's parent is its drive (or none).
    void Build(const PageRecord& record);

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    // Throws std::out_of_range for an attribute that neither the page nor its drive has.
    TzAttribute* Find(const Ref& ref) const;
    TzAttribute& Get(const std::string& name) const { return m_params.Get(name); }
    // The command of that mnemonic (and argument, when given); null when none.
    DriveCommand* Command(const std::string& mnemonic, const std::string& argument = {}) const;
    const drive_param::Builder& Parameters() const { return m_params; }
    TzObject* Owner() const { return m_owner; }

    // The record's gates in that form for that firmware version.
    void ApplyGates(const PageRecord& record, std::uint32_t firmware, GateForm form) const;
    // The attributes whose access the record's gates set.
    std::vector<TzAttribute*> GatedAttributes(const PageRecord& record) const;
    // The record's special-firmware rows and ranges as the owner's drive reports that firmware.
    void ApplySpecialFirmware(const PageRecord& record) const;
    // The gated attributes that firmware lacks and that the record zeroes become 0.
    void ZeroAbsent(const PageRecord& record, std::uint32_t firmware) const;
    // The ranges, texts and names for that firmware version.
    void ApplyRanges(std::span<const VersionRange> ranges, std::uint32_t firmware) const;
    void ApplyTexts(std::span<const VersionText> texts, std::uint32_t firmware) const;
    // Only the default texts of those texts (the values stay).
    void ApplyDefaultTexts(std::span<const VersionText> texts, std::uint32_t firmware) const;
    void ApplyNames(std::span<const VersionName> names, std::uint32_t firmware) const;
    // A composite's text with the characters of its fields that the gates leave
    // unwritten at that firmware taken from its text as read again (once, where a gate
    // keeps any): what the target holds.
    std::string KeepUnwrittenFields(const PageRecord& record, TzAttribute* composite, std::string text,
                                    std::uint32_t firmware) const;

private:
    // The page's attribute, or the drive's of that name; null when neither has it.
    TzAttribute* Lookup(const Ref& ref) const;

    TzObject* m_owner;
    TzDevice*& m_device;
    drive_param::Builder m_params;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
};

// The page's class id, version and name from its record (after TzObject::Init).
void SetIdentity(TzObject& page, const PageRecord& record);

// The owner's drive of the analog line (or of the network line); null for any other parent.
VexaADrive* AnalogDrive(const TzObject* page);
VexaNetworkDrive* NetworkDrive(const TzObject* page);
// The page's drive's (analog or network line) units and scale objects of a kind, its
// attribute of that name, its firmware version (0 without a drive); null when none.
TzUnits* DriveUnits(const TzObject* page, const char* kind);
TzScale* DriveScale(const TzObject* page, const char* kind);
TzAttribute* DriveAttribute(const TzObject* page, const char* name);
std::uint32_t DriveFirmware(const TzObject* page);
// Asks the page's drive its reset question at the next idle time.
void ScheduleDriveReset(const TzObject* page);
// Runs the Save Parameters of the page's drive (nothing without one).
void SaveDriveParameters(const TzObject* page);
// The page's device is connected.
bool IsOnLine(const TzObject* page);

// The shown value: a number as displayed, a choice's option position; 0 for others.
double Shown(TzAttribute* attribute);
// Sets the shown value (a choice by position) by where it comes from; false when refused.
bool SetShown(TzAttribute* attribute, double value, TzValueOrigin origin);
// A choice a window makes (its option position): a field of a composite writes the rest of
// the composite as it stands, so on a connected drive the composite is read first and
// nothing is written (after saying so) when that read failed. False when nothing was written.
bool SetChosen(TzAttribute* attribute, int position);
// Sets a shown value the page works out itself (no one typed it): a number through
// TzValAttribute::SetComputedValue, which sets nothing and says nothing while its scale
// cannot convert; a choice by position. False when nothing was set.
bool SetComputed(TzAttribute* attribute, double value);
// Sets the shown value when it lies in the attribute's range (shown units); otherwise
// shows "name: message" of the range and writes nothing. False when refused.
bool SetShownChecked(TzAttribute* attribute, double value);

// A copy from a drive of another family: the rows of the source that names the drive's
// class, read from that drive's page (refreshed from its storage first). Each value goes
// over as the source holds it (TzValueOrigin::Held), past the target's range too, which the
// copy's one message names after it; a fixed row is the program's own. False
// when no source names the drive's class or the drive lacks the page.
bool CopyFromDrive(const PageBody& body, TzObject& drive, std::span<const CopySource> sources);
// A copy into `page` (its body `body`) by its rule: a source of the page's class the
// framework's way, a listed drive by its rows; nothing from anything else.
void CopyByRule(TzObject& page, const PageBody& body, TzObject* source, const CopyRule& rule);
// The drive's own command of that mnemonic and argument; null when it has none.
DriveCommand* DriveCommandOf(TzObject* drive, const std::string& mnemonic, const std::string& argument);
// The leading number of an edit's text, after blanks and an optional sign (an integer:
// its whole part); 0 without one. Locale-free: a point is the decimal separator.
double LeadingNumber(const std::string& text, bool integer);
// A child of that class id; null when none.
TzObject* ChildOfClass(TzObject& parent, int classId);

} // namespace tuning
