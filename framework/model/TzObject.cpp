#include "framework/model/TzObject.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"

#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzNesting.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringTable.h"
#include "framework/model/TzUnits.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// An off-line object's version is stored as its attribute 1.
constexpr int kVersionAttribute = 1;

// The property stored under attribute 1, where an off-line object keeps its version unless
// one of its own properties is stored there (a motor code); null when none is.
TzAttribute* PropertyAtVersion(const std::vector<TzAttribute*>& properties)
{
    for (TzAttribute* property : properties)
        if (property->GetAttribute() == kVersionAttribute)
            return property;
    return nullptr;
}

// An object as the open's message names it.
DBStorage::Named NamedOf(TzObject& object)
{
    DBStorage::Named named{object.GetClass(), object.GetInstance(), object.GetName()->GetValue(), {}};
    // The objects above, up to the one below the root (the object without a parent).
    for (TzObject* above = object.GetParent(); above && above->GetParent(); above = above->GetParent())
        named.above.insert(named.above.begin(), {above->GetClass(), above->GetInstance(),
                                                 above->GetName()->GetValue(), {}});
    return named;
}

} // namespace

bool TzFactory::NameOfMade(int classId, int& attribute, std::string& name)
{
    const std::unique_ptr<TzObject> made(CreateObject(classId));
    if (!made)
        return false;
    const TzMsgBox::Untold untold;
    try {
        made->Init();
    } catch (const TzError&) {
    }
    attribute = made->GetName()->GetAttribute();
    name = made->GetName()->GetValue();
    return true;
}

