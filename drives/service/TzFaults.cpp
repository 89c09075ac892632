/*
 * Builds a table of seven fault limits and one read-only row per fault flag at compile time and
 * passes it to the page engine in Init. The flag rows share two register ids and differ by their
 * bit. The tree node finds the attributes again by name, so a name must read the same in the table
 * and in the list that looks it up. The fault history is outside the table: it is requested entry
 * by entry from the drive's storage when the command runs, and turned into report text.
 */
#include "drives/service/TzFaults.h"

#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzAppStrings.h"
#include "app/views/TzReportDoc.h"
#include "drives/models/FennRequests.h"
#include "drives/models/TzDrive.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/CText.h"

#include <QTreeWidgetItem>

#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

using namespace drive_param;

// Versions compare as plain numbers, so these must keep their order: 0x10A00 < 0x10D00 < 0x11D06.
constexpr std::uint32_t kV10A = 0x10A00;
constexpr std::uint32_t kV10D = 0x10D00;
constexpr std::uint32_t kV11D06 = 0x11D06;
constexpr int kFirstRegister = 0x74FFFF;  // faults 1 to 32, 4 bytes
constexpr int kSecondRegister = 0x19EFFFF; // faults 33 on, 2 bytes
constexpr int kHistory = 0x9CFFFF;
// The entry index travels as a single byte, so this count cannot go above 256.
constexpr int kHistoryEntries = 20;

// One fault flag: the number decides register and bit, and the name is both the text shown and the
// key FaultFlags looks the attribute up by.
struct FaultFlag {
    int fault;
    const char* name;
    // 0 passes the version test for every firmware.
    std::uint32_t firstVersion;
};

// The faults in fault order; fault n is bit n - 1 of the first register, from 33 bit n - 33
// of the second. The drive reports no fault 38.
constexpr FaultFlag kFlags[] = {
    {1, "1:Non-Volatile Memory Endurance Exceeded", kV10A},
    {2, "2:Position Change Exceeds Position Rollover / 2", kV10A},
    {3, "3:Absolute Feedback Range Exceeded", kV10A},
    {4, "4:Motor Overtemp", 0},
    {5, "5:IPM Fault", 0},
    {6, "6:SERCOS Hardware Overtravel", 0},
    {7, "7:Encoder channel line B break", 0},
    {8, "8:Encoder channel line A break", 0},
    {9, "9:Bus Undervoltage", 0},
    {10, "10:Bus Overvoltage", 0},
    {11, "11:Illegal Hall State", 0},
    {12, "12:Home Search Failed", kV10A},
    {13, "13:Home Position Outside Limits", kV10A},
    {14, "14:Net communication ", 0},
    {15, "15:Electrical Cycle ", 0},
    {16, "16:Sercos over travel ", 0},
    {17, "17:User current", 0},
    {18, "18:Overspeed", 0},
    {19, "19:Following Error", 0},
    {20, "20:Motor Encoder State", 0},
    {21, "21:Auxiliary Encoder State", 0},
    {22, "22:Motor Filter", 0},
    {23, "23:Thermal Protect Filter", 0},
    {24, "24:Velocity Error", 0},
    {25, "25:Sensor not assigned", 0},
    {26, "26:User Velocity", 0},
    {27, "27:Axis Not Homed", 0},
    {28, "28:Motor Parameter Error", 0},
    {29, "29:Excessive Output Frequency", 0},
    {30, "30:Encoder Communication", 0},
    {31, "31:Encoder Data", 0},
    {32, "32:Excessive Interpolated Feedback Frequency", 0},
    {33, "33:Absolute Position Exceeds Position Rollover", kV10A},
    {34, "34:Ground Short Circuit", kV10A},
    {35, "35:Soft-Starting Fault", kV10A},
    {36, "36:Power Module Overtemperature", kV10A},
    {37, "37:AC Input Phase Loss", kV10A},
    {39, "39:Self Sensing Startup Failed", kV10D},
    {40, "40:230V Shunt Protection Fault", kV11D06},
    {41, "41:460V Shunt Protection Fault", kV11D06},
};
// 40 flags at present, which gives a table of 7 + 40 = 47 rows. A new flag enlarges the table by
// itself; a new limit needs each 7 in MakeTable changed.
constexpr std::size_t kFlagCount = std::size(kFlags);

// Looked up by name among the first seven table rows, so a name changed in one place only would
// drop that limit from the node.
constexpr const char* kLimits[] = {"User Current Fault",         "User Velocity Fault",       "User Velocity Fault Enable",
                                   "Velocity Error Fault Limit", "Velocity Error Fault Time", "Following Error Limit",
                                   "Following Error Time"};
constexpr const char* kSercosLimits[] = {"Velocity Error Fault Limit", "Velocity Error Fault Time"};

// The status list shows each flag once; the faults the list names a second time (12 and 13
// after 3) keep their first place.
constexpr int kStatusOrder[] = {4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                24, 25, 26, 27, 28, 30, 31, 32, 29, 1,  2,  3,  33, 34, 35, 36, 37, 39, 40, 41};

