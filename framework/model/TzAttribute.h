#pragma once
// One named value of a TzObject: a drive parameter, a status or monitor value, or a
// setting kept with the object. It knows where its value lives (its owner's class and
// instance, its own attribute id, the owner's device and storage), how a grid shows it,
// what may be done with it, for which firmware it exists and how an entered text is
// checked. The kinds hold the value and implement reading, writing and the texts.
//
// Attribute id: the upper 16 bits are the data class (arithmetic shift), the lower 16
// bits the number; -1 means the value is not stored.

#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzModelExport.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMvcModel.h"
#include "framework/model/TzValueOrigin.h"
#include "framework/model/TzValueNotes.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TzAttributeField;
class TzDefault;
class TzDevice;
class TzObject;
class TzRangeValidation;
class TzStorage;
class TzUnits;
class TzValidation;

class TZTOOLS_API TzAttribute : public TzMvcModel, public platform::Observer {
public:
    static constexpr std::uint32_t kAnyVersion = 0xFFFFFFFF;

    // The attribute follows its owner to whatever device the owner is attached to.
    explicit TzAttribute(TzDevice*& device);
    TzAttribute(const TzAttribute&) = delete;
    TzAttribute& operator=(const TzAttribute&) = delete;
    ~TzAttribute() override;

    // Binding and identity.
    void SetObject(TzObject* object) { m_pObject = object; }
    TzObject* GetObject() const { return m_pObject; }
    void Define(int attribute) { m_attribute = attribute; }
    int GetAttribute() const { return m_attribute; }
    virtual std::string GetKey();
    int GetNum_Observer() const { return ObserverCount(); }

    // Name, units, default, minimum and maximum.
    void SetName(std::string_view name);
    void SetName(int stringId);
    const std::string& GetName() const { return m_name; }
    bool IsName(const std::string& name) const { return m_name == name; }
    bool IsName(int stringId) const;
    bool FindName(int stringId) const;
    void SetUnits(const std::string& units);
    void SetUnits(int stringId);
    void SetUnitsObject(TzUnits* units);
    TzUnits* GetUnitsObject() const { return m_pUnits; }
    std::string GetUnits();
    void SetDefaultValue(const std::string& text);
    void SetDefaultValue(int stringId);
    // The attribute owns the default object from now on; the previous one is let go
    // without being deleted.
    void SetDefaultObject(TzDefault* object);
    TzDefault* GetDefaultObject() const { return m_pDefault; }
    std::string GetDefaultValue();
    void UpdateDefaultValue();
    void SetMinValue(const std::string& text) { EditTexts().minText = text; }
    void SetMaxValue(const std::string& text) { EditTexts().maxText = text; }
    std::string GetMinValue();
    std::string GetMaxValue();
    virtual double GetMax();
    virtual double GetMin();
    virtual std::string GetMinAsString();
    virtual std::string GetMaxAsString();
    bool IsInclusiveMin() const;
    bool IsInclusiveMax() const;
    bool IsRangeValidation() const { return m_pRangeValidation != nullptr; }
    TzRangeValidation* GetRangeValidation() const { return m_pRangeValidation; }

    // Validation. The attribute owns its validations.
    void AddValidation(TzValidation* validation);
    void SetRangeValidation(TzRangeValidation* validation);
    virtual void DeleteAllValidation();
    void SetTestString(const std::string& text);
    const std::string& GetTestString() const { return Texts().testString; }
    // Runs the validations in order; the first refusal is shown (name prefixed) and false.
    virtual bool Validate(const std::string& text);
    // The checks Validate runs, shown nowhere: false with the first refusal's message (a
    // value from a file is refused as a typed one is, and the file's reader says why).
    virtual bool Check(const std::string& text, std::string& message);
    // A value a file gives (its shown text, or with `internal` its stored value as text):
    // false with why where the attribute cannot hold it: a text its setter cannot read, or
    // one too wide for its size or its field. A kind whose setter reads any text takes any.
    virtual bool CheckFileValue(const std::string&, bool, std::string&) { return true; }

