#pragma once
// Keeps the digital I/O assignment of a network drive consistent: the analog manager's
// rules with the pins of the network pages. Outside the HBR edition an input function's
// choices 0 to 7 stand for the pins 0 to 4, 9, A and B, an output function's choices 0 to
// 3 for the pins 0 to 3; in the HBR edition a choice is its pin. A text read back sets the
// choices only while it holds one character per function. Each family has its own class
// with its own class-wide guard.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class VexaNetworkIOUpdateMgr : public VexaAnalogIOUpdateMgr {
public:
    enum class SignalKind { None, Outputs, Inputs };

    // Set by the page that holds the manager. The VexaNB input page maps its pins as
    // outside the HBR edition in every edition (followsEdition false).
    void SetSignalKind(SignalKind kind, bool followsEdition = true);
    SignalKind GetSignalKind() const { return m_kind; }

protected:
    explicit VexaNetworkIOUpdateMgr(bool& guard);

private:
    SignalKind m_kind = SignalKind::None;
};
