/*
 * Manages a program variable as a size, a type and an array of elements, plus a file holding their
 * descriptions. Create, Attach, Copy and Import each settle type and size first and then build
 * elements with consecutive indexes, because an element's type is fixed at construction. On line,
 * Create and Copy must also allocate the variable before element values are written. Descriptions
 * live in the elements while in use; ReadDescriptions and WriteDescriptions convert them from and
 * to the file's bytes. The long element loops in Copy, Refresh and SaveAll watch the shared
 * progress object and stop when the user cancels.
 */
#include "drives/programs/TzVariable.h"

#include "app/programs/TzFile.h"
#include "drives/models/StoredChildren.h"
#include "drives/programs/TzVarValue.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValUniqueName.h"
#include "platform/CText.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace {

constexpr const char* kAllocateFailed = "Failed to allocate memory for Global Variable: %s";

std::string NameOf(TzObject& object)
{
    return object.GetName() ? object.GetName()->GetValue() : std::string();
}

} // namespace

TzVariable::TzVariable()
    : m_size(std::make_unique<TzLongAttribute>(GetDevice(), 4)),
      m_type(std::make_unique<TzIndexSelection>(GetDevice())), m_allocate(GetDevice())
{
    SetClass(kClassId);
    SetVersion(1);
}

TzVariable::~TzVariable()
{
    DeleteElements();
}

void TzVariable::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(1);
    GetName()->Define(2);
    GetName()->AddValidation(new TzValUniqueName());

    m_size->SetObject(this);
    m_size->Define(kSizeId);
    m_size->SetName("Size");
    m_size->SetUnits("");
    AddStatus(m_size.get());

    auto* options = new TzLongOptions(this, 4);
    options->Add(TzVarValue::kLong, "Long");
    options->Add(TzVarValue::kFloat, "Float");
    m_type->SetObject(this);
    m_type->SetOptions(options);
    // Index 1 is the second option added, so a new variable is a Float until told otherwise.
    m_type->SetValue(1, TzValueOrigin::Own);
    m_type->Define(kTypeId);
    m_type->SetName("Type");
    m_type->SetUnits("");
    AddStatus(m_type.get());

    m_allocate.SetObject(this);
    m_allocate.Define(kAllocateService);
    AddCommand(&m_allocate);

    m_file = new TzFile;
    m_file->SetClass(kDescriptionClass);
    m_file->Init();
    AddChild(m_file, true);
}

// ---- size, type and elements ------------------------------------------------------------------

int TzVariable::GetSize() const
{
    // A negative count is treated as 0 for callers that use it as a length; the attribute itself
    // keeps the negative number, which CheckCount then rejects.
    const std::int32_t size = m_size->GetInternalValue();
    return size < 0 ? 0 : static_cast<int>(size);
}

// Turns the selected index into the code the elements and the allocation use: index 0 gives 1
// (Long), index 1 gives 2 (Float). Anything else falls back to Float.
int TzVariable::GetTypeCode() const
{
    auto* options = dynamic_cast<TzLongOptions*>(m_type->GetOptions());
    const int index = m_type->GetValue();
    if (!options || index < 0 || index > 1)
        return TzVarValue::kFloat;
    return options->GetData(index);
}

// Elements already built keep their old type, so the type has to be set before SetSize, which
// rebuilds them.
void TzVariable::SetType(int typeCode)
{
    m_type->SetValue(typeCode == TzVarValue::kLong ? 0 : 1, TzValueOrigin::Own);
}

void TzVariable::SetSize(int size)
{
    m_size->SetInternalValue(size);
    // BuildElements appends, so the old elements must go first; otherwise positions and indexes
    // would no longer agree.
    DeleteElements();
    BuildElements(size, GetTypeCode());
    NameSingleElement(NameOf(*this));
}

TzVarValue* TzVariable::GetElement(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_elements.size()))
        return nullptr;
    return m_elements[static_cast<std::size_t>(index)].get();
}

