#pragma once
// Keeps the digital I/O assignment of a linear drive (Ostrel, Quen, Travex) consistent:
// the analog manager's rules with the translation between a function's choice and the
// pin digit stored for it, chosen by the page's mode (1 inputs, 0 outputs, -1 at first).
//
// Ostrel and Quen: an input choice 0 to 5 is pin 0 to 5 and choice 6 ("Always on") the
// digit B, which several functions may share; an output choice 1 is pin 1, any other 0.
// Travex: an output choice 0 to 6 is that pin; a digit read back is taken as its value.
// In every other mode a choice is its pin. A text read back sets the choices only while
// the texts hold one character per function.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class LinearIOUpdateMgr : public VexaAnalogIOUpdateMgr {
public:
    enum class Translation { Ostrel, Travex };

    // Set by the page that holds the manager (1: inputs, 0: outputs).
    void SetMode(int mode);
    int GetMode() const { return m_mode; }

protected:
    LinearIOUpdateMgr(bool& guard, Translation translation);

private:
    Translation m_translation;
    int m_mode = -1;
};
