#pragma once
// The oscilloscope page of the serial line's drives (Solt, Pramo, Brenn): the Vexa scope
// engine with two channels under the family's record (drives/scope/VexaScopeFamily.h). Its
// signal lists are the family's: Solt and Pramo by fixed masks, Brenn also by the drive's
// firmware (feature sets 0, 4 and 12 from 71424 and 73216) or the Tarsk edition (28), made
// anew when an attach brings another firmware. A Brenn channel showing "Digital I/O" names
// the function of the pin its I/O Monitoring Type picks.

#include "drives/scope/VexaAScope.h"

class SerialScope : public VexaAScope {
public:
    // The engine's Init; the signal codes' default texts are their initial codes (A 0, B 1,
    // trigger 1), which the rows' marks compare with.
    void Init() override;
    // No base sample interval; on line Trigger Mode is read again (and with it 958).
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void UpdateSampleTimeBase() override {}
    std::string GetChannelLegend(int channel) override;
    // Both channels are always on: a data file of fewer columns switches none off.
    void EnableChannel(int, bool) override {}
    bool IsChannelEnabled(int) override { return true; }
    // The family's signal row (SoltChannelRow, PramoChannelRow, BrennChannelRow) for an
    // Input Signal or the Trigger Source; null for others.
    TzGridRow* CreateChannelRow(TzAttribute* attribute) override;

    // The Brenn signal lists' feature set for a firmware version (Tarsk: 28 whatever it is).
    static std::uint32_t BrennFeatureSet(std::uint32_t firmware, bool tarsk);

protected:
    std::unique_ptr<VexaChannelCatalog> MakeOptionList(bool trigger) override;

private:
    // The feature set the Brenn lists were made with; -1 before they are.
    std::int64_t m_featureSet = -1;
};
