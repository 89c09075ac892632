/*
 * Carries what the value types have in common: texts, units, default, validations, access flags,
 * an optional field inside a composite parameter, and a record of where the value came from. An
 * m_attribute of -1 means no number of its own, and several methods then turn to the field.
 * Derived classes do the reading and writing; they first ask IsReadValid or IsWriteValid, and
 * afterwards call MarkRead, MarkWritten or MarkHeld before they announce the value. Those marks
 * set m_noticeOfRead and m_origin, which UpdateAllObservers and GetDriveOrigin go by later.
 */
#include "framework/model/TzAttribute.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzSharedRows.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringTable.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzValidation.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kAccessInFutureText = 45618;

struct IdParts {
    int dataClass;
    int number;
};

IdParts Split(int id)
{
    // The upper 16 bits are the class, the lower 16 the number: 458803 is 7 * 65536 + 51, so class
    // 7, number 51. Callers rule out -1 beforehand, as it would split into -1 and 65535.
    return {id >> 16, id & 0xFFFF};
}

// Characters of the composite parameters 958 and 959, three for every other one.
int FieldWidth(int number, int width958)
{
    // The caller chooses this width: the number and report texts count from 30, the tips file
    // names from 32.
    if (number == 958)
        return width958;
    return number == 959 ? 64 : 3;
}

} // namespace

TzAttribute::TzAttribute(TzDevice*& device) : m_rDevice(device) {}

const TzAttribute::OwnTexts& TzAttribute::Texts() const
{
    // One shared empty set answers for attributes without texts, so that reading allocates
    // nothing. EditTexts makes an attribute's own set at the first change.
    static const OwnTexts none;
    return m_texts ? *m_texts : none;
}

TzAttribute::OwnTexts& TzAttribute::EditTexts()
{
    if (!m_texts)
        m_texts = std::make_unique<OwnTexts>();
    return *m_texts;
}

TzAttribute::~TzAttribute()
{
    TzSharedRows::Forget(*this);
    TzCopyScope::Forget(*this);
    TzValueNotes::Forget(*this);
    delete m_pField;
    StopObserving(m_pUnits);
    // Copied because StopObserving is handed the member itself. Observation ends before the
    // delete, so no notice from the dying default comes back to this half-destroyed attribute. The
    // default object is owned here; the units object is only observed and is not deleted.
    TzDefault* defaultObject = m_pDefault;
    StopObserving(m_pDefault);
    delete defaultObject;
}

std::string TzAttribute::GetKey()
{
    return platform::FormatC("%d", m_attribute);
}

void TzAttribute::SetName(std::string_view name)
{
    if (name == m_name)
        return;
    m_name.assign(name);
    UpdateAllObservers(TzUpdate::NameChanged);
}

void TzAttribute::SetName(int stringId)
{
    const std::string name = TzStringTable::Load(stringId);
    // A string that loads as empty leaves the present name standing.
    if (!name.empty())
        SetName(name);
}

bool TzAttribute::IsName(int stringId) const
{
    return m_name == TzStringTable::Load(stringId);
}

bool TzAttribute::FindName(int stringId) const
{
    return m_name.find(TzStringTable::Load(stringId)) != std::string::npos;
}

void TzAttribute::SetUnits(const std::string& units)
{
    // While a units object is attached the text is ignored, since GetUnits answers from the
    // object.
    if (!m_pUnits)
        m_units = units;
}

void TzAttribute::SetUnits(int stringId)
{
    SetUnits(TzStringTable::Load(stringId));
}

void TzAttribute::SetUnitsObject(TzUnits* units)
{
    // The former object must be left before the pointer is overwritten, or it would go on
    // notifying this attribute. Null simply detaches.
    StopObserving(m_pUnits);
    m_pUnits = units;
    if (m_pUnits)
        m_pUnits->AddObserver(this);
}

std::string TzAttribute::GetUnits()
{
    return m_pUnits ? m_pUnits->GetUnits() : m_units;
}

void TzAttribute::SetDefaultValue(const std::string& text)
{
    if (!m_pDefault)
        m_defaultText = text;
}

void TzAttribute::SetDefaultValue(int stringId)
{
    SetDefaultValue(TzStringTable::Load(stringId));
}

void TzAttribute::SetDefaultObject(TzDefault* object)
{
    StopObserving(m_pDefault);
    m_pDefault = object;
    if (m_pDefault)
        m_pDefault->AddObserver(this);
}