    // Flags and versions.
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return m_bEnabled; }
    void SetHidden(bool hidden);
    bool IsHidden() const { return m_bHidden; }
    void SetBold(bool bold) { m_bBold = bold; }
    bool IsBold() const { return m_bBold; }
    // A secret (a password) is written, read and stored like any value, but shown and
    // reported only as kSecretText.
    void SetSecret(bool secret) { m_bSecret = secret; }
    bool IsSecret() const { return m_bSecret; }
    virtual void SetValueCenter(bool centre) { m_bValueCenter = centre; }
    bool IsValueCenter() const { return m_bValueCenter; }
    virtual void SetStringTypeValue(bool on) { m_bStringTypeValue = on; }
    bool IsStringTypeValue() const { return m_bStringTypeValue; }
    // Within a copy (TzCopyScope) the access set is the copy's, for a connected drive: the
    // access the attribute had before is kept for its off-line gates (IsReadValid).
    void SetReadable(bool readable);
    bool IsReadable() const { return m_bReadable; }
    void SetWritable(bool writable);
    bool IsWritable() const { return m_bWritable; }
    void SetSupported(bool supported) { m_bSupported = supported; }
    bool IsSupported() const { return m_bSupported; }
    void SetFirstVersion(std::uint32_t version) { m_firstVersion = version; }
    std::uint32_t GetFirstVersion() const { return m_firstVersion; }
    void SetLastVersion(std::uint32_t version) { m_lastVersion = version; }
    std::uint32_t GetLastVersion() const { return m_lastVersion; }
    // Firmware gating: outside the owner's version range the attribute becomes
    // unsupported with id -1 for good.
    void CheckSupported();
    // The read and write gates: a device, an owner with an instance, and the attribute
    // readable (writable). Off line the attribute is read and written only where its file
    // holds it: where it is both readable and writable, as its page has it outside a copy
    // (a copy's source is read from its file and a target's file keeps what it is given,
    // whatever one-way access the copy gives them for a connected drive).
    virtual bool IsReadValid();
    virtual bool IsWriteValid();
    void SetDulanOhtMode(bool on) { m_bDulanOhtMode = on; }
    bool GetDulanOhtMode() const { return m_bDulanOhtMode; }

    // Grid texts, help and reports.
    void SetFTNumber(const std::string& text) { EditTexts().ftNumber = text; }
    const std::string& GetFTNumberAsString() const { return Texts().ftNumber; }
    virtual std::string GetFTNumber();
    void SetTooltips(const std::string& text) { EditTexts().tooltip = text; }
    const std::string& GetTooltips() const { return Texts().tooltip; }
    void SetTooltipsType(int type) { m_tooltipType = type; }
    int GetTooltipsType() const { return m_tooltipType; }
    void SetTipsFileName(const std::string& name) { EditTexts().tipsFileName = name; }
    const std::string& GetTipsFileNameAsString() const { return Texts().tipsFileName; }
    virtual std::string GetTipsFileName();
    // The folder of a help page: by page type, then by tooltip type or group.
    virtual std::string GetClassPath(int type, int group);
    // The object index of report lines, axis 1 to 3 ("0x2117,-" for parameter 1.23 on
    // axis 1); the object form drops the "0x" and writes ":%02d" for ",%d".
    std::string GetReportString_Index(int axis) { return ReportString(axis, false); }
    std::string GetReportString_ObjectIndex(int axis) { return ReportString(axis, true); }
    void SetFlag(const std::string& text) { EditTexts().flag = text; }
    void SetFlagValue(const std::string& text) { EditTexts().flag = text; }
    const std::string& GetFlag() const { return Texts().flag; }
    const std::string& GetFlagValue() const { return Texts().flag; }
    void SetDataType(const std::string& text) { EditTexts().dataType = text; }
    void SetTypeValue(const std::string& text) { EditTexts().dataType = text; }
    const std::string& GetDataType() const { return Texts().dataType; }
    const std::string& GetTypeValue() const { return Texts().dataType; }
    void SetDataSize(const std::string& text) { EditTexts().dataSize = text; }
    void SetSizeValue(const std::string& text) { EditTexts().dataSize = text; }
    const std::string& GetDataSize() const { return Texts().dataSize; }
    const std::string& GetSizeValue() const { return Texts().dataSize; }
    void SetReportDataType(const std::string& text) { EditTexts().reportDataType = text; }
    const std::string& GetReportDataType() const { return Texts().reportDataType; }
    void SetModbusAddress(std::uint32_t address) { m_modbusAddress = address; }
    std::uint32_t GetModbusAddress() const { return m_modbusAddress; }
    void SetModbusByteSize(int size) { m_modbusByteSize = size; }
    int GetModbusByteSize() const { return m_modbusByteSize; }

    // Value access.
    virtual bool Exists() = 0;
    virtual std::string GetAsString() = 0;
    // The text a person sees of the value: GetAsString, or kSecretText for a secret.
    static constexpr const char* kSecretText = "********";
    std::string GetShownString() { return m_bSecret ? std::string(kSecretText) : GetAsString(); }
    // The value from its text, by where it comes from (TzValueOrigin): given, held to the
    // row's range; held by a drive or the program's own, kept as it is past the row's range
    // too (noted, TzValueNotes). Every caller names the origin: there is no form without.
    bool SetAsString(const std::string& text, TzValueOrigin origin)
    {
        return origin == TzValueOrigin::Given ? SetGivenAsString(text) : SetHeldAsString(text);
    }
    bool SetAsString(int stringId, TzValueOrigin origin);
    // Whether the value held is past the row's range, with the range's message; kinds
    // without a range never are.
    virtual bool PastRange(std::string&) { return false; }
    // Notes the value held where it is past the row's range (TzValueNotes).
    void NotePastRange();
    // A file that gave the attribute no value it could take (a text that is no number, one
    // too wide for it, a composite's text of another length): the value held is the object's
    // own, which no copy gives anywhere (TzCopyProperty leaves the target's; a new object
    // made by the copy takes the mark). A workspace keeps it by holding no row of the value
    // and a mark row of its own (DBStorage::MarkNotGiven): a save writes them so, and an
    // open that finds the mark marks it again (and fills no default into it), so it lasts
    // across a save and an open. Any value set on the attribute ends it. A setting held in
    // characters of a composite is not given when its composite is not.
    void SetNotGiven(bool notGiven) { m_bNotGiven = notGiven; }
    bool IsNotGiven() const;
    virtual bool IsString(int stringId);
    virtual bool IsNotString(int stringId);
    // Selector 0 plain, 1 binary, 2 hexadecimal.
    virtual std::string GetFormattedString(int selector);
    virtual bool SetInternalAsFormattedString(const std::string& text, int selector) = 0;
    virtual std::string GetInternalAsString() = 0;
    virtual bool SetInternalAsString(const std::string& text) = 0;
    virtual std::uint32_t GetInternalAsUINT() { return 0xFFFFFFFF; }
    // Takes the value another attribute of this very kind holds, as it holds it (no text
    // between them, so nothing is rounded and no units are read), through the usual write;
    // true when the kind did so, whatever the write answered; the factors the two show
    // their values by do not matter. False, with nothing done, for a source of another
    // kind or size, or a kind whose text already is its value: those go over by their text.
    // A field of a composite takes its composite's whole text from the source's field of
    // the same characters (a setting is held only in its composite, and a digit no option
    // names is kept so), written once a copy (TzCopyScope: whichever of its fields, or the
    // composite itself where a list names it, comes first), whatever the target's text is
    // thought to be: its fields, this one too, follow.
    bool TakeValueOf(TzAttribute& source);
    const std::string& GetPrevAsString() const { return Texts().prevText; }
    void SetPrevAsString(const std::string& text) { EditTexts().prevText = text; }
    // Re-reads the value. The base handles an attribute without an id of its own by
    // refreshing the attributes of its refresh list.
    virtual bool Refresh(bool force);
    virtual bool Save() = 0;
    void AddRefreshAttribute(TzAttribute* attribute) { m_refreshList.push_back(attribute); }
    const std::vector<TzAttribute*>& GetRefreshAttributes() const { return m_refreshList; }

    // Composite fields. The attribute owns its field; binding one writes the current
    // value into the composite at once (through Save).
    void SetField(TzAttributeField* field);
    TzAttributeField* GetField() const { return m_pField; }

    // Helpers for the kinds.
    // The binary digits of the value, most significant first, exactly `bits` of them.
    static std::string FormatBinary(std::int64_t value, int bits);
    // The text without white space at either end.
    static std::string TrimBlanks(const std::string& text);
    // Files the text in the communication warning history.
    static void SendCommWarnHistory(const std::string& text);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // What the program knows of a connected drive's value: received (a read of it from the
    // drive succeeded since the owner was attached, a fill's answer included), set (a write
    // of it reached the drive, which then holds it), or neither (not read yet, or the last
    // read failed or was garbled). A value held only in the program takes the state of what
    // it was derived from (TzDerivedWrite), and is set when anything else sets it (the user,
    // a copy, a step of the program). The state goes back to neither whenever the owner is
    // bound to a device (TzObject::GetAttachNumber). Off line it says nothing: the file's
    // value is the value.
    enum class DriveOrigin { None, Received, Set };
    DriveOrigin GetDriveOrigin() const;
    bool IsReceived() const { return GetDriveOrigin() == DriveOrigin::Received; }
    // Whether the value is its drive's: received or set, or no value of a connected drive
    // (its owner bound to an off-line device, or to none).
    bool IsDriveValue() const;

    // A value held only in the program that a handler finds holding what `source` gives it
    // (a shown rate equal to its parameter, a choice equal to its composite's bit), though
    // no notice derived it since the attach (a read that finds a value unchanged sends
    // none): it is the drive's when the source is. Nothing for a value with a storage of its
    // own, whose state is its own reads' and writes'.
    void AgreesWith(const TzAttribute& source);

    using TzMvcModel::UpdateAllObservers;
    // A notice of a changed value (reason 0) goes out under a TzDerivedWrite of this
    // attribute: whatever its observers write in answer derives from it.
    void UpdateAllObservers(platform::Observer* except, TzUpdate* message) override;