namespace {

// The name an object of the file shows: the one stored for it, else its class's own (each
// class made once, into `names`, to learn its name's attribute and default); for a class only
// an owner makes, the one stored under the attribute the factory gives, else none.
using ClassNames = std::unordered_map<int, std::pair<int, std::string>>;  // class -> name attribute, default
std::string StoredName(DBStorage& db, ClassNames& names, int classId, int instance)
{
    auto known = names.find(classId);
    if (known == names.end()) {
        std::pair<int, std::string> name{-1, std::string()};
        TzFactory* factory = TzObject::GetFactory();
        if (factory && !(factory->Makes(classId) && factory->NameOfMade(classId, name.first, name.second)))
            name.first = factory->OwnerMadeNameAttribute(classId);
        known = names.emplace(classId, std::move(name)).first;
    }
    std::string text = known->second.second;
    try {
        if (known->second.first != -1)
            db.ReadString(classId, instance, known->second.first, text);
    } catch (const TzError&) {
        text = known->second.second;
    }
    return text;
}

// The option value at an index of an integer option list; false for another list.
bool OptionValue(TzOptions& options, int index, std::int64_t& value)
{
    if (auto* longs = dynamic_cast<TzIntegerOptions<std::int32_t>*>(&options)) {
        value = longs->GetData(index);
        return true;
    }
    if (auto* ulongs = dynamic_cast<TzIntegerOptions<std::uint32_t>*>(&options)) {
        value = ulongs->GetData(index);
        return true;
    }
    return false;
}

// A choice whose text another option of its list shares (two encoders both shown "SA35")
// goes over by its option value, which its text cannot tell; false for any other attribute,
// which then goes over by its text.
bool CopyByValue(TzAttribute& from, TzAttribute& to)
{
    auto* source = dynamic_cast<TzIndexSelection*>(&from);
    auto* target = dynamic_cast<TzIndexSelection*>(&to);
    if (!source || !target || !source->GetOptions() || !target->GetOptions())
        return false;
    TzOptions& sourceOptions = *source->GetOptions();
    TzOptions& targetOptions = *target->GetOptions();
    const int index = source->GetValue();
    if (index < 0 || index >= sourceOptions.GetCount())
        return false;
    const std::string text = sourceOptions.GetAsString(index);
    int sharing = 0;
    for (int i = 0; i < sourceOptions.GetCount(); ++i)
        sharing += sourceOptions.GetAsString(i) == text ? 1 : 0;
    if (sharing < 2)
        return false;
    std::int64_t value = 0;
    if (!OptionValue(sourceOptions, index, value))
        return index < targetOptions.GetCount() && target->SetValue(index, TzValueOrigin::Held);
    for (int i = 0; i < targetOptions.GetCount(); ++i) {
        std::int64_t candidate = 0;
        if (OptionValue(targetOptions, i, candidate) && candidate == value && targetOptions.GetAsString(i) == text)
            return target->SetValue(i, TzValueOrigin::Held);
    }
    return false;
}

// The attributes of an object beyond its property list, by key: each once, and none whose
// key a property has, so that no reader takes one for the other.
std::unordered_map<std::string, TzAttribute*> ExtrasByKey(TzObject& object)
{
    std::unordered_map<std::string, TzAttribute*> extras;
    std::unordered_set<const TzAttribute*> properties;
    for (TzAttribute* property : object.GetProperties()) {
        properties.insert(property);
        extras.emplace(property->GetKey(), nullptr);
    }
    for (TzAttribute* attribute : TzExchangeFile::AttributesOf(object))
        if (attribute && attribute->GetAttribute() != -1 && !properties.contains(attribute))
            extras.emplace(attribute->GetKey(), attribute);
    std::erase_if(extras, [](const auto& entry) { return entry.second == nullptr; });
    return extras;
}

// Whether the attribute is a composite of the object that holds one of its properties: a
// setting of the list kept in characters of it, which a copy carries by the composite's text.
bool HoldsAProperty(const TzObject& object, TzAttribute& attribute,
                    const std::unordered_set<const TzAttribute*>& properties)
{
    auto* composite = dynamic_cast<TzCompositeAttribute*>(&attribute);
    return composite && std::ranges::any_of(composite->GetFieldMembers(), [&](const TzAttribute* member) {
               return member->GetObject() == &object && properties.contains(member);
           });
}

// The values of an object outside its property list that its export carries, in the order
// the object names them. Off line, those it stores. On line, those a copy carries with the
// properties: the composites that hold settings of the list, which the export's refresh read
// through them (a composite the drive's firmware does not read is none of the drive's).
std::vector<TzAttribute*> ExportedExtras(TzObject& object)
{
    std::vector<TzAttribute*> exported;
    if (!object.GetDevice() || object.GetInstance() < 1)
        return exported;
    const bool offLine = object.GetDevice()->IsOffLine();
    const std::unordered_map<std::string, TzAttribute*> extras = ExtrasByKey(object);
    const std::unordered_set<const TzAttribute*> properties(object.GetProperties().begin(),
                                                            object.GetProperties().end());
    std::unordered_set<const TzAttribute*> taken;
    for (TzAttribute* attribute : TzExchangeFile::AttributesOf(object)) {
        const auto found = attribute ? extras.find(attribute->GetKey()) : extras.end();
        if (found == extras.end() || found->second != attribute || !taken.insert(attribute).second)
            continue;
        if (offLine && attribute->Exists()) {
            attribute->Refresh(false);
            exported.push_back(attribute);
        } else if (!offLine && attribute->IsReadValid() && HoldsAProperty(object, *attribute, properties)) {
            exported.push_back(attribute);
        }
    }
    return exported;
}

// The value an export writes for the attribute: its internal text, but for a choice holding
// a value no option of its list names that value as it is held.
std::string ExportedValue(TzAttribute& attribute)
{
    auto* choice = dynamic_cast<TzIndexSelection*>(&attribute);
    if (choice && choice->GetUnlisted())
        return TzExchangeFile::HeldText(*choice->GetUnlisted());
    return attribute.GetInternalAsString();
}

// The line an export writes for the attribute: its key and its value; for a value its file
// could not give, none, the key alone, which an import takes for no value given.
std::string ExportedLine(const std::string& key, TzAttribute& attribute)
{
    if (attribute.IsNotGiven())
        return key + '\n';
    return key + ':' + ExportedValue(attribute) + '\n';
}

// Stores the current value of each attribute of the list that an off-line refresh reads and
// that has no row yet: an object this build stores (or moves to a class of its own) holds
// every value it reads. (A read of a value the file holds none of stores nothing.) The values
// the file marks as given none stay without.
void StoreMissing(const TzObject::AttributeList& attributes, const std::set<int>& notGiven = {})
{
    for (TzAttribute* attribute : attributes)
        if (attribute->IsReadValid() && !notGiven.contains(attribute->GetAttribute()) && !attribute->Exists())
            attribute->Save();
}

// Imported values outside the properties of objects not stored yet, saved when the object
// is created in its storage. Never destroyed: an object may outlive the statics.
std::unordered_map<const TzObject*, std::vector<TzAttribute*>>& PendingExtras()
{
    static auto* pending = new std::unordered_map<const TzObject*, std::vector<TzAttribute*>>;
    return *pending;
}

// No workspace or exchange file nests its objects anywhere near as deep; a file that does
// is refused before the walks over it run out of stack.
constexpr int kMaxStoreDepth = 256;
constexpr int kMaxImportDepth = 256;

// How deep the storing (and attaching) of children and the reading of an exchange file's
// bodies are nested at the moment (the user-interface thread alone does either).
int s_storeDepth = 0;
int s_removeDepth = 0;  // `Remove` under way
int s_removedKept = 0;  // the kept rows it deleted so far
// The texts of an object deleted with rows the tree kept out below it.
constexpr int kOneKeptDeletedText = 20036;
constexpr int kKeptDeletedText = 20037;
constexpr int kDeletedObjectText = 20038;
int s_importDepth = 0;

constexpr const char* kTooDeep = "Objects are nested more than 256 levels deep.";
constexpr const char* kImportTooDeep =
    "The import file nests objects more than 256 levels deep. Unable to complete import.";

// The child being attached from a link row of its parent: its link needs no search.
const TzObject* s_linkedChild = nullptr;

} // namespace

TzFactory* TzObject::m_pFactory = nullptr;
float TzObject::s_ImportVersion = 1.0f;
int TzObject::s_NameAttributeID = -1;

TzObject::TzObject()
{
    // Built here, once the device pointer it refers to exists.
    m_pName = new TzStringAttribute(m_pDevice, 0, TzStringAttribute::NoPadding, ' ');
}

TzObject::~TzObject()
{
    PendingExtras().erase(this);
    ObjectList children;
    children.swap(m_children);
    for (TzObject* child : children)
        delete child;
    UpdateAllObservers(TzUpdate::Destroying);
    delete m_pName;
}

bool TzObject::IsOffLineDevice() const
{
    return m_pDevice && m_pDevice->IsOffLine();
}

DBStorage* TzObject::OffLineStorage() const
{
    if (!IsOffLineDevice())
        return nullptr;
    return dynamic_cast<DBStorage*>(m_pDevice->GetStorage());
}

// ---- Building ----------------------------------------------------------------------------

void TzObject::Init()
{
    m_pName->SetObject(this);
    m_pName->Define(s_NameAttributeID);
    m_pName->SetName("Name");
    AddProperty(m_pName);
}

// ---- Sizes and counts --------------------------------------------------------------------

std::string TzObject::GetPath()
{
    return {};
}

bool TzObject::GetSize(std::int32_t& size)
{
    size = 0;
    return true;
}