std::string TzAttribute::GetDefaultValue()
{
    // The first call freezes the value held at that moment as the default text. Later changes of
    // the value do not move it until UpdateDefaultValue is called.
    if (m_defaultText.empty())
        m_defaultText = GetAsString();
    return m_pDefault ? m_pDefault->GetDefault() : m_defaultText;
}

void TzAttribute::UpdateDefaultValue()
{
    m_defaultText = GetAsString();
}

std::string TzAttribute::GetMinValue()
{
    const std::string& text = Texts().minText;
    // A text set explicitly wins over the validation's limit, which is printed with six decimals:
    // 10 shows as "10.000000".
    return text.empty() && m_pRangeValidation ? GetMinAsString() : text;
}

std::string TzAttribute::GetMaxValue()
{
    const std::string& text = Texts().maxText;
    return text.empty() && m_pRangeValidation ? GetMaxAsString() : text;
}

double TzAttribute::GetMax()
{
    return m_pRangeValidation ? m_pRangeValidation->GetMax() : std::numeric_limits<double>::max();
}

double TzAttribute::GetMin()
{
    // lowest() and not min(), which for a double is the smallest positive number. Without a range
    // the limits therefore exclude no finite value.
    return m_pRangeValidation ? m_pRangeValidation->GetMin() : std::numeric_limits<double>::lowest();
}

std::string TzAttribute::GetMinAsString()
{
    return m_pRangeValidation ? platform::FormatC("%f", GetMin()) : std::string();
}

std::string TzAttribute::GetMaxAsString()
{
    return m_pRangeValidation ? platform::FormatC("%f", GetMax()) : std::string();
}

bool TzAttribute::IsInclusiveMin() const
{
    return !m_pRangeValidation || m_pRangeValidation->IsInclusiveMin();
}

bool TzAttribute::IsInclusiveMax() const
{
    return !m_pRangeValidation || m_pRangeValidation->IsInclusiveMax();
}

void TzAttribute::AddValidation(TzValidation* validation)
{
    if (!validation)
        return;
    validation->SetAttribute(this);
    m_validations.emplace_back(validation);
}

void TzAttribute::SetRangeValidation(TzRangeValidation* validation)
{
    AddValidation(validation);
    // A second pointer to an entry of the list. An earlier range stays in the list and goes on
    // being tested; only the limits reported by GetMin and GetMax change over.
    if (validation)
        m_pRangeValidation = validation;
}

void TzAttribute::DeleteAllValidation()
{
    // The pointer refers to an entry of the list, so it has to go together with the list.
    m_pRangeValidation = nullptr;
    m_validations.clear();
}

void TzAttribute::SetTestString(const std::string& text)
{
    EditTexts().testString = TrimBlanks(text);
}

bool TzAttribute::Validate(const std::string& text)
{
    std::string message;
    // The qualified call runs the check of this class, even where a derived class has one of its
    // own.
    if (TzAttribute::Check(text, message))
        return true;
    TzMsgBox().Show(m_name.empty() ? message : m_name + ": " + message, 0, 0);
    return false;
}

bool TzAttribute::Check(const std::string& text, std::string& message)
{
    // Test receives no text, so the trimmed text has to be in place before the loop; the
    // validations know the attribute from AddValidation. The first one that fails ends the loop,
    // and its message is the one reported.
    SetTestString(text);
    for (const auto& validation : m_validations)
        if (!validation->Test(message))
            return false;
    return true;
}

void TzAttribute::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    UpdateAllObservers(TzUpdate::EnabledChanged);
}

void TzAttribute::SetHidden(bool hidden)
{
    m_bHidden = hidden;
    UpdateAllObservers(TzUpdate::HiddenChanged);
}

void TzAttribute::CheckSupported()
{
    if (!m_pObject)
        return;
    const std::uint32_t version = m_pObject->GetVersion();
    // Both bounds belong to the supported range, and version 0 is not tested. With bounds 3 and 5,
    // version 6 takes the number away, after which the attribute is no longer read or written
    // under it. Nothing here gives the number back if the version changes.
    if (version != 0 && (version < m_firstVersion || version > m_lastVersion)) {
        m_bSupported = false;
        m_attribute = -1;
    }
}

void TzAttribute::SetReadable(bool readable)
{
    // Must come before the assignment, or the altered flag would be kept as the attribute's own.
    KeepOwnAccess();
    m_bReadable = readable;
}

