/*
 * Holds a drive's PDO configuration as composite texts with one choice editor per field, next to
 * its commands and status values. The constructor makes the attributes, Init gives them ids,
 * values and option lists and registers them, and Attach adapts the monitors to the drive found.
 * Copy first asks UpdateWriteAllowed, which judges the EtherCAT state on line, and then either
 * leaves the work to the base class or transfers the texts one by one.
 */
#include "drives/pdo/TzPdoMapping.h"

#include "app/factory/DriveCommand.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace {

// Init pairs these with m_commands by position, so their order must stay that of the Command enum.
constexpr const char* kCommandTexts[] = {
    "PDW00101003TT&SAVE",  // store parameters (0x1010:03)
    "PDW00101103TT&LOAD",  // restore default parameters (0x1011:03)
    "PDW00101101TT&LOAD",  // the user PDO maps (0x1011:01)
    "PDW00101003TT&EDIC",  // clear the user PDO maps (0x1010:03)
};

constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};

// The EtherCAT slave states in which the PDO maps may be written: no state, INIT and
// PREOP, each with or without the error bit.
constexpr std::int32_t kWritableStates[] = {0x00, 0x01, 0x02, 0x10, 0x11, 0x12};

constexpr int kCommandKind = 0;  // sent and acknowledged

// The option texts of the objects, "0x%08X - name" each.
std::vector<std::string> ObjectTexts(std::span<const TzPdoObject> objects)
{
    std::vector<std::string> texts;
    texts.reserve(objects.size());
    for (const TzPdoObject& object : objects)
        texts.push_back(platform::FormatC("0x%08X - %s", static_cast<unsigned>(object.entry), object.name));
    return texts;
}

} // namespace

TzPdoMapping::TzPdoMapping(const TzPdoFamily& family) : m_family(family), m_status(this, GetDevice())
{
    SetClass(family.mappingClass);
    for (auto& command : m_commands)
        command = std::make_unique<DriveCommand>(GetDevice());
    m_texts.resize(family.tables->texts.size());
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        Text& text = m_texts[i];
        text.def = &family.tables->texts[i];
        // The high byte of the index decides the kind: 0x1C12 gives 0x1C00 and is an assignment,
        // while 0x1600 or 0x1A00 is a map.
        text.kind = (text.def->index & 0xFF00) == 0x1C00 ? TzPdoMapText::Kind::Assignment : TzPdoMapText::Kind::Map;
        text.text = std::make_unique<TzCompositeAttribute>(GetDevice(), true);
        // Field 0 is the count, so a map gets 11 editors and an assignment 5.
        for (int k = 0; k <= TzPdoMapText::Fields(text.kind); ++k)
            text.editors.push_back(std::make_unique<TzIndexSelection>(GetDevice()));
    }
}

TzPdoMapping::~TzPdoMapping()
{
    // The editors' fields observe their texts: they go first.
    for (Text& text : m_texts)
        text.editors.clear();
}

TzPdoMapText::Kind TzPdoMapping::KindOf(int attributeId)
{
    // The data class sits above the 16-bit index: 0xE1A00 shifts down to 14, a map, and 0xD1C12 to
    // 13, an assignment.
    return ((attributeId >> 16) & 0xFFFF) == TzPdoMapText::kMapDataClass ? TzPdoMapText::Kind::Map
                                                                         : TzPdoMapText::Kind::Assignment;
}

TzLongOptions* TzPdoMapping::BuildMappableObjects(int attributeId, int k)
{
    auto* options = new TzLongOptions(this, 4);
    if (k == 0) {
        for (int count = 0; count <= TzPdoMapText::kMapEntries; ++count)
            options->Add(count, std::to_string(count));
        return options;
    }
    // Every entry field of a direction lists the same objects: their texts are made once.
    const bool transmit = attributeId >= TzPdoMapText::MapId(0x1A00);
    const std::span<const TzPdoObject> objects =
        transmit ? m_family.tables->transmitObjects : m_family.tables->receiveObjects;
    std::vector<std::string>& texts = m_objectTexts[transmit ? 1 : 0];
    // Filled at the first request for a direction and reused afterwards; the option list itself is
    // new at each call, because its editor owns it.
    if (texts.size() != objects.size())
        texts = ObjectTexts(objects);
    // The empty entry, the padding, the objects and the invalid entry the editor adds.
    options->Reserve(objects.size() + 3);
    options->Add(0, "----------");
    // Read as IIIISSLL, the value 8 is index 0, subindex 0 and a length of 8 bits, so it fills one
    // byte without naming an object.
    options->Add(8, "0x00000008 - Padding");
    for (std::size_t i = 0; i < objects.size(); ++i)
        options->Add(static_cast<std::int32_t>(objects[i].entry), texts[i]);
    return options;
}

