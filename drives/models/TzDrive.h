#pragma once
// The root object of a drive of the legacy Fenn series, reached over the Kest protocol:
// type -178, the indexing drive (its Mode Configuration has Indexing and Homing pages),
// or -177, the drive without indexing. It owns its pages, its scale and units objects and
// its own parameters (built from the Fenn tables), carries the product type word that
// tells its options (DeviceNet, SERCOS) and its size, and offers the drive actions the
// tree nodes call: clear faults, reset, reset of the personality EEPROM, and the import
// of an older drive's parameter file. The same class serves an off-line drive in a ".tdb"
// file and a connected one; only its device differs.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FennAnalogOut;
class TzDeviceNetFenn;
class TzDigInFenn;
class TzDigOutFenn;
class TzEncodersFenn;
class TzFaults;
class TzIndexSelection;
class TzIndexedName;
class TzIvoConverter;
class TzKestScope;
class TzMonitor;
class TzMotorFenn;
class TzOperMode;
class TzServiceInfo;
class TzTuning;

namespace fenn {
class UnitObjects;
}

class TzDrive : public TzObject, public platform::Observer {
public:
    static constexpr int kIndexingClassId = -178;
    static constexpr int kClassId = -177;
    static constexpr std::uint32_t kOffLineVersion = 0x13301;

    // Product type word.
    static constexpr std::uint32_t kIndexingBit = 0x01;
    static constexpr std::uint32_t kNoIndexingBit = 0x02;
    static constexpr std::uint32_t kBuiltBits = 0x0C;
    static constexpr std::uint32_t kDeviceNetBit = 0x10;
    static constexpr std::uint32_t kSercosBit = 0x20;

    // The type: -178 or -177.
    explicit TzDrive(int type);
    ~TzDrive() override;

    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    void Create(TzDevice* device) override;
    // The page of the type id (-180 and -179 both give the Mode Configuration; -156 adds
    // the DeviceNet page to the children when it is not there yet); null otherwise.
    TzObject* GetChild(int classId) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Refreshes "Enable Active" and answers it.
    bool IsEnableActive();
    // Refreshes "Product Type" and answers it.
    int GetProductType();
    // Before Init (the insert command) or from a copy: the word, remembered as set.
    void SetProductType(int value);
    bool IsProductTypeSet() const { return m_bProductTypeSet; }
    // Whether the other drive can be copied over this one as a whole: the same type, product
    // type and "Drive Size" (its own properties pair up by position, so a drive of the other
    // type would give each its neighbour's value). The tree's paste and drop and the
    // parameter loader ask it.
    bool TakesCopyOf(TzDrive& other);
    // The drive's type as a refusal names it: type, product type and "Drive Size".
    std::string TypeText();
    // The current rating (A) of the service information's "Drive Size".
    double GetPeakCurrent();
    static double PeakCurrentOfSize(int code);

    // The actions; off line each says "The Drive is Offline." and does nothing else.
    bool ClearFaults();
    bool ResetDrive();
    bool ResetEeprom();
    // Fills a new off-line drive from an older drive's parameter file; throws TzError for
    // a file that cannot be imported (the converter's result text says why).
    void ImportIvoParameters(TzIvoConverter& converter);
    // The reset of a connected drive without its questions: the reset request, the 5 s
    // wait, then the restart byte (2, or 1 when the drive refuses 2 as out of range; other
    // refusals are ignored). False, after showing the error, when the request fails.
    bool SendResetAndRestart();

    // The waits of the resets (a sleep unless set; the tests make them instant).
    static void SetWait(std::function<void(int milliseconds)> wait);
    // Waits so long (or runs what SetWait installed).
    static void Wait(int milliseconds);

    // A drive-level attribute by name (the first of that name) or by name and id.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    TzAttribute& Attr(const std::string& name, int id) const;
    const drive_param::Builder& Parameters() const { return m_params; }

    TzOperMode* GetOperMode() const { return m_operMode; }
    TzDeviceNetFenn* GetDeviceNet() const { return m_deviceNet; }
    bool IsDeviceNetAttached() const { return m_bDeviceNetAttached; }
    TzMotorFenn* GetMotor() const { return m_motor; }
    TzTuning* GetTuning() const { return m_tuning; }
    TzEncodersFenn* GetEncoders() const { return m_encoders; }
    TzDigInFenn* GetDigIn() const { return m_digIn; }
    TzDigOutFenn* GetDigOut() const { return m_digOut; }
    FennAnalogOut* GetAnalogOut() const { return m_analogOut; }
    TzFaults* GetFaults() const { return m_faults; }
    TzMonitor* GetMonitor() const { return m_monitor; }
    TzKestScope* GetScope() const { return m_scope; }
    TzServiceInfo* GetServiceInfo() const { return m_serviceInfo; }
    TzCommand& GetResetPeaksCommand() { return m_resetPeaks; }
    TzCommand& GetDefineHomeCommand() { return m_defineHome; }
    const fenn::UnitObjects& GetUnitObjects() const { return *m_unitObjects; }

private:
    struct PageSlot {
        int classId;
        TzObject* page;
    };
    // The pages of the child list (the DeviceNet page only when attached), in child order.
    std::vector<PageSlot> Pages() const;
    TzObject* PageOf(int classId) const;
    void AttachDeviceNet();
    bool HasProductBit(std::uint32_t bit);
    void RefreshDisplayValues(bool withTemperatureScales);
    void ObservePageAttributes();
    void StopObserving(TzAttribute*& attribute);
    void ApplySingleTurnRule();
    void UpdateSingleTurnVisibility();
    void UpdateLocalSize();
    void CopyFrom(TzDrive& source);
    void CopyCompareTypes(TzDrive& source);

    const int m_type;
    drive_param::Builder m_params;
    TzCommand m_resetPeaks{GetDevice()};
    TzCommand m_defineHome{GetDevice()};

    TzOperMode* m_operMode;
    TzDeviceNetFenn* m_deviceNet;
    TzMotorFenn* m_motor;
    TzTuning* m_tuning;
    TzEncodersFenn* m_encoders;
    TzDigInFenn* m_digIn;
    TzDigOutFenn* m_digOut;
    FennAnalogOut* m_analogOut;
    TzFaults* m_faults;
    TzMonitor* m_monitor;
    TzKestScope* m_scope;
    TzServiceInfo* m_serviceInfo;
    std::unique_ptr<fenn::UnitObjects> m_unitObjects;
    std::unique_ptr<TzIndexedName> m_compare1Name;
    std::unique_ptr<TzIndexedName> m_compare2Name;

    // Observed page attributes (null once gone).
    TzAttribute* m_pEncoder = nullptr;
    TzAttribute* m_pLines = nullptr;
    TzAttribute* m_pSmartEncoderType = nullptr;
    TzAttribute* m_pFeedbackSource = nullptr;
    TzAttribute* m_pInterpolation = nullptr;
    std::vector<TzAttribute*> m_ownObserved;

    std::uint32_t m_productType = 0; // set before Init, applied by it
    bool m_bProductTypeSet = false;
    bool m_bDeviceNetAttached = false;
    bool m_bInitialised = false;
};