protected:
    TzDevice* GetDevice() const { return m_rDevice; }
    // The device's storage; null without a device.
    TzStorage* GetStorage() const;
    int OwnerClass() const;
    int OwnerInstance() const;
    bool IsOffLine() const;

    // The text that goes to the warning history for a failed write: the error's text,
    // after the name and ": " when the attribute has a name.
    std::string ErrorText(const TzError& error) const;
    // The handling of a TzError raised by a storage read during a refresh. Off line the
    // value was missing: the current value stays, nothing is stored, and the refresh goes
    // on (true). On line the refresh fails (false) after asking, unless the storage says
    // not to ask, whether the parameter is to be read in future; No makes it unreadable.
    bool HandleReadError(const TzError& error);
    // Asks the question of the text followed by the access question; No makes the
    // attribute unreadable. Once for the parameter during a fill or a copy of its storage
    // (TzStorage::FirstFailedRead).
    void AskAccessInFuture(const std::string& text);
    // The kind's own part of TakeValueOf, for attributes that are no composite field.
    virtual bool TakeOwnValueOf(TzAttribute& source);
    // SetAsString of a given text: the kind's reading of it, held to the row's range.
    virtual bool SetGivenAsString(const std::string& text) = 0;
    // SetAsString of a text a drive holds: the kinds that hold a value to a range keep it.
    virtual bool SetHeldAsString(const std::string& text) { return SetGivenAsString(text); }
    // The question after a failed read (string 45618 unless a kind asks its own).
    virtual std::string AccessQuestion() const;
    // Whether a failed read on line asks even when the storage says not to.
    virtual bool AlwaysAskAccess() const { return false; }
    // Hands a value to the composite field: whole numbers and on/off values go in as
    // numbers; the kinds that hold anything else have no fields.
    template <typename T>
    bool HandToField(const T& value);
    // The save protocol of a kind that supports composite fields: with a field the value
    // goes there, else as SaveValue.
    template <typename T, typename Write>
    bool SaveValue(const T& value, Write write);
    // Off line: whether the probe read returns normally (a TzError means "missing").
    template <typename Probe>
    bool ExistsBy(Probe probe);

    // The refresh protocol of the kinds: `read` fills a value read from the storage
    // (false ends the refresh with false), then the value is taken and reason 0 sent
    // when it differs or `force` is set.
    template <typename T, typename Read>
    bool RefreshValue(T& value, bool force, Read read);
    // The save protocol of the kinds around their storage write.
    template <typename Write>
    bool SaveValue(Write write);
    // The value-setting protocol of the kinds: `write` writes the new value to the
    // storage when the attribute is write-valid and stored; reasons 17 and 0 follow.
    template <typename T, typename Write>
    bool SetValueProtocol(T& value, const T& newValue, Write write);

    bool FieldExists() const;
    // Off line: whether the file holds the value (see IsReadValid).
    bool HeldByFile() const;
    // The access before the copy under way first changed it, kept once a copy.
    void KeepOwnAccess();
    // The character positions of a composite field, counted down from the leftmost one,
    // which is D<width>: "D28" for one character, "D28-D26" for three.
    static std::string FieldPositionText(int width, int start, int length);
    // A composite field that exists, in a composite that is stored.
    bool HasStoredField() const;
    // Group, index and (for a field or a set FT number; -1 otherwise) the position of
    // the report index; false when the attribute has none.
    bool ReportParts(int& group, int& index, int& position);
    std::string ReportString(int axis, bool objectForm);
    bool FieldSetLong(std::int32_t value);
    bool FieldSetULong(std::uint32_t value);
    bool FieldSetOnOff(bool value);
    // A member's save (TzAttributeField::SaveLong...): the composite's text as it is held
    // where the value gives the characters it already has.
    bool FieldSaveLong(std::int32_t value);
    bool FieldSaveULong(std::uint32_t value);
    bool FieldSaveOnOff(bool value);
    bool FieldSaveComposite();

    // The drive's side of the kinds' protocols (DriveOrigin). Whether a write may go to the
    // storage now: on line not while a derived write from values that are not the drive's is
    // under way (TzDerivedWrite::Allows); the kinds consult it before every storage write and
    // leave the value as it is when refused. A refusal is said (TzDerivedWrite::Refused).
    bool MayWriteStorage() const;
    // After a storage read: received when it succeeded, neither when it failed.
    void MarkRead(bool succeeded);
    // After a storage write that succeeded: set.
    void MarkWritten();
    // A value taken without a storage write (not stored, or not writable now): under a
    // derived write its sources' state, else set.
    void MarkHeld();

    // "Invalid Entry", after the name and ": " when the attribute has one, in a box.
    void ShowInvalidEntry() const;

    // Sends reason 0 to the rows (after an invalid entry or a failed write).
    void Redisplay() { UpdateAllObservers(TzUpdate::ValueChanged); }

    // Stops observing the subject and forgets it.
    template <typename S>
    void StopObserving(S*& subject)
    {
        if (subject)
            subject->RemoveObserver(this);
        subject = nullptr;
    }

