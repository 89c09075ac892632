#include "drives/service/VexaAServiceInfo.h"

#include "app/online/TzDriveStorage.h"
#include "app/services/AppServices.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUlongOptions.h"
#include "framework/model/TzUpdate.h"
#include "platform/CText.h"

#include <cctype>
#include <utility>

namespace service_info {

namespace {

// The three-digit field shows the decades 11 to 19 and 21 to 29 exchanged; the exchange
// is its own inverse.
unsigned ExchangeDecades(unsigned n)
{
    if (n >= 11 && n <= 19)
        return n + 10;
    if (n >= 21 && n <= 29)
        return n - 10;
    return n;
}

bool Digits(const std::string& text, std::size_t from, std::size_t count, unsigned& value)
{
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
}

} // namespace

char SerialTypeLetter(std::uint32_t second)
{
    switch ((second >> 14) & 3u) {
    case 0: return 'A';
    case 1: return 'N';
    default: return 'R';
    }
}

namespace {

char OsMonthLetter(unsigned code)
{
    if (code == 0)
        return 'Z';
    return static_cast<char>(code <= 10 ? 'A' + code - 1 : 'U' + code - 11);
}

unsigned OsMonthCode(char letter)
{
    if (letter == 'Z')
        return 0;
    if (letter >= 'U')
        return static_cast<unsigned>(letter - 'U') + 11;
    if (letter >= 'K')
        return static_cast<unsigned>(letter - 'K') + 1;
    return static_cast<unsigned>(letter - 'A') + 1;
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::string ComposeSerial(std::uint32_t first, std::uint32_t second, Pattern pattern)
{
    if (pattern == Pattern::Os)
        return platform::FormatC("3XXXOs%03d%c-%c%1X%04d", static_cast<int>((first >> 8) & 0xFFu), 'A',
                                 OsMonthLetter((first >> 2) & 0xFu),
                                 static_cast<unsigned>(((first & 3u) << 2) | ((second >> 14) & 3u)),
                                 static_cast<int>(second & 0x3FFFu));
    const unsigned number = ExchangeDecades((first >> 8) & 0xFFu);
    const char series = static_cast<char>('J' + ((first >> 4) & 0xFu));
    return platform::FormatC("3XVexa%03d%c-%c%1X%04d", static_cast<int>(number), SerialTypeLetter(second), series,
                             static_cast<unsigned>(first & 0xFu), static_cast<int>(second & 0x3FFFu));
}

bool ParseSerial(const std::string& text, std::uint32_t& first, std::uint32_t& second, Pattern pattern)
{
    if (text.size() != 17 || pattern == Pattern::None)
        return false;
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    unsigned number = 0;
    unsigned sequence = 0;
    if (!Digits(upper, 6, 3, number) || !Digits(upper, 13, 4, sequence))
        return false;
    const char type = upper[9];
    const char series = upper[11];
    const char hex = upper[12];
    if (!std::isxdigit(static_cast<unsigned char>(hex)))
        return false;
    const unsigned digit = static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(hex)) ? hex - '0' : hex - 'A' + 10);
    if (pattern == Pattern::Os) {
        if (number > 255 || !IsUpper(type) || !IsUpper(series))
            return false;
        const unsigned typeBit = type == 'A' ? 0u : 1u;
        first = ((number * 4u + typeBit) * 16u + OsMonthCode(series)) * 4u + ((digit >> 2) & 3u);
        second = (digit & 3u) * 16384u + sequence;
        return true;
    }
    number = ExchangeDecades(number);
    if (number > 255 || (type != 'A' && type != 'N' && type != 'R') || series < 'J' || series > 'Y')
        return false;
    const unsigned typeCode = type == 'A' ? 0u : type == 'N' ? 1u : 2u;
    first = number * 256u + static_cast<unsigned>(series - 'J') * 16u + digit;
    second = typeCode * 16384u + sequence;
    return true;
}

} // namespace service_info

