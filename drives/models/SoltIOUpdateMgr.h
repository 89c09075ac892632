#pragma once
// The output assignment manager of the Solt digital-output page: one selection per output
// over the allocation texts; with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

#include <string>

class SoltIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    SoltIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard, Mode::OutputChoices) {}

    void AddAllocationString(TzStringAttribute* text) { VexaAnalogIOUpdateMgr::AddAllocationString(text, ""); }
    void AddFunctionSelection(TzIndexSelection* selection) { AddFunctionAttribute(selection); }
    // The 0-based place of an allocation text.
    bool FindAllocationText(const TzStringAttribute* text, std::size_t& index) const
    {
        return FindStringAttribute(text, index);
    }

private:
    static inline bool s_guard = false;
};