// Pointers obtained from GetElement are invalid after this, so an attribute or option list bound
// to an element must be bound again once the array is rebuilt.
void TzVariable::DeleteElements()
{
    // Each element tells its observers that it goes.
    m_elements.clear();
}

bool TzVariable::CheckCount(int count)
{
    if (count >= 0 && count <= kMaxSize)
        return true;
    TzMsgBox().Show(platform::FormatC("Global Variable %s: a Size of %d is out of range (0 to %d).",
                                      NameOf(*this).c_str(), count, kMaxSize));
    return false;
}

// Relies on an empty array: each element is pushed at the position equal to its index, which is
// how GetElement finds it. The count is checked first because it also sizes the reservation.
bool TzVariable::BuildElements(int count, int typeCode)
{
    if (!CheckCount(count))
        return false;
    m_elements.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        auto element = std::make_unique<TzVarValue>(GetDevice(), typeCode, index);
        element->SetObject(this);
        element->SetName(std::to_string(index));
        element->Define(TzVarValue::kStoredId);
        m_elements.push_back(std::move(element));
    }
    return true;
}

void TzVariable::NameSingleElement(const std::string& name)
{
    // A lone element would otherwise be called 0 in messages; this gives it a name the user can
    // recognize.
    if (m_elements.size() == 1)
        m_elements.front()->SetName(name);
}

// Here the type comes first and the count second, the reverse of the element requests. A Float
// variable of 10 elements gives 02 0A, one of 300 gives 02 FF 2C 01 00 00.
std::vector<std::uint8_t> TzVariable::AllocateRequest(int typeCode, int count)
{
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(typeCode)};
    if (count >= 0 && count <= 254) {
        bytes.push_back(static_cast<std::uint8_t>(count));
        return bytes;
    }
    bytes.push_back(0xFF);
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * k)));
    return bytes;
}

bool TzVariable::Allocate(int typeCode, int count)
{
    if (m_allocate.Execute(AllocateRequest(typeCode, count), true))
        return true;
    TzMsgBox().Show(platform::FormatC(kAllocateFailed, NameOf(*this).c_str()));
    return false;
}

// The name is built from the instance, 12 giving 12.dsc, so the instance has to be known before
// this is called.
void TzVariable::NameFile()
{
    m_file->GetName()->SetValue(platform::FormatC("%d.dsc", GetInstance()), TzValueOrigin::Own);
}

// The progress object is shared, so a cancel stops whichever element loop is running. The loops
// ask after handling an element, which means the current one is always finished.
bool TzVariable::IsCancelled()
{
    return TzProgress::Instance()->IsCancelled();
}

// ---- storing ----------------------------------------------------------------------------------

void TzVariable::Create(TzDevice* device)
{
    SetDevice(device);
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    if (!storage)
        return;
    int instance = 0;
    if (!storage->Create(kClassId, instance))
        return;
    SetInstance(instance);
    if (device->IsOffLine())
        storage->WriteUlong(kClassId, instance, 1, GetVersion(), 4);
    const int typeCode = GetTypeCode();
    const int count = m_size->GetInternalValue();
    // The range check runs first so that no allocation is requested for a bad count, and off line
    // no allocation is made at all. On failure the elements are dropped and Size is read again
    // from the storage.
    if (!CheckCount(count) || (!device->IsOffLine() && !Allocate(typeCode, count))) {
        DeleteElements();
        m_size->Refresh(false);
        return;
    }
    // Elements that are already there, for instance from an import, are kept with their values;
    // only an empty array is filled with zeros.
    if (m_elements.empty() && CheckCount(count)) {
        for (int index = 0; index < count; ++index) {
            auto element = std::make_unique<TzVarValue>(GetDevice(), typeCode, index);
            element->SetObject(this);
            element->SetName(std::to_string(index));
            element->SetValue(0, TzValueOrigin::Own); // before the id: nothing is written
            element->Define(TzVarValue::kStoredId);
            m_elements.push_back(std::move(element));
        }
        NameSingleElement(NameOf(*this));
    }
    NameFile();
    StoreChild(m_file);
    // This is where the element values reach the storage, including the zeros that were set before
    // the elements had an id.
    SaveAll();
}

