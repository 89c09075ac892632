/*
 * Turns a stream of records into typed slots and then into named values. Open hands the path to
 * one loader shared by all converters; the built-in one opens the file and calls Load. Load learns
 * the version and model code first, because BuildSlots picks the slot kinds from the model code
 * and a slot's kind decides how many bytes its record takes. FillNamedValues runs last and copies
 * chosen slots into the Values structure, so a later SetParameter changes the slot but not the
 * named value.
 */
#include "drives/programs/TzIvoConverter.h"

#include "drives/programs/TzIvoArchive.h"
#include "platform/MessageBox.h"

#include <fstream>

namespace {

// The numbers are the table codes that TzIvoVal::KindOf looks up, so they must stay equal to the
// codes in its table.
enum Code : int {
    kSignedByte = 1,
    kByte = 2,
    kShort = 3,
    kWord = 4,
    kLong = 5,
    kDword = 6,
    kByteSelect = 7,
    kShortSelect = 8,
    kWordSelect = 9,
    kLongSelect = 10,
    kDwordSelect = 11,
};

// The main slots of each kind (model bit 0 clear), as first and last slot.
struct SlotRange {
    int kind;
    int first;
    int last;
};
// Each row gives one kind to an inclusive run of slots: {kWord, 10, 15} covers six. The kind fixes
// the record's length in the file, so a row of the wrong width shifts the reading of everything
// after it.
constexpr SlotRange kMainSlotTable[] = {
    {kWord, 0, 0}, {kWord, 10, 15}, {kWord, 18, 18}, {kWord, 22, 23}, {kWord, 30, 32}, {kWord, 35, 43},
    {kWord, 45, 51}, {kWord, 56, 56}, {kWord, 58, 59}, {kWord, 69, 69}, {kWord, 114, 115}, {kWord, 117, 119},
    {kWord, 123, 126}, {kWord, 145, 146}, {kWord, 165, 165}, {kWord, 179, 179}, {kWord, 187, 187},
    {kWord, 194, 194}, {kWord, 196, 196}, {kWord, 199, 204}, {kWord, 284, 284}, {kWord, 310, 310},
    {kByte, 1, 5}, {kByte, 16, 16}, {kByte, 19, 19}, {kByte, 21, 21}, {kByte, 29, 29}, {kByte, 33, 34},
    {kByte, 52, 53}, {kByte, 55, 55}, {kByte, 57, 57}, {kByte, 68, 68}, {kByte, 82, 82}, {kByte, 85, 90},
    {kByte, 107, 107}, {kByte, 110, 110}, {kByte, 113, 113}, {kByte, 121, 121}, {kByte, 127, 127},
    {kByte, 131, 131}, {kByte, 176, 178}, {kByte, 180, 180}, {kByte, 182, 182}, {kByte, 186, 186},
    {kByte, 189, 190}, {kByte, 197, 197}, {kByte, 205, 210}, {kByte, 283, 283}, {kByte, 315, 318},
    {kDword, 6, 9}, {kDword, 17, 17}, {kDword, 20, 20}, {kDword, 25, 28}, {kDword, 44, 44}, {kDword, 108, 109},
    {kDword, 111, 112}, {kDword, 116, 116}, {kDword, 120, 120}, {kDword, 130, 130}, {kDword, 132, 132},
    {kDword, 142, 143}, {kDword, 188, 188}, {kDword, 193, 193}, {kDword, 198, 198}, {kDword, 285, 285},
    {kDword, 312, 312},
    {kShort, 24, 24}, {kShort, 54, 54}, {kShort, 70, 75}, {kShort, 122, 122}, {kShort, 129, 129},
    {kShort, 147, 149}, {kShort, 161, 164}, {kShort, 166, 175}, {kShort, 181, 181}, {kShort, 185, 185},
    {kShort, 192, 192}, {kShort, 290, 291},
    {kLong, 128, 128}, {kLong, 152, 160}, {kLong, 191, 191}, {kLong, 311, 311}, {kLong, 313, 314},
    {kSignedByte, 144, 144}, {kSignedByte, 183, 184}, {kSignedByte, 195, 195}, {kSignedByte, 322, 322},
    {kByteSelect, 76, 77}, {kByteSelect, 133, 141}, {kByteSelect, 211, 219}, {kByteSelect, 292, 309},
    {kShortSelect, 78, 81}, {kShortSelect, 83, 84}, {kShortSelect, 99, 106}, {kShortSelect, 150, 151},
    {kWordSelect, 60, 67}, {kWordSelect, 229, 246},
    {kLongSelect, 91, 98}, {kLongSelect, 220, 228},
    {kDwordSelect, 247, 282}, {kDwordSelect, 286, 289}, {kDwordSelect, 319, 321},
};
// The slots whose kind model bit 0 set changes.
constexpr SlotRange kModelBit0Overrides[] = {
    {kByteSelect, 195, 195}, {kSignedByte, 4, 4}, {kSignedByte, 29, 29}, {kSignedByte, 63, 63},
    {kSignedByte, 66, 67}, {kSignedByte, 77, 77}, {kSignedByte, 79, 79}, {kSignedByte, 81, 81},
    {kSignedByte, 84, 84}, {kSignedByte, 139, 139}, {kSignedByte, 151, 151}, {kSignedByte, 196, 204},
    {kSignedByte, 288, 289},
};

// This project's rule for the named values whose slots the file's layout does not name.
enum class Named {
    Address, BroadcastAddress, Metric, Source0, Type0, Source1, Type1, Acceleration, Direction,
    InPositionSize, InPositionTime, ZeroSpeed, SpeedWindow, UpToSpeed, ForwardLimit, ReverseLimit,
    PresetVelocity, PresetCurrent, PresetAcceleration, PresetDeceleration, PresetLimitsActive,
    FollowerCount, MasterCount, SlewLimit, SlewEnable, EncoderOutput,
};
struct NamedSlot {
    Named value;
    int slot; // the first of eight for the presets
};
// Only the velocity and current presets are read as runs of eight, 91 to 98 and 99 to 106; every
// other row names a single slot. The highest slot read is 177, so the 189 main values of version 2
// cover the whole table.
constexpr NamedSlot kNamedSlots[] = {
    {Named::Address, 85},          {Named::BroadcastAddress, 86},   {Named::Metric, 87},
    {Named::Source0, 88},          {Named::Type0, 89},              {Named::Source1, 90},
    {Named::Type1, 82},            {Named::Acceleration, 25},       {Named::Direction, 127},
    {Named::InPositionSize, 26},   {Named::InPositionTime, 22},     {Named::ZeroSpeed, 28},
    {Named::SpeedWindow, 116},     {Named::UpToSpeed, 130},         {Named::ForwardLimit, 23},
    {Named::ReverseLimit, 31},     {Named::PresetVelocity, 91},     {Named::PresetCurrent, 99},
    {Named::PresetAcceleration, 132}, {Named::PresetDeceleration, 142}, {Named::PresetLimitsActive, 131},
    {Named::FollowerCount, 122},   {Named::MasterCount, 32},        {Named::SlewLimit, 143},
    {Named::SlewEnable, 176},      {Named::EncoderOutput, 177},
};

// The built-in loader: the file's records.
bool BuiltInLoader(const std::string& path, TzIvoConverter& converter)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    try {
        converter.Load(file);
    } catch (const TzIvoConverter::Unsupported&) {
        // The box is shown before the exception goes on to the caller; a TzIvoArchive::Error
        // passes through without a box.
        platform::ShowMessageBox("Not supported");
        throw;
    }
    return true;
}

