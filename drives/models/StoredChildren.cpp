#include "drives/models/StoredChildren.h"

namespace stored_children {

void ForEach(TzObject& owner, const char* corruptText, const PageOf& pageOf, std::size_t limit,
             const std::function<bool(int classId)>& keeps)
{
    ForEachAt(owner, corruptText,
              {.pageOf = [&](std::size_t, int classId, int) { return pageOf(classId); }, .keeps = keeps, .byClass = true},
              limit);
}

void ForEachAt(TzObject& owner, const char* corruptText, const TzObject::StoredReader& reader, std::size_t limit)
{
    TzObject::ForEachStoredChild(owner, corruptText, reader, limit);
}

} // namespace stored_children
