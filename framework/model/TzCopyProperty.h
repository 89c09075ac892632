#pragma once
// One property of a copy, as TzObject::Copy takes each: the source's value read again, then
// taken over (a choice whose text another option shares by its option value, anything else
// by its text). For a copy that sends some properties in an order of its own.

#include "framework/model/TzModelExport.h"

class TzAttribute;

TZTOOLS_API void TzCopyProperty(TzAttribute& from, TzAttribute& to);
