/*
 * Serves the follower pages of several drive families with one class, steered by a constant row
 * per class id in kVariants. The row names the parameter table, the ratios, the checks, and where
 * needed a copy or import function and hardware rules. List wires the parameters together, and
 * Attach then fits them to the connected drive through AdaptToDrive. Where a filter exists both as
 * a field and as a mirror, OnUpdate carries a change from one to the other, and the shared flag
 * m_mirroring keeps that change from coming back. Attributes are found by name throughout, so the
 * names in the tables are keys.
 */
#include "drives/motion/FollowerPage.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/BrennGearUpdateMgr.h"
#include "drives/models/DriveRules.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/models/PramoGearUpdateMgr.h"
#include "drives/models/SoltGearUpdateMgr.h"
#include "drives/models/VexaABGearUpdateMgr.h"
#include "drives/models/VexaADGearUpdateMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAGearUpdateMgr.h"
#include "drives/models/VexaTGearUpdateMgr.h"
#include "drives/units/ValGearRatio.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzValRangeValidation.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include <stdexcept>
#include <string>

namespace motion {

namespace {

using namespace drive_param;

constexpr int kVexaNDrive = -559;
constexpr int kBrennFollower = -115;
constexpr int kPramoFollower = -132;
constexpr const char* kRatioUnits = "Master Counts:Follower Counts";

// As a template this yields a plain function pointer per updater class, which a constant variant
// row can store. The casts are unchecked: both attributes must be of Kind::Ulong, which holds
// because List passes the counts of a ratio. The caller owns the result, and List keeps it in
// m_gears.
template <class Gear>
std::unique_ptr<platform::Observer> MakeGear(TzAttribute* master, TzAttribute* follower, TzStringAttribute* text)
{
    return std::make_unique<Gear>(static_cast<TzUlongAttribute*>(master), static_cast<TzUlongAttribute*>(follower),
                                  text);
}

// The counterpart for ratio checks. It returns a raw pointer, which List passes straight to
// AddValidation of the ratio text.
template <class Check>
TzValidation* MakeCheck(TzAttribute* master, TzAttribute* follower)
{
    return new Check(master, follower);
}

// A ratio text over its two counts.
Def RatioText(const char* name, const char* master, const char* follower, const char* value, const char* ft = nullptr,
              const char* help = nullptr)
{
    return {.id = -1, .name = name, .kind = Kind::String, .size = 0, .units = kRatioUnits, .valueKind = Value::Text,
            .value = value, .ft = ft, .refresh = {master, follower}, .tipsPage = help};
}

Def Count(int id, const char* name, double min, double max, const char* value, unsigned flags = 0, double scale = 0,
          Value kind = Value::Internal)
{
    // The range is in stored counts, not in shown ones. Solt's master count has scale 4 and the
    // range 4 to 65532, so it shows as 1 to 16383.
    return {.id = id, .name = name, .kind = Kind::Ulong, .scale = scale, .range = Range::Drive, .min = min, .max = max,
            .valueKind = kind, .value = value, .flags = flags};
}

// A one-character choice of a composite, its digit the option's value.
Def Digit(const char* name, const char* composite, int start, const OptionList* options, const char* value,
          const char* units = nullptr, Value kind = Value::Index)
{
    // The start position counts from the left, beginning with 0. In the Vexa filter text "1063"
    // the duty choice at start 0 is therefore 1, and the low speed input at start 3 is 3. With
    // Value::Index the start value is a position in the option list, which need not equal the
    // option's number.
    return {.id = -1, .name = name, .kind = Kind::Choice, .units = units, .valueKind = kind, .value = value,
            .composite = composite, .start = start, .length = 1, .options = options};
}

// ---- the analog Vexa line ---------------------------------------------------------------

constexpr Option kDuty[] = {{0, "20 - 40"}, {1, "40 - 60"}, {2, "60 - 80"}};
constexpr OptionList kDutyList{Options::Long, 2, std::span<const Option>(kDuty)};
constexpr Option kCutOff[] = {{0, "4.000"}, {1, "2.500"}, {2, "1.500"}, {3, "1.000"},
                              {4, "0.750"}, {5, "0.500"}, {6, "0.300"}, {7, "0.200"}};
// Position and stored digit agree in this list, so the start values in VexaTable can be read
// either way: "5" is 0.500 MHz.
constexpr OptionList kCutOffList{Options::Long, 2, std::span<const Option>(kCutOff)};
// The texts as the drive tools have always shown them, trailing blanks included.
constexpr Option kRatioChange[] = {{0, "Enable Only on Drive Disabled "}, {1, "Always Enable"}};
constexpr OptionList kRatioChangeList{Options::Long, 2, std::span<const Option>(kRatioChange)};
constexpr Option kOutputTypes[] = {
    {0, "Line Drive Input "}, {1, "Open Collector Input"}, {2, "High Frequency Line Drive Input"}};
constexpr OptionList kOutputTypeList{Options::Long, 2, std::span<const Option>(kOutputTypes)};
constexpr Option kCommandTypes[] = {
    {0, "Step Up/Step Down. Positive Logic "}, {1, "Step Up/Step Down. Negative Logic"},
    {2, "Step/Direction. Positive Logic"},     {3, "Step/Direction. Negative Logic"},
    {4, "Auxiliary Encoder. x1"},              {5, "Auxiliary Encoder. X2"},
    {6, "Auxiliary Encoder. X4"},
};
constexpr OptionList kCommandTypeList{Options::Long, 2, std::span<const Option>(kCommandTypes)};

// The third ratio's count names have no comma, unlike those of the first two. They are used as
// keys in the table, the property list and the copy, so the difference has to be kept everywhere.
constexpr FollowerRatio kVexaRatios[] = {
    {"1st Gear Ratio", "1st Gear Ratio, Master Counts", "1st Gear Ratio, Follower Counts"},
    {"2nd Gear Ratio", "2nd Gear Ratio, Master Counts", "2nd Gear Ratio, Follower Counts"},
    {"3rd Gear Ratio", "3rd Gear Ratio Master Counts", "3rd Gear Ratio Follower Counts"},
};

// The ratios' help pages: behind the parameter help folder of group 3, or (VexaT's second
// and third) in a folder of their own.
using RatioPages = std::array<const char*, 3>;
constexpr RatioPages kRatioPages = {"FT3.06_05.htm", "FT3.08_07.htm", "FT3.10_09.htm"};
constexpr RatioPages kVexaTRatioPages = {"FT3.06_05.htm", "VexaT_Parameters\\Group3\\FT3.08_07.htm",
                                         "VexaT_Parameters\\Group3\\FT3.10_09.htm"};

// Builds the table shared by the analog Vexa families. The count flags reach only the six counts:
// with Hidden, as for VexaT, the counts carry that flag while the ratio texts over them do not.
std::vector<Def> VexaTable(unsigned countFlags, const RatioPages& pages)
{
    const char* ft[] = {"3.06:3.05", "3.08:3.07", "3.10:3.09"};
    const int ids[][2] = {{306, 305}, {308, 307}, {310, 309}};
    std::vector<Def> defs;
    // One pass adds a ratio text and its two counts. The id pairs give the master first, so the
    // first ratio takes 306 for the master and 305 for the follower, in the same order as its
    // label "3.06:3.05".
    for (std::size_t i = 0; i < 3; ++i) {
        const FollowerRatio& r = kVexaRatios[i];
        defs.push_back(RatioText(r.text, r.master, r.follower, "1:4", ft[i], pages[i]));
        defs.push_back(Count(ids[i][0], r.master, 1, 8388608, "1", countFlags, 1));
        defs.push_back(Count(ids[i][1], r.follower, 1, 8388608, "4", countFlags));
    }
    // The four filter choices are single characters of "Digital Filter"; their start values 1, 0,
    // 5 and 3, read from character 0 to 3, correspond to the text "1053". The last three choices
    // live in a composite named "Follower", which this table does not define, and leave its
    // character 1 alone.
    const std::vector<Def> rest = {
        {.id = 313, .name = "Digital Filter", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
         .flags = Bitfield | Hidden},
        Digit("Low Speed Line Drive Input", "Digital Filter", 3, &kCutOffList, "3", "MHz"),
        Digit("Open Collector Input", "Digital Filter", 2, &kCutOffList, "5", "MHz"),
        Digit("High Speed Line Drive Input", "Digital Filter", 1, &kCutOffList, "0", "MHz"),
        Digit("Position Command Pulse On-Duty", "Digital Filter", 0, &kDutyList, "1", "%"),
        Digit("Command Type", "Follower", 3, &kCommandTypeList, "0"),
        Digit("Controller Output Type", "Follower", 2, &kOutputTypeList, "0"),
        Digit("Gear Ratio Change", "Follower", 0, &kRatioChangeList, "0"),
    };
    defs.insert(defs.end(), rest.begin(), rest.end());
    return defs;
}

// The table is built on the first call and then kept for the life of the program, so the span that
// Definitions returns over it stays valid. The VexaA, VexaAB and VexaAD rows share this one
// instance.
const std::vector<Def>& VexaShown()
{
    static const std::vector<Def> table = VexaTable(0, kRatioPages);
    return table;
}

const std::vector<Def>& VexaTHidden()
{
    static const std::vector<Def> table = VexaTable(Hidden, kVexaTRatioPages);
    return table;
}

// The address is not the parameter id: the counts advance by two addresses per parameter, so 306
// lies at 307 and 310 at 315. The two numbers agree only for 305.
constexpr ModbusAddress kVexaTRegisters[] = {{305, 305, 4}, {306, 307, 4}, {307, 309, 4}, {308, 311, 4},
                                             {309, 313, 4}, {310, 315, 4}, {313, 321}};

// List adds these as the page's properties in this order. The ratio texts and the filter choices
// are left out because they are views of the counts and of the filter text, which are listed.
constexpr const char* kVexaProperties[] = {
    "1st Gear Ratio, Follower Counts", "1st Gear Ratio, Master Counts", "2nd Gear Ratio, Follower Counts",
    "2nd Gear Ratio, Master Counts",   "3rd Gear Ratio Follower Counts", "3rd Gear Ratio Master Counts",
    "Digital Filter",
};

// From a VexaN drive (no follower page): every ratio 1:4 and the filter "1063"; from a
// Brenn drive: its two ratios, the third 1:4 and its filter text (characters 1 to 3 hold
// the same three inputs on both drives).
void CopyIntoVexaAnalog(FollowerPage& page, TzObject& source)
{
    // The source's counts as it holds them.
    const auto set = [&](const char* name, std::uint32_t value) { page.Count(name).SetValue(value, TzValueOrigin::Held); };
    // There is no follower page to read here, so fixed values are set. "1063" differs from the
    // table's own start text "1053" in character 2, the open collector input: digit 6 is 0.300 MHz
    // where 5 is 0.500 MHz.
    if (source.GetClass() == kVexaNDrive) {
        for (const FollowerRatio& r : kVexaRatios) {
            set(r.follower, 4);
            set(r.master, 1);
        }
        page.Attr("Digital Filter").SetAsString("1063", TzValueOrigin::Own);
        return;
    }
    // Both the class id and the C++ type must fit. A source that is neither this drive nor the one
    // above leaves the page as it is.
    if (source.GetClass() != BrennDrive::kClassId || !dynamic_cast<BrennDrive*>(&source))
        return;
    auto* brenn = dynamic_cast<FollowerPage*>(drive_rules::FindDescendant(&source, kBrennFollower));
    if (!brenn)
        return;
    // The counts are read directly below, so the source page is refreshed first; otherwise a page
    // that was not read yet would pass on its start values.
    brenn->Refresh();
    set("1st Gear Ratio, Follower Counts", brenn->Count("Gear Ratio Follower Counts").GetInternalValue());
    set("1st Gear Ratio, Master Counts", brenn->Count("Gear Ratio Master Counts").GetInternalValue());
    set("2nd Gear Ratio, Follower Counts", brenn->Count("2nd Gear Ratio Follower Counts").GetInternalValue());
    set("2nd Gear Ratio, Master Counts", brenn->Count("2nd Gear Ratio Master Counts").GetInternalValue());
    set("3rd Gear Ratio Follower Counts", 4);
    set("3rd Gear Ratio Master Counts", 1);
    // Digits are carried over, not frequencies, and the two drives' lists differ: digit 3 is 1.000
    // MHz in the Vexa list but 1.500 MHz in both Brenn lists. Character 0 comes along too and
    // becomes the duty choice on this page.
    page.Attr("Digital Filter").SetAsString(brenn->Attr("Digital Filter").GetAsString(), TzValueOrigin::Held);
}

// ---- Solt ---------------------------------------------------------------------------------

constexpr Option kSoltCommandTypes[] = {{6, "Auxiliary Encoder"}, {2, "Step/Direction"}, {0, "Step Up/Step Down"}};
// The options are not in the order of their numbers: position 0 holds 6. SoltTable therefore names
// its start choice by text, since index "0" would select "Auxiliary Encoder".
constexpr OptionList kSoltCommandTypeList{Options::Long, 2, std::span<const Option>(kSoltCommandTypes)};
constexpr Option kSoltOutputTypes[] = {{0, "Line Drive"}, {1, "Open Collector"}};
constexpr OptionList kSoltOutputTypeList{Options::Long, 2, std::span<const Option>(kSoltOutputTypes)};
constexpr FollowerRatio kSoltRatios[] = {{"Gear Ratio", "Gear Ratio Master Counts", "Gear Ratio Follower Counts"}};

// The master's start value is given as shown, so "1" is stored as 4. The follower has no such
// factor, and its "1" is stored as 1, which gives the ratio 1:1.
const std::vector<Def>& SoltTable()
{
    // The master counts are stored four times what is shown.
    static const std::vector<Def> table = {
        Digit("Command Type", "Pr-3.00", 3, &kSoltCommandTypeList, "Step Up/Step Down", nullptr, Value::Text),
        Digit("Controller Output Type", "Pr-3.00", 2, &kSoltOutputTypeList, "0"),
        RatioText("Gear Ratio", "Gear Ratio Master Counts", "Gear Ratio Follower Counts", "1:1"),
        Count(302, "Gear Ratio Master Counts", 4, 65532, "1", 0, 4, Value::Shown),
        Count(301, "Gear Ratio Follower Counts", 1, 65535, "1"),
    };
    return table;
}

constexpr const char* kSoltProperties[] = {"Gear Ratio Master Counts", "Gear Ratio Follower Counts"};

// ---- Brenn and Pramo ----------------------------------------------------------------------

constexpr Option kBrennCommandTypes[] = {
    {0, "Step Up/Step Down. Positive Logic"}, {1, "Step Up/Step Down. Negative Logic"},
    {2, "Step/Direction. Positive Logic"},    {3, "Step/Direction. Negative Logic"},
    {4, "Auxiliary Encoder. x1"},             {5, "Auxiliary Encoder. x2"},
    {6, "Auxiliary Encoder. x4"},
};
constexpr OptionList kBrennCommandTypeList{Options::Long, 2, std::span<const Option>(kBrennCommandTypes)};
constexpr Option kBrennOutputTypes[] = {
    {0, "Line Drive Input"}, {1, "Open Collector Input"}, {2, "High Frequency Line Drive Input"}};
constexpr OptionList kBrennOutputTypeList{Options::Long, 2, std::span<const Option>(kBrennOutputTypes)};
constexpr Option kBrennRatioChange[] = {{0, "Enable Only on Drive Disabled"}, {1, "Always Enable"}};
constexpr OptionList kBrennRatioChangeList{Options::Long, 2, std::span<const Option>(kBrennRatioChange)};

// The filter frequencies (MHz) of the newer hardware: the fields hold eight values over
// four frequencies, the mirrors offer each frequency once; the older hardware's eight.
constexpr Option kBrennFieldCutOff[] = {{0, "3.000"}, {1, "1.500"}, {2, "1.500"}, {3, "1.500"},
                                        {4, "0.625"}, {5, "0.625"}, {6, "0.625"}, {7, "0.525"}};
constexpr OptionList kBrennFieldList{Options::Long, 2, std::span<const Option>(kBrennFieldCutOff)};
constexpr Option kBrennMirrorCutOff[] = {{0, "3.000"}, {1, "1.500"}, {5, "0.625"}, {7, "0.525"}};
// Here position and number part ways after the second option: 0.625 MHz is at position 2 but has
// the number 5. Code that moves a choice between field and mirror must therefore go by text or
// number, not by position.
constexpr OptionList kBrennMirrorList{Options::Long, 2, std::span<const Option>(kBrennMirrorCutOff)};
constexpr Option kBrennOldCutOff[] = {{0, "3.000"}, {1, "1.750"}, {2, "1.500"}, {3, "1.000"},
                                      {4, "0.750"}, {5, "0.625"}, {6, "0.562"}, {7, "0.525"}};
constexpr OptionList kBrennOldList{Options::Long, 2, std::span<const Option>(kBrennOldCutOff)};
// A CPLD version up to and including 199 gets the eight-frequency list for fields and mirrors
// alike. From 200 on, the fields take the eight-value list and the mirrors the four-entry one.
constexpr FollowerCpldTables kBrennCpld{199, &kBrennFieldList, &kBrennMirrorList, &kBrennOldList};

constexpr FollowerCountLimit kBrennLimit{BrennDrive::kLastOldFirmware, 65535, "Gear Ratio Change",
                                         "1st Gear Ratio Change"};

// The first ratio's counts carry no "1st" in their names. Brenn and Pramo share these names, which
// lets CopyIntoBrenn read the counts of either page with the same loop.
constexpr FollowerRatio kSerialRatios[] = {
    {"1st Gear Ratio", "Gear Ratio Master Counts", "Gear Ratio Follower Counts"},
    {"2nd Gear Ratio", "2nd Gear Ratio Master Counts", "2nd Gear Ratio Follower Counts"},
};
constexpr FollowerMirror kBrennMirrors[] = {
    {"Line Drive Input"}, {"Open Collector Input"}, {"High Frequency Line Drive Input"}};

// A mirror has neither a parameter id nor a composite, so a choice made in it reaches the filter
// text only through FieldFromMirror. Its start value is brief, as List overwrites it from the
// field: the open collector mirror starts at 3.000 MHz and then takes the 1.500 MHz of its field.
Def Mirror(const char* name, const char* value)
{
    return {.id = -1, .name = name, .kind = Kind::Choice, .units = "MHz", .valueKind = Value::Index, .value = value,
            .options = &kBrennMirrorList};
}

// The two entries of a filter must keep their order, because List takes the first attribute of a
// name as the field and the second as the mirror. Exchanging them would swap the roles without an
// error, as List checks only that there are two.
const std::vector<Def>& BrennTable()
{
    const FollowerRatio& first = kSerialRatios[0];
    const FollowerRatio& second = kSerialRatios[1];
    // The fields come first, the mirrors (same names) after them.
    static const std::vector<Def> table = {
        RatioText(first.text, first.master, first.follower, "1:4"),
        Count(302, first.master, 1, 65536, "1", 0, 1),
        Count(301, first.follower, 1, 65536, "4"),
        RatioText(second.text, second.master, second.follower, "1:4"),
        Count(306, second.master, 1, 65536, "1", 0, 1),
        Count(305, second.follower, 1, 65536, "4"),
        {.id = 308, .name = "Digital Filter", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
         .flags = Bitfield},
        Digit("Line Drive Input", "Digital Filter", 3, &kBrennFieldList, "1", "MHz"),
        Digit("Open Collector Input", "Digital Filter", 2, &kBrennFieldList, "3", "MHz"),
        Digit("High Frequency Line Drive Input", "Digital Filter", 1, &kBrennFieldList, "0", "MHz"),
        Mirror("Line Drive Input", "1"),
        Mirror("Open Collector Input", "0"),
        Mirror("High Frequency Line Drive Input", "0"),
        Digit("Command Type", "Pr-3.00", 3, &kBrennCommandTypeList, "Step Up/Step Down. Positive Logic", nullptr,
              Value::Text),
        Digit("Controller Output Type", "Pr-3.00", 2, &kBrennOutputTypeList, "0"),
        Digit("Gear Ratio Change", "Pr-3.00", 0, &kBrennRatioChangeList, "0"),
    };
    return table;
}

constexpr const char* kBrennProperties[] = {
    "Digital Filter",         "Gear Ratio Master Counts",      "Gear Ratio Follower Counts",
    "2nd Gear Ratio Master Counts", "2nd Gear Ratio Follower Counts", "Command Type",
    "Controller Output Type", "Gear Ratio Change",
};

// Below this Brenn firmware the Pramo filter "0051" is "0073", from it "0071".
constexpr std::uint32_t kPramoFilterFirmware = 74752;

// From another Brenn follower: its filter text and four counts; from a Pramo drive: its
// follower's filter text (with "0051" read for the Brenn hardware) and four counts.
void CopyIntoBrenn(FollowerPage& page, TzObject& source)
{
    // Stays null for a source that is neither a Brenn follower nor a Pramo drive with a follower
    // below it, and the copy then changes nothing. Note the two levels: a Brenn source is the page
    // itself, a Pramo source is the whole drive.
    FollowerPage* from = nullptr;
    bool pramo = false;
    if (source.GetClass() == kBrennFollower)
        from = dynamic_cast<FollowerPage*>(&source);
    else if (source.GetClass() == PramoDrive::kClassId && dynamic_cast<PramoDrive*>(&source)) {
        from = dynamic_cast<FollowerPage*>(drive_rules::FindDescendant(&source, kPramoFollower));
        pramo = true;
    }
    if (!from)
        return;
    // Each value read from the source first: its page may never have been opened.
    std::string filter = TzReadForCopy(from->Attr("Digital Filter")).GetAsString();
    // "0051" is the text that the Pramo table's own start choices give: 1, 5 and 0 in characters
    // 3, 2 and 1. Only this exact text is replaced; another Pramo setting is taken digit by digit.
    // The firmware asked for is that of the receiving drive, not of the source.
    if (pramo && filter == "0051")
        filter = page.DriveFirmware() < kPramoFilterFirmware ? "0073" : "0071";
    page.Attr("Digital Filter").SetAsString(filter, TzValueOrigin::Held);
    // SetCount is used instead of a plain SetValue because the receiving drive may have the lower
    // limit: a count of 65536 then arrives as 65535.
    for (const FollowerRatio& r : kSerialRatios)
        for (const char* count : {r.master, r.follower})
            page.SetCount(count, TzReadForCopy(from->Count(count)).GetInternalValue());
}

constexpr Option kPramoOutputTypes[] = {
    {0, "Line Drive Input"}, {1, "Open Collector Input"}, {2, "High Speed Line Drive Input"}};
constexpr OptionList kPramoOutputTypeList{Options::Long, 2, std::span<const Option>(kPramoOutputTypes)};

// The Pramo follower: the command input in characters 3, 2 and 0 of the drive's "Pr-3.00",
// two ratios of 1 to 65535 counts and three filters of eight frequencies in "Digital Filter".
const std::vector<Def>& PramoTable()
{
    const FollowerRatio& first = kSerialRatios[0];
    const FollowerRatio& second = kSerialRatios[1];
    static const std::vector<Def> table = {
        RatioText(first.text, first.master, first.follower, "1:4"),
        Count(302, first.master, 1, 65535, "1", 0, 1),
        Count(301, first.follower, 1, 65535, "4"),
        RatioText(second.text, second.master, second.follower, "1:4"),
        Count(306, second.master, 1, 65535, "1", 0, 1),
        Count(305, second.follower, 1, 65535, "4"),
        {.id = 616, .name = "Digital Filter", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
         .flags = Bitfield},
        Digit("Low Speed Line Drive Input", "Digital Filter", 3, &kBrennOldList, "1", "MHz"),
        Digit("Open Collector Input", "Digital Filter", 2, &kBrennOldList, "5", "MHz"),
        Digit("Hi Speed Line Drive Input", "Digital Filter", 1, &kBrennOldList, "0", "MHz"),
        Digit("Command Type", "Pr-3.00", 3, &kBrennCommandTypeList, "Step Up/Step Down. Positive Logic", nullptr,
              Value::Text),
        Digit("Controller Output Type", "Pr-3.00", 2, &kPramoOutputTypeList, "0"),
        Digit("1st Gear Ratio Change", "Pr-3.00", 0, &kBrennRatioChangeList, "0"),
    };
    return table;
}

// ---- Fenn ---------------------------------------------------------------------------------

constexpr int FennId(int parameter, int index = 0xFFFF)
{
    // The parameter takes the upper 16 bits and the index the lower ones: FennId(0x1A, 3) is
    // 0x1A0003, and FennId(0x1E) without an index is 0x1EFFFF.
    return parameter << 16 | index;
}

constexpr int kFennFollower = -174;
// The position in this array is the preset's index in its two parameter ids, so the order is part
// of the addressing and must not change.
constexpr const char* kFennPresets[] = {"Preset 0", "Preset 1", "Preset 2", "Preset 3",
                                        "Preset 4", "Preset 5", "Preset 6", "Preset 7"};
constexpr double kFennMaxLong = 2147483647.0;

// One ratio per preset (the follower count under parameter 0x1A, the master count under
// 0x1B, both indexed by the preset), 1:1 at first, and the slew limit that bounds the
// follower's acceleration.
const std::vector<Def>& FennTable()
{
    static const std::vector<Def> table = [] {
        std::vector<Def> defs = {
            {.id = FennId(0x1E), .name = "Slew Limit Enable", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
             .value = "false", .falseText = "Inactive", .trueText = "Active"},
            {.id = FennId(0x1D), .name = "Slew Limit", .kind = Kind::Ulong, .unitsObject = "FennAuxAccelUnits",
             .scaleObject = "FennAuxAccelScale", .range = Range::Drive, .min = 0, .max = kFennMaxLong,
             .valueKind = Value::Internal, .value = "100000"},
        };
        // The start value 65537 is 0x00010001, a follower count of 1 in the upper half and a
        // master count of 1 in the lower half. ImportFennFollower packs its ratio the same way.
        for (int n = 0; n < 8; ++n)
            defs.push_back({.id = FennId(0x1A, n), .name = kFennPresets[n], .kind = Kind::Gear,
                            .valueKind = Value::Internal, .value = "65537", .masterId = FennId(0x1B, n)});
        return defs;
    }();
    return table;
}

constexpr const char* kFennProperties[] = {"Preset 0", "Preset 1", "Preset 2", "Preset 3", "Preset 4",
                                           "Preset 5", "Preset 6", "Preset 7", "Slew Limit Enable", "Slew Limit"};

// The legacy ratio in all eight presets (the direction flag 1 turns the follower count
// round, any other flag but 0 makes it negative), the slew limit from legacy units into
// counts of the motor's encoder lines, and its switch.
void ImportFennFollower(FollowerPage& page, TzIvoConverter& converter)
{
    const TzIvoConverter::Values& file = converter.GetValues();
    const int follower = file.followerCount;
    int count = follower;
    // For a follower count of -4, flag 1 gives 4 and flag 2 gives -4; for a count of 4 both give
    // -4. Flag 0 leaves the count as it is.
    if (file.directionFlag == 1)
        count = -follower;
    else if (file.directionFlag != 0)
        count = -std::abs(follower);
    // The count becomes unsigned before the shift, so a negative one keeps its two's complement
    // bits: follower -4 with master 1 packs to 0xFFFC0001.
    const std::uint32_t packed = (static_cast<std::uint32_t>(count) << 16) | file.masterCount;
    for (const char* preset : kFennPresets)
        static_cast<TzGearAttribute&>(page.Attr(preset)).SetInternalValue(static_cast<std::int32_t>(packed));

    const double lines = TzMotorFenn::LinesAbove(page);
    // The 0.5 rounds to the nearest count when the cast below cuts off the fraction. With 2000
    // lines and a limit of 600 the result is 2000 * 4 * 600 / 60 = 80000. The sum is done in
    // double, so a large product can be compared with the maximum before it is converted.
    const double slew = lines * 4 * static_cast<double>(file.slewLimit) / 60 + 0.5;
    std::uint32_t stored = 0;
    if (slew > kFennMaxLong) {
        converter.AddResultLine("Warning: Slew limit value out of range. Setting to max allowed.");
        stored = 2147483647u;
    } else {
        // A negative result is stored as 0, because converting a negative double to an unsigned
        // integer is undefined.
        stored = slew > 0 ? static_cast<std::uint32_t>(slew) : 0u;
    }
    page.Count("Slew Limit").SetInternalValue(stored);
    static_cast<TzBoolAttribute&>(page.Attr("Slew Limit Enable")).SetValue(file.slewLimitEnable != 0, TzValueOrigin::Held);
}

constexpr const char* kPramoProperties[] = {"Digital Filter", "Gear Ratio Master Counts", "Gear Ratio Follower Counts",
                                            "2nd Gear Ratio Master Counts", "2nd Gear Ratio Follower Counts"};

// ---- the rows -----------------------------------------------------------------------------

const FollowerVariant kVariants[] = {
    {.classId = -596, .table = &VexaShown, .ratios = kVexaRatios, .gear = &MakeGear<VexaAGearUpdateMgr>,
     .check = &MakeCheck<VexaAValGearRatio>, .properties = kVexaProperties, .copy = &CopyIntoVexaAnalog,
     .openCollectorByFirmware = true},
    {.classId = -896, .table = &VexaShown, .ratios = kVexaRatios, .gear = &MakeGear<VexaABGearUpdateMgr>,
     .check = &MakeCheck<VexaABValGearRatio>, .properties = kVexaProperties, .copy = &CopyIntoVexaAnalog},
    {.classId = -1296, .table = &VexaShown, .ratios = kVexaRatios, .gear = &MakeGear<VexaADGearUpdateMgr>,
     .check = &MakeCheck<VexaADValGearRatio>, .properties = kVexaProperties, .copy = &CopyIntoVexaAnalog},
    {.classId = -696, .table = &VexaTHidden, .ratios = kVexaRatios, .gear = &MakeGear<VexaTGearUpdateMgr>,
     .check = &MakeCheck<VexaTValGearRatio>, .properties = kVexaProperties, .modbus = kVexaTRegisters},
    {.classId = -147, .table = &SoltTable, .ratios = kSoltRatios, .gear = &MakeGear<SoltGearUpdateMgr>,
     .check = &MakeCheck<SoltValGearRatio>, .properties = kSoltProperties},
    {.classId = kBrennFollower, .table = &BrennTable, .ratios = kSerialRatios, .gear = &MakeGear<BrennGearUpdateMgr>,
     .check = &MakeCheck<BrennValGearRatio>, .properties = kBrennProperties, .copy = &CopyIntoBrenn, .ownCopy = true,
     .mirrors = kBrennMirrors, .cpld = &kBrennCpld, .limit = &kBrennLimit},
    {.classId = kFennFollower, .table = &FennTable, .ratios = {}, .properties = kFennProperties,
     .importPar = &ImportFennFollower},
    {.classId = kPramoFollower, .table = &PramoTable, .ratios = kSerialRatios, .gear = &MakeGear<PramoGearUpdateMgr>,
     .check = &MakeCheck<PramoValGearRatio>, .properties = kPramoProperties},
};

// The VexaA "Open Collector Input" starts at 0.300 MHz on firmware 259 to 511.
constexpr std::uint32_t kFastFilterFrom = 259;
// The upper bound is exclusive: 511 still gets the 0.300 MHz start, 512 does not.
constexpr std::uint32_t kFastFilterBelow = 512;

} // namespace

// The reference points into the static table and stays valid for the life of the program, so a
// page can keep it. The constructor calls this while it initializes its members, so a record with
// an unknown class id throws before a page exists.
const FollowerVariant& FollowerVariantOf(int classId)
{
    for (const FollowerVariant& v : kVariants)
        if (v.classId == classId)
            return v;
    throw std::out_of_range("no follower page of class " + std::to_string(classId));
}

FollowerPage::FollowerPage(const mode_config::PageRecord& record)
    : ModePage(record), m_variant(FollowerVariantOf(record.classId))
{
}

FollowerPage::~FollowerPage()
{
    // The gear updaters were made over attributes of this page, so they go first, while the
    // attributes still exist. The page then takes itself off the fields and mirrors, which must
    // not be left with a pointer to a destroyed observer.
    m_gears.clear();
    for (TzIndexSelection* s : m_fields)
        s->RemoveObserver(this);
    for (TzIndexSelection* s : m_mirrors)
        s->RemoveObserver(this);
}

std::span<const Def> FollowerPage::Definitions() const
{
    return m_variant.table();
}

void FollowerPage::Init()
{
    // List appends to all three lists, so they have to be empty before the parameters are set up
    // again. The page stops observing before the pointers are dropped, since afterwards it could
    // no longer reach the old attributes.
    m_gears.clear();
    for (TzIndexSelection* s : m_fields)
        s->RemoveObserver(this);
    for (TzIndexSelection* s : m_mirrors)
        s->RemoveObserver(this);
    m_fields.clear();
    m_mirrors.clear();
    ModePage::Init();
}

// Connects the parameters in an order that matters: ratio checks and updaters, then the start
// value that depends on firmware, then the pairs of field and mirror, and last the property list.
// The observers are added after the first mirroring, so setting the start values does not call
// back into the page.
void FollowerPage::List()
{
    auto& params = const_cast<drive_param::Builder&>(Parameters());
    params.LinkRefreshPartners();
    params.SetModbusAddresses(m_variant.modbus);
    for (const FollowerRatio& r : m_variant.ratios) {
        TzAttribute* master = &Attr(r.master);
        TzAttribute* follower = &Attr(r.follower);
        auto* text = static_cast<TzStringAttribute*>(&Attr(r.text));
        if (m_variant.check)
            text->AddValidation(m_variant.check(master, follower));
        if (m_variant.gear)
            m_gears.push_back(m_variant.gear(master, follower, text));
    }
    if (m_variant.openCollectorByFirmware && mode_config::DriveOf(*this)) {
        const std::uint32_t firmware = DriveFirmware();
        auto& openCollector = static_cast<TzIndexSelection&>(Attr("Open Collector Input"));
        // Index 6 is 0.300 MHz and 5 is 0.500 MHz. Firmware 300 gets the first; 258 and 512 get
        // the second. Without a drive this step is skipped and the table's own start value, also
        // 5, remains.
        openCollector.SetValue(firmware >= kFastFilterFrom && firmware < kFastFilterBelow ? 6 : 5, TzValueOrigin::Own);
        openCollector.UpdateDefaultValue();
        // The choice is one character of this text, so the default of the text has to follow as
        // well; otherwise the two defaults would disagree for the open collector input.
        Attr("Digital Filter").UpdateDefaultValue();
    }
    for (const FollowerMirror& m : m_variant.mirrors) {
        std::vector<TzIndexSelection*> named;
        for (TzAttribute* a : params.All())
            if (a->GetName() == m.name)
                named.push_back(static_cast<TzIndexSelection*>(a));
        // A table and a mirror list that do not match stop here with an exception. Going on would
        // pair a filter with nothing or with the wrong attribute, as the two lists are used by
        // common index from now on.
        if (named.size() != 2)
            throw std::logic_error(std::string("a mirrored choice needs its field and its mirror: ") + m.name);
        m_fields.push_back(named[0]);
        m_mirrors.push_back(named[1]);
    }
    // Every mirror shows its field from the start.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        MirrorField(i);
        m_mirrors[i]->UpdateDefaultValue();
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->AddObserver(this);
        m_mirrors[i]->AddObserver(this);
    }
    if (m_variant.properties.empty()) {
        ModePage::List();
        return;
    }
    for (const char* name : m_variant.properties)
        AddProperty(&Attr(name));
}

