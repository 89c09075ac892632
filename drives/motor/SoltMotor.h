#pragma once
// The motor page of the serial drives (Solt, and the base of the Brenn and Pramo pages), a
// row of the legacy motor page engine (SerialMotorTables.cpp): the drive's motor
// parameters, the motor database copy a new "Motor Model" starts (the rotary speed and
// lines as drive values, the electrical cycle from metres to millimetres), the rotary or
// linear set with the ratio's name and the drive's angle and rotation monitors, the
// automatic motor identification switch (a character of a drive composite) kept
// consistent with the record's encoder, and the drive's idle-time status refresh after a
// new model or when identification is switched on.
//
// While the update-suppress flag is raised (attach, refresh, copy, import, the re-read
// after a reset) a new model copies nothing.

#include "drives/motor/TzLegacyMotor.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/Observer.h"

#include <memory>
#include <string>

namespace legacy_motor {
const Record& Solt();
const Record& Brenn();
const Record& Pramo();
} // namespace legacy_motor

namespace serial_motor {
extern const char* const kSoltEngineeringFilter;
extern const char* const kSoltFilter;
extern const char* const kPramoEngineeringFilter;
extern const char* const kPramoFilter;
extern const char* const kBrennOldestFilter;
extern const char* const kBrennMiddleFilter;
extern const char* const kBrennNewestFilter;
} // namespace serial_motor

class SoltMotor : public TzLegacyMotor {
public:
    static constexpr int kClassId = -143;

    SoltMotor();
    ~SoltMotor() override;
    void Init() override;
    // Copies a page of the same class value by value (a choice by its option, so "SA35" of
    // value 5 stays 5); a page of another class copies nothing.
    void Copy(TzObject* source, bool withChildren) override;

    // Attaches the page (version 0: no firmware gate) and reads its motor values.
    void AttachAndRefresh(TzDevice* device, int instance);
    void AttachToDevice(TzDevice* device, int instance) { AttachAndRefresh(device, instance); }
    void AttachOnLine(TzDevice* device, int instance) { AttachAndRefresh(device, instance); }
    // Re-reads the model (Pramo: the built-in selection), the motor type, the continuous
    // current and the two maximum speeds, copying nothing.
    virtual void RefreshFromDrive();
    // Re-reads what the drive's units follow (the motor type, the continuous current and the
    // two maximum speeds), copying nothing: a stored drive shows its values in its motor's
    // units before its motor page is opened.
    void RefreshUnitSources();

    TzStringAttribute& GetModelAttribute() { return static_cast<TzStringAttribute&>(*TzLegacyMotor::GetModelAttribute()); }
    TzBoolAttribute& GetAutoMotorIden() { return static_cast<TzBoolAttribute&>(Attr("Auto Motor Iden")); }
    TzIndexSelection& GetMotorType() { return static_cast<TzIndexSelection&>(Attr("Motor Type")); }
    TzUlongAttribute& GetMaxRotarySpeed() { return Ulong("Maximum Speed", 913); }
    TzUlongAttribute& GetMaxLinearSpeed() { return Ulong("Maximum Speed", 918); }
    TzUlongAttribute& GetContinuousCurrent() { return Ulong("Continuous Current", 905); }
    TzUlongAttribute& GetInertiaRatio() { return Ulong(nullptr, 4); }
    // The status value 0x40013 ("Motor Temperature" or "Motor Utilization").
    TzAttribute& GetMotorTemperature() { return *GetStatus().front(); }
    // The filter chosen when the page was made (engineering mode or not).
    std::string GetMotorFilter() override { return m_motorFilter; }

    // Whether the drive's idle-time status refresh waits for the next idle message.
    bool IsIdleRefreshPending() const { return m_idleRefresh != nullptr; }

protected:
    const legacy_motor::Record& Rec() const override { return legacy_motor::Solt(); }
    // The page's motor list: it keeps the filter of the last list built on it (the page's
    // own filter before one was), so a model the list leaves out finds nothing.
    TzMotorRS& LookUpRecordset() override;
    void OnOwnUpdate(TzAttribute* subject) override;
    void OnOwnWrite(TzAttribute* subject) override;
    // The drive's auto motor identification composite; null without a drive.
    TzAttribute* Composite() const;
    // Once and only while on line: the drive's status values are read again at the next
    // idle message.
    void StartIdleRefresh();
    void SetMotorFilter(const std::string& filter) { m_motorFilter = filter; }
    TzUlongAttribute& Ulong(const char* name, int id) const;

private:
    class IdleRefresh;
    void ShowDriveMonitors();

    std::string m_motorFilter;
    std::unique_ptr<IdleRefresh> m_idleRefresh;
};