void TzAttribute::SetWritable(bool writable)
{
    KeepOwnAccess();
    m_bWritable = writable;
}

void TzAttribute::KeepOwnAccess()
{
    // Only a stored page's access is its file's: a page made during the copy sets up its own.
    const std::uint32_t copy = TzCopyScope::Number();
    if (copy == 0 || m_accessCopy == copy || !m_pObject || m_pObject->GetInstance() < 1)
        return;
    // Stamped with the copy's number, so only the first change within a copy saves the flags. A
    // second one would otherwise save values the copy had already altered.
    m_accessCopy = copy;
    m_bOwnReadable = m_bReadable;
    m_bOwnWritable = m_bWritable;
}

bool TzAttribute::HeldByFile() const
{
    // The kept flags count only during the copy that stamped them. 0 is excluded because it stands
    // both for no stamp and for no copy, and would match itself.
    if (m_accessCopy != 0 && m_accessCopy == TzCopyScope::Number())
        return m_bOwnReadable && m_bOwnWritable;
    return m_bReadable && m_bWritable;
}

bool TzAttribute::IsReadValid()
{
    // On line the read flag is enough; off line both flags are needed. An attribute that is
    // readable but not writable is thus read from the drive and not from a file. An owner instance
    // below 1 has nothing stored to read.
    return m_rDevice && m_pObject && m_bReadable && (!m_rDevice->IsOffLine() || HeldByFile())
        && m_pObject->GetInstance() > 0;
}

bool TzAttribute::IsWriteValid()
{
    return m_rDevice && m_pObject && m_bWritable && (!m_rDevice->IsOffLine() || HeldByFile())
        && m_pObject->GetInstance() > 0;
}

std::string TzAttribute::GetFTNumber()
{
    // Worked out once and then kept, so a later change of m_attribute does not alter a number
    // already given.
    if (!Texts().ftNumber.empty())
        return Texts().ftNumber;
    if (m_attribute != -1) {
        std::string& number = EditTexts().ftNumber;
        const auto [c, n] = Split(m_attribute);
        // Class 0, number 123 gives "1.23"; class 9, number 12034 gives "12.034". The fallback is
        // a blank and not an empty text, so it too counts as known at the next call.
        if (c == 0 && n < 600)
            number = platform::FormatC("%01d.%02d", n / 100, n % 100);
        else if (c == 7)
            number = platform::FormatC("%02d.%02d", n / 100, n % 100);
        else if (c == 9)
            number = platform::FormatC("%02d.%03d", n / 1000, n % 1000);
        else
            number = " ";
        return number;
    }
    if (!HasStoredField())
        return {};
    std::string& number = EditTexts().ftNumber;
    const auto [c, n] = Split(m_pField->GetFieldAttribute());
    const std::string position =
        FieldPositionText(FieldWidth(n, 30), m_pField->GetFieldStartPos(), m_pField->GetFieldLength());
    if (c == 0 && n < 600)
        number = platform::FormatC("%01d.%02d %s ", n / 100, n % 100, position.c_str());
    else if (c == 6)
        number = platform::FormatC("%02d.%02d %s ", n / 100, n % 100, position.c_str());
    else if (c == 9)
        number = platform::FormatC("%02d.%03d %s ", n / 1000, n % 1000, position.c_str());
    else
        number = " ";
    return number;
}

