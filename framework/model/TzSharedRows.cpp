#include "framework/model/TzSharedRows.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStorage.h"

#include <cstddef>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The objects of the drive's tree: the drive and those below it on its device.
std::vector<TzObject*> TreeOf(TzObject& drive)
{
    std::vector<TzObject*> objects{&drive};
    for (std::size_t k = 0; k < objects.size(); ++k)
        for (TzObject* child : objects[k]->GetChildren())
            if (child->GetDevice() == drive.GetDevice())
                objects.push_back(child);
    return objects;
}

// A row that reads and writes a parameter of its own (a composite's field goes by its
// composite); a row that only shows one (a status) is read where it is shown.
bool OwnParameter(TzAttribute& row)
{
    return row.GetAttribute() != -1 && !row.GetField() && row.IsReadable() && row.IsWritable();
}

// What the rows of a drive's tree were looked over at: each object with the number of its
// rows and children. Any object, row or child added or taken away looks again.
using Shape = std::vector<std::tuple<const TzObject*, std::size_t, std::size_t>>;

Shape ShapeOf(const std::vector<TzObject*>& objects)
{
    Shape shape;
    shape.reserve(objects.size());
    for (TzObject* object : objects)
        shape.emplace_back(object, object->GetProperties().size(), object->GetChildren().size());
    return shape;
}

struct Look {
    Shape shape;
    std::unordered_set<int> shared; // the parameters rows of two objects show
};

// The last looks, by drive (the user-interface thread alone reads and writes drives).
thread_local std::unordered_map<const TzObject*, Look> s_looks;
thread_local bool s_following = false;
// The attribute whose read succeeded last, until the next notice of any attribute.
thread_local const TzAttribute* s_read = nullptr;

constexpr std::size_t kLooksKept = 16;

const std::unordered_set<int>& SharedOf(TzObject& drive, const std::vector<TzObject*>& objects)
{
    Shape shape = ShapeOf(objects);
    if (auto found = s_looks.find(&drive); found != s_looks.end() && found->second.shape == shape)
        return found->second.shared;
    if (s_looks.size() >= kLooksKept)
        s_looks.clear();
    Look& look = s_looks[&drive];
    look.shape = std::move(shape);
    look.shared.clear();
    std::unordered_map<int, const TzObject*> first;
    for (TzObject* object : objects)
        for (TzAttribute* row : object->GetProperties())
            if (OwnParameter(*row))
                if (auto [at, fresh] = first.emplace(row->GetAttribute(), object); !fresh && at->second != object)
                    look.shared.insert(row->GetAttribute());
    return look.shared;
}

} // namespace

void TzSharedRows::Read(const TzAttribute& attribute)
{
    s_read = &attribute;
}

bool TzSharedRows::TakeRead(const TzAttribute& attribute)
{
    const bool read = s_read == &attribute;
    s_read = nullptr;
    return read;
}

void TzSharedRows::Forget(const TzAttribute& attribute)
{
    if (s_read == &attribute)
        s_read = nullptr;
}

void TzSharedRows::Follow(TzAttribute& attribute)
{
    TzObject* owner = attribute.GetObject();
    // By what the owner was bound to: its device may be going away.
    if (!owner || !owner->IsBoundOnLine())
        return;
    TzDevice* device = owner->GetDevice();
    if (s_following || !device || device->IsOffLine() || !OwnParameter(attribute))
        return;
    const TzStorage* storage = device->GetStorage();
    if (!storage || !storage->OneValuePerAttribute())
        return;
    TzObject* drive = owner;
    while (drive->GetParent() && drive->GetParent()->GetDevice() == device)
        drive = drive->GetParent();
    const std::vector<TzObject*> objects = TreeOf(*drive);
    if (!SharedOf(*drive, objects).contains(attribute.GetAttribute()))
        return;
    std::vector<TzAttribute*> others;
    for (TzObject* object : objects)
        if (object != owner)
            for (TzAttribute* row : object->GetProperties())
                if (row->GetAttribute() == attribute.GetAttribute() && OwnParameter(*row))
                    others.push_back(row);
    s_following = true;
    struct Done {
        ~Done() { s_following = false; }
    } done;
    // A read that makes the drive's pages change (a motor model of another page read anew)
    // ends it: the rows looked up may be gone.
    const Shape shape = ShapeOf(objects);
    for (TzAttribute* row : others) {
        row->Refresh(false);
        if (ShapeOf(TreeOf(*drive)) != shape)
            break;
    }
}