TzIvoConverter::Loader& CurrentLoader()
{
    static TzIvoConverter::Loader loader = BuiltInLoader;
    return loader;
}

// A count of the file against its slot table.
int Checked(TzIvoArchive& archive, int count, int slotCount, const char* what)
{
    // A count equal to the slot count is allowed, since it fills the table exactly. The check must
    // come before the loops, which index the slots without a bounds check of their own.
    if (count < 0 || count > slotCount)
        archive.Fail("The " + std::string(what) + " count " + std::to_string(count) + " is beyond the "
                     + std::to_string(slotCount) + " slots");
    return count;
}

} // namespace

TzIvoConverter::Loader TzIvoConverter::SetLoader(Loader loader)
{
    // Copied out before the assignment, so the caller can restore it later by passing it back.
    Loader previous = CurrentLoader();
    CurrentLoader() = loader ? std::move(loader) : Loader(BuiltInLoader);
    return previous;
}

TzIvoConverter::TzIvoConverter()
{
    // The model code is still 0 here, so these are the slots without overrides; GetMainSlot and
    // GetParameter work before a file is loaded.
    BuildSlots();
}

bool TzIvoConverter::Open(const std::string& path)
{
    return CurrentLoader()(path, *this);
}

void TzIvoConverter::BuildSlots()
{
    // Starting from fresh signed bytes drops the values of an earlier load and gives a kind to a
    // slot that no row names.
    m_main.assign(kMainSlots, TzIvoVal(kSignedByte));
    const auto apply = [this](const SlotRange& range) {
        for (int slot = range.first; slot <= range.last; ++slot)
            m_main[static_cast<std::size_t>(slot)] = TzIvoVal(range.kind);
    };
    for (const SlotRange& range : kMainSlotTable)
        apply(range);
    // Applied after the main table so that these rows win: slot 63 is a word select of 13 bytes
    // (header, five words, selection) and becomes a signed byte of 6 (header, four bytes).
    if (GetModelBit0())
        for (const SlotRange& range : kModelBit0Overrides)
            apply(range);
    m_twoVal.assign(kTwoValSlots, TzIvoTwoVal{});
    // Slot 3 alone is left without the flag; the flag does not change how the record is read.
    for (int i = 0; i < kTwoValSlots; ++i)
        m_twoVal[static_cast<std::size_t>(i)].twoByte = i != 3;
    m_strings.assign(kStringSlots, TzIvoString{});
}

