/*
 * Turns a family name into a new channel row object of the class that family uses. A table pairs
 * each name with an instance of one factory template, and the lookup walks it in order and calls
 * the factory of the matching name. The caller receives a raw pointer obtained with `new`.
 */
#include "drives/scope/VexaChannelRows.h"

#include "drives/scope/OstrelChannelRow.h"
#include "drives/scope/QuenChannelRow.h"
#include "drives/scope/TravexChannelRow.h"
#include "drives/scope/VexaADChannelRow.h"
#include "drives/scope/VexaAChannelRow.h"
#include "drives/scope/VexaNBChannelRow.h"
#include "drives/scope/VexaNChannelRow.h"
#include "drives/scope/VexaNDChannelRow.h"
#include "drives/scope/VexaNVChannelRow.h"
#include "drives/scope/VexaTChannelRow.h"

#include <array>
#include <utility>

namespace {

// Row must derive from VexaABChannelRow, so that every instance has the one signature the table
// stores.
template <class Row>
VexaABChannelRow* Make(TzAttribute* attribute, TzChannelOptionList* options, bool scopeView)
{
    return new Row(attribute, options, nullptr, scopeView);
}

using Maker = VexaABChannelRow* (*)(TzAttribute*, TzChannelOptionList*, bool);

constexpr std::array<std::pair<std::string_view, Maker>, 11> kRows{{
    {"VexaAB", &Make<VexaABChannelRow>},
    {"VexaA", &Make<VexaAChannelRow>},
    {"VexaAD", &Make<VexaADChannelRow>},
    {"VexaNB", &Make<VexaNBChannelRow>},
    {"VexaNV", &Make<VexaNVChannelRow>},
    {"VexaND", &Make<VexaNDChannelRow>},
    {"VexaN", &Make<VexaNChannelRow>},
    {"VexaT", &Make<VexaTChannelRow>},
    {"Ostrel", &Make<OstrelChannelRow>},
    {"Travex", &Make<TravexChannelRow>},
    {"Quen", &Make<QuenChannelRow>},
}};

} // namespace

namespace vexa_scope {

VexaABChannelRow* MakeChannelRow(std::string_view family, TzAttribute* attribute, TzChannelOptionList* options,
                                 bool scopeView)
{
    // Names match whole and by case: "VexaA" does not pick the "VexaAB" entry, and "Brenn" falls
    // through to the VexaAB row.
    for (const auto& [name, make] : kRows)
        if (name == family)
            return make(attribute, options, scopeView);
    return Make<VexaABChannelRow>(attribute, options, scopeView);
}

} // namespace vexa_scope