bool TzObject::DoGetSize(std::int32_t& size)
{
    return SumOverTree(&TzObject::GetSize, &TzObject::DoGetSize, size);
}

bool TzObject::GetTransCount(std::int32_t& count)
{
    count = 0;
    if (m_instance <= 0)
        return true;
    for (TzAttribute* property : m_properties)
        if (property->GetAttribute() != -1)
            ++count;
    return true;
}

bool TzObject::DoGetTransCount(std::int32_t& count)
{
    return SumOverTree(&TzObject::GetTransCount, &TzObject::DoGetTransCount, count);
}

bool TzObject::SumOverTree(bool (TzObject::*own)(std::int32_t&), bool (TzObject::*subtree)(std::int32_t&),
                           std::int32_t& total)
{
    std::int32_t sum = 0;
    if (!(this->*own)(sum))
        return false;
    for (TzObject* child : m_children) {
        std::int32_t part = 0;
        if (!(child->*subtree)(part))
            return false;
        sum += part;
    }
    total = sum;
    return true;
}

bool TzObject::Exists(TzDevice*)
{
    return m_instance != 0;
}

bool TzObject::CheckSpace(TzObject* toPlace, TzObject* replaced, std::string& message)
{
    std::int32_t freeSpace = 0;
    std::int32_t needed = 0;
    std::int32_t replacedSize = 0;
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    bool ok = false;
    try {
        ok = storage && storage->GetFreeSpace(freeSpace) && toPlace && toPlace->DoGetSize(needed);
        if (ok && replaced)
            ok = replaced->DoGetSize(replacedSize);
    } catch (const TzError&) {
        // A size the drive could not give is a size nobody knows.
        ok = false;
    }
    if (!ok) {
        message = "Action failed - Unable to determine if space is available";
        return false;
    }
    if (static_cast<std::int64_t>(freeSpace) + replacedSize - needed < 0) {
        message = "Action failed - Not enough space.";
        return false;
    }
    return true;
}

bool TzObject::CheckVersion()
{
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    if (!storage)
        return false;
    try {
        std::uint32_t version = 0;
        if (!storage->GetVersion(m_classId, m_instance, version))
            return false;
        m_version = version;
        return true;
    } catch (const TzError&) {
        return false;
    }
}

// ---- Tree and storage --------------------------------------------------------------------

namespace {

std::uint32_t s_attachNumbers = 0;

} // namespace

void TzObject::BindDevice(TzDevice* device)
{
    m_pDevice = device;
    m_boundOnLine = device && !device->IsOffLine();
    m_attachNumber = ++s_attachNumbers;
}

void TzObject::SetDevice(TzDevice* device)
{
    BindDevice(device);
}

void TzObject::DoSetDevice(TzDevice* device)
{
    BindDevice(device);
    for (TzObject* child : m_children)
        child->DoSetDevice(device);
}

void TzObject::AddChild(TzObject* child, bool notify)
{
    m_children.push_back(child);
    child->SetParent(this);
    // Storing a child with its subtree is one operation of the off-line database: when it
    // fails, nothing it wrote stays, and a child new to the storage leaves the tree again.
    DBStorage* db = OffLineStorage();
    const bool stored = db && child->Exists(m_pDevice);
    DBStorage::Operation operation(db);
    try {
        StoreChild(child);
        operation.Commit();
    } catch (...) {
        if (db && !stored) {
            std::erase(m_children, child);
            child->SetParent(nullptr);
            child->Detach();
        }
        throw;
    }
    if (notify)
        UpdateAllObservers(TzUpdate::ChildAdded);
}

TzObject* TzObject::GetChild(int classId)
{
    TzObject* child = m_pFactory ? m_pFactory->CreateObject(classId) : nullptr;
    if (child) {
        AddChild(child, true);
        child->Init();
    }
    return child;
}

void TzObject::StoreChild(TzObject* child)
{
    if (!m_pDevice)
        return;
    const TzNesting nesting(s_storeDepth);
    if (nesting.Depth() > kMaxStoreDepth)
        throw TzError(0, kTooDeep);
    const bool linked = child == s_linkedChild;
    if (linked)
        s_linkedChild = nullptr;
    const bool created = !child->Exists(m_pDevice);
    if (created)
        child->Create(m_pDevice);
    else
        child->Attach(m_pDevice, child->GetInstance(), 0);
    DBStorage* db = OffLineStorage();
    if (!db)
        return;
    int object = 0;
    if (!db->FindInstance(child->GetClass(), child->GetInstance(), object))
        return;
    // An object just made has no link yet; one already stored may have (one attached from
    // its link row has).
    if (linked)
        return;
    if (!created) {
        std::vector<std::int32_t> linked;
        db->GetChildren(m_classId, m_instance, linked);
        if (std::find(linked.begin(), linked.end(), object) != linked.end())
            return;
    }
    db->AddChild(m_classId, m_instance, object);
}