void TzIvoConverter::Load(std::istream& in)
{
    TzIvoArchive archive(in);
    const std::uint16_t format = archive.Word();
    // Bit 0 is the flag and the rest the version: a first word of 9 gives flag 1 and version 4.
    m_formatFlag = format & 1;
    const int version = format >> 1;
    m_values.formatVersion = version;
    if (version < 2 || version > 8)
        throw Unsupported("The format version " + std::to_string(version) + " is not supported");
    // For versions 2 and 3 no counts are read, so these fixed ones hold; from version 4 the counts
    // read below replace them.
    int headers = 9;
    int mains = version == 2 ? 189 : 191;
    int twoVals = 4;
    int strings = 11;
    // Reset so that a model code from an earlier load does not bring its overrides into a version
    // 2 or 3 file.
    m_values.modelCode = 0;
    if (version >= 4) {
        m_values.modelCode = archive.Word();
        headers = Checked(archive, archive.Word(), kHeaderSlots, "header");
    }
    for (int i = 0; i < headers; ++i) {
        m_headers[static_cast<std::size_t>(i)].value = archive.Double();
        m_headers[static_cast<std::size_t>(i)].text = archive.String();
    }
    // Must follow the model code and precede the main values, as the kinds chosen here set the
    // record lengths.
    BuildSlots();
    // Read as signed, so a count word of 0xFFFF is -1 and fails the check. Slots past the count
    // keep the defaults from BuildSlots.
    if (version >= 4)
        mains = Checked(archive, static_cast<std::int16_t>(archive.Word()), kMainSlots, "main value");
    for (int i = 0; i < mains; ++i)
        m_main[static_cast<std::size_t>(i)].Serialize(archive);
    if (version >= 4)
        twoVals = Checked(archive, static_cast<std::int16_t>(archive.Word()), kTwoValSlots, "two-value");
    for (int i = 0; i < twoVals; ++i)
        m_twoVal[static_cast<std::size_t>(i)].Serialize(archive);
    if (version >= 4)
        strings = Checked(archive, static_cast<std::int16_t>(archive.Word()), kStringSlots, "string");
    for (int i = 0; i < strings; ++i)
        m_strings[static_cast<std::size_t>(i)].Serialize(archive);
    m_counts[0] = headers;
    m_counts[1] = mains;
    m_counts[2] = twoVals;
    m_counts[3] = strings;
    FillNamedValues();
}

