#include "drives/models/StoredChildren.h"

#include "framework/model/TzObject.h"

namespace stored_children {

void ForEach(TzObject& owner, const char* corruptText, const std::function<void(int classId, int instance)>& attach,
             std::size_t limit)
{
    ForEachAt(owner, corruptText, [&](std::size_t, int classId, int instance) { attach(classId, instance); }, limit);
}

void ForEachAt(TzObject& owner, const char* corruptText,
               const std::function<void(std::size_t position, int classId, int instance)>& attach,
               std::size_t limit)
{
    TzObject::ForEachStoredChild(owner, corruptText, attach, limit);
}

} // namespace stored_children