std::string TzAttribute::GetTipsFileName()
{
    if (m_tooltipType == -1) {
        // Tests m_texts directly, because EditTexts would create a set merely to clear a name in
        // it.
        if (m_texts)
            m_texts->tipsFileName.clear();
        return {};
    }
    if (const std::string& known = Texts().tipsFileName; !known.empty())
        return known;
    std::string name;
    if (m_attribute != -1) {
        const auto [c, n] = Split(m_attribute);
        switch (c) {
        case 0: name = GetClassPath(0, n / 100) + platform::FormatC("Ft%01d.%02d.htm", n / 100, n % 100); break;
        case 4:
        case 5: name = GetClassPath(c, -1) + platform::FormatC("M%03d.htm", n); break;
        case 7: name = platform::FormatC("%02d.%02d %s", n / 100, n % 100, ""); break;
        case 9:
            // Numbers below 2000 have a page each, the rest share one per thousand: 1005 leads to
            // I01.005.htm, 12034 to I12.000.htm.
            name = GetClassPath(9, -1) + platform::FormatC("I%02d.%03d.htm", n / 1000, n / 1000 < 2 ? n % 1000 : 0);
            break;
        default: break;
        }
    } else if (HasStoredField()) {
        const auto [c, n] = Split(m_pField->GetFieldAttribute());
        const std::string position =
            FieldPositionText(FieldWidth(n, 32), m_pField->GetFieldStartPos(), m_pField->GetFieldLength());
        if (c == 0 && n < 600)
            name = GetClassPath(0, n / 100)
                + platform::FormatC("FT%01d.%02d_%s.htm", n / 100, n % 100, position.c_str());
        else if (c == 7)
            name = platform::FormatC("%02d.%02d %s ", n / 100, n % 100, position.c_str());
        else if (c == 9)
            name = GetClassPath(9, -1)
                + platform::FormatC("I%02d.%03d_%s.htm", n / 1000, n / 1000 < 2 ? n % 1000 : 0, position.c_str());
    }
    // An empty result is not kept, so the name is worked out again next time, when a field may
    // have been set.
    if (!name.empty())
        EditTexts().tipsFileName = name;
    return name;
}

std::string TzAttribute::GetClassPath(int type, int group)
{
    std::string path;
    switch (type) {
    case 0: path = "Parameters\\"; break;
    case 4:
    case 5: path = "Monitors\\"; break;
    case 9: path = "Parameters\\Index\\"; break;
    case 19: path = "Faults\\"; break;
    default: break;
    }
    // Types 10 to 13 bring a folder of their own in place of the group's. For the others a group
    // of -1 means no group folder, while class 0, number 123 is looked for under
    // Parameters\Group1\.
    switch (m_tooltipType) {
    case 10: path += "VexaA\\"; break;
    case 11: path += "VexaN\\"; break;
    case 12: path += "VexaT\\"; break;
    case 13: path += "VexaD\\"; break;
    default:
        if (group >= 0)
            path += platform::FormatC("Group%d\\", group);
        break;
    }
    return path;
}

std::string TzAttribute::FieldPositionText(int width, int start, int length)
{
    // Start positions count from 1 at the left, digits from 0 at the right. In a width of 3, start
    // 1 and length 2 give "D2-D1", and start 3 with length 1 gives "D0".
    std::string text = platform::FormatC("D%d", width - start);
    if (length > 1)
        text += platform::FormatC("-D%d", width - length - start + 1);
    return text;
}

bool TzAttribute::HasStoredField() const
{
    // A number of its own takes precedence, so the field is not asked then. Callers rely on a true
    // answer before they use m_pField.
    return m_attribute == -1 && m_pField && m_pField->Exists() && m_pField->GetFieldAttribute() != -1;
}

bool TzAttribute::ReportParts(int& group, int& index, int& position)
{
    // -1 stands for the whole parameter; ReportString tests for a negative position.
    position = -1;
    if (m_attribute != -1) {
        const auto [c, n] = Split(m_attribute);
        group = n / 100;
        index = n % 100;
        // Group and index are filled for other classes as well, but the caller may use them only
        // when this is true. An attribute with a number never gets as far as the text below.
        return c == 0;
    }
    if (HasStoredField()) {
        const auto [c, n] = Split(m_pField->GetFieldAttribute());
        if (c == 0) {
            group = n / 100;
            index = n % 100;
            // One more than the digit shown by FieldPositionText: start 1 in a width of 3 is D2
            // and gives 3.
            position = FieldWidth(n, 30) - m_pField->GetFieldStartPos() + 1;
            return true;
        }
    }
    const std::string& number = Texts().ftNumber;
    if (number.empty())
        return false;
    // A number set by the application: "<group>.<index> <position>", the position's last
    // character a digit.
    const std::size_t blank = number.find(' ');
    if (blank == std::string::npos)
        return false;
    std::string rest = number.substr(blank + 1);
    while (!rest.empty() && rest.back() == ' ')
        rest.pop_back();
    if (rest.empty() || rest.back() < '0' || rest.back() > '9')
        return false;
    if (platform::ScanC(number.substr(0, blank), "%d.%d", &group, &index) != 2)
        return false;
    // Counted from one, as for a field: "5.12 D2" gives group 5, index 12, position 3.
    position = rest.back() - '0' + 1;
    return true;
}