// Gives 0 without a drive and for a drive that is neither a VexaADrive nor a BrennDrive. Callers
// that compare versions have to reckon with 0 as a very low firmware, which is why LowLimit asks
// for a drive first.
std::uint32_t FollowerPage::DriveFirmware() const
{
    TzObject* drive = mode_config::DriveOf(*this);
    if (auto* vexa = dynamic_cast<VexaADrive*>(drive))
        return vexa->FirmwareVersion();
    if (auto* brenn = dynamic_cast<BrennDrive*>(drive))
        return brenn->FirmwareVersion();
    return 0;
}

std::uint32_t FollowerPage::DriveCpld() const
{
    auto* brenn = dynamic_cast<BrennDrive*>(mode_config::DriveOf(*this));
    // A result of 0 lies below the last old version, so AdaptToDrive would treat it as older
    // hardware.
    return brenn ? brenn->CpldVersion() : 0;
}

// The cast is unchecked, so the name must belong to an entry of Kind::Ulong, as made by Count in
// the tables or the Fenn slew limit.
TzUlongAttribute& FollowerPage::Count(const char* name) const
{
    return static_cast<TzUlongAttribute&>(Attr(name));
}

TzIndexSelection& FollowerPage::Field(const char* name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i]->GetName() == name)
            return *m_fields[i];
    throw std::out_of_range(std::string("no mirrored choice ") + name);
}

