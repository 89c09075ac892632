#pragma once
// The child rows an object has in its off-line database, walked for the drive objects that
// attach stored rows to pages they made themselves.

#include <cstddef>
#include <functional>
#include <limits>

class TzObject;

namespace stored_children {

// Calls `attach` with the class id and instance of each child row the owner has in its
// off-line database, in stored order; nothing without an off-line storage or before the
// owner is stored. A row the tree cannot take (one that leads to no object, into the owner
// or above it, to an object of another drive family, or to one another row took) is left
// out (`TzObject::ForEachStoredChild`: said with the text, or counted for the open's one
// message) and the next one follows; one to an object stored below instance 1 or of a class
// the program does not know is kept in the file. Only the first `limit` rows are considered
// (the kept ones aside); the rows after them are left out the same way.
void ForEach(TzObject& owner, const char* corruptText, const std::function<void(int classId, int instance)>& attach,
             std::size_t limit = std::numeric_limits<std::size_t>::max());
// The same, with the row's position among the considered rows (a removed row keeps its
// position, so the next row gets the next one; a row the file keeps and the tree does not
// take has none).
void ForEachAt(TzObject& owner, const char* corruptText,
               const std::function<void(std::size_t position, int classId, int instance)>& attach,
               std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace stored_children
