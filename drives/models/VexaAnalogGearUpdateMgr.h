#pragma once
// Keeps a gear ratio consistent: two counts (numerator and denominator) that the drive
// stores, and the ratio text "numerator:denominator" the user edits. A count change
// rewrites the text; an edited text is parsed and written into the counts. Each family has
// its own class with its own class-wide guard, set while a manager writes, so that no
// manager of that family reacts to the notices its own writes cause. Two rules, by family:
// - Validated (the Vexa analog line): the numbers are read as decimals, validated by their
//   counts and truncated; the text then shows what the counts hold.
// - Validated also serves Brenn.
// - Unsigned (Solt): two unsigned whole numbers ("%u:%u") go into the counts unchecked and
//   the text keeps what was entered; anything else is "Invalid Ratio Format" and changes
//   nothing.
// - UnsignedRestoring (Pramo): as Unsigned, but when a count does not take its number the
//   text shows the counts again (a count already set keeps its new value).

#include "framework/model/TzUlongAttribute.h"
#include "platform/Observer.h"

class TzStringAttribute;

class VexaAnalogGearUpdateMgr : public platform::Observer {
public:
    ~VexaAnalogGearUpdateMgr() override;
    VexaAnalogGearUpdateMgr(const VexaAnalogGearUpdateMgr&) = delete;
    VexaAnalogGearUpdateMgr& operator=(const VexaAnalogGearUpdateMgr&) = delete;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    enum class Rule { Validated, Unsigned, UnsignedRestoring };

    // Observes the numerator, the denominator and the ratio text, in that order.
    VexaAnalogGearUpdateMgr(TzAttribute* numerator, TzAttribute* denominator, TzStringAttribute* ratio, bool& guard,
                            Rule rule = Rule::Validated);

private:
    void OnCountChanged();
    void OnRatioEdited();
    void OnUnsignedRatioEdited();
    void ShowCounts();

    TzAttribute* m_numerator;
    TzAttribute* m_denominator;
    TzStringAttribute* m_ratio;
    bool& m_guard;
    Rule m_rule;
};