VexaAServiceInfo::VexaAServiceInfo() : VexaAServiceInfo(service_info::VexaA()) {}

VexaAServiceInfo::VexaAServiceInfo(const service_info::Record& record)
    : m_record(record), m_params(this, GetDevice())
{
    SetClass(record.classId);
}

VexaAServiceInfo::~VexaAServiceInfo()
{
    for (TzAttribute* observed : {static_cast<TzAttribute*>(m_serial1), static_cast<TzAttribute*>(m_serial2), m_powerTime})
        if (observed)
            observed->RemoveObserver(this);
}

TzIndexSelection& VexaAServiceInfo::GetProductCode() const
{
    return static_cast<TzIndexSelection&>(m_params.Get("Product Code"));
}

TzIndexSelection& VexaAServiceInfo::GetDriveModel() const
{
    return static_cast<TzIndexSelection&>(m_params.Get("Drive Model"));
}

TzIndexSelection* VexaAServiceInfo::FindDriveModel() const
{
    return dynamic_cast<TzIndexSelection*>(m_params.Find("Drive Model"));
}

std::uint32_t VexaAServiceInfo::DriveFirmware() const
{
    if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
        return drive->FirmwareVersion();
    if (auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        return drive->FirmwareVersion();
    return 0xFFFFFFFFu; // a page without its drive: no firmware limits it
}

bool VexaAServiceInfo::OnLine() const
{
    TzDevice* device = const_cast<VexaAServiceInfo*>(this)->GetDevice();
    return device && !device->IsOffLine();
}

void VexaAServiceInfo::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue("ServiceInfo", TzValueOrigin::Own);
    m_params.Build(m_record.rows);

    if (auto* product = dynamic_cast<TzIndexSelection*>(Find("Product Code"))) {
        auto* codes = new TzUlongOptions(this, 2);
        app_services::AddProductCodeOptions(codes);
        product->SetOptions(codes);
        product->SetAsString(m_record.productCode, TzValueOrigin::Own);
        product->UpdateDefaultValue();
    }

    if (TzIndexSelection* model = FindDriveModel()) {
        // The drive type decides the list only where the drive is there to tell it.
        const drive_param::OptionList* models = m_record.initial;
        if (m_record.initReadsType)
            if (const service_info::ModelLists* lists = ListsOf(ReadDriveType()))
                models = lists->first;
        if (models)
            model->SetOptions(drive_param::MakeOptions(this, *models));
        model->SetAsString(m_record.modelText, TzValueOrigin::Own);
        model->SetDefaultValue(" ");
    } else if (TzAttribute* text = Find("Drive Model")) {
        text->SetAsString(m_record.modelText, TzValueOrigin::Own);
        text->SetDefaultValue(" ");
    }

    if (TzAttribute* offset = Find("Absolute Single-Turn Offset")) {
        if (m_record.lowOffsetBelow == service_info::kAlwaysLow
            || (m_record.lowOffsetBelow && DriveFirmware() < m_record.lowOffsetBelow))
            m_offsetMax = 8388607;
        if (TzRangeValidation* range = offset->GetRangeValidation())
            m_offsetMax = range->GetMax() < m_offsetMax ? range->GetMax() : m_offsetMax;
        if (TzRangeValidation* range = offset->GetRangeValidation())
            range->SetMax(m_offsetMax);
    }

    if (m_record.versionFormat) {
        const std::string version = platform::FormatC(m_record.versionFormat, static_cast<int>(m_record.version >> 8),
                                                      static_cast<int>(m_record.version & 0xFF));
        for (const char* name : {"Firmware Version", "Firmware Version String"})
            if (auto* text = dynamic_cast<TzStringAttribute*>(Find(name)))
                text->SetValue(version, TzValueOrigin::Own);
    }

    m_serial1 = dynamic_cast<TzUlongAttribute*>(Find("Serial Number 1"));
    m_serial2 = dynamic_cast<TzUlongAttribute*>(Find("Serial Number 2"));
    m_powerTime = Find("Power Accumulated Time");
    for (TzAttribute* observed : {static_cast<TzAttribute*>(m_serial1), static_cast<TzAttribute*>(m_serial2), m_powerTime})
        if (observed)
            observed->AddObserver(this);

    const std::pair<DriveCommand*, const char*> commands[] = {{&m_resetHistory, "ETC09"},
                                                              {&m_removeOffset, "TAT07"},
                                                              {&m_serviceWrite, m_record.serviceWrite},
                                                              {&m_clearPowerTime, m_record.clearPowerTime},
                                                              {&m_moveToMarker, m_record.moveToMarker}};
    for (const auto& [command, text] : commands) {
        if (!text)
            continue;
        command->SetObject(this);
        command->Define(std::string(text, 3), std::string(text + 3), 1);
        if (m_record.listedCommands)
            AddCommand(command);
    }

    const auto byId = [this](int id) -> TzAttribute* {
        for (TzAttribute* attribute : m_params.All())
            if (attribute->GetAttribute() == id)
                return attribute;
        return nullptr;
    };
    for (int id : m_record.properties)
        if (TzAttribute* attribute = byId(id))
            AddProperty(attribute);
    if (vexa_drive::ZynEdition())
        for (int id : m_record.zynProperties)
            if (TzAttribute* attribute = byId(id))
                AddProperty(attribute);
    for (int id : m_record.statuses)
        if (TzAttribute* attribute = byId(id))
            AddStatus(attribute);
}