// Type and size are read before the elements are built from them, and the descriptions come last
// because each needs an existing element to go to.
void TzVariable::Attach(TzDevice* device, int instance, std::uint32_t)
{
    TzObject::Attach(device, instance, 0);
    m_type->Refresh(false);
    m_size->Refresh(false);
    DeleteElements();
    BuildElements(m_size->GetInternalValue(), m_type->GetAsString() == "Long" ? TzVarValue::kLong : TzVarValue::kFloat);
    NameSingleElement("Value");
    ReadDescriptions();
}

void TzVariable::AttachOnLineChildren()
{
    // The path asked for below depends on the file's name, so the name is set first.
    NameFile();
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (!storage)
        return;
    bool exists = false;
    try {
        exists = storage->FileExists(m_file->GetPath());
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
        return;
    }
    // An existing file is attached so that its descriptions survive; a new one is created only
    // when the device has none.
    if (exists)
        m_file->Attach(GetDevice(), -1, 0);
    else
        m_file->Create(GetDevice());
}

void TzVariable::AttachDBChildren()
{
    // The name is set before the rows are visited, and the path used further down depends on it
    // too.
    NameFile();
    // The description file is the row of its class; any other row is none of the variable's,
    // which the file keeps and the open names.
    stored_children::ForEach(
        *this, "Corrupted project database. Data may have been lost.",
        [this](int classId) -> TzObject* { return classId == kDescriptionClass ? m_file : nullptr; }, 1);
    // Without a row of its own the file is stored anew: with the descriptions the workspace
    // keeps under its name, which it would otherwise write over with none.
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (m_file->GetInstance() != 0 || !storage)
        return;
    try {
        TzStorage::Bytes bytes;
        if (storage->FileExists(m_file->GetPath()) && storage->ReadFile(m_file->GetPath(), bytes))
            m_file->Contents() = std::move(bytes);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
    }
}

void TzVariable::Copy(TzObject* source, bool)
{
    auto* other = dynamic_cast<TzVariable*>(source);
    TzObject::Copy(source, false);
    DeleteElements();
    if (!other)
        return;
    // The source is read afresh before its size is copied, so the allocation below uses the stored
    // size and not a stale one.
    other->m_size->Refresh(false);
    m_size->SetAsString(other->m_size->GetAsString(), TzValueOrigin::Held);
    other->m_type->Refresh(false);
    m_type->SetAsString(other->m_type->GetAsString(), TzValueOrigin::Held);
    const int typeCode = GetTypeCode();
    const int count = m_size->GetInternalValue();
    const bool onLine = GetDevice() && !GetDevice()->IsOffLine();
    // Space is allocated before the loop because setting a value on an element with an id writes
    // it at once. If this fails, Size becomes 0 to match the empty array.
    if (onLine && !Allocate(typeCode, count)) {
        m_size->SetInternalValue(0);
        return;
    }
    if (!CheckCount(count)) {
        m_size->SetInternalValue(0);
        return;
    }
    const bool countProgress =
        count > kLargeSize && other->GetDevice() && other->GetDevice()->IsOffLine();
    for (int index = 0; index < count; ++index) {
        auto element = std::make_unique<TzVarValue>(GetDevice(), typeCode, index);
        element->SetObject(this);
        element->SetName(std::to_string(index));
        element->Define(TzVarValue::kStoredId);
        TzVarValue* from = other->GetElement(index);
        // A source with fewer elements than its Size leaves the remaining copies at their initial
        // 0 without a description.
        if (from) {
            from->Refresh(false);
            element->SetValue(from->GetValue(), TzValueOrigin::Held);
            element->SetDescription(from->GetDescription());
        }
        m_elements.push_back(std::move(element));
        if (countProgress)
            TzProgress::Instance()->Increment(1);
        if (IsCancelled()) {
            // Size is cut to the number of elements built, so the two still agree after a cancel:
            // stopping after the 40th of 100 leaves a Size of 40. The description file is not
            // copied in that case.
            m_size->SetInternalValue(static_cast<std::int32_t>(m_elements.size()));
            return;
        }
    }
    NameSingleElement(NameOf(*this));
    m_file->Copy(other->m_file, true);
}

