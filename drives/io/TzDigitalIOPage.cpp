#include "drives/io/TzDigitalIOPage.h"

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAnalogIOUpdateMgr.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzValueNotes.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

using namespace digital_io;

namespace {

constexpr int kStatusWord = 0x4000F;
constexpr int kOutputConfig = 538;
constexpr int kAlwaysOn = 11;
constexpr int kVexaADrive = -600;
constexpr int kVexaNDrive = -559;
constexpr int kBrennDrive = -119;

constexpr const char* kReserved = "Reserved";

TzAttribute* FindIn(TzObject* object, const std::string& name)
{
    if (!object)
        return nullptr;
    for (auto* list : {&object->GetProperties(), &object->GetStatus(), &object->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == name)
                return attribute;
    return nullptr;
}

// The page of a source drive of another family that a copy reads.
TzObject* PageOfDrive(TzObject* drive, Kind kind)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return kind == Kind::Inputs ? static_cast<TzObject*>(analog->GetDigIn())
                                    : static_cast<TzObject*>(analog->GetDigOut());
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->GetPage(kind == Kind::Inputs ? VexaNetworkDrive::Page::DigIn : VexaNetworkDrive::Page::DigOut);
    if (!drive)
        return nullptr;
    // A Brenn drive: its I/O pages are its children named as the pages.
    const char* name = kind == Kind::Inputs ? "Digital Inputs" : "Digital Outputs";
    for (TzObject* child : drive->GetChildren())
        if (child && child->GetName() && child->GetName()->GetValue() == name)
            return child;
    return nullptr;
}

} // namespace

namespace digital_io {

bool AllocationText::Normalised(const std::string& text, std::string& digits)
{
    if (text.size() != 4)
        return false;
    digits = text;
    for (char& c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return true;
}

bool AllocationText::SetGivenAsString(const std::string& text)
{
    std::string digits;
    if (!Normalised(text, digits)) {
        // Within a copy (or an import) the text is a line of the step's one message after it.
        if (TzValueNotes::Collecting()) {
            TzValueNotes::NotTaken(*this, {}, text, "not four hexadecimal digits");
            return false;
        }
        TzMsgBox().Show(platform::FormatC("%s: \"%s\" is not an allocation of four hexadecimal digits. Nothing was "
                                          "written.",
                                          GetName().c_str(), text.c_str()),
                        platform::MsgType::kIconError);
        return false;
    }
    return TzStringAttribute::SetGivenAsString(digits);
}

bool AllocationText::CheckFileValue(const std::string& text, bool internal, std::string& message)
{
    if (std::string digits; !Normalised(text, digits)) {
        message = "not an allocation of four hexadecimal digits";
        return false;
    }
    return TzStringAttribute::CheckFileValue(text, internal, message);
}

std::uint32_t DriveFirmware(const TzObject* page, const char* attribute)
{
    if (!page || !attribute)
        return UINT32_MAX;
    TzObject* drive = page->GetParent();
    if (!drive)
        return UINT32_MAX;
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return analog->FirmwareVersion();
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->FirmwareVersion();
    if (auto* value = dynamic_cast<TzValAttribute*>(FindIn(drive, attribute)))
        return static_cast<std::uint32_t>(std::max(0.0, value->GetValue()));
    return UINT32_MAX;
}

bool FunctionChoice::Refresh(bool force)
{
    if (!IsReadValid())
        return false;
    m_page.RefreshTexts(force);
    return true;
}

} // namespace digital_io

TzDigitalIOPage::TzDigitalIOPage(const Page& record, VexaAnalogIOUpdateMgr& manager)
    : m_record(record), m_manager(manager), m_polarity(record.polarity != Polarity::None)
{
    SetClass(record.classId);
    if (m_polarity)
        for (int i = 0; i < 3; ++i)
            m_polarities.push_back(std::make_unique<TzIndexSelection>(GetDevice()));
    for (std::size_t n = 0; n < record.texts.size(); ++n)
        m_texts.push_back(std::make_unique<AllocationText>(GetDevice()));
    for (std::size_t i = 0; i < record.stateBits.size(); ++i)
        m_states.push_back(std::make_unique<TzBoolAttribute>(GetDevice(), record.stateSize, record.stateBits[i]));
    for (std::size_t j = 0; j < record.names.size(); ++j)
        m_functions.push_back(std::make_unique<FunctionChoice>(GetDevice(), *this));
}

TzDigitalIOPage::~TzDigitalIOPage()
{
    // The fields observe the composite: they go first.
    m_polarities.clear();
}

bool TzDigitalIOPage::Hbr(unsigned what) const
{
    return (m_record.hbr & what) != 0 && vexa_drive::HbrEdition();
}

TzIndexSelection* TzDigitalIOPage::GetPolarity(int n)
{
    return m_polarity ? m_polarities.at(static_cast<std::size_t>(n)).get() : nullptr;
}

std::string TzDigitalIOPage::FunctionName(int j, bool hbr) const
{
    const bool renamed = m_record.renamesAlways || (hbr && (m_record.hbr & HbrNames));
    if (renamed)
        for (const Rename& rename : m_record.renames)
            if (rename.function == j)
                return rename.name;
    if (!m_record.named.empty() &&
        std::find(m_record.named.begin(), m_record.named.end(), j) == m_record.named.end())
        return kReserved;
    return m_record.names[static_cast<std::size_t>(j)];
}

void TzDigitalIOPage::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue(m_record.name, TzValueOrigin::Own);