int VexaAServiceInfo::ReadDriveType()
{
    int type = 999;
    TzDevice* device = GetDevice();
    if (!device && GetParent())
        device = GetParent()->GetDevice();
    if (!device || device->IsOffLine())
        return type;
    if (auto* storage = dynamic_cast<TzDriveStorage*>(device->GetStorage()))
        if (!storage->ReadDriveType(GetClass(), 1, type))
            type = 999;
    return type;
}

const service_info::ModelLists* VexaAServiceInfo::ListsOf(int type) const
{
    if (m_record.hbr && vexa_drive::HbrEdition())
        return m_record.hbr;
    for (const service_info::TypeLists& entry : m_record.byType)
        if (entry.type == type)
            return &entry.lists;
    return m_record.otherwise;
}

TzUlongOptions* VexaAServiceInfo::MakeDriveModelOptions(int type, int revision)
{
    const service_info::ModelLists* lists = ListsOf(type);
    if (!lists)
        return nullptr;
    const drive_param::OptionList* list = m_record.byRevision && revision == 3 ? lists->second : lists->first;
    return static_cast<TzUlongOptions*>(drive_param::MakeOptions(this, *list));
}

void VexaAServiceInfo::InstallDriveModelList(int type, int revision)
{
    if (TzUlongOptions* options = MakeDriveModelOptions(type, revision))
        GetDriveModel().SetOptions(options); // deletes the list it had
}

void VexaAServiceInfo::SetCurrentOffsetScale()
{
    if (m_record.offsetScale == service_info::OffsetScale::None)
        return;
    const bool large = LargeOffsets(FindDriveModel());
    for (const char* name : {"U Phase Current Offset", "W Phase Current Offset"})
        if (auto* offset = dynamic_cast<TzValAttribute*>(Find(name))) {
            offset->SetScale(large ? 10 : 100);
            offset->SetPrecision(large ? 1 : 2);
        }
}

bool VexaAServiceInfo::LargeOffsets(const TzIndexSelection* model) const
{
    if (!model)
        return false;
    switch (m_record.offsetScale) {
    case service_info::OffsetScale::ByModel: return model->GetValue() >= 7;
    case service_info::OffsetScale::ByRating: {
        auto* ratings = dynamic_cast<TzUlongOptions*>(model->GetOptions());
        return ratings && model->IsValid() && ratings->GetData(model->GetValue()) >= 7;
    }
    default: return false;
    }
}

