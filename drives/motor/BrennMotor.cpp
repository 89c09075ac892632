#include "drives/motor/BrennMotor.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzValAttribute.h"

#include <cstring>

namespace {

// The motor values a copy takes, in this order: from a Brenn page each as it is held (a
// choice's stored value that no option has as well); from a Pramo page numbers as shown
// values, choices by option, bools as bools.
constexpr legacy_motor::Named kCopied[] = {
    {"Motor Type"},        {"Motor Flag"},          {"Torque Constant"},      {"Force Constant"},
    {"Inertia"},           {"Mass"},                {"Poles/Revolution"},     {"Electrical Cycle"},
    {"Integral Limits"},   {"Rated Voltage"},       {"Resistance"},           {"Inductance"},
    {"Maximum Speed", 918}, {"Intermittent Current"}, {"Continuous Current"},  {"Encoder"},
    {"Commutation"},       {"Sinusoidal Startup"},  {"Hall Input Offset"},    {"Lines/Meter"},
    {"Integral Thermostat"}, {"Software Protection"}, {"Rth(w-e)"},           {"Cth(w-e)"},
    {"Rth(w-a)"},          {"Cth(w-a)"},            {"Lines/Revolution"},     {"Maximum Speed", 913},
    {"Inertia Ratio", 4}};

constexpr int kPramoDrive = -136;
constexpr int kPramoMotor = -127;

TzAttribute* ById(TzObject& page, const char* name, int id)
{
    for (TzAttribute* attribute : page.GetProperties())
        if (attribute->GetAttribute() == id && (!name || attribute->GetName() == name))
            return attribute;
    return nullptr;
}

void CopyValue(TzAttribute* to, TzAttribute* from, bool sameClass)
{
    if (!to || !from)
        return;
    if (sameClass && to->TakeValueOf(*from))
        return;
    if (auto* choice = dynamic_cast<TzIndexSelection*>(to); choice && dynamic_cast<TzIndexSelection*>(from))
        choice->SetValue(static_cast<TzIndexSelection*>(from)->GetValue(), TzValueOrigin::Held);
    else if (auto* flag = dynamic_cast<TzBoolAttribute*>(to); flag && dynamic_cast<TzBoolAttribute*>(from))
        flag->SetValue(static_cast<TzBoolAttribute*>(from)->GetValue(), TzValueOrigin::Held);
    else if (auto* value = dynamic_cast<TzValAttribute*>(to); value && dynamic_cast<TzValAttribute*>(from))
        value->SetValue(static_cast<TzValAttribute*>(from)->GetValue(), TzValueOrigin::Held);
    else
        to->SetAsString(from->GetAsString(), TzValueOrigin::Held);
}

// The catalogue code of a model text; 0 for a text the catalogue does not hold.
std::uint32_t CodeOf(const std::string& model)
{
    for (const MotorModel& row : brenn::MotorModels())
        if (row.name == model)
            return row.code;
    return 0;
}

// The text of the option the selection holds; empty when it holds none of its list's
// options: nothing chosen, or the entry of a stored value that no option has (a Pramo
// drive without a model table holds only that entry). Any other attribute gives its text.
std::string ChosenText(TzAttribute* attribute)
{
    auto* choice = dynamic_cast<TzIndexSelection*>(attribute);
    if (!choice)
        return attribute ? attribute->GetAsString() : std::string();
    const TzOptions* options = choice->GetOptions();
    if (!options || !choice->IsValid() || choice->GetValue() >= options->GetCount() - 1)
        return {};
    return choice->GetAsString();
}

std::uint32_t FirmwareOf(TzObject* page)
{
    if (auto* drive = dynamic_cast<BrennDrive*>(page ? page->GetParent() : nullptr))
        return drive->FirmwareVersion();
    return page ? page->GetVersion() : 0;
}

} // namespace

BrennMotor::BrennMotor()
{
    SetClass(kClassId);
    SetMotorFilter(serial_motor::kBrennNewestFilter);
}

void BrennMotor::Init()
{
    SoltMotor::Init();
    SetClass(kClassId);
    SetVersion(75525);
    auto& models = static_cast<TzIndexSelection&>(Attr("QXK Motor Model"));
    models.SetOptions(drive_param::MakeOptions(this, brenn::MotorModelOptions()));
    if (const char* first = brenn::DefaultMotorModel())
        models.SetAsString(first, TzValueOrigin::Own);
    models.UpdateDefaultValue();
}

std::uint32_t BrennMotor::Firmware() const
{
    return FirmwareOf(const_cast<BrennMotor*>(this));
}

const char* BrennMotor::IdentificationFrom(TzObject& source) const
{
    if (source.GetClass() != kClassId || FirmwareOf(&source) < kIdentifiesFrom || Firmware() >= kIdentifiesFrom)
        return nullptr;
    TzAttribute* selection = legacy::AttributeNamed(&source, "QXK Motor Model");
    const std::uint32_t nibble = CodeOf(selection ? selection->GetAsString() : "") & 0xF;
    return (nibble == 6 || nibble == 7 || nibble == 14 || nibble == 15) ? "Enabled" : "Disabled";
}