private:
    // The texts that few attributes have, apart from the rest so that the many without
    // them stay small (a drive holds hundreds of attributes). Made at the first change.
    struct OwnTexts {
        std::string testString;
        std::string prevText;
        std::string ftNumber;
        std::string tipsFileName;
        std::string minText;
        std::string maxText;
        std::string tooltip;
        std::string flag;
        std::string dataType;
        std::string dataSize;
        std::string reportDataType;
    };
    const OwnTexts& Texts() const;
    OwnTexts& EditTexts();

    TzObject* m_pObject = nullptr;
    TzDevice*& m_rDevice;
    int m_attribute = -1;
    std::uint32_t m_firstVersion = 0;
    std::uint32_t m_lastVersion = kAnyVersion;
    int m_tooltipType = 0;
    std::uint32_t m_modbusAddress = 0xFFFFFFFF;
    int m_modbusByteSize = 2;
    TzUnits* m_pUnits = nullptr;
    TzDefault* m_pDefault = nullptr;
    TzRangeValidation* m_pRangeValidation = nullptr;
    TzAttributeField* m_pField = nullptr;
    std::vector<TzAttribute*> m_refreshList;
    std::vector<std::unique_ptr<TzValidation>> m_validations;
    std::string m_units;
    std::string m_name;
    std::string m_defaultText;
    std::unique_ptr<OwnTexts> m_texts;
    // The drive's side of the value and the attach number of the owner it was known under.
    DriveOrigin m_origin = DriveOrigin::None;
    std::uint32_t m_originAttach = 0;
    // The value was last taken from a storage read (MarkRead), not set: its notices are the
    // program's own (TzDerivedWrite::ByProgram).
    bool m_noticeOfRead = false;
    // The copy (TzCopyScope::Number) that changed the access last, and the access the
    // attribute had before that copy changed it.
    std::uint32_t m_accessCopy = 0;
    bool m_bOwnReadable = true;
    bool m_bOwnWritable = true;
    bool m_bEnabled = true;
    bool m_bSupported = true;
    bool m_bDulanOhtMode = false;
    bool m_bWritable = true;
    bool m_bReadable = true;
    bool m_bHidden = false;
    bool m_bBold = false;
    bool m_bSecret = false;
    bool m_bValueCenter = false;
    bool m_bStringTypeValue = false;
    bool m_bNotGiven = false;
};

