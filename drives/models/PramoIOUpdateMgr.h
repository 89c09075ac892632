#pragma once
// The output assignment manager of the Pramo digital-output page: one selection per output
// over the allocation texts; with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

#include <string>

class PramoIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    PramoIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard, Mode::OutputChoices) {}

    void AddAllocationString(TzStringAttribute* text) { VexaAnalogIOUpdateMgr::AddAllocationString(text, ""); }
    void AddFunctionSelection(TzIndexSelection* selection) { AddFunctionAttribute(selection); }

private:
    static inline bool s_guard = false;
};