TzLongOptions* TzPdoMapping::BuildAssignablePdos(int attributeId, int k)
{
    auto* options = new TzLongOptions(this, 2);
    const TzPdoTables& tables = *m_family.tables;
    if (k == 0) {
        for (int count = 0; count <= tables.assignedMost; ++count)
            options->Add(count, std::to_string(count));
        return options;
    }
    options->Add(0, "----------");
    const bool receive = attributeId == TzPdoMapText::AssignmentId(0x1C12);
    // A family's own list takes precedence. Without one, ten standard PDOs are generated: for
    // receive, user 1 and i 2 give "0x1702 - User 3rd Receive PDO Mapping".
    if (const auto pdos = receive ? tables.receivePdos : tables.transmitPdos; !pdos.empty()) {
        for (const TzPdoAssignable& pdo : pdos)
            options->Add(pdo.index, pdo.text);
        return options;
    }
    const char* direction = receive ? "Receive" : "Transmit";
    for (int user = 0; user < 2; ++user) {
        const int base = receive ? (user ? 0x1700 : 0x1600) : (user ? 0x1B00 : 0x1A00);
        for (int i = 0; i < 5; ++i)
            options->Add(base + i, platform::FormatC("0x%04X - %s%s %s PDO Mapping", base + i, user ? "User " : "",
                                                     kOrdinals[i], direction));
    }
    return options;
}

// The kind taken from the id selects both the option list and the character range, so the id must
// match the layout of the text. The same list goes to the field and to the editor, which keeps the
// characters and the choice on the same options. Option 0 is selected after the options and the
// field are in place. For id 0xE1600 and k 3 the FT number is "1600:03".
void TzPdoMapping::BindEditor(TzCompositeAttribute& text, TzIndexSelection& editor, int attributeId, int k,
                              const std::string& flag, const char* nameFormat)
{
    const TzPdoMapText::Kind kind = KindOf(attributeId);
    TzLongOptions* options =
        kind == TzPdoMapText::Kind::Map ? BuildMappableObjects(attributeId, k) : BuildAssignablePdos(attributeId, k);
    auto* field = new TzAttributeField(&editor, &text, TzPdoMapText::FieldStart(kind, k),
                                       TzPdoMapText::FieldLength(kind, k));
    field->SetLongOptions(options);
    editor.SetObject(this);
    editor.Define(-1);
    editor.SetName(platform::FormatC(nameFormat, k));
    editor.SetFTNumber(platform::FormatC("%X:%02X", attributeId & 0xFFFF, k));
    editor.SetFlagValue(flag);
    editor.SetOptions(options);
    editor.SetField(field);
    editor.SetValue(0, TzValueOrigin::Own);
    editor.AddRefreshAttribute(&text);
}

void TzPdoMapping::BuildText(Text& text)
{
    const TzPdoTextDef& def = *text.def;
    const int id = text.kind == TzPdoMapText::Kind::Map ? TzPdoMapText::MapId(def.index)
                                                        : TzPdoMapText::AssignmentId(def.index);
    const std::string initial = TzPdoMapText::Make(text.kind, def.count, def.fields);
    TzCompositeAttribute& composite = *text.text;
    composite.SetObject(this);
    composite.Define(id);
    composite.SetName(def.name);
    composite.SetValue(initial, TzValueOrigin::Own);
    composite.SetWritable(true);
    for (int k = 0; k <= TzPdoMapText::Fields(text.kind); ++k) {
        // The count of an assignment is never edited; the maps' counts follow their access.
        const std::string flag = text.kind == TzPdoMapText::Kind::Assignment && k == 0 ? "ro" : def.access;
        BindEditor(composite, *text.editors[static_cast<std::size_t>(k)], id, k, flag, "SubIndex %04d");
    }
    // BindEditor has put each editor on its first option, so the initial text is set again once
    // all are bound. The loop after it then takes the defaults from the editors, and must
    // therefore stay behind this line.
    composite.SetValue(initial, TzValueOrigin::Own);
    for (auto& editor : text.editors) {
        editor->SetWritable(false);
        editor->SetDefaultValue(editor->GetAsString());
    }
    // The composite is what becomes a property; its editors are not added, so a walk over the
    // properties meets whole texts rather than fields.
    AddProperty(&composite);
}

