#pragma once
// Base of every family's fault page: the fault-time trace the drive keeps from the moment
// of a fault, up to four channels of one signal each, with the settings the fault detail
// window draws them with. Channels are numbered 0 to 3. The page passes changes of its
// trace settings on to its observers (reason 0) and sends reason 3 when it goes.

#include "framework/model/TzObject.h"

#include <string>
#include <vector>

class TzBoolAttribute;
class TzIndexSelection;

class Faults : public TzObject {
public:
    // The channel's last read trace held at least one value.
    virtual bool IsTraceChannelValid(int channel) = 0;
    // Copies the channel's first GetNumTracePoints samples (display units) into `data`,
    // which must already hold that many (std::invalid_argument otherwise).
    virtual int GetTraceData(int channel, std::vector<float>& data) = 0;
    // "Unassigned" when the signal is not in the family's list.
    virtual std::string GetTraceSignalName(int channel) = 0;
    virtual std::string GetTraceUnits(int channel) = 0;
    // Milliseconds.
    virtual double GetSamplePeriod() = 0;
    virtual int GetNumTracePoints() = 0;
    // Units per grid division.
    virtual double GetTraceScale(int channel) = 0;
    // "Auto", "Manual", "Same As ChA", "Same As ChB" or "Same As ChC".
    virtual std::string GetTraceScaleTypeText(int channel) = 0;
    // The value at the middle of the axis.
    virtual double GetTraceOffset(int channel) = 0;
    virtual int GetSamplesPerDivision() = 0;
    virtual TzBoolAttribute* GetTraceVisibleAttr(int channel) = 0;
    // Options "Auto" 0, "Manual" 1, "Same As ChA" 2, "Same As ChB" 3, "Same As ChC" 4.
    virtual TzIndexSelection* GetTraceScaleTypeAttr(int channel) = 0;
    // Reads the channel's trace from the drive; the page reports a failure itself.
    virtual void ReadTraceChannel(int channel) = 0;
};