void TzIvoConverter::FillNamedValues()
{
    Values& v = m_values;
    v.driveName = m_strings[1].text;
    v.positionFactor = static_cast<float>(m_headers[0].value);
    v.positionLabel = m_headers[0].text;
    v.velocityFactor = static_cast<float>(m_headers[1].value);
    v.velocityLabel = m_headers[1].text;
    v.accelerationFactor = static_cast<float>(m_headers[2].value);
    v.accelerationLabel = m_headers[2].text;
    for (const NamedSlot& named : kNamedSlots) {
        const std::int64_t x = GetParameter(named.slot);
        // A negative slot value wraps here: -1 becomes 0xFFFFFFFF. The signed and 64-bit fields
        // are filled without this conversion.
        const auto u = static_cast<std::uint32_t>(x);
        switch (named.value) {
        case Named::Address: v.address = u; break;
        case Named::BroadcastAddress: v.broadcastAddress = u; break;
        case Named::Metric: v.metricUnits = x != 0; break;
        case Named::Source0: v.commandSource[0] = u; break;
        case Named::Type0: v.commandType[0] = u; break;
        case Named::Source1: v.commandSource[1] = u; break;
        case Named::Type1: v.commandType[1] = u; break;
        case Named::Acceleration: v.acceleration = u; break;
        case Named::Direction: v.directionFlag = u; break;
        case Named::InPositionSize: v.inPositionSize = u; break;
        case Named::InPositionTime: v.inPositionTime = u; break;
        case Named::ZeroSpeed: v.zeroSpeed = u; break;
        case Named::SpeedWindow: v.speedWindow = u; break;
        case Named::UpToSpeed: v.upToSpeed = u; break;
        case Named::ForwardLimit: v.forwardCurrentLimit = u; break;
        case Named::ReverseLimit: v.reverseCurrentLimit = u; break;
        case Named::PresetVelocity:
            for (int k = 0; k < 8; ++k)
                v.presetVelocity[k] = GetParameter(named.slot + k);
            break;
        case Named::PresetCurrent:
            for (int k = 0; k < 8; ++k)
                v.presetCurrent[k] = static_cast<std::int32_t>(GetParameter(named.slot + k));
            break;
        case Named::PresetAcceleration: v.presetAccelerationLimit = static_cast<std::int32_t>(x); break;
        case Named::PresetDeceleration: v.presetDecelerationLimit = static_cast<std::int32_t>(x); break;
        case Named::PresetLimitsActive: v.presetLimitsActive = static_cast<std::int32_t>(x); break;
        case Named::FollowerCount: v.followerCount = static_cast<std::int16_t>(x); break;
        case Named::MasterCount: v.masterCount = static_cast<std::uint16_t>(x); break;
        case Named::SlewLimit: v.slewLimit = x; break;
        case Named::SlewEnable: v.slewLimitEnable = static_cast<std::int32_t>(x); break;
        case Named::EncoderOutput: v.encoderOutput = static_cast<int>(x); break;
        }
    }
}

void TzIvoConverter::AddResultLine(const std::string& text)
{
    m_results += text;
    m_results += '\n';
}

std::int64_t TzIvoConverter::GetParameter(int number) const
{
    // A number outside 0 to 322 reads as 0, the same as a slot holding 0.
    return number >= 0 && number < kMainSlots ? m_main[static_cast<std::size_t>(number)].GetValue() : 0;
}

void TzIvoConverter::SetParameter(int number, std::int64_t value)
{
    // The value is stored as given, without applying the slot's minimum and maximum; a number
    // outside the slots is ignored.
    if (number >= 0 && number < kMainSlots)
        m_main[static_cast<std::size_t>(number)].SetValue(value);
}

bool TzIvoConverter::FindMotorModel(int code, std::string& model) const
{
    // The codes come from AddMotorCode; for an unknown code, model keeps what the caller had in
    // it.
    const auto found = m_motorCodes.find(code);
    if (found == m_motorCodes.end())
        return false;
    model = found->second;
    return true;
}
