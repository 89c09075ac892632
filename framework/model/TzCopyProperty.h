#pragma once
// One property of a copy, as TzObject::Copy takes each: the source's value read again, then
// taken over. Between the objects of one class (a drive into another of its class, a drive
// on line into its off-line copy and back) a value goes over as it is held, so that nothing
// is rounded to the digits of its text and no units are read into it; a choice of whole-number
// values goes over as the value it stores, whatever list either page shows (one its page took
// at its attach, options by firmware), a value no option has too (one holding none of its
// options, its invalid entry, gives nothing); and a setting held in digits of a composite
// takes the source's whole composite text (its digits no option names included). A choice of
// stored texts, a text and any property of an object of another class go over by their text
// (a choice whose text another option shares by its option value). The order of a copy sends
// first what other values of the object are scaled by or shown in units of. For a copy that
// sends some properties in an order of its own.

#include "framework/model/TzModelExport.h"

#include <cstddef>
#include <vector>

class TzAttribute;

// `sameClass`: the owners of the two properties are of one class.
TZTOOLS_API void TzCopyProperty(TzAttribute& from, TzAttribute& to, bool sameClass);

// A value as a copy takes it: read again from its object's storage first, as TzCopyProperty
// reads each source. A page of a connected drive is read only once it is opened, so what it
// holds in memory before is no value of the drive; a page's own copy rules take every value
// of a source (and every value of its own that it keeps) by this.
template <class Attribute>
Attribute& TzReadForCopy(Attribute& value)
{
    value.Refresh(false);
    return value;
}

// TzReadForCopy of a source value, and whether it holds one its file gave (a value an
// exchange file could not give, or a workspace holds none of, is no value of the source's):
// where not, a page's copy rule leaves the target its own value, and a target of no device
// (a new object the copy makes, the clipboard's) takes the mark, holding no value of the
// file's either.
TZTOOLS_API bool TzGivenForCopy(TzAttribute& from, TzAttribute& to);

// The positions of two property lists paired up by position (as many as the shorter list
// has) in the order a copy sends them: first those that a scale or units object of their own
// object follows, in the target or the source (a drive's units selection, its user-unit
// factors), then the rest, each group in list order. So that no value goes over before what
// gives it its meaning, and everything else goes in the list's order (a motor page's model
// before the data its lookup would fill).
TZTOOLS_API std::vector<std::size_t> TzCopyOrder(const std::vector<TzAttribute*>& from,
                                                  const std::vector<TzAttribute*>& to);