std::string TzAttribute::ReportString(int axis, bool objectForm)
{
    int group = 0, index = 0, position = -1;
    if (!ReportParts(group, index, position))
        return {};
    // Axis 1 and anything below it give 2, axis 2 gives 3. The index is written in hexadecimal:
    // axis 1, group 5, index 12 make "250C" in object form and "0x250C,-" otherwise; with position
    // 3 they make "250C:03" and "0x250C,3".
    const int digit = axis <= 0 ? 2 : axis + 1;
    const auto hexIndex = static_cast<unsigned>(index);
    if (objectForm)
        return position < 0 ? platform::FormatC("%d%d%02X", digit, group, hexIndex)
                            : platform::FormatC("%d%d%02X:%02d", digit, group, hexIndex, position);
    return position < 0 ? platform::FormatC("0x%d%d%02X,-", digit, group, hexIndex)
                        : platform::FormatC("0x%d%d%02X,%d", digit, group, hexIndex, position);
}

bool TzAttribute::SetAsString(int stringId, TzValueOrigin origin)
{
    return SetAsString(TzStringTable::Load(stringId), origin);
}

bool TzAttribute::IsString(int stringId)
{
    return GetAsString() == TzStringTable::Load(stringId);
}

bool TzAttribute::IsNotString(int stringId)
{
    return !IsString(stringId);
}

std::string TzAttribute::GetFormattedString(int)
{
    return GetAsString();
}

void TzAttribute::SetField(TzAttributeField* field)
{
    // Without this test the delete below would free the very field that is being set.
    if (field == m_pField)
        return;
    delete m_pField;
    m_pField = field;
    // The attribute owns its field. A new one is saved to at once, while null only removes the old
    // one.
    if (m_pField)
        Save();
}

bool TzAttribute::FieldExists() const
{
    // Like the other Field calls that follow, this needs a field to have been set; m_pField is
    // used without a test.
    return m_pField->Exists();
}

bool TzAttribute::FieldSetLong(std::int32_t value)
{
    return m_pField->SetLong(value);
}

bool TzAttribute::FieldSetULong(std::uint32_t value)
{
    return m_pField->SetULong(value);
}

bool TzAttribute::FieldSetOnOff(bool value)
{
    return m_pField->SetOnOff(value);
}

bool TzAttribute::FieldSaveLong(std::int32_t value)
{
    return m_pField->SaveLong(value);
}

bool TzAttribute::FieldSaveULong(std::uint32_t value)
{
    return m_pField->SaveULong(value);
}

bool TzAttribute::FieldSaveOnOff(bool value)
{
    return m_pField->SaveOnOff(value);
}

bool TzAttribute::FieldSaveComposite()
{
    return m_pField->SaveComposite();
}

bool TzAttribute::TakeValueOf(TzAttribute& source)
{
    // Two attributes without fields compare and copy through the virtual TakeOwnValueOf. If only
    // one has a field, or the two cover different ranges, nothing is copied.
    if (!m_pField && !source.m_pField)
        return TakeOwnValueOf(source);
    if (!m_pField || !source.m_pField || !m_pField->SameRangeAs(*source.m_pField))
        return false;
    TzCompositeAttribute* to = m_pField->GetComposite();
    TzCompositeAttribute* from = source.m_pField->GetComposite();
    // The whole composite goes over, with the source's text, once a copy (whichever of its
    // fields, or the composite itself where a list names it, comes first).
    if (to == from)
        return true;
    return to->TakeValueOf(*from);
}

bool TzAttribute::TakeOwnValueOf(TzAttribute&)
{
    // The base knows no value of its own. A type that can copy overrides this, as Tz3232Attribute
    // does.
    return false;
}

bool TzAttribute::Refresh(bool force)
{
    // Serves only an attribute without a number that has others listed to refresh in its stead.
    // The results of those refreshes are not looked at: true means the list was gone through.
    if (!IsReadValid() || m_attribute != -1 || m_refreshList.empty())
        return false;
    for (TzAttribute* attribute : m_refreshList)
        attribute->Refresh(force);
    return true;
}