void TzObject::Create(TzDevice* device)
{
    BindDevice(device);
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    if (!storage)
        return;
    int instance = 0;
    storage->Create(m_classId, instance);
    m_instance = instance;
    if (device->IsOffLine()) {
        // Attribute 1 holds the version, or the value of the property stored there: that row
        // is written whatever a file gave the property (without it an open would take the
        // object for one never stored, and store a default for every value it lacks).
        if (TzAttribute* own = PropertyAtVersion(m_properties)) {
            const bool notGiven = own->IsNotGiven();
            own->SetNotGiven(false);
            own->Save();
            own->SetNotGiven(notGiven);
        } else {
            storage->WriteUlong(m_classId, m_instance, kVersionAttribute, m_version, 4);
        }
        UpdatePropertiesOffline();
    } else {
        m_version = 0;
        if (CheckVersion())
            UpdatePropertiesOnline();
    }
    SaveAll();
    // What the object's file could not give is marked so in the workspace.
    if (DBStorage* db = device->IsOffLine() ? OffLineStorage() : nullptr)
        for (TzAttribute* property : m_properties)
            if (property->GetAttribute() != -1 && !property->GetField() && property->IsNotGiven())
                db->MarkNotGiven(m_classId, m_instance, property->GetAttribute());
    // Off line a status that is read and written there (a serial number word, a monitor the
    // user clears) is a stored value like a property.
    if (device->IsOffLine())
        StoreMissing(m_status);
    // The values outside the properties that an exchange file gave the object before it
    // was stored.
    if (auto pending = PendingExtras().find(this); pending != PendingExtras().end()) {
        const std::vector<TzAttribute*> extras = std::move(pending->second);
        PendingExtras().erase(pending);
        for (TzAttribute* extra : extras)
            extra->Save();
    }
    for (TzObject* child : m_children)
        StoreChild(child);
}

void TzObject::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    BindDevice(device);
    m_instance = instance;
    bool supported = true;
    if (device && device->GetVersion() < m_firstVersion) {
        m_instance = -1;
        supported = false;
    }
    if (IsOffLineDevice()) {
        // A stored link back to an object above this one (a damaged file) would make the
        // tree endless.
        for (const TzObject* above = m_pParent; above && m_instance > 0; above = above->m_pParent)
            if (above->m_pDevice == device && above->m_classId == m_classId && above->m_instance == m_instance)
                throw TzError(0, "The file links an object into itself.");
        if (m_instance != -1) {
            UpdatePropertiesOffline();
            m_pName->Refresh(false);
        }
        AttachDBChildren();
        // A page this object makes itself and the file did not give is stored now.
        for (TzObject* child : ObjectList(m_children))
            if (child->GetInstance() == 0)
                StoreDefaultPage(child);
    } else if (supported) {
        if (m_instance != -1) {
            if (version != 0) {
                m_version = version;
                UpdatePropertiesOnline();
            } else if (CheckVersion()) {
                UpdatePropertiesOnline();
            }
            m_pName->Refresh(false);
        }
        AttachOnLineChildren();
    } else {
        SetPropertiesUnsupported();
    }
    if (!m_children.empty())
        UpdateAllObservers(TzUpdate::ChildAdded);
}

void TzObject::KeepStoredChildren()
{
    ForEachStoredChild(*this, "Corrupted data file. Data may have been lost.", {});
}

void TzObject::StoreDefaultPage(TzObject* page)
{
    // Where the file's row of the page was kept out, the open says that a default page stands
    // in its place. A page of a class the file's form of this object cannot hold (one the class
    // the Tarsk remap read it as has and its old class lacks) the file never held: it stands
    // in for no row.
    DBStorage* db = OffLineStorage();
    const auto fileMayHold = [this, db](int classId) {
        const int fileClass = db->FileClassAt(m_classId, m_instance);
        const std::vector<int> classes = db->FileClassesReadAs(classId);
        return !m_pFactory || std::ranges::any_of(classes, [fileClass](int old) {
            return m_pFactory->MayHold(fileClass, old);
        });
    };
    const bool inPlace = db && page->GetInstance() == 0 && db->KeptOutOf(m_classId, m_instance, page->GetClass()) &&
                         fileMayHold(page->GetClass());
    if (page->GetParent() == this)
        StoreChild(page);
    else
        AddChild(page, false);
    if (inPlace)
        db->NoteDefaultInPlace(NamedOf(*this), NamedOf(*page));
}