bool VexaAServiceInfo::ChoosesModelList() const
{
    return !m_record.byType.empty() || m_record.otherwise || m_record.hbr;
}

void VexaAServiceInfo::RenameMotionBuildDate(int revision)
{
    TzAttribute* date = Find("Motion Build Date");
    if (!date)
        return;
    if (revision >= 2)
        date->SetName("Motion Build Date(ASIC)");
    else if (revision == 1)
        date->SetName("Motion Build Date(FPGA)");
}

void VexaAServiceInfo::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    if (!OnLine())
        return;
    TzIndexSelection* model = FindDriveModel();
    if (!m_record.listLast && model && ChoosesModelList())
        InstallDriveModelList(ReadDriveType(), 0);
    if (model)
        model->Refresh(true);
    SetCurrentOffsetScale();
    for (const char* name : {"Firmware Build Date", "Product Series"})
        if (TzAttribute* attribute = Find(name))
            attribute->Refresh(true);
    int revisionValue = -1;
    if (auto* revision = dynamic_cast<TzIndexSelection*>(Find("Product Revision"))) {
        // A refresh that fails leaves the revision the page had, and the build date's name
        // follows that one.
        const int before = revision->IsValid() ? revision->GetValue() : -1;
        revisionValue = revision->Refresh(true) && revision->IsValid() ? revision->GetValue()
                                                                       : (m_record.revisionFromDrive ? -1 : before);
        // Where the drive's value counts, a revision the list has no text for still names it.
        std::uint32_t raw = 0;
        try {
            if (m_record.revisionFromDrive && revisionValue < 0 && GetDevice()->GetStorage()
                && GetDevice()->GetStorage()->ReadUlong(GetClass(), GetInstance(), revision->GetAttribute(), raw, 2))
                revisionValue = static_cast<int>(raw);
        } catch (const TzError&) {
            // A drive without the value: the name stays.
        }
    }
    RenameMotionBuildDate(revisionValue);
    if (m_serial1 && m_serial2) {
        m_serial1->Refresh(true);
        m_serial2->Refresh(true);
        ComposeSerialNumber();
    }
    if (!m_record.listLast || !model)
        return;
    int type = 999;
    if (m_record.typeFromProductCode) {
        TzIndexSelection& product = GetProductCode();
        product.Refresh(true);
        if (auto* codes = dynamic_cast<TzUlongOptions*>(product.GetOptions()); codes && product.IsValid())
            type = static_cast<int>(codes->GetData(product.GetValue()));
    } else {
        type = ReadDriveType();
    }
    auto* revision = dynamic_cast<TzIndexSelection*>(Find("Product Revision"));
    if (TzUlongOptions* options = MakeDriveModelOptions(type, revision ? revision->GetValue() : 0)) {
        model->SetOptions(options);
        // The lists hold their models at the same positions: show the drive's one again.
        model->Refresh(true);
    }
}

void VexaAServiceInfo::ComposeSerialNumber()
{
    if (m_composing || !m_serial1 || !m_serial2 || m_record.serial == service_info::Pattern::None)
        return;
    m_composing = true;
    const TzDerivedWrite fromBoth{m_serial1, m_serial2};
    static_cast<TzStringAttribute&>(Attr("Serial Number"))
        .SetValue(service_info::ComposeSerial(m_serial1->GetInternalValue(), m_serial2->GetInternalValue(),
                                              m_record.serial), TzValueOrigin::Own);
    m_composing = false;
}
void VexaAServiceInfo::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged)
        return;
    if (subject == m_serial1 || subject == m_serial2)
        ComposeSerialNumber();
    else if (subject && subject == m_powerTime)
        // Off line the database keeps it; on line the drive refuses it and it stays as it was.
        static_cast<TzUlongAttribute&>(Attr("Power On Hour"))
            .SetInternalValue(static_cast<TzUlongAttribute*>(m_powerTime)->GetInternalValue());
}