// Limits take rows 0 to 6 and flags follow from row 7 in the order of kFlags.
constexpr std::array<Def, 7 + kFlagCount> MakeTable()
{
    std::array<Def, 7 + kFlagCount> table{};
    // Held in 1/128 A: the default 32640 stands for 255.00 A, and the maximum 32767 for just under
    // 256 A.
    table[0] = {.id = 0x31FFFF, .name = "User Current Fault", .kind = Kind::Ulong, .size = 2, .units = "Amps",
                .scale = 128, .precision = 2, .range = Range::Drive, .min = 0, .max = 32767,
                .valueKind = Value::Internal, .value = "32640"};
    // Units and scale come from named objects here, not from constants, so the default and the
    // range are raw numbers whose shown value depends on those objects.
    table[1] = {.id = 0x10EFFFF, .name = "User Velocity Fault", .kind = Kind::Ulong, .unitsObject = "TzVelocityUnits",
                .scaleObject = "TzVelocityScale", .range = Range::Drive, .min = 0, .max = 2147483647,
                .valueKind = Value::Internal, .value = "100000"};
    table[2] = {.id = 0x10FFFFF, .name = "User Velocity Fault Enable", .kind = Kind::Bool, .size = 1,
                .valueKind = Value::Internal, .value = "false", .falseText = "Disabled", .trueText = "Enabled"};
    table[3] = {.id = 0x26FFFF, .name = "Velocity Error Fault Limit", .kind = Kind::Ulong, .size = 1,
                .units = "%Motor Max", .precision = 1, .range = Range::Drive, .min = 1, .max = 100,
                .valueKind = Value::Internal, .value = "25"};
    table[4] = {.id = 0x27FFFF, .name = "Velocity Error Fault Time", .kind = Kind::Ulong, .size = 2,
                .units = "milliseconds", .valueKind = Value::Internal, .value = "1000"};
    table[5] = {.id = 0x18FFFF, .name = "Following Error Limit", .kind = Kind::Ulong, .unitsObject = "TzFBPositionUnits",
                .scaleObject = "TzFBPositionScale", .range = Range::Drive, .min = 0, .max = 2147483647,
                .valueKind = Value::Internal, .value = "8000"};
    table[6] = {.id = 0x19FFFF, .name = "Following Error Time", .kind = Kind::Ulong, .size = 2,
                .units = "milliseconds", .valueKind = Value::Internal, .value = "100"};
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        const FaultFlag& flag = kFlags[i];
        const bool second = flag.fault > 32;
        // Fault 32 becomes bit 31 of the 4-byte register, and fault 36 becomes bit 3 of the 2-byte
        // one. The second register has room up to fault 48 (bit 15); a higher number would need
        // another register.
        table[7 + i] = {.id = second ? kSecondRegister : kFirstRegister, .name = flag.name, .kind = Kind::Bool,
                        .size = second ? 2 : 4, .bit = second ? flag.fault - 33 : flag.fault - 1,
                        .falseText = "False", .trueText = "True", .flags = ReadOnly,
                        .firstVersion = flag.firstVersion};
    }
    return table;
}

// Being constexpr, the table is built by the compiler, and an index beyond its last row stops the
// build.
constexpr auto kTable = MakeTable();

// Turns the fault numbers of kStatusOrder into names, keeping that order. A number without an
// entry in kFlags adds nothing. The pointers refer to string literals, so they stay valid after
// the vector is gone.
std::vector<const char*> StatusNames()
{
    std::vector<const char*> names;
    for (int fault : kStatusOrder)
        for (const FaultFlag& flag : kFlags)
            if (flag.fault == fault)
                names.push_back(flag.name);
    return names;
}

// Reads exactly `length` hex digits in either case, without prefix, sign or blanks. A zero byte is
// no digit, so a reply shorter than `length` fails. On failure `value` may hold the digits read so
// far and must not be used. More than 8 digits would push the leading ones out of the 32 bits.
bool ReadHex32(const char* text, std::size_t length, std::uint32_t& value)
{
    value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return false;
        value = value * 16 + digit;
    }
    return length > 0;
}

} // namespace

void TzFaults::Init()
{
    TzDrivePage::Init();
    if (GetName())
        GetName()->SetValue("Faults", TzValueOrigin::Own);
    const std::vector<const char*> status = StatusNames();
    Define(kTable, kLimits, status);
}

// Picks the flags by comparing the page version with each firstVersion: at 0x10A00 fault 34 is
// included and fault 39 is not. A version of 0 filters nothing, so all flags found are returned. A
// name that Find does not resolve to a Bool attribute is skipped, so callers get no null pointers.
std::vector<TzBoolAttribute*> TzFaults::FaultFlags() const
{
    std::vector<TzBoolAttribute*> flags;
    const std::uint32_t version = GetVersion();
    for (const FaultFlag& flag : kFlags)
        if (auto* attribute = dynamic_cast<TzBoolAttribute*>(Find(flag.name)))
            if (version == 0 || version >= flag.firstVersion)
                flags.push_back(attribute);
    return flags;
}