// Searches only the mirror list, because the field has the same name and a search over all
// parameters could return either. The list is filled by List, so before that, and on a page
// without mirrors, the call throws.
TzIndexSelection& FollowerPage::Mirror(const char* name) const
{
    for (std::size_t i = 0; i < m_mirrors.size(); ++i)
        if (m_mirrors[i]->GetName() == name)
            return *m_mirrors[i];
    throw std::out_of_range(std::string("no mirrored choice ") + name);
}

bool FollowerPage::LowLimit() const
{
    // The order of the tests matters: most variants have no limit record, and the pointer is read
    // last. Without a drive the answer is false, so the full range applies.
    return m_variant.limit && mode_config::DriveOf(*this) && DriveFirmware() < m_variant.limit->fullFrom;
}

void FollowerPage::SetCount(const char* name, std::uint32_t value)
{
    if (LowLimit() && value > m_variant.limit->lowLimit)
        value = m_variant.limit->lowLimit;
    // A copy's count as its source holds it.
    Count(name).SetValue(value, TzValueOrigin::Held);
}

void FollowerPage::ImportPar(TzIvoConverter& converter)
{
    if (m_variant.importPar)
        m_variant.importPar(*this, converter);
}

void FollowerPage::SetOptions(TzIndexSelection& selection, const OptionList& list)
{
    auto* options = static_cast<TzLongOptions*>(drive_param::MakeOptions(this, list));
    // The earlier state is saved and put back, not simply cleared, so a call made while mirroring
    // is already under way does not switch the guard off too soon.
    const bool mirroring = m_mirroring;
    m_mirroring = true;
    TzAttributeField* field = selection.GetField();
    if (field)
        field->SetLongOptions(options);
    // For a field the same options go to two places, the attribute field that translates the
    // character and the selection itself. Both need the new list, or the digit would be read with
    // one list and shown with the other.
    selection.SetOptions(options);
    // A field reads its choice back from its composite's character; nothing is written
    // (at the attach the composite holds the program's default, not the drive's value).
    int index = 0;
    if (field && field->GetIndex(index))
        field->UpdateMember();
    m_mirroring = mirroring;
}