void VexaAServiceInfo::TakeTexts(TzObject& from, std::span<const std::pair<const char*, const char*>> pairs,
                                 bool refresh)
{
    auto* source = dynamic_cast<VexaAServiceInfo*>(&from);
    for (const auto& [sourceName, targetName] : pairs) {
        TzAttribute* a = source ? source->Find(sourceName) : nullptr;
        TzAttribute* b = Find(targetName);
        if (!a || !b)
            continue;
        if (refresh)
            a->Refresh(false);
        if (dynamic_cast<TzUlongAttribute*>(b))
            b->SetInternalAsString(a->GetInternalAsString());
        else
            b->SetAsString(a->GetAsString(), TzValueOrigin::Held);
    }
}

namespace {

// Each local copy and the status it keeps for the off-line database.
constexpr std::pair<const char*, const char*> kCopies[] = {
    {"Firmware Version String", "Firmware Version"},
    {"Serial Number String", "Serial Number"},
    {"Firmware Build Date String", "Firmware Build Date"},
    {"Motion Build Date String", "Motion Build Date"},
    {"EtherCAT Build Date String", "EtherCAT Build Date"},
    {"Power On Hour", "Power Accumulated Time"},
    {"OS Version String", "OS Version"},
    {"Control Board Series String", "Product Series"},
    {"Control Board Revision String", "Product Revision"},
    {"Control Board Type String", "Product Type"},
};

} // namespace

void VexaAServiceInfo::AttachDBChildren()
{
    // The page holds no stored rows: any the file gives it is kept and named.
    KeepStoredChildren();
    if (!m_record.copiesIdentity)
        return;
    TakeTexts(*this, kCopies, true);
    if (!m_record.firmwareFromDrive)
        return;
    // A copy that holds no version text: the version the drive's values came from.
    auto& firmware = static_cast<TzStringAttribute&>(Attr("Firmware Version"));
    if (Attr("Firmware Version String").GetAsString().empty() && GetParent()) {
        const std::uint32_t version = DriveFirmware();
        firmware.SetValue(platform::FormatC("%d.%02d", static_cast<int>((version >> 8) & 0xFF),
                                            static_cast<int>(version & 0xFF)), TzValueOrigin::Own);
    }
}

void VexaAServiceInfo::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<VexaAServiceInfo*>(source);
    if (!m_record.copiesIdentity || !from || OnLine() || source->GetClass() != GetClass() || !from->m_serial1
        || !m_serial1)
        return;
    // The source's serial words first, so that its serial text is the drive's.
    from->m_serial1->Refresh(false);
    from->m_serial2->Refresh(false);
    static constexpr std::pair<const char*, const char*> kIdentity[] = {
        {"Firmware Version", "Firmware Version"},
        {"Drive Model", "Drive Model"},
        {"Serial Number", "Serial Number"},
        {"Firmware Build Date", "Firmware Build Date"},
        {"Motion Build Date", "Motion Build Date"},
        {"EtherCAT Build Date", "EtherCAT Build Date"},
        {"OS Version", "OS Version"},
        {"Product Series", "Product Series"},
        {"Product Revision", "Product Revision"},
        {"Product Type", "Product Type"},
        {"Power Accumulated Time", "Power Accumulated Time"},
    };
    TakeTexts(*from, kIdentity, true);
    for (const auto& [copy, status] : kCopies) {
        const std::pair<const char*, const char*> back[] = {{status, copy}};
        TakeTexts(*this, back, false);
    }
}

void VexaAServiceInfo::ScheduleResetPrompt() const
{
    if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
        drive->ScheduleResetPrompt();
    else if (auto* network = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        network->ScheduleResetPrompt();
    else if (auto* brenn = dynamic_cast<BrennDrive*>(GetParent()))
        brenn->ScheduleResetPrompt();
}