// Needs a device whose storage also implements FennRequests; otherwise the text is left as it was.
// Lines are added behind whatever the caller already has in it.
void TzFaults::GetHistoryText(std::string& text)
{
    TzDevice* device = GetDevice();
    auto* requests = device ? dynamic_cast<FennRequests*>(device->GetStorage()) : nullptr;
    if (!requests)
        return;
    for (int i = 0; i < kHistoryEntries; ++i) {
        const auto entry = static_cast<std::uint8_t>(i);
        // A request that got no answer leaves the reply as it was.
        char reply[9] = {};
        // The reply is 8 hex characters; the ninth byte of the buffer stays zero. The buffer is
        // cleared in each turn, so an unanswered request shows as an empty reply and not as the
        // previous entry.
        requests->SendCommand(kHistory, 0, &entry, 1, reinterpret_cast<std::uint8_t*>(reply), 8, 0);
        std::uint32_t value = 0;
        // An empty or non-hex reply ends the list, and the lines added before it stay.
        if (reply[0] == '\0' || !ReadHex32(reply, 8, value))
            return;
        // The top byte is the fault code and the lower three are the time. Reply "13000019" gives
        // code 19 and time 25, which is 25 / 6 = 4 hours and (25 % 6) * 10 = 10 minutes, printed
        // as E19 with 4:10.
        const unsigned code = value >> 24;
        const unsigned long time = value & 0xFFFFFF; // tens of minutes powered
        text += platform::FormatC(" E%02d: %5lu:%02lu\t\t%s\r\n", code, time / 6, (time % 6) * 10,
                                  GetDriveFaultText(code).c_str());
    }
}

// A page of another type leaves m_pFaults null, which the other methods check before they use it.
TzFaultsNodeMgr::TzFaultsNodeMgr(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree, bool sercos)
    : TzPageNodeMgr(item, page, tree), m_pFaults(dynamic_cast<TzFaults*>(page)), m_sercos(sercos)
{
}

// Menu, title, icon and help are set even without a fault page; only the two attribute groups then
// stay unfilled.
void TzFaultsNodeMgr::SetupNode()
{
    SetMenu(kMenu, kMenuSub);
    TzObject* drive = m_pFaults ? m_pFaults->GetParent() : nullptr;
    SetTreeName(nullptr);
    SetViewTitle("%s - Faults", drive ? drive->GetName() : nullptr);
    SetIconID(19718);
    SetHelpTopic(1081);
    SetPropsHelpTopic(1097);
    SetHasCommands(true);
    if (!m_pFaults)
        return;
    TzPropertyGroup* properties = GetProperties();
    properties->SetName("Faults");
    // A SERCOS node shows two of the seven limits; the page still defines all of them.
    for (const char* name : m_sercos ? std::span<const char* const>(kSercosLimits) : std::span<const char* const>(kLimits))
        if (TzAttribute* attribute = m_pFaults->Find(name))
            properties->AddProperty(attribute);
    TzPropertyGroup* status = GetStatuses();
    status->SetName("Faults");
    // The flags are chosen by the version the page has at this moment, and appear in fault order,
    // not in that of kStatusOrder.
    for (TzBoolAttribute* flag : m_pFaults->FaultFlags())
        status->AddProperty(flag);
}

void TzFaultsNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Fault History...", kFaultHistory, this, 52514));
    rows.push_back(new TzCommandRow("Clear Faults", kClearFaults, this, 52514));
}

// Clearing goes to the page's parent, and nothing happens if that is not a TzDrive. Other command
// ids are ignored.
void TzFaultsNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kFaultHistory)
        ShowFaultHistory();
    else if (commandId == kClearFaults)
        if (auto* drive = dynamic_cast<TzDrive*>(m_pFaults ? m_pFaults->GetParent() : nullptr))
            drive->ClearFaults();
}

// Serves two calls: with `ui` it only reports the command's state, without it the command runs.
// Both commands stay enabled off line, because ShowFaultHistory answers that case with its own
// message.
bool TzFaultsNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == kFaultHistory || commandId == kClearFaults) {
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    }
    return TzPageNodeMgr::OnCmdMsg(commandId, ui);
}

void TzFaultsNodeMgr::ShowFaultHistory()
{
    if (!m_pFaults)
        return;
    TzDevice* device = m_pFaults->GetDevice();
    if (!device || device->IsOffLine()) {
        TzMsgBox().Show("No fault history available for off-line drive.", 0, 0);
        return;
    }
    // Collected completely before the report opens: if the storage throws after five entries,
    // those five lines are dropped and only the message box appears.
    std::string text;
    try {
        m_pFaults->GetHistoryText(text);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
        return;
    }
    TzObject* drive = m_pFaults->GetParent();
    // A drive without a name gives an empty string, so the title is then just " - Fault History".
    const std::string name = drive && drive->GetName() ? drive->GetName()->GetValue() : std::string();
    TzAppServices* services = TzAppServices::Instance();
    TzReportDoc::OpenReport(this, name + " - Fault History", text, 1108, services ? services->GetMdiArea() : nullptr);
}