void TzVariable::Refresh()
{
    TzObject::Refresh();
    // A variable without a positive instance is not stored yet, so its elements have nothing to be
    // read from.
    if (GetInstance() <= 0)
        return;
    for (auto& element : m_elements) {
        element->Refresh(false);
        if (IsCancelled())
            break;
    }
}

void TzVariable::SaveAll()
{
    // Descriptions changed in the elements are put into the file before the base class saves, so
    // the file does not lag behind them.
    WriteDescriptions();
    TzObject::SaveAll();
    if (GetInstance() <= 0)
        return;
    const bool offLine = GetDevice() && GetDevice()->IsOffLine();
    // Off line Size and Type are saved as values of their own; on line they are carried by the
    // allocation request instead.
    if (offLine) {
        m_size->Save();
        m_type->Save();
    }
    const bool countProgress = offLine && GetSize() > kLargeSize;
    for (auto& element : m_elements) {
        element->Save();
        if (countProgress)
            TzProgress::Instance()->Increment(1);
        if (IsCancelled())
            break;
    }
}

// ---- descriptions -----------------------------------------------------------------------------

void TzVariable::ReadDescriptions()
{
    m_file->Refresh();
    const std::vector<std::uint8_t>& bytes = m_file->GetContents();
    std::size_t at = 0;
    // An entry is a two-byte index, high byte first, then the text and a line feed. The bytes 01
    // 2C 41 0A give element 300 the description A. The search for the line feed starts after the
    // index, because index 10 itself contains the byte 0x0A.
    while (at + 2 <= bytes.size()) {
        const int index = bytes[at] * 256 + bytes[at + 1];
        std::size_t end = at + 2;
        while (end < bytes.size() && bytes[end] != 0x0A)
            ++end;
        // An entry without its line feed is cut off: it is not taken.
        if (end == bytes.size())
            break;
        const std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(at + 2),
                               bytes.begin() + static_cast<std::ptrdiff_t>(end));
        // An entry for an index beyond the current size is skipped, and reading goes on with the
        // next one.
        if (TzVarValue* element = GetElement(index))
            element->SetDescription(text);
        at = end + 1;
    }
}

