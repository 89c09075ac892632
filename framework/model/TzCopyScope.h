#pragma once
// One copy of objects, from where it starts (a paste, a drop, a replace, a copy to the
// clipboard or into the off-line database, a file loaded into a connected drive) to its end,
// and what it has done so far. Each of those opens one, as does TzObject::Copy; a copy within
// a copy shares the outer one. A copy gives each composite the source's text once, however
// many of its settings it meets, whatever the target is thought to hold (the page of a
// connected drive is read only once it is opened), and it looks for the parameters that a
// drive's composites hold once. The access a page gives its attributes for a copy (a source
// not written, a target not read) is the access of a connected drive's parameters: an
// off-line page's file is read and written as its page has it outside the copy
// (TzAttribute::IsReadValid).

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <memory>

class TzAttribute;
class TzObject;

class TZTOOLS_API TzCopyScope {
public:
    // Opens a copy, or joins the one under way.
    TzCopyScope();
    ~TzCopyScope();
    TzCopyScope(const TzCopyScope&) = delete;
    TzCopyScope& operator=(const TzCopyScope&) = delete;

    // Whether a copy is under way.
    static bool Open();
    // The number of the copy under way (each outermost scope has its own, never 0); 0
    // outside a copy.
    static std::uint32_t Serial();

    // True the first time the copy under way is about to give the composite a text, false
    // from then on: who is told true writes it. Outside a copy always true.
    static bool FirstWriteOf(const TzAttribute& composite);

    // Whether a writable composite of the drive (the objects below it that share its device)
    // holds the parameter. Within a copy the drive is looked at once.
    static bool HeldByComposite(TzObject& drive, int attribute);

    struct Record;

private:
    std::unique_ptr<Record> m_record; // only the outermost scope has one
};