void TzObject::ForEachStoredChild(TzObject& owner, const char* corruptText, const StoredReader& reader,
                                  std::size_t limit)
{
    DBStorage* db = owner.OffLineStorage();
    if (!db || owner.m_classId == -1 || owner.m_instance == -1)
        return;
    std::vector<DBStorage::ChildRow> rows;
    db->GetChildRows(owner.m_classId, owner.m_instance, rows);
    // The names of the objects the open names: those the storage held back, and those kept
    // out of the tree.
    ClassNames names;
    const auto nameOf = [db, &names](int object) {
        int classId = 0;
        int instance = 0;
        try {
            db->FindObject(object, classId, instance);
        } catch (const TzError&) {
            return std::string();
        }
        return StoredName(*db, names, classId, instance);
    };
    // A row's place among the owner's rows: the rows the file keeps and the tree does not
    // take (below) take none, so that a page stored in the place of one comes next at every
    // open; a row left out keeps its place.
    std::size_t place = 0;
    // The names of the objects of the rows left out, by object number.
    std::unordered_map<int, std::string> droppedNames;
    // The owner's objects a row took in this walk: each takes one row.
    std::unordered_set<const TzObject*> taken;
    for (const DBStorage::ChildRow& row : rows) {
        if (!db->NextAttachStep())
            throw TzError(0, DBStorage::kOpenCancelled);
        // A drive the Tarsk class remap could not move stays in the file as it was.
        if (db->IsHeldBack(row.object)) {
            db->NoteHeldBack(row, nameOf(row.object));
            continue;
        }
        int classId = 0;
        int instance = 0;
        // An object another row took first (a link repeated, a second parent) goes without
        // a look: a file may hold thousands of such rows.
        bool sound = !db->TakenByAnother(row);
        bool found = !sound && db->TakenAs(row.object, classId, instance);
        try {
            found = found || (sound && db->FindObject(row.object, classId, instance));
        } catch (const TzError&) {
            found = false;
        }
        sound = sound && found;
        // An object of a class the program does not know (a newer program's, or a damaged
        // row) is not in the tree; the file keeps it, and the open names it. Besides the
        // classes the factory knows, the program knows those of the pages the owner made.
        if (sound && m_pFactory && !m_pFactory->Knows(classId) &&
            std::none_of(owner.m_children.begin(), owner.m_children.end(),
                         [classId](const TzObject* child) { return child->m_classId == classId; })) {
            if (!db->KeepOutUnknown(row, {classId, instance, {}, {}}, NamedOf(owner), corruptText))
                platform::ShowMessageBox(corruptText);
            continue;
        }
        // No object is stored at an instance below 1: the tree would take such a row for a
        // new object and store it again (a copy of it at every open). None is stored past the
        // 16 bits of the file's column either: the tree would read it as another instance's.
        // The file keeps it.
        if (sound && !DBStorage::HoldsInstance(instance)) {
            if (!db->KeepOutOffInstance(row, {classId, instance, StoredName(*db, names, classId, instance), {}},
                                     NamedOf(owner), corruptText))
                platform::ShowMessageBox(corruptText);
            continue;
        }
        const std::size_t position = place;
        // A second Objects row of a class and instance another row took (a doubled object
        // row) would show that object twice.
        sound = sound && !db->TakenByAnother(row, classId, instance);
        // A link into itself or above would make the tree endless.
        for (const TzObject* above = &owner; sound && above; above = above->m_pParent)
            sound = !(above->m_pDevice == owner.m_pDevice && above->m_classId == classId &&
                      above->m_instance == instance);
        if (!sound) {
            ++place;
            // A file may link one object thousands of times: its name is read once.
            std::optional<DBStorage::Named> object;
            if (found) {
                auto name = droppedNames.find(row.object);
                if (name == droppedNames.end())
                    name = droppedNames.emplace(row.object, StoredName(*db, names, classId, instance)).first;
                object = DBStorage::Named{classId, instance, name->second, {}};
            }
            if (!db->LeaveOut(row, corruptText, NamedOf(owner), object))
                platform::ShowMessageBox(corruptText);
            continue;
        }
        // A row the owner does not hold (a page of another drive family, another owner's
        // class, a second row for a page a row took) is not in the tree either; the file keeps
        // it, and the open names it. A row is taken by what it is wherever it stands: past the
        // places of an owner of fixed pages (after a row left out, or as a later build with
        // one more page stores it) a row of a page no row took is that page's where the
        // reader tells pages by their class; any other there stands in no page's place.
        const bool mayHold = !m_pFactory || m_pFactory->MayHold(owner.m_classId, classId);
        if (mayHold && reader.keeps && reader.keeps(classId)) {
            ++place;
            db->TakeChild(row, classId, instance);
            continue;
        }
        const bool asked = mayHold && reader.pageOf && (position < limit || reader.byClass);
        TzObject* page = asked ? reader.pageOf(position, classId, instance) : nullptr;
        if (!page || !taken.insert(page).second) {
            if (!db->KeepOutUnheld(row, {classId, instance, StoredName(*db, names, classId, instance), {}},
                                   NamedOf(owner), corruptText, position < limit))
                platform::ShowMessageBox(corruptText);
            continue;
        }
        ++place;
        db->TakeChild(row, classId, instance);
        if (reader.attach)
            reader.attach(*page, position, instance);
        else
            page->Attach(owner.m_pDevice, instance, 0);
    }
}

void TzObject::AttachDBChildren()
{
    // The factory makes the children: a row of a class it does not make is one this object
    // does not hold.
    ForEachStoredChild(
        *this, "Corrupted data file. Data may have been lost.",
        {.pageOf = [](std::size_t, int classId, int) -> TzObject* {
             return m_pFactory && m_pFactory->Makes(classId) ? m_pFactory->CreateObject(classId) : nullptr;
         },
         .attach =
             [this](TzObject& child, std::size_t, int instance) {
                 try {
                     child.Init();
                     child.SetInstance(instance);
                 } catch (const TzError& error) {
                     platform::ShowMessageBox(error.GetComboMessage());
                 }
                 s_linkedChild = child.GetInstance() > 0 ? &child : nullptr;
                 try {
                     AddChild(&child, true);
                 } catch (...) {
                     s_linkedChild = nullptr;
                     throw;
                 }
                 s_linkedChild = nullptr;
             }});
}

void TzObject::AttachOnLineChildren()
{
}

void TzObject::Detach()
{
    BindDevice(nullptr);
    m_instance = 0;
    for (TzObject* child : m_children)
        child->Detach();
}

void TzObject::MoveChild(TzObject* child)
{
    if (TzObject* oldParent = child->GetParent())
        oldParent->RemoveChild(child);
    m_children.push_back(child);
    child->SetParent(this);
    UpdateAllObservers(TzUpdate::ChildAdded);
    if (DBStorage* db = OffLineStorage()) {
        int object = 0;
        if (db->FindInstance(child->GetClass(), child->GetInstance(), object))
            db->AddChild(m_classId, m_instance, object);
    }
}

void TzObject::Relink(TzObject* child)
{
    m_children.insert(m_children.begin(), child);
    child->SetParent(this);
    if (DBStorage* db = OffLineStorage()) {
        int object = 0;
        if (db->FindInstance(child->GetClass(), child->GetInstance(), object))
            db->AddChild(m_classId, m_instance, object);
    }
    UpdateAllObservers(TzUpdate::ChildAdded);
}

void TzObject::RemoveChild(TzObject* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    DBStorage* db = OffLineStorage();
    if (db && child->GetInstance() != -1) {
        int object = 0;
        if (db->FindInstance(child->GetClass(), child->GetInstance(), object))
            db->RemoveChild(m_classId, m_instance, object);
    }
    m_children.erase(it);
    child->SetParent(nullptr);
    UpdateAllObservers(TzUpdate::ChildRemoved);
}

