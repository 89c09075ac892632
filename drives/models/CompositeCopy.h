#pragma once
// A page's copy that gives one composite parameter (its fields' settings packed in one
// text) the source's text on its own, once, after the page's other values: the pass over
// the other properties, the composite of the copied fields, and the text with the characters
// of the fields this firmware does not write set to 0.

#include <span>
#include <string>

class TzAttribute;
class TzCompositeAttribute;
class TzObject;

namespace composite_copy {

// TzObject::Copy's pass over the properties of two objects of one class, in its order,
// less the composite and the properties that are its fields.
void CopyPropertiesExcept(TzObject& to, TzObject& from, const TzCompositeAttribute* left);
// The same less each attribute of the list (a composite with its fields).
void CopyPropertiesExcept(TzObject& to, TzObject& from, std::span<const TzAttribute* const> left);

// The composite the first field of the list belongs to; null when none is a field.
TzCompositeAttribute* CompositeOf(std::span<TzAttribute* const> members);

// The text with the characters of each field of the list that this firmware does not write
// (not writable) set to '0' (a field beyond the text leaves it as it is).
std::string ZeroUnwritten(std::string text, std::span<TzAttribute* const> fields);

} // namespace composite_copy