// The protocols shared by the kinds.

template <typename Probe>
bool TzAttribute::ExistsBy(Probe probe)
{
    if (m_pField)
        return FieldExists();
    if (m_attribute == -1 || !m_rDevice)
        return false;
    if (!IsOffLine())
        return m_bSupported;
    try {
        probe();
        return true;
    } catch (const TzError&) {
        return false;
    }
}

template <typename T, typename Read>
bool TzAttribute::RefreshValue(T& value, bool force, Read read)
{
    T fresh = value;
    if (IsReadValid() && m_attribute != -1) {
        try {
            const bool succeeded = read(fresh);
            MarkRead(succeeded);
            if (!succeeded)
                return false;
        } catch (const TzError& error) {
            if (!IsOffLine())
                MarkRead(false);
            if (!HandleReadError(error))
                return false;
            fresh = value;
        }
    }
    if (fresh == value && !force)
        return true;
    value = fresh;
    UpdateAllObservers(TzUpdate::ValueChanged);
    return true;
}

template <typename Write>
bool TzAttribute::SaveValue(Write write)
{
    // What a file did not give stays out of the workspace: no row, which an open reads back
    // as not given.
    if (!IsWriteValid() || m_attribute == -1 || m_bNotGiven)
        return true;
    if (!MayWriteStorage())
        return false;
    try {
        if (!write())
            return false;
    } catch (const TzError& error) {
        SendCommWarnHistory(ErrorText(error));
        Redisplay();
        return false;
    }
    MarkWritten();
    return true;
}