void TzObject::Remove()
{
    // The rows of the file the tree kept out below the object go with it, and all they reach
    // that nothing else does: nothing is left in the file that no link reaches. The outermost
    // removal says how many.
    const TzNesting nesting(s_removeDepth);
    if (nesting.Depth() == 1)
        s_removedKept = 0;
    const std::string name = nesting.Depth() == 1 && m_pName ? m_pName->GetValue() : std::string();
    RemoveChildren({});
    if (m_pParent)
        m_pParent->RemoveChild(this);
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    if (DBStorage* db = m_instance > 0 ? OffLineStorage() : nullptr)
        s_removedKept += db->DeleteBelow(m_classId, m_instance);
    if (m_instance > 0 && storage)
        storage->Delete(m_classId, m_instance);
    BindDevice(nullptr);
    m_instance = 0;
    if (const int removed = nesting.Depth() == 1 ? std::exchange(s_removedKept, 0) : 0; removed > 0) {
        const std::string who = name.empty() ? TzStringTable::Load(kDeletedObjectText) : name;
        platform::ShowMessageBox(removed == 1 ? platform::FormatC(TzStringTable::Load(kOneKeptDeletedText).c_str(),
                                                                  who.c_str())
                                              : platform::FormatC(TzStringTable::Load(kKeptDeletedText).c_str(),
                                                                  who.c_str(), removed));
    }
}

void TzObject::RemoveChildren(const std::function<void()>& between)
{
    while (!m_children.empty()) {
        TzObject* child = m_children.front();
        try {
            child->Remove(); // unlinks itself from this object
        } catch (...) {
            // A storage that refused to delete the child (a drive's storage deletes
            // nothing) leaves it where it was, in its place.
            if (child->GetParent() != this)
                Relink(child);
            throw;
        }
        // A child that unlinked itself is not looked for again, so that a folder of thousands
        // of children goes in time proportional to them.
        if (!m_children.empty() && m_children.front() == child)
            m_children.erase(m_children.begin());
        else if (child->GetParent() == this)
            std::erase(m_children, child);
        delete child;
        if (between)
            between();
    }
}

namespace {

// Whether a composite that the drive writes (of the object's drive: the objects above it
// that share its device) holds the attribute's parameter, which the attribute then shows in
// a form of its own (a whole number of a page of another kind of motor, say).
bool HeldByADrivesComposite(TzAttribute& attribute)
{
    TzObject* drive = attribute.GetObject();
    if (!drive || attribute.GetAttribute() == -1 || attribute.GetField()
        || dynamic_cast<TzCompositeAttribute*>(&attribute))
        return false;
    while (drive->GetParent() && drive->GetParent()->GetDevice() == drive->GetDevice())
        drive = drive->GetParent();
    return TzCopyScope::HeldByComposite(*drive, attribute.GetAttribute());
}

} // namespace

bool TzGivenForCopy(TzAttribute& from, TzAttribute& to)
{
    TzReadForCopy(from);
    if (!from.IsNotGiven())
        return true;
    if (TzObject* owner = to.GetObject(); !owner || !owner->GetDevice())
        to.SetNotGiven(true);
    return false;
}

void TzCopyProperty(TzAttribute& from, TzAttribute& to, bool sameClass)
{
    // One copy gives a connected drive's parameter one text: a parameter that a composite of
    // the drive holds goes over by that composite alone.
    TzObject* owner = to.GetObject();
    if (sameClass && owner && owner->GetDevice() && !owner->GetDevice()->IsOffLine() && HeldByADrivesComposite(to))
        return;
    if (!TzGivenForCopy(from, to))
        return;
    if (sameClass && from.GetName() == to.GetName() && to.TakeValueOf(from))
        return;
    // The source's value as it holds it, past the target's range too.
    if (!CopyByValue(from, to))
        to.SetAsString(from.GetAsString(), TzValueOrigin::Held);
}

std::vector<std::size_t> TzCopyOrder(const std::vector<TzAttribute*>& from, const std::vector<TzAttribute*>& to)
{
    const std::size_t count = std::min(from.size(), to.size());
    // Only a scale or units object of the attribute's own object counts: a drive's scales
    // also follow the data of its motor page, whose order there (the model before the data
    // its lookup fills) is the page's own.
    const auto followed = [](TzAttribute* attribute) {
        return attribute && attribute->AnyObserver([attribute](platform::Observer* observer) {
            if (auto* scale = dynamic_cast<TzScale*>(observer))
                return scale->GetObject() == attribute->GetObject();
            auto* units = dynamic_cast<TzUnits*>(observer);
            return units && units->GetObject() == attribute->GetObject();
        });
    };
    std::vector<std::size_t> order;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < count; ++i)
        (followed(to[i]) || followed(from[i]) ? order : rest).push_back(i);
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

void TzObject::Copy(TzObject* source, bool withChildren)
{
    const TzCopyScope copy;
    // Properties pair up by position; a longer list keeps its tail as it is.
    const AttributeList& from = source->GetProperties();
    const AttributeList& to = GetProperties();
    const bool sameClass = source->GetClass() == m_classId;
    for (std::size_t i : TzCopyOrder(from, to))
        TzCopyProperty(*from[i], *to[i], sameClass);
    if (!withChildren)
        return;

    while (!m_children.empty()) {
        TzObject* child = m_children.front();
        child->Remove();
        std::erase(m_children, child);
        delete child;
    }
    UpdateAllObservers(TzUpdate::ChildRemoved);

    for (TzObject* sourceChild : ObjectList(source->GetChildren())) {
        if (CopyCancelled())
            break;
        try {
            std::unique_ptr<TzObject> made(m_pFactory ? m_pFactory->CreateObject(sourceChild->GetClass()) : nullptr);
            if (!made)
                continue;
            made->Init();
            made->Copy(sourceChild, true);
            TzObject* child = made.release();
            AddChild(child, true);
            if (CopyCancelled()) {
                try {
                    child->Remove();
                    std::erase(m_children, child);
                    delete child;
                } catch (const TzError&) {
                    platform::ShowMessageBox("Unable to properly clean up after cancel.");
                }
            }
        } catch (const TzError& error) {
            platform::ShowMessageBox(error.GetComboMessage());
        }
    }
}