void TzPdoMapping::Init()
{
    TzObject::Init();
    SetClass(m_family.mappingClass);
    // Texts are built in table order, which makes the property order the table order; Copy pairs
    // two objects' texts by the same positions.
    for (Text& text : m_texts)
        BuildText(text);
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        m_commands[i]->SetObject(this);
        m_commands[i]->Define(kCommandTexts[i], "", kCommandKind);
        AddCommand(m_commands[i].get());
    }
    // The EtherCAT choices are built ahead of the monitors, from separate tables of the family.
    m_status.Build(m_family.tables->ecatStatus);
    m_status.Build(m_family.tables->monitors);
    for (TzAttribute* attribute : m_status.All())
        AddStatus(attribute);
}

TzPdoMapping::Text* TzPdoMapping::FindText(int index)
{
    for (Text& text : m_texts)
        if (text.def->index == index)
            return &text;
    return nullptr;
}

TzIndexSelection& TzPdoMapping::SlaveStatus() const
{
    // The slave state is the first entry of the ecatStatus table. The table must not be empty and
    // that entry must be built as an index selection, since the cast is not checked.
    return static_cast<TzIndexSelection&>(m_status.Get(m_family.tables->ecatStatus.front().name));
}

std::vector<TzAttribute*> TzPdoMapping::EcatStatus() const
{
    std::vector<TzAttribute*> status;
    for (const drive_param::Def& def : m_family.tables->ecatStatus)
        status.push_back(&m_status.Get(def.name));
    return status;
}

void TzPdoMapping::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    Refresh();
    const bool onLine = device && !device->IsOffLine();
    // A drive on line without monitors has them marked unreadable before the base class attaches;
    // off line they are left as they are.
    if (onLine && !m_family.HasMonitors(*this))
        for (const drive_param::Def& def : m_family.tables->monitors)
            m_status.Get(def.name).SetReadable(false);
    TzObject::Attach(device, instance, version);
}

bool TzPdoMapping::UpdateWriteAllowed()
{
    // The lock wins over everything, even off line, and neither it nor the off-line case reads the
    // drive. The result is kept for IsWriteAllowed, which reports the last evaluation and not the
    // present state.
    if (m_writeLock) {
        m_writeAllowed = false;
    } else if (!GetDevice() || GetDevice()->IsOffLine()) {
        m_writeAllowed = true;
    } else {
        // A state that cannot be read, or that no option names, is not one that permits it.
        TzIndexSelection& status = SlaveStatus();
        auto* options = dynamic_cast<TzLongOptions*>(status.GetOptions());
        // The order matters: the value is looked up in the options only after the read succeeded
        // and the value proved valid. State 0x12, PREOP with the error bit, is in the list and
        // permits writing; 0x08, operational, is not.
        m_writeAllowed = status.Refresh(true) && options && options->IsValid(status.GetValue()) &&
                         std::ranges::find(kWritableStates, options->GetData(status.GetValue())) !=
                             std::end(kWritableStates);
    }
    return m_writeAllowed;
}

void TzPdoMapping::Copy(TzObject* source, bool)
{
    if (!source || source->GetClass() != GetClass())
        return;
    // Evaluated afresh for each copy, as the drive may have changed state since the last one.
    if (!UpdateWriteAllowed()) {
        TzMsgBox().Show(kCopyNotPermitted, platform::MsgType::kOk);
        return;
    }
    // For these families the base class copies the properties, so the fixed maps are not filtered
    // out as they are below.
    if (m_family.copiesFixedMaps) {
        TzObject::Copy(source, false);
        return;
    }
    // Only the user maps and then the assignments take the source's texts, in property
    // order; every text is writable again afterwards (also those an apply left read-only).
    auto* from = dynamic_cast<TzPdoMapping*>(source);
    // Texts are matched by position and not by index; the shorter list ends the loop, and a source
    // that is no mapping object copies nothing.
    for (std::size_t i = 0; from && i < m_texts.size() && i < from->m_texts.size(); ++i) {
        Text& text = m_texts[i];
        // Stands before the skip so that fixed maps become writable again too, though their text
        // is not copied.
        text.text->SetWritable(true);
        // The access test applies to maps alone: a map marked "ro" is passed over, while an
        // assignment is copied whatever its access.
        if (text.kind == TzPdoMapText::Kind::Map && std::string(text.def->access) != "rw")
            continue;
        // The source is refreshed before its text is read, so the copy takes what that refresh
        // left there.
        from->m_texts[i].text->Refresh(false);
        text.text->SetAsString(from->m_texts[i].text->GetAsString(), TzValueOrigin::Held);
    }
}
