#include "drives/models/StoredChildren.h"

#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <vector>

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
    TzDevice* device = owner.GetDevice();
    auto* db = device ? dynamic_cast<DBStorage*>(device->GetStorage()) : nullptr;
    if (!db || owner.GetInstance() == -1)
        return;
    std::vector<std::int32_t> numbers;
    db->GetChildren(owner.GetClass(), owner.GetInstance(), numbers);
    if (numbers.size() > limit)
        numbers.resize(limit);
    for (std::size_t position = 0; position < numbers.size(); ++position) {
        if (!db->NextAttachStep())
            throw TzError(0, DBStorage::kOpenCancelled);
        const std::int32_t number = numbers[position];
        int classId = 0;
        int instance = 0;
        bool found = false;
        try {
            found = db->FindObject(number, classId, instance);
        } catch (const TzError&) {
            found = false;
        }
        if (!found) {
            if (!db->LeaveOut(owner.GetClass(), owner.GetInstance(), number, corruptText))
                TzMsgBox().Show(corruptText);
            continue;
        }
        attach(position, classId, instance);
    }
}

} // namespace stored_children
