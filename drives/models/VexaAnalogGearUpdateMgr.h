#pragma once
// Keeps a gear ratio of a Vexa analog drive consistent: two unsigned counts (numerator
// and denominator) that the drive stores, and the ratio text "numerator:denominator" the
// user edits. A count change rewrites the text; an edited text is parsed, validated and
// written into the counts, and the text then shows what the counts hold. Each family has
// its own class with its own class-wide guard, set while a manager writes, so that no
// manager of that family reacts to the notices its own writes cause.

#include "platform/Observer.h"

class TzStringAttribute;
class TzUlongAttribute;

class VexaAnalogGearUpdateMgr : public platform::Observer {
public:
    ~VexaAnalogGearUpdateMgr() override;
    VexaAnalogGearUpdateMgr(const VexaAnalogGearUpdateMgr&) = delete;
    VexaAnalogGearUpdateMgr& operator=(const VexaAnalogGearUpdateMgr&) = delete;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    // Observes the numerator, the denominator and the ratio text, in that order.
    VexaAnalogGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio,
                            bool& guard);

private:
    void OnCountChanged();
    void OnRatioEdited();
    void ShowCounts();

    TzUlongAttribute* m_numerator;
    TzUlongAttribute* m_denominator;
    TzStringAttribute* m_ratio;
    bool& m_guard;
};