    const bool hbr = vexa_drive::HbrEdition();
    m_textCount = GatedTextCount(hbr);
    m_functionCount = std::min(4 * m_textCount, static_cast<int>(m_functions.size()));
    PrepareManager(hbr);

    if (m_polarity) {
        m_outputConfig.SetObject(this);
        m_outputConfig.Define(kOutputConfig);
        m_outputConfig.SetName("Output Config");
        m_outputConfig.SetAsString("0000", TzValueOrigin::Own);
        m_outputConfig.SetHidden(true);
        const char* names[] = {"N-OT Polarity", "P-OT Polarity", "Home Sensor Polarity"};
        for (int i = 0; i < 3; ++i) {
            TzIndexSelection& polarity = *m_polarities[static_cast<std::size_t>(i)];
            auto* field = new TzAttributeField(&polarity, &m_outputConfig, 3 - i, 1);
            polarity.SetObject(this);
            polarity.Define(-1);
            polarity.SetName(names[i]);
            auto* options = new TzLongOptions(this, 2);
            const bool home = i == 2;
            switch (m_record.polarity) {
            case Polarity::Plain:
                options->Add(0, "Normal");
                options->Add(1, "Inverted");
                break;
            case Polarity::Network:
                options->Add(0, home ? "Normal(NO)" : "Normal(NC)");
                options->Add(1, home ? "Inverted(NC)" : "Inverted(NO)");
                break;
            default:
                options->Add(0, "Normal(NC)");
                options->Add(1, "Inverted(NO)");
                break;
            }
            polarity.SetOptions(options);
            field->SetLongOptions(options);
            polarity.SetField(field);
            polarity.SetValue(0, TzValueOrigin::Own);
            polarity.AddRefreshAttribute(&m_outputConfig);
        }
    }

    for (int n = 0; n < static_cast<int>(m_texts.size()); ++n) {
        AllocationText& text = *m_texts[static_cast<std::size_t>(n)];
        char name[48];
        std::snprintf(name, sizeof name, "%s%02d", m_record.prefix, n + 1);
        text.SetObject(this);
        text.Define(m_record.firstTextId + n);
        text.SetName(name);
        text.SetAsString(m_record.texts[static_cast<std::size_t>(n)], TzValueOrigin::Own);
        text.SetHidden(!m_record.textsShown);
        if (m_record.modbus)
            text.SetModbusAddress(static_cast<std::uint32_t>(m_record.firstTextId + n + 1));
        const std::size_t late = m_record.textVersions.size();
        if (late && static_cast<std::size_t>(n) >= m_texts.size() - late)
            text.SetFirstVersion(m_record.textVersions[static_cast<std::size_t>(n) - (m_texts.size() - late)]);
    }
    const char* stateFormat = IsInputPage() ? "Input %d State" : "Output %d State";
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        TzBoolAttribute& state = *m_states[i];
        state.SetObject(this);
        state.Define(kStatusWord);
        state.SetName(platform::FormatC(stateFormat, static_cast<int>(i) + 1));
        state.SetWritable(false);
        AddStatus(&state);
    }

    if (m_polarity) {
        AddProperty(&m_outputConfig);
        for (auto& polarity : m_polarities)
            AddProperty(polarity.get());
    }
    Register(hbr);
    ApplyPresets(hbr);
    m_manager.SetTextsKnown();
}

