#pragma once
// The channel row of a family's scope window, by the family's name.

#include <string_view>

class TzAttribute;
class TzChannelOptionList;
class VexaABChannelRow;

namespace vexa_scope {
// The row class of the family (the VexaAB row for a family without one of its own).
VexaABChannelRow* MakeChannelRow(std::string_view family, TzAttribute* attribute, TzChannelOptionList* options,
                                 bool scopeView);
} // namespace vexa_scope
