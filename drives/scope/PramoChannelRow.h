#pragma once
// The Pramo signal row: the Solt row with the value cell yellow while the code is not its
// default; "Digital I/O" (code 15) and a code the list lacks show the list's first signal,
// code 0.

#include "drives/scope/SoltChannelRow.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzChannelOptionList.h"

class PramoChannelRow : public SoltChannelRow {
public:
    PramoChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header)
        : SoltChannelRow(attribute, options, header)
    {
        MarkChanges();
    }

protected:
    TzChannelOption* ShownOption() const override
    {
        if (!GetOptions() || !GetAttribute())
            return nullptr;
        const std::uint32_t code = GetAttribute()->GetInternalAsUINT();
        TzChannelOption* option = code == 15 ? nullptr : GetOptions()->FindOption(code);
        return option ? option : GetOptions()->FindOption(0);
    }
};