int TzDigitalIOPage::GatedTextCount(bool hbr) const
{
    int count = static_cast<int>(m_texts.size());
    if (!m_record.firmware || (hbr && (m_record.hbr & HbrFull)))
        return count;
    const std::uint32_t firmware = DriveFirmware(this, m_record.firmware);
    if (m_record.fullFrom && firmware < m_record.fullFrom)
        --count;
    if (m_record.midFrom && firmware < m_record.midFrom)
        --count;
    return count;
}

void TzDigitalIOPage::RefreshTexts(bool force) const
{
    for (int n = 0; n < m_textCount; ++n)
        m_texts[static_cast<std::size_t>(n)]->Refresh(force);
}

void TzDigitalIOPage::Register(bool hbr)
{
    for (int n = 0; n < m_textCount; ++n)
        m_manager.AddAllocationString(m_texts[static_cast<std::size_t>(n)].get(),
                                      m_record.registered[static_cast<std::size_t>(n)]);
    for (; m_defined < m_functionCount; ++m_defined)
        DefineFunction(m_defined, hbr);
    for (int j = 0; j < m_functionCount; ++j)
        m_manager.AddFunctionAttribute(m_functions[static_cast<std::size_t>(j)].get());
    // The texts are the last properties, as many as are registered.
    auto& properties = GetProperties();
    for (auto& text : m_texts)
        properties.erase(std::remove(properties.begin(), properties.end(), text.get()), properties.end());
    for (int n = 0; n < m_textCount; ++n)
        AddProperty(m_texts[static_cast<std::size_t>(n)].get());
}

void TzDigitalIOPage::FollowFirmware()
{
    const bool hbr = vexa_drive::HbrEdition();
    if (const int count = GatedTextCount(hbr); count != m_textCount && m_defined > 0) {
        // Stored or connected with another firmware than the page was built for.
        m_manager.Clear();
        m_textCount = count;
        m_functionCount = std::min(4 * m_textCount, static_cast<int>(m_functions.size()));
        Register(hbr);
        m_manager.ReadTexts();
        m_manager.SetTextsKnown();
    }
}

void TzDigitalIOPage::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    FollowFirmware();
    TzObject::Attach(device, instance, version);
}

void TzDigitalIOPage::DefineFunction(int j, bool hbr)
{
    TzIndexSelection& function = *m_functions[static_cast<std::size_t>(j)];
    const std::string name = FunctionName(j, hbr);
    const bool reserved = m_record.reservedUnassignedOnly && name == kReserved;
    function.SetObject(this);
    function.Define(-1);
    function.SetName(name);
    auto* options = new TzLongOptions(this, 2);
    for (const PinOption& option : m_record.options) {
        if (reserved && option.value != 0)
            continue;
        if (option.hbrOnly && !(hbr && (m_record.hbr & HbrOptions)))
            continue;
        options->Add(option.value, option.text);
    }
    if (m_record.alwaysOn && j < 4 && !reserved)
        options->Add(kAlwaysOn, "Always on");
    function.SetOptions(options);
    for (int n = 0; n < m_textCount; ++n)
        function.AddRefreshAttribute(m_texts[static_cast<std::size_t>(n)].get());
    const int parameter = m_record.firstTextId + j / 4;
    const int digit = 3 - j % 4;
    function.SetFTNumber(platform::FormatC("0.%02d D%d ", parameter, digit));
    function.SetTooltipsType(10);
    function.SetTipsFileName(function.GetClassPath(0, -1) + platform::FormatC("FT0.%02d_D%d.htm", parameter, digit));
    if (reserved)
        function.SetUnits("-");
    function.SetValue(0, TzValueOrigin::Own);
    // Not a property: the group pages and the parameter lists find it here.
    AddMiscAttribute(&function);
}

void TzDigitalIOPage::ApplyPresets(bool hbr)
{
    const bool hbrPresets = hbr && (m_record.hbr & HbrPresets);
    const std::uint32_t firmware = DriveFirmware(this, m_record.firmware);
    for (const Preset& preset : hbrPresets ? m_record.hbrPresets : m_record.presets) {
        if (preset.function >= m_functionCount || (preset.from && !hbrPresets && firmware < preset.from))
            continue;
        TzIndexSelection& function = *m_functions[static_cast<std::size_t>(preset.function)];
        if (preset.text)
            function.SetAsString(preset.text, TzValueOrigin::Own);
        else
            function.SetValue(preset.index, TzValueOrigin::Own);
        function.SetDefaultValue(std::string());
    }
}

void TzDigitalIOPage::SetText(int n, const std::string& text)
{
    if (n < m_textCount)
        m_texts[static_cast<std::size_t>(n)]->SetAsString(text, TzValueOrigin::Held);
}

