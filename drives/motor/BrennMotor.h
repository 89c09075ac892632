#pragma once
// The motor page of a Brenn drive: the serial motor page with the built-in model selection
// ("QXK Motor Model", hidden) kept in step with the model, the motor filter chosen by the
// drive's firmware, "Auto Motor Iden" hidden and kept consistent with the encoder only
// below firmware 1.21.0, the lookup of a model rewritten unchanged, and its own copy from
// another Brenn page or a Pramo drive.

#include "drives/motor/SoltMotor.h"

#include <cstdint>
#include <string>

class BrennMotor final : public SoltMotor {
public:
    static constexpr int kClassId = -110;
    // From this firmware on the drive identifies its motor without the program's help.
    static constexpr std::uint32_t kIdentifiesFrom = 0x11500;

    BrennMotor();
    void Init() override;
    // From a Brenn motor page (-110) or a whole Pramo drive (-136); any other source
    // changes nothing.
    void Copy(TzObject* source, bool withChildren) override;

    // The filter for that firmware (below 75520, below 75523, newer), kept as the page's.
    std::string GetMotorFilter(std::uint32_t firmware);
    // The motor grid's list: the filter of the oldest firmware.
    std::string GetMotorFilter() override { return GetMotorFilter(1); }
    // The drive's "Brenn Current Firmware Version" (the page's version without a drive).
    std::uint32_t Firmware() const;
    // Where the source page's drive identifies its motor and this one does not, the text
    // "Auto Motor Iden" takes (by the code of the source's model selection as it holds it);
    // null in every other case (the source's value goes over).
    const char* IdentificationFrom(TzObject& source) const;
    // Where the copy decides that text: the drive's composite that holds it takes the
    // source's composite text with that text in its characters, in one write of the copy
    // under way, so that the drive's own copy leaves the composite as given. The source is
    // only read. False, with nothing written, where the source's value goes over.
    bool TakeIdentifiedComposite(BrennMotor& source);

protected:
    const legacy_motor::Record& Rec() const override { return legacy_motor::Brenn(); }
    void OnOwnWrite(TzAttribute* subject) override;
    bool ChecksIntelligentEncoder() const override { return Firmware() < kIdentifiesFrom; }
    void OnRecordCopied(const std::string& model) override;

private:
    // `sameClass`: the page is a Brenn motor page, whose values go over as they are held.
    void CopyValues(TzObject& page, bool sameClass);

    bool m_rewrite = false; // the copy running was asked for by an unchanged rewrite
};
