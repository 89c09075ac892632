#include "app/factory/TzMasterRowFactory.h"

#include "app/factory/TzGridRowSource.h"
#include "app/programs/TzVarValueEditRow.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/programs/TzVarValue.h"
#include "app/factory/TzVersionRow.h"
#include "app/factory/TzVersionRowFenn.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzMotorOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzCheckListRow.h"
#include "framework/views/TzChoiceAsStringRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzDynamicHeader.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzFileSelectionRow.h"
#include "framework/views/TzGridBitmaps.h"
#include "framework/views/TzMotorChoiceRow.h"
#include "framework/views/TzProgressRow.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzStaticHeader.h"
#include "platform/Database.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <array>

using tzrows::RowKind;
using tzrows::RowRule;
using tzrows::TzRowRules;

TzMasterRowFactory* TzMasterRowFactory::s_instance = nullptr;

namespace {

// Data classes of unlisted owners that show as lamps.
constexpr std::array kCheckDataClasses = {115, 116, 118, 119, 148, 186, 187, 207};

struct FileKind {
    const char* name;
    const char* extension;
    const char* filter;
};
constexpr FileKind kFileKinds[] = {
    {"Tef File", "tef", "Motor Tef File (*.tef)|*.tef|All Files (*.*)|*.*||"},
    {"Blob File", "blb", "Motor Blob File (*.blb)|*.blb|All Files (*.*)|*.*||"},
};

// The file kind of a file rule, by the English name the rule matches.
const FileKind& FileKindOf(const RowRule& rule)
{
    for (const FileKind& kind : kFileKinds)
        if (rule.key.text && std::string(rule.key.text) == kind.name)
            return kind;
    return kFileKinds[0];
}

TzGridRowSource* SourceOf(TzObject* owner)
{
    return dynamic_cast<TzGridRowSource*>(owner);
}

TzGridRow* TextRow(TzAttribute* attribute)
{
    return new TzAsStringRow(attribute, nullptr);
}

// The row of a kind that needs an attribute class of its own; a read-only text row when
// the attribute is of another class.
template <typename Attribute, typename Make>
TzGridRow* Typed(TzAttribute* attribute, Make make)
{
    if (auto* typed = dynamic_cast<Attribute*>(attribute))
        return make(typed);
    return TextRow(attribute);
}

TzGridRow* MotorChoiceRow(TzAttribute* attribute, TzObject* owner)
{
    auto* row = new TzMotorChoiceRow(attribute, nullptr);
    TzGridRowSource* source = SourceOf(owner);
    TzMotorRS* recordset = source ? source->GetMotorRS() : nullptr;
    if (!recordset)
        return row;
    const std::string filter =
        owner->GetClass() == TzMasterRowFactory::kFennMotor ? TzMasterRowFactory::kFennMotorFilter : source->GetMotorFilter();
    try {
        TzMotorOptions options(owner, recordset, filter);
        row->SetOptions(options.GetStrings());
        // A motor whose row cannot be read is named; every other one is offered.
        if (const std::string text = options.UnreadableText(); !text.empty())
            TzMsgBox().Show(text, platform::MsgType::kOk);
    } catch (const platform::DatabaseError& error) {
        // A motor table that cannot be read, or a filter the database refuses, leaves the
        // row without motors to pick; the user is told why.
        const std::string text = motor_page::ShownError(error.what());
        if (!text.empty())
            TzMsgBox().Show(text, platform::MsgType::kOk);
    }
    return row;
}

// A program variable of one element shows its value under the heading "Value".
bool IsSingleElement(TzObject* owner)
{
    if (!owner)
        return false;
    for (TzObject::AttributeList* list : {&owner->GetStatus(), &owner->GetProperties(), &owner->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute->GetName() == "Size")
                if (auto* numeric = dynamic_cast<TzValAttribute*>(attribute))
                    return numeric->GetValue() == 1.0;
    return false;
}

TzGridRow* VarValueRow(TzAttribute* attribute, TzObject* owner)
{
    TzRowHeader* header = IsSingleElement(owner) ? new TzStaticHeader("", "Value") : nullptr;
    if (TzGridRowSource* source = SourceOf(owner))
        if (TzGridRow* row = source->CreateVarValueRow(attribute, header))
            return row;
    if (dynamic_cast<TzVarValue*>(attribute))
        return new TzVarValueEditRow(attribute, header);
    return new TzEditRow(attribute, header);
}

TzGridRow* ChannelRow(TzAttribute* attribute, TzObject* owner)
{
    if (TzGridRowSource* source = SourceOf(owner))
        if (TzGridRow* row = source->CreateChannelRow(attribute))
            return row;
    return TextRow(attribute);
}

} // namespace

TzMasterRowFactory::~TzMasterRowFactory()
{
    if (s_instance == this)
        s_instance = nullptr;
}

TzMasterRowFactory* TzMasterRowFactory::Instance()
{
    if (!s_instance)
        s_instance = new TzMasterRowFactory;
    return s_instance;
}

bool TzMasterRowFactory::TakesNetworkPath(const TzObject* owner)
{
    if (!owner)
        return false;
    const TzObject* parent = owner->GetParent();
    auto is = [](const TzObject* object, int classId) { return object && object->GetClass() == classId; };
    return is(owner, kOstrelDrive) || is(parent, kOstrelDrive) || is(parent, kOstrelPDOMapMode) ||
           is(parent, kQuenPDOMapMode) ||
           is(owner, kVexaNVDrive) || is(parent, kVexaNVDrive) || is(parent, kVexaNVPDOMapMode);
}

RowKind TzMasterRowFactory::FallbackKind(int attributeId)
{
    const int dataClass = TzRowRules::DataClass(attributeId);
    if (dataClass == 2)
        return RowKind::VersionFenn;
    if (std::find(kCheckDataClasses.begin(), kCheckDataClasses.end(), dataClass) != kCheckDataClasses.end())
        return RowKind::Check;
    return RowKind::Text;
}

TzGridRow* TzMasterRowFactory::CreateRow(TzAttribute* attribute, bool statusRow)
{
    if (!attribute)
        return nullptr;
    TzObject* owner = attribute->GetObject();
    const bool network = TakesNetworkPath(owner);
    const auto* entry =
        owner ? TzRowRules::FindClass(network ? TzRowRules::Network() : TzRowRules::Main(), owner->GetClass()) : nullptr;
    if (!entry) {
        if (network)
            return nullptr;
        return Build(RowRule{FallbackKind(attribute->GetAttribute()), tzrows::kAny}, attribute, statusRow);
    }
    const RowRule* rule = TzRowRules::FindRule(entry->rules, *attribute, statusRow, m_engineering);
    return Build(rule ? *rule : RowRule{RowKind::Default, tzrows::kAny}, attribute, statusRow);
}

TzGridRow* TzMasterRowFactory::Build(const RowRule& rule, TzAttribute* attribute, bool statusRow)
{
    TzObject* owner = attribute->GetObject();
    switch (rule.row) {
    case RowKind::Default:
        return statusRow ? TextRow(attribute) : new TzEditRow(attribute, nullptr);
    case RowKind::Edit:
        return new TzEditRow(attribute, nullptr);
    case RowKind::Text:
        return TextRow(attribute);
    case RowKind::Choice:
        return Typed<TzIndexSelection>(attribute, [](auto* a) { return new TzChoiceRow(a, nullptr); });
    case RowKind::Check:
        return Typed<TzBoolAttribute>(attribute, [](auto* a) { return new TzBoolRow(a, nullptr); });
    case RowKind::CheckFaultState:
        return Typed<TzBoolAttribute>(attribute, [](auto* a) {
            auto* row = new TzBoolRow(a, nullptr);
            if (a->GetName() == "Fault State")
                row->SetBitmaps(TzGridBitmaps::kLampOn, TzGridBitmaps::kLampOff);
            return row;
        });
    case RowKind::CheckNamed:
        return Typed<TzBoolAttribute>(attribute, [owner](auto* a) {
            TzRowHeader* header = owner && owner->GetName() ? new TzDynamicHeader(owner->GetName()) : nullptr;
            return new TzBoolRow(a, header);
        });
    case RowKind::BoolEdit:
        return Typed<TzBoolAttribute>(attribute, [](auto* a) { return new TzBoolEditRow(a, nullptr); });
    case RowKind::CheckList:
        return Typed<TzLongBitField>(attribute, [](auto* a) { return new TzCheckListRow(a, nullptr); });
    case RowKind::Spin:
        return Typed<TzValAttribute>(attribute, [](auto* a) { return new TzSpinRow(a, nullptr); });
    case RowKind::Progress:
        return Typed<TzFloatAttribute>(attribute, [](auto* a) { return new TzProgressRow(a, nullptr); });
    case RowKind::ChoiceText:
        return new TzChoiceAsStringRow(attribute, nullptr);
    case RowKind::File: {
        const auto& kind = FileKindOf(rule);
        return new TzFileSelectionRow(attribute, 1, kind.extension, TzFileSelectionRow::kFileMustExist, kind.filter,
                                      nullptr);
    }
    case RowKind::MotorChoice:
        return MotorChoiceRow(attribute, owner);
    case RowKind::Channel:
        return ChannelRow(attribute, owner);
    case RowKind::Version:
        return new TzVersionRow(attribute, nullptr);
    case RowKind::VersionFenn:
        return new TzVersionRowFenn(attribute, nullptr);
    case RowKind::VarValue:
        return VarValueRow(attribute, owner);
    case RowKind::None:
        return nullptr;
    }
    return nullptr;
}