bool TzObject::CopyCancelled()
{
    return TzProgress::Instance()->IsCancelled();
}

void TzObject::Refresh()
{
    if (m_instance < 1)
        return;
    for (TzAttribute* property : m_properties)
        property->Refresh(false);
    for (TzAttribute* status : m_status)
        status->Refresh(false);
}

void TzObject::RefreshAttr()
{
    if (m_instance < 1)
        return;
    for (TzAttribute* property : m_properties)
        property->Refresh(false);
}

void TzObject::SaveAll()
{
    for (TzAttribute* property : m_properties)
        property->Save();
    for (TzObject* child : m_children)
        child->SaveAll();
}

void TzObject::UpdatePropertiesOffline()
{
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    if (!storage)
        return;
    const std::uint32_t classVersion = m_version;
    // The values the file marks as given none keep no default: a later copy leaves them out.
    DBStorage* db = OffLineStorage();
    std::optional<std::set<int>> marked;
    const auto notGiven = [&]() -> const std::set<int>& {
        if (!marked)
            marked = db ? db->NotGivenOf(m_classId, m_instance) : std::set<int>{};
        return *marked;
    };
    const auto defaulted = [&](TzAttribute& property) {
        return property.GetAttribute() != -1 && !notGiven().contains(property.GetAttribute());
    };
    if (TzAttribute* own = PropertyAtVersion(m_properties)) {
        // Attribute 1 holds that property's value (a motor code), not the version the
        // object was stored for: the value stays, and the class's own version gates the
        // properties. A value never stored gets its default, as do the others missing.
        if (!own->Exists())
            for (TzAttribute* property : m_properties)
                if (defaulted(*property) && !property->Exists())
                    property->Save();
        // Its row is there whatever the file gave it; its mark says when that was nothing.
        if (notGiven().contains(kVersionAttribute))
            own->SetNotGiven(true);
    } else if (!CheckVersion()) {
        // Never stored with a version: every missing value gets its default.
        storage->WriteUlong(m_classId, m_instance, kVersionAttribute, classVersion, 4);
        for (TzAttribute* property : m_properties)
            if (defaulted(*property) && !property->Exists())
                property->Save();
    } else if (m_version < classVersion) {
        // Stored for older firmware: the values new since then get their defaults.
        const std::uint32_t storedVersion = m_version;
        for (TzAttribute* property : m_properties)
            if (defaulted(*property) && property->GetFirstVersion() > storedVersion)
                property->Save();
        storage->WriteUlong(m_classId, m_instance, kVersionAttribute, classVersion, 4);
        m_version = classVersion;
    }
    // Moved from the class of another edition by the open, the object holds that class's
    // values: the ones its own class has beyond them get their defaults now, so that no later
    // refresh (a page's, an export's) writes them into the workspace.
    if (db && db->WasMoved(m_classId, m_instance)) {
        StoreMissing(m_properties, notGiven());
        StoreMissing(m_status);
    }
    for (TzAttribute* property : m_properties)
        if (property->GetAttribute() != -1 || property->GetFirstVersion() != 0)
            property->CheckSupported();
}

void TzObject::UpdatePropertiesOnline()
{
    for (TzAttribute* property : m_properties)
        if (property->GetAttribute() != -1)
            property->CheckSupported();
    for (TzAttribute* status : m_status)
        if (status->GetAttribute() != -1)
            status->CheckSupported();
    for (TzCommand* command : m_commands)
        if (command->GetService() != 0)
            command->CheckSupported();
    for (TzAttribute* misc : m_misc)
        if (misc->GetAttribute() != -1)
            misc->CheckSupported();
}

void TzObject::SetPropertiesUnsupported()
{
    for (AttributeList* list : {&m_properties, &m_status, &m_misc}) {
        for (TzAttribute* attribute : *list) {
            attribute->SetSupported(false);
            attribute->Define(-1);
        }
    }
    for (TzCommand* command : m_commands) {
        command->SetSupported(false);
        command->Define(0);
    }
}

// ---- Lookups -----------------------------------------------------------------------------

TzObject* TzObject::FindChild(const std::string& name)
{
    for (TzObject* child : m_children)
        if (child->GetName()->GetInternalAsString() == name)
            return child;
    return nullptr;
}

TzAttribute* TzObject::FindAttribute(const std::string& key, std::size_t& position)
{
    const std::size_t count = m_properties.size();
    // A property named by its place among those of its key.
    std::string shared;
    if (std::size_t place = 0; TzExchangeFile::ParseSharedKey(key, shared, place)) {
        for (std::size_t index = 0; index < count; ++index)
            if (m_properties[index]->GetKey() == shared && --place == 0) {
                position = index + 1;
                return m_properties[index];
            }
        return nullptr;
    }
    const std::size_t start = position < count ? position : 0;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (start + step) % count;
        if (m_properties[index]->GetKey() == key) {
            position = index + 1;
            return m_properties[index];
        }
    }
    return nullptr;
}