// Runs after each attach and does nothing without a drive. The option lists are settled first,
// then the values are refreshed, and only then are counts compared with the limit.
void FollowerPage::AdaptToDrive()
{
    if (!mode_config::DriveOf(*this))
        return;
    if (const FollowerCpldTables* cpld = m_variant.cpld) {
        // Every attach chooses the lists afresh: older hardware, then newer, gets the newer.
        const bool old = DriveCpld() <= cpld->lastOld;
        for (TzIndexSelection* field : m_fields)
            SetOptions(*field, old ? *cpld->old : *cpld->fields);
        for (TzIndexSelection* mirror : m_mirrors)
            SetOptions(*mirror, old ? *cpld->old : *cpld->mirrors);
        // The new lists may place a frequency elsewhere, so each mirror is matched to its field
        // again, after both have their lists.
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            MirrorField(i);
    }
    // The page's values as the drive holds them, before the count limit compares them:
    // nothing is written over a value that was not read.
    if (m_variant.limit)
        Refresh();
    if (LowLimit()) {
        const FollowerCountLimit& limit = *m_variant.limit;
        for (const FollowerRatio& r : m_variant.ratios)
            for (const char* name : {r.master, r.follower}) {
                TzUlongAttribute& count = Count(name);
                // The value is lowered before the range is, so the count does not stand above its
                // own maximum: 65536 becomes 65535, and then 65535 becomes the upper bound.
                if (count.GetInternalValue() > limit.lowLimit)
                    count.SetInternalValue(limit.lowLimit);
                if (auto* range = dynamic_cast<TzValRangeValidation*>(count.GetRangeValidation()))
                    range->SetMax(limit.lowLimit);
            }
        Attr(limit.renamed).SetName(limit.limitedName);
    }
}