std::string TzAttribute::TrimBlanks(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Without this return a text of blanks only would make substr throw, since npos lies past its
    // end.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string TzAttribute::FormatBinary(std::int64_t value, int bits)
{
    std::string digits;
    // The highest bit comes first: 5 in 4 bits is "0101". Positions above 63 repeat the sign bit,
    // because shifting a 64-bit value by 64 or more is undefined.
    for (int bit = bits - 1; bit >= 0; --bit)
        digits.push_back(((value >> (bit < 63 ? bit : 63)) & 1) ? '1' : '0');
    return digits;
}

void TzAttribute::SendCommWarnHistory(const std::string& text)
{
    TzCommWarning::Send(text);
}

void TzAttribute::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // An object that is going away is let go before the observers are told, as they may ask for
    // the units or the default in answer to the notice.
    if (m_pUnits && subject == static_cast<platform::Subject*>(m_pUnits)) {
        if (reason == TzUpdate::Destroying) {
            StopObserving(m_pUnits);
            UpdateAllObservers(TzUpdate::UnitsChanged);
        } else if (reason == TzUpdate::UnitsChanged) {
            UpdateAllObservers(TzUpdate::UnitsChanged);
        }
    } else if (m_pDefault && subject == static_cast<platform::Subject*>(m_pDefault)) {
        if (reason == TzUpdate::Destroying) {
            StopObserving(m_pDefault);
            UpdateAllObservers(TzUpdate::DefaultChanged);
        } else if (reason == TzUpdate::DefaultChanged) {
            UpdateAllObservers(TzUpdate::DefaultChanged);
        }
    }
}

TzAttribute::DriveOrigin TzAttribute::GetDriveOrigin() const
{
    // The stamp makes an origin lapse by itself: once the owner's attach number has changed, what
    // was read or set before no longer counts, though m_origin is not reset.
    if (!m_pObject || m_originAttach != m_pObject->GetAttachNumber())
        return DriveOrigin::None;
    return m_origin;
}

// True without an owner or with one not bound on line. Only on line does the value need an origin
// from the current attach.
bool TzAttribute::IsDriveValue() const
{
    // By what the owner was bound to: a notice may come while the device is going away.
    return !m_pObject || !m_pObject->IsBoundOnLine() || GetDriveOrigin() != DriveOrigin::None;
}

void TzAttribute::UpdateAllObservers(platform::Observer* except, TzUpdate* message)
{
    const bool ofRead = TzSharedRows::TakeRead(*this);
    if (TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged) {
        TzMvcModel::UpdateAllObservers(except, message);
        return;
    }
    // What a read brought is announced as the program's own: a user's step the read runs in
    // does not make the writes derived from it the user's.
    if (m_noticeOfRead) {
        {
            // The inner braces end this scope before Follow runs, so what the other rows do there
            // does not fall under it.
            const TzDerivedWrite fromThis{TzDerivedWrite::ByProgram{}, {this}};
            TzMvcModel::UpdateAllObservers(except, message);
        }
        // A read brought the drive's new value: the rows of other pages over it read it too.
        if (ofRead)
            TzSharedRows::Follow(*this);
        return;
    }
    // Here the value was set and not read, so writes made by observers during the notice are
    // traced to this attribute.
    const TzDerivedWrite fromThis{this};
    TzMvcModel::UpdateAllObservers(except, message);
}

void TzAttribute::AgreesWith(const TzAttribute& source)
{
    // An attribute stored under its own number gets its origin from its own reads and writes, not
    // from agreeing with another.
    if (m_attribute != -1 && !m_pField)
        return;
    // An origin that still counts is kept, and a source whose own value is not the drive's has
    // nothing to pass on.
    if (GetDriveOrigin() != DriveOrigin::None || !source.IsDriveValue())
        return;
    m_origin = DriveOrigin::Received;
    m_originAttach = m_pObject ? m_pObject->GetAttachNumber() : 0;
}

bool TzAttribute::MayWriteStorage() const
{
    // Off line there is no restriction. On line a refusal is recorded, and the caller must treat
    // false as a failed write: Tz3232Attribute then restores its old value.
    if (IsOffLine() || TzDerivedWrite::Allows())
        return true;
    TzDerivedWrite::Refused(*this);
    return false;
}

void TzAttribute::MarkRead(bool succeeded)
{
    // Stays set until MarkWritten or MarkHeld clears it, so value notices sent in between count as
    // coming from a read. A failed read sets it too, but leaves no origin.
    m_noticeOfRead = true;
    m_origin = succeeded ? DriveOrigin::Received : DriveOrigin::None;
    m_originAttach = m_pObject ? m_pObject->GetAttachNumber() : 0;
    if (succeeded)
        TzSharedRows::Read(*this);
}