bool BrennMotor::TakeIdentifiedComposite(BrennMotor& source)
{
    if (!IdentificationFrom(source))
        return false;
    if (TzAttribute* selection = legacy::AttributeNamed(&source, "QXK Motor Model"))
        TzReadForCopy(*selection);
    const char* text = IdentificationFrom(source);
    TzAttribute& iden = GetAutoMotorIden();
    TzAttributeField* field = iden.GetField();
    TzAttributeField* sourceField = source.GetAutoMotorIden().GetField();
    TzCompositeAttribute* composite = field ? field->GetComposite() : nullptr;
    TzCompositeAttribute* held = sourceField ? sourceField->GetComposite() : nullptr;
    if (!text || !composite || !held)
        return false;
    // A composite its file could not give leaves this page's own.
    if (!TzGivenForCopy(*held, *composite))
        return true;
    const std::string sourceText = held->GetInternalAsString();
    if (!TzCopyScope::FirstWriteOf(*composite))
        return true;
    // The text is made in memory by the field's own rule, the composite written meanwhile
    // by nothing; then it is written once, over what the composite held before.
    const std::string before = composite->GetInternalAsString();
    std::string given;
    {
        const TzKeptAccess kept{composite};
        composite->SetWritable(false);
        composite->SetAsString(sourceText, TzValueOrigin::Held);
        iden.SetAsString(text, TzValueOrigin::Held);
        given = composite->GetInternalAsString();
        composite->SetAsString(before, TzValueOrigin::Held);
    }
    composite->SetAsString(given, TzValueOrigin::Held);
    return true;
}

std::string BrennMotor::GetMotorFilter(std::uint32_t firmware)
{
    SetMotorFilter(firmware < 75520   ? serial_motor::kBrennOldestFilter
                   : firmware < 75523 ? serial_motor::kBrennMiddleFilter
                                      : serial_motor::kBrennNewestFilter);
    return SoltMotor::GetMotorFilter();
}

void BrennMotor::OnOwnWrite(TzAttribute* subject)
{
    if (subject == &GetModelAttribute() && !IsSuppressed()) {
        // A changed text is looked up by the update that follows the write; a text rewritten
        // unchanged is looked up here, unless it is a model of the built-in table.
        const std::string written = subject->GetAsString();
        if (!brenn::IsCatalogueModel(written) && subject->GetPrevAsString() == written) {
            m_rewrite = true;
            CopyDatabaseRecord();
            m_rewrite = false;
        }
    }
    SoltMotor::OnOwnWrite(subject);
}

void BrennMotor::OnRecordCopied(const std::string& model)
{
    auto& selection = static_cast<TzIndexSelection&>(Attr("QXK Motor Model"));
    const std::string series = model.substr(0, 3);
    if (!m_rewrite && (series == "Orm" || series == "Pel")) {
        if (brenn::IsCatalogueModel(model))
            selection.SetAsString(model, TzValueOrigin::Own);
        return;
    }
    selection.SetAsString(brenn::kStandardMotorName, TzValueOrigin::Own);
}

void BrennMotor::Copy(TzObject* source, bool withChildren)
{
    (void)withChildren;
    if (!source)
        return;
    Suppress suppress(*this);
    TzAttribute& autoIden = GetAutoMotorIden();
    TzAttribute& selection = Attr("QXK Motor Model");
    if (source->GetClass() == kClassId) {
        source->Refresh();
        // The identification the source's model decides, where it decides one, in place of
        // the source's own; the source keeps what it holds.
        if (const char* text = IdentificationFrom(*source))
            autoIden.SetAsString(text, TzValueOrigin::Held);
        else
            CopyValue(&autoIden, legacy::AttributeNamed(source, "Auto Motor Iden"), true);
        // The built-in model selection takes the code the source page holds; only a source
        // without one gives its model text (which names a catalogue model only for a
        // catalogue motor: any other text would leave the page on its default code).
        TzAttribute* model = ById(*source, "Motor Model", 950);
        if (TzAttribute* sourceSelection = legacy::AttributeNamed(source, "QXK Motor Model"))
            CopyValue(&selection, sourceSelection, true);
        else if (model)
            selection.SetAsString(model->GetAsString(), TzValueOrigin::Held);
        if (model)
            GetModelAttribute().SetAsString(model->GetAsString(), TzValueOrigin::Held);
        CopyValues(*source, true);
    } else if (source->GetClass() == kPramoDrive) {
        TzObject* page = nullptr;
        for (TzObject* child : source->GetChildren())
            if (child->GetClass() == kPramoMotor)
                page = child;
        if (!page)
            return;
        page->Refresh();
        // A Pramo selection without a model copies none: the drive keeps the entry its own
        // copy step chose and the page its model.
        const std::string model = ChosenText(ById(*page, "Motor Model", 1));
        if (!model.empty())
            selection.SetAsString(model, TzValueOrigin::Held);
        if (Firmware() < kIdentifiesFrom)
            CopyValue(&autoIden, legacy::AttributeNamed(page, "Auto Motor Iden"), false);
        if (!model.empty())
            GetModelAttribute().SetAsString(model, TzValueOrigin::Held);
        CopyValues(*page, false);
    }
}

void BrennMotor::CopyValues(TzObject& page, bool sameClass)
{
    for (const legacy_motor::Named& named : kCopied) {
        // The ratio is named after the motor type: it is found by its parameter alone.
        const char* name = named.id == 4 ? nullptr : named.name;
        TzAttribute* to = named.id ? ById(*this, name, named.id) : legacy::AttributeNamed(this, named.name);
        TzAttribute* from = named.id ? ById(page, name, named.id) : legacy::AttributeNamed(&page, named.name);
        CopyValue(to, from, sameClass);
    }
}