void FollowerPage::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // The base class goes first, because AdaptToDrive looks up the drive, asks for its versions
    // and reads values from it.
    ModePage::Attach(device, instance, version);
    AdaptToDrive();
}

void FollowerPage::Copy(TzObject* source, bool deep)
{
    if (!source || !mode_config::DriveOf(*this))
        return;
    // A variant with its own copy uses it even for a source of the same class, as Brenn does. The
    // others use their function only for a foreign class: a VexaA page copies another VexaA page
    // through ModePage, but a Brenn drive through CopyIntoVexaAnalog. VexaT has no function, so
    // its sources all go to ModePage.
    if (m_variant.ownCopy || (m_variant.copy && source->GetClass() != GetClass())) {
        if (m_variant.copy)
            m_variant.copy(*this, *source);
        return;
    }
    ModePage::Copy(source, deep);
}

void FollowerPage::MirrorField(std::size_t index)
{
    const bool mirroring = m_mirroring;
    m_mirroring = true;
    // The transfer goes by text because a mirror may offer fewer entries than its field. On newer
    // hardware field digits 4, 5 and 6 all read "0.625", and each selects the single "0.625" of
    // the mirror.
    m_mirrors[index]->SetAsString(m_fields[index]->GetAsString(), TzValueOrigin::Own);
    m_mirroring = mirroring;
}