void TzAttribute::MarkWritten()
{
    m_noticeOfRead = false;
    TzCopyScope::Gave(*this);
    m_origin = DriveOrigin::Set;
    m_originAttach = m_pObject ? m_pObject->GetAttachNumber() : 0;
    // Comes last, so the origin and its stamp are already in place when other rows follow.
    TzSharedRows::Follow(*this);
}

void TzAttribute::MarkHeld()
{
    // Three outcomes follow. Outside a derived write the value counts as set. Inside one it has no
    // origin when the owner is not bound on line; on line it counts as received if the sources
    // allow the write, and has no origin if they do not.
    m_noticeOfRead = false;
    TzCopyScope::Gave(*this);
    // Off line the state says nothing: the sources are not looked at.
    if (!TzDerivedWrite::Open())
        m_origin = DriveOrigin::Set;
    else if (!m_pObject || !m_pObject->IsBoundOnLine())
        m_origin = DriveOrigin::None;
    else
        m_origin = TzDerivedWrite::Allows() ? DriveOrigin::Received : DriveOrigin::None;
    m_originAttach = m_pObject ? m_pObject->GetAttachNumber() : 0;
}

TzStorage* TzAttribute::GetStorage() const
{
    return m_rDevice ? m_rDevice->GetStorage() : nullptr;
}

int TzAttribute::OwnerClass() const
{
    return m_pObject ? m_pObject->GetClass() : 0;
}

int TzAttribute::OwnerInstance() const
{
    // 0 for a missing owner agrees with the access tests, which demand an instance above 0.
    return m_pObject ? m_pObject->GetInstance() : 0;
}

bool TzAttribute::IsOffLine() const
{
    // No device counts as off line, so callers need no null test of their own before asking.
    return !m_rDevice || m_rDevice->IsOffLine();
}

void TzAttribute::NotePastRange()
{
    // The range is looked at only while notes are being collected, and the value is turned into
    // text only once it proves to lie outside.
    if (std::string why; TzValueNotes::Collecting() && PastRange(why))
        TzValueNotes::PastRange(*this, GetAsString(), why);
}

std::string TzAttribute::ErrorText(const TzError& error) const
{
    return m_name.empty() ? error.GetMessage() : m_name + ": " + error.GetMessage();
}

bool TzAttribute::IsNotGiven() const
{
    if (m_bNotGiven)
        return true;
    // A field shares the state of its composite: if the composite was not given, neither was any
    // field in it.
    const TzCompositeAttribute* composite = m_pField ? m_pField->GetComposite() : nullptr;
    return composite && composite->IsNotGiven();
}

// True tells the caller to go on with the value it holds. On line the result is false whatever the
// user answers, because the read itself did fail.
bool TzAttribute::HandleReadError(const TzError& error)
{
    if (IsOffLine()) {
        // The file holds no value: the attribute gives the one it holds (its default), which
        // is no value of the file's, and reading stores nothing (only a change, a copy or a
        // save writes into a workspace).
        m_bNotGiven = true;
        return true;
    }
    const TzStorage* storage = GetStorage();
    // The storage can silence the question for its attributes, unless AlwaysAskAccess insists on
    // it. A missing storage does not silence it.
    if (!AlwaysAskAccess() && storage && storage->GetNoShow_AlarmAccessFuture())
        return false;
    AskAccessInFuture(ErrorText(error));
    return false;
}

void TzAttribute::AskAccessInFuture(const std::string& text)
{
    // The refreshes of one attach meet the failed read's answer again: one question for it.
    TzStorage* storage = GetStorage();
    if (storage && !storage->FirstFailedRead(OwnerClass(), OwnerInstance(), m_attribute))
        return;
    const std::string question = text + "\n" + AccessQuestion();
    // Only No changes anything: with the read flag off, IsReadValid fails and later refreshes no
    // longer try. Going through SetReadable keeps the attribute's own flags if a copy is running.
    if (platform::ShowMessageBox(question, platform::MsgType::kYesNo) == platform::MsgAnswer::kNo)
        SetReadable(false);
}

std::string TzAttribute::AccessQuestion() const
{
    return TzStringTable::Load(kAccessInFutureText);
}

void TzAttribute::ShowInvalidEntry() const
{
    platform::ShowMessageBox(m_name.empty() ? "Invalid Entry" : m_name + ": Invalid Entry", platform::MsgType::kOk);
}