// One changed description causes the whole file to be rebuilt, since entries vary in length.
// Elements without a text get no entry, so clearing a description removes it. A text must not
// contain a line feed, as that would end its entry early on reading.
void TzVariable::WriteDescriptions()
{
    bool changed = false;
    for (auto& element : m_elements)
        changed = changed || element->IsDescriptionChanged();
    if (!changed)
        return;
    std::vector<std::uint8_t>& bytes = m_file->Contents();
    bytes.clear();
    for (auto& element : m_elements) {
        const std::string& text = element->GetDescription();
        if (!text.empty()) {
            const int index = element->GetIndex();
            bytes.push_back(static_cast<std::uint8_t>((index >> 8) & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(index & 0xFF));
            bytes.insert(bytes.end(), text.begin(), text.end());
            bytes.push_back(0x0A);
        }
        element->ClearDescriptionChanged();
    }
    m_file->SaveAll();
}

// ---- exchange text ----------------------------------------------------------------------------

void TzVariable::Export(std::ostream& out)
{
    // The file's contents must be current before the base class exports, or the latest description
    // edits could be left out.
    WriteDescriptions();
    TzObject::Export(out);
    out << "BeginVariableData:\n";
    out << "Size:" << m_size->GetInternalAsString() << '\n';
    out << "Type:" << m_type->GetInternalAsString() << '\n';
    // Elements are written in index order, one per line, such as 0:5 and then 1:7. Import counts
    // on this order.
    for (auto& element : m_elements)
        out << element->GetIndex() << ':' << element->GetAsString() << '\n';
    out << "EndVariableData:\n";
}

bool TzVariable::Import(std::istream& in)
{
    if (!TzObject::Import(in))
        return false;
    // Gives every format error after the base import the same result: no elements and a Size of 0,
    // so a partly read block is never kept. It returns false so that callers can return it
    // directly.
    auto corrupted = [this] {
        DeleteElements();
        m_size->SetInternalValue(0);
        TzMsgBox().Show(TzExchangeFile::kCorrupted);
        return false;
    };
    // Exchange text newer than version 1.0 carries Size and Type in their internal form, as Export
    // writes them; older text holds the displayed form.
    const bool internal = GetImportVersion() > 1.0f;
    std::string line;
    std::string key;
    std::string value;
    if (!TzExchangeFile::ReadLine(in, line) || line != "BeginVariableData:" || in.eof())
        return corrupted();
    if (!TzExchangeFile::ReadLine(in, line) || !TzExchangeFile::SplitLine(line, key, value) || key != "Size")
        return corrupted();
    internal ? m_size->SetInternalAsString(value) : m_size->SetAsString(value, TzValueOrigin::Held);
    if (!TzExchangeFile::ReadLine(in, line) || !TzExchangeFile::SplitLine(line, key, value) || key != "Type")
        return corrupted();
    internal ? m_type->SetInternalAsString(value) : m_type->SetAsString(value, TzValueOrigin::Held);
    const int typeCode = GetTypeCode();
    const int count = m_size->GetInternalValue();
    // Elements from before the import are dropped here, so that the loop below fills an empty
    // array.
    DeleteElements();
    if (!CheckCount(count))
        return corrupted();
    for (int index = 0; index < count; ++index) {
        // The end marker where an element was due: the block is short.
        if (!TzExchangeFile::ReadLine(in, line) || line == "EndVariableData:" ||
            !TzExchangeFile::SplitLine(line, key, value))
            return corrupted();
        // The element's index comes from its position in the block; the number before the colon is
        // not compared with it.
        auto element = std::make_unique<TzVarValue>(GetDevice(), typeCode, index);
        element->SetObject(this);
        element->SetName(std::to_string(index));
        element->Define(TzVarValue::kStoredId);
        element->SetAsString(value, TzValueOrigin::Held);
        m_elements.push_back(std::move(element));
    }
    NameSingleElement(NameOf(*this));
    if (!TzExchangeFile::ReadLine(in, line) || line != "EndVariableData:")
        return corrupted();
    // Runs once the elements exist, because descriptions for missing elements would be skipped.
    ReadDescriptions();
    return true;
}

// ---- look-ups ---------------------------------------------------------------------------------

TzObject* TzVariable::GetChild(int)
{
    // The description file is the only child, so the class asked for makes no difference.
    return m_file;
}

std::string TzVariable::GetPath()
{
    // The variable adds nothing of its own to the path; without a parent the path is empty.
    return GetParent() ? GetParent()->GetPath() : std::string();
}

bool TzVariable::GetTransCount(std::int32_t& count)
{
    // Counts one step per property and per element plus two more: 3 properties and a Size of 10
    // give 15.
    count = static_cast<std::int32_t>(GetProperties().size()) + GetSize() + 2;
    return true;
}

bool TzVariable::DoGetTransCount(std::int32_t& count)
{
    if (!TzObject::DoGetTransCount(count))
        return false;
    // The doubling uses the same size limit that Copy and SaveAll test before they report progress
    // for each element.
    if (GetSize() > kLargeSize)
        count *= 2;
    return true;
}