std::string TzObject::FindDataType(const std::string& ftNumber)
{
    std::string type = "UNKNOWN";
    for (TzAttribute* property : m_properties)
        if (property->GetFTNumber() == ftNumber)
            type = property->GetDataType();
    return type;
}

// ---- Exchange file -----------------------------------------------------------------------

void TzObject::Export(std::ostream& out)
{
    Refresh();
    // A connected drive's value that the refresh could not read (its firmware's other form
    // of a parameter, one the user gave up) is the program's own: the file does not carry it.
    const bool connected = m_pDevice && !m_pDevice->IsOffLine();
    out << "BeginAttributes:\n";
    // Where a reader's search stands after the lines written so far: a property it would not
    // reach by its key from there (another property of the key comes first) is written under
    // its place among them.
    std::size_t reader = 0;
    for (std::size_t index = 0; index < m_properties.size(); ++index) {
        TzAttribute* property = m_properties[index];
        if (property->GetAttribute() == -1 || (connected && !property->IsReadValid()))
            continue;
        std::string key = property->GetKey();
        if (std::size_t reached = reader; FindAttribute(key, reached) == property) {
            reader = reached;
        } else {
            const auto last = m_properties.begin() + static_cast<std::ptrdiff_t>(index) + 1;
            const auto place = std::count_if(m_properties.begin(), last,
                                             [&key](TzAttribute* other) { return other->GetKey() == key; });
            key = TzExchangeFile::SharedKey(key, static_cast<std::size_t>(place));
            reader = index + 1;
        }
        out << ExportedLine(key, *property);
    }
    for (TzAttribute* extra : ExportedExtras(*this))
        out << ExportedLine(extra->GetKey(), *extra);
    out << "EndAttributes:\n";
    out << "BeginChildren:\n";
    for (TzObject* child : m_children) {
        out << "BeginChild:" << child->GetClass() << '\n';
        child->Export(out);
        out << "EndChild:\n";
    }
    out << "EndChildren:\n";
}

bool TzObject::Import(std::istream& in)
{
    return ReadBody(in, true);
}

bool TzObject::ImportScrap(std::istream& in)
{
    return ReadBody(in, false);
}

bool TzObject::ReadBody(std::istream& in, bool keep)
{
    auto corrupted = [] {
        platform::ShowMessageBox(TzExchangeFile::kCorrupted);
        return false;
    };
    // The top object's own body is no level below it.
    const TzNesting nesting(s_importDepth);
    if (nesting.Depth() > kMaxImportDepth + 1) {
        platform::ShowMessageBox(kImportTooDeep);
        return false;
    }
    std::string line;
    std::string key;
    std::string value;
    if (!TzExchangeFile::ReadLine(in, line) || line != "BeginAttributes:")
        return corrupted();

    std::size_t position = 0;
    const bool internal = s_ImportVersion > 1.0f;
    // The attributes beyond the properties, looked up once a line names none of these.
    std::unordered_map<std::string, TzAttribute*> extras;
    bool extrasRead = false;
    for (;;) {
        if (!TzExchangeFile::ReadLine(in, line))
            return corrupted();
        if (line == "EndAttributes:")
            break;
        const bool valued = TzExchangeFile::SplitLine(line, key, value);
        if (!keep || key == "-1")
            continue;
        TzAttribute* attribute = FindAttribute(key, position);
        TzAttribute* extra = nullptr;
        if (!attribute) {
            if (!extrasRead) {
                extras = ExtrasByKey(*this);
                extrasRead = true;
            }
            if (auto found = extras.find(key); found != extras.end())
                attribute = extra = found->second;
        }
        // A choice's value that no option names, as it was held; any other attribute (a text
        // that reads "Held=42") takes its line as it stands.
        auto* choice = dynamic_cast<TzIndexSelection*>(attribute);
        if (!valued && attribute) {
            // A key alone: the file gives no value (an export of one its own file lacked).
            attribute->SetNotGiven(true);
        } else if (std::int64_t held = 0; choice && TzExchangeFile::ParseHeld(value, held)) {
            choice->TakeHeld(held);
        } else if (std::string why; attribute && !attribute->CheckFileValue(value, internal, why)) {
            // Not a number, or too wide for its size or its characters: never cut, never
            // kept, and no value of the object's own goes anywhere in its place.
            TzValueNotes::NotTaken(*attribute, key, value, why);
            attribute->SetNotGiven(true);
        } else if (attribute) {
            // The file holds what a drive held, a value past the program's range too (newer
            // firmware's): it goes over as it is, in either form, and is named.
            if (internal) {
                attribute->SetInternalAsString(value);
                attribute->NotePastRange();
            } else {
                attribute->SetAsString(value, TzValueOrigin::Held);
            }
        }
        // A value outside the properties is written with the object when it is stored
        // (a stored object's setter has written it already).
        if (extra && !m_pDevice)
            PendingExtras()[this].push_back(extra);
    }

    if (!TzExchangeFile::ReadLine(in, line) || line != "BeginChildren:")
        return corrupted();
    for (;;) {
        if (!TzExchangeFile::ReadLine(in, line))
            return corrupted();
        TzExchangeFile::SplitLine(line, key, value);
        if (key == "EndChildren")
            return true;
        int classId = 0;
        if (key != "BeginChild" || !TzExchangeFile::ParseClassId(value, classId))
            return corrupted();
        TzObject* child = keep ? GetChild(classId) : nullptr;
        if (!(child ? child->Import(in) : ImportScrap(in)))
            return false;
        if (!TzExchangeFile::ReadLine(in, line) || (TzExchangeFile::SplitLine(line, key, value), key != "EndChild"))
            return corrupted();
    }
}