std::string TzDigitalIOPage::SourceText(TzObject* page, int n) const
{
    char name[48];
    std::snprintf(name, sizeof name, "%s%02d", m_record.prefix, n + 1);
    TzAttribute* text = FindIn(page, name);
    return text ? text->GetAsString() : std::string();
}

void TzDigitalIOPage::CopyTexts(TzObject* page, int first, int last)
{
    for (int n = first; n <= last; ++n)
        SetText(n, SourceText(page, n));
}

void TzDigitalIOPage::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    for (const CopySource& rule : m_record.copies)
        if (rule.classId == source->GetClass()) {
            CopyFrom(source, rule);
            return;
        }
}

void TzDigitalIOPage::CopyFrom(TzObject* source, const CopySource& rule)
{
    // A drive copied off line takes its source's firmware before its pages: the page shows the
    // strings of that firmware before it takes the source's.
    FollowFirmware();
    const std::uint32_t own = DriveFirmware(this, m_record.firmware);
    const std::uint32_t theirs = DriveFirmware(source, m_record.firmware);
    if (rule.rule == CopyRule::Whole || (rule.wholeFrom && own >= rule.wholeFrom && theirs >= rule.wholeFrom)) {
        TzObject::Copy(source, false);
        return;
    }
    const bool inputs = IsInputPage();
    switch (rule.rule) {
    case CopyRule::Whole: break;
    case CopyRule::WholeThenTexts:
        TzObject::Copy(source, false);
        source->Refresh();
        CopyTexts(source, 0, m_textCount - 1);
        break;
    case CopyRule::AnalogOlderInputs:
        source->Refresh();
        CopyTexts(source, 0, 9);
        SetText(10, theirs >= 276 ? SourceText(source, 10) : "0000");
        SetText(11, "00A9");
        break;
    case CopyRule::AnalogOlderOutputs:
    case CopyRule::NetworkOlderOutputs: {
        source->Refresh();
        CopyTexts(source, 0, 5);
        const bool clear = rule.rule == CopyRule::AnalogOlderOutputs || vexa_drive::HbrEdition() || theirs >= 276;
        // The seventh string is reset also where this page's firmware shows six: it holds one
        // (0.28), which a later firmware reads.
        if (clear && m_texts.size() > 6)
            m_texts[6]->SetAsString("0000", TzValueOrigin::Own);
        break;
    }
    case CopyRule::NetworkOlderInputs:
        source->Refresh();
        CopyTexts(source, 0, 9);
        SetText(10, "0000");
        SetText(11, "0000");
        break;
    case CopyRule::FromVexaN: {
        TzObject* page = PageOfDrive(source, m_record.kind);
        if (!page)
            return;
        page->Refresh();
        const std::uint32_t vexaN = DriveFirmware(page, m_record.firmware);
        if (!inputs) {
            CopyTexts(page, 0, 6);
            break;
        }
        std::string first = SourceText(page, 0);
        if (first.size() == 4 && first[3] == 'B')
            first[3] = '0';
        SetText(0, first);
        CopyTexts(page, 1, 9);
        SetText(10, !rule.checksFirmware || vexaN >= 276 ? SourceText(page, 10) : "0000");
        break;
    }
    case CopyRule::FromBrenn: {
        TzObject* page = PageOfDrive(source, m_record.kind);
        if (!page)
            return;
        page->Refresh();
        const int last = inputs ? 8 : 5;
        CopyTexts(page, 0, last);
        for (int n = last + 1; n < m_textCount; ++n)
            SetText(n, "0000");
        break;
    }
    case CopyRule::Translated:
        if (TzObject* page = PageOfDrive(source, m_record.kind)) {
            page->Refresh();
            Translate(page);
        }
        break;
    }
}

void TzDigitalIOPage::Translate(TzObject* page)
{
    const std::string cleared = m_record.translationCleared ? m_record.translationCleared : "";
    for (std::size_t n = 0; n < m_record.translation.size(); ++n) {
        const TranslatedText& row = m_record.translation[n];
        if (row.from == -2)
            continue;
        std::string text = row.from < 0 ? std::string("0000") : SourceText(page, row.from);
        for (char& c : text)
            if (cleared.find(c) != std::string::npos)
                c = '0';
        for (std::size_t p = 0; p < text.size() && p < 4; ++p)
            if (row.zeroed & (1u << p))
                text[p] = '0';
        SetText(static_cast<int>(n), text);
    }
}
