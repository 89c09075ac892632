/*
 * Builds a resonance suppression page from a family's ResonantRecord and fits it to the drive's
 * firmware. Init makes the attributes and applies the build-time texts, names and ranges; Attach
 * applies ranges and default texts again for the firmware then known. Copy takes values from a
 * page of the same class or, through the record's copy list, from another source. The record is
 * held by reference and must outlive the page.
 */
#include "drives/tuning/TzResonant.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <string_view>

using namespace tuning;

TzResonantBase::TzResonantBase(const ResonantRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

void TzResonantBase::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    m_body.Build(m_record.page);
    const std::uint32_t firmware = DriveFirmware(this);
    m_body.ApplyTexts(m_record.initTexts, firmware);
    m_body.ApplyNames(m_record.names, firmware);
    m_body.ApplyRanges(m_record.ranges, firmware);
    if (IsTarsk() && m_record.tarskWidth)
        if (TzAttribute* width = Find(m_record.tarskWidth)) {
            SetShown(width, 15, TzValueOrigin::Own);
            width->UpdateDefaultValue();
        }
}

DriveCommand* TzResonantBase::GetNotchResetCommand() const
{
    // The reset is taken to be the record's first command, so the order of that list matters.
    if (m_record.page.commands.empty())
        return nullptr;
    const drive_param::Command& reset = m_record.page.commands.front();
    return m_body.Command(reset.mnemonic, reset.argument);
}

void TzResonantBase::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    m_body.ApplySpecialFirmware(m_record.page);
    TzObject::Attach(device, instance, version);
    // On line the drive hands its pages the firmware it has just asked for.
    const std::uint32_t firmware = version ? version : DriveFirmware(this);
    m_body.ApplyRanges(m_record.ranges, firmware);
    // Applied after the common ranges, so that the attach range is the one that stays where both
    // name the same attribute.
    m_body.ApplyRanges(m_record.attachRanges, firmware);
    m_body.ApplyTexts(m_record.attachDefaults, firmware);
}

void TzResonantBase::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (auto* from = dynamic_cast<TzResonantBase*>(source); from && source->GetClass() == GetClass()) {
        if (m_record.copied.empty()) {
            TzObject::Copy(source, false);
            return;
        }
        // The source is refreshed first, so the loop does not copy stale values.
        from->Refresh();
        // With the default bound of 0 this is never true, as no unsigned firmware number is below
        // 0.
        const bool floor = DriveFirmware(this) < m_record.widthFloorFrom;
        for (const char* name : m_record.copied) {
            TzAttribute* target = Find(name);
            TzAttribute* value = from->Find(name);
            if (!target || !value)
                continue;
            // Applies only to names listed in `widths`. On a target below the bound, a source
            // width of 0 becomes 1, while a width of 5 is copied as 5.
            if (floor && dynamic_cast<TzValAttribute*>(target) && Shown(value) == 0 &&
                std::any_of(m_record.widths.begin(), m_record.widths.end(),
                            [&](const char* width) { return std::string_view(width) == name; })) {
                SetShownChecked(target, 1); // older firmware takes no 0 width
                continue;
            }
            // Each value as it is held; a composite by its text.
            if (!target->TakeValueOf(*value))
                target->SetAsString(value->GetAsString(), TzValueOrigin::Held);
        }
        return;
    }
    // Also reached by a source with the same class number that is not a TzResonantBase.
    CopyFromDrive(m_body, *source, m_record.copies);
}