void FollowerPage::FieldFromMirror(std::size_t index)
{
    auto* options = dynamic_cast<TzLongOptions*>(m_mirrors[index]->GetOptions());
    auto* fieldOptions = dynamic_cast<TzLongOptions*>(m_fields[index]->GetOptions());
    // An invalid mirror has no usable position to look up, so the field keeps its value, as it
    // does when either selection has no list of this kind.
    if (!options || !fieldOptions || !m_mirrors[index]->IsValid())
        return;
    // The position in the mirror's list is turned into the option's number, which is then looked
    // up in the field's list. On newer hardware mirror position 2 gives the number 5, which is
    // position 5 of the field.
    std::int32_t value = options->GetData(m_mirrors[index]->GetValue());
    if (m_variant.cpld && DriveCpld() > m_variant.cpld->lastOld) {
        if (value == 2)
            value = 5;
        else if (value == 3)
            value = 7;
    }
    int fieldIndex = 0;
    if (!fieldOptions->GetIndex(value, fieldIndex))
        return; // the field refuses a value its list does not hold
    const bool mirroring = m_mirroring;
    m_mirroring = true;
    m_fields[index]->SetValue(fieldIndex, TzValueOrigin::Own);
    m_mirroring = mirroring;
}

void FollowerPage::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // The flag drops the notice that MirrorField or FieldFromMirror causes by its own SetValue or
    // SetAsString; without it the two sides would call each other in turn. Notices other than a
    // changed value, and changes without a drive, are ignored too.
    if (m_mirroring || TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged || !mode_config::DriveOf(*this))
        return;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // The cast to Subject gives the address of that base part, the form in which the sender
        // arrives, so the two pointers can be compared. The shared index then leads to the
        // partner, and one notice concerns one pair at most.
        if (subject == static_cast<platform::Subject*>(m_fields[i])) {
            MirrorField(i);
            return;
        }
        if (subject == static_cast<platform::Subject*>(m_mirrors[i])) {
            FieldFromMirror(i);
            return;
        }
    }
}

} // namespace motion
