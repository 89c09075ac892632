#pragma once
// The child rows an object has in its off-line database, read by the drive objects and pages
// that attach stored rows to pages they made themselves.

#include "framework/model/TzObject.h"

#include <cstddef>
#include <functional>
#include <limits>

namespace stored_children {

// The owner's page that takes a stored row of the class; null for a row the owner does not
// hold.
using PageOf = std::function<TzObject*(int classId)>;

// Attaches the page `pageOf` gives each child row the owner has in its off-line database to
// the row's instance, in stored order; nothing without an off-line storage or before the
// owner is stored. A row the tree cannot take (one that leads to no object, into the owner or
// above it, or to one another row took) is left out (`TzObject::ForEachStoredChild`: said
// with the text, or counted for the open's one message) and the next one follows; one to an
// object stored below instance 1, of a class the program does not know, or one the owner does
// not hold (no page for it, a page another row took, another drive family's class) is kept in
// the file and named by the open. Only the first `limit` rows are considered (the kept ones
// aside); the rows after them are left out the same way. A row of a class `keeps` names is
// taken with nothing attached (a page an earlier form of the owner had).
void ForEach(TzObject& owner, const char* corruptText, const PageOf& pageOf,
             std::size_t limit = std::numeric_limits<std::size_t>::max(),
             const std::function<bool(int classId)>& keeps = {});
// The same, with the reader's page chosen by the row's position among the considered rows (a
// removed row keeps its position, so the next row gets the next one; a row the file keeps and
// the tree does not take has none) and instance, and attached its own way.
void ForEachAt(TzObject& owner, const char* corruptText, const TzObject::StoredReader& reader,
               std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace stored_children