template <typename T, typename Write>
bool TzAttribute::SetValueProtocol(T& value, const T& newValue, Write write)
{
    const bool changed = !(newValue == value);
    m_bNotGiven = false;
    if (m_pField && !HandToField(newValue))
        return false;
    if (IsWriteValid() && m_attribute != -1) {
        if (!MayWriteStorage())
            return false;
        try {
            if (!write(newValue))
                return false;
        } catch (const TzError& error) {
            SendCommWarnHistory(ErrorText(error));
            // A drive's refusal (a file's storage gives no code): the refused value's text,
            // then the value held again.
            if (TzValueNotes::Collecting() && !IsOffLine() && error.GetError() != 0) {
                T kept = value;
                value = newValue;
                const std::string sent = GetAsString();
                value = kept;
                TzValueNotes::Refused(*this, sent, error.GetMessage());
            }
            return false;
        }
        SetPrevAsString(GetAsString());
        value = newValue;
        MarkWritten();
        UpdateAllObservers(TzUpdate::ValueWritten);
    } else {
        value = newValue;
        MarkHeld();
        if (GetDefaultValue().empty())
            m_defaultText = GetAsString();
    }
    if (changed)
        UpdateAllObservers(TzUpdate::ValueChanged);
    return true;
}

template <typename T>
bool TzAttribute::HandToField(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return FieldSetOnOff(value);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return FieldSetLong(static_cast<std::int32_t>(value));
    else if constexpr (std::is_integral_v<T>)
        return FieldSetULong(static_cast<std::uint32_t>(value));
    else
        return true;
}

template <typename T, typename Write>
bool TzAttribute::SaveValue(const T& value, Write write)
{
    if (!m_pField)
        return SaveValue(write);
    if constexpr (std::is_same_v<T, bool>)
        return FieldSaveOnOff(value);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return FieldSaveLong(static_cast<std::int32_t>(value));
    else if constexpr (std::is_integral_v<T>)
        return FieldSaveULong(static_cast<std::uint32_t>(value));
    else
        return FieldSaveComposite();
}
