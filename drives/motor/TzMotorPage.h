#pragma once
// The motor page of the Vexa drives, analog and network, written once and fed by a family record:
// the motor data the drive needs (model, type, constants, ratings, feedback, thermal
// model), the inertia ratio, the overload method and the PWM frequency. Choosing a model
// looks it up in the motor database and writes the record into the drive parameters; the
// page switches between its rotary and linear attributes, keeps the motor code (parameter
// 1) in step with the model, and warns when a linear BiSS motor needs its commutation
// angle searched again.

#include "app/factory/TzGridRowSource.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/motor/TzMotorValues.h"
#include "platform/Observer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TzCommutationRS;
class TzLinearMotorRS;
class TzMotorRS;
class TzRotaryMotorRS;
class VexaADrive;
class VexaNetworkDrive;

namespace motor_page {

// How a page copied from another page of its own class takes its values: the base copy
// then the value list; the base copy alone; the base copy when both drives run firmware
// `ownCopyFrom` or later, else the value list; the base copy with the PWM frequency read
// and written only by drives of firmware `pwmFrom` or later.
enum class OwnCopy : std::uint8_t { BaseThenValues, BaseOnly, BaseFromFirmware, PwmGated };

// The other drives a page copies its value list from.
enum CopySource : unsigned { FromVexaN = 1u << 0, FromBrenn = 1u << 1, FromVexaA = 1u << 2 };

struct Record {
    int classId;
    std::uint32_t version;
    std::span<const drive_param::Def> table;
    std::span<const char* const> properties; // property list order
    // The PWM choices that replace the table's on every attach (empty: the table's stay).
    std::span<const drive_param::Option> pwmOnAttach = {};
    OwnCopy ownCopy = OwnCopy::BaseThenValues;
    unsigned copySources = FromVexaN | FromBrenn;
    // Firmware gates (0: none). Below `pwmOnAttachBelow` the PWM choices are replaced on
    // attach (0: on every attach); below `motorCodeFrom` "ZYN Motor Model" is neither read
    // nor written; below `ampsBelow` at Init the two current rows show "Amps".
    std::uint32_t pwmOnAttachBelow = 0;
    std::uint32_t motorCodeFrom = 0;
    std::uint32_t ampsBelow = 0;
    // The intermittent current's own "Amps" threshold (0: `ampsBelow`).
    std::uint32_t intermittentAmpsBelow = 0;
    std::uint32_t ownCopyFrom = 0;
    std::uint32_t pwmFrom = 0; // PwmGated: the PWM frequency is read, written and shown from it on
    std::span<const drive_param::ModbusAddress> modbus = {};
    // A load also resets the linear page's flash flag, sets the tuningless target units,
    // fills the counts row and leaves the BiSS warning pending (a VexaT page does none).
    bool linksPages = true;
    // In the HBR edition both currents show "Amps" and the startup type reads "Startup
    // communication".
    bool hbrTexts = false;
    // Below this firmware (0: none) the startup type reads "Startup communication".
    std::uint32_t startupTypeFrom = 0;
};

// The motors the page offers: sinusoidal rotary and linear motors, once each through the
// flux saturation row of index 8, ending in "BB" or "BA" or not standard, none of the
// "Orm-" series.
inline constexpr const char* kMotorFilter =
    "(CommutationID=2) AND ((TypeID=0) OR (TypeID=1)) AND [Motor].[MotorID] = [FluxSaturation].[MotorID] "
    "AND ([Index] = 8) AND (([Motor].[Model] LIKE '%BB') OR ([Motor].[Model] LIKE '%BA') OR "
    "([Motor].[StandardMotor] = 0)) AND ([Motor].[Model] NOT LIKE 'Orm-%')";

inline constexpr const char* kStandardCodeModel = "QX STANDARD";
inline constexpr std::int32_t kStandardCode = 589824;
inline constexpr const char* kPreferredCodeModel = "OrmT-04BR";

inline constexpr const char* kBissWarning = "You must do 'BiSS Commutation Angle Search' operation !!!";
inline constexpr const char* kSelectMotorText =
    "Please, select your Motor Model tht you want to use!!\n You can select Motor Model that you registered at "
    "motor configuration";

const Record& VexaAB();
const Record& VexaAD();
const Record& VexaA();
const Record& VexaT();
const Record& VexaNV();
const Record& VexaNB();
const Record& VexaND();
const Record& VexaN();
const Record& Ostrel();
const Record& Quen();
const Record& Travex();

// ASCII case-insensitive equality of two model names, trailing blanks ignored.
bool SameModel(const std::string& a, const std::string& b);
// A motor database message as the user may see it: at most 200 characters, never the
// database password.
std::string ShownError(const std::string& what);

} // namespace motor_page

class TzMotorPage : public TzMotorValues, public TzGridRowSource, public platform::Observer {
public:
    explicit TzMotorPage(const motor_page::Record& record);
    ~TzMotorPage() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void AttachOnLineChildren() override;
    bool Import(std::istream& in) override;
    void Refresh() override;
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void RefreshFromDrive() override;
    // With a linear motor on a BiSS scale (option 7 of the first encoder list): waits
    // 100 ms, resets the stored angle flag (the linear page's "CHP6110", on a drive that has
    // one) and tells the user. Clears the pending warning in every case.
    void WarnBissAngleSearch() override;

    TzMotorRS* GetMotorRS() override;
    std::string GetMotorFilter() override { return motor_page::kMotorFilter; }

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    // The second "Encoder type" (the one shown with a standard motor).
    TzAttribute& StandardEncoderType() const { return *m_standardEncoder; }
    TzAttribute& CustomEncoderType() const { return *m_customEncoder; }
    const motor_page::Record& Record() const { return m_record; }

private:
    VexaADrive* Drive() const;
    VexaNetworkDrive* NetworkDrive() const;
    std::uint32_t Firmware() const;
    void ScheduleResetPrompt() const;
    // The current units and the startup type's name for that firmware and the edition.
    void ApplyFirmwareTexts(std::uint32_t firmware);
    TzObject* LinearPage() const;
    // Parameter 926, "Startup Type" or, on the pages that name it so, "Startup communication".
    TzAttribute& StartupType() const;
    // The PWM frequency's access by the firmware of this page's drive (a PwmGated page):
    // `ApplyVersionGates` for use, the other two for the two ends of a copy.
    void ApplyVersionGates();
    void ApplyCopySourceGates();
    void ApplyCopyTargetGates(bool sourceHasPwm);
    void SetPwmAccess(bool readable, bool writable);
    // Applies the database record of the current model; false when there is none.
    // `reason` is the update that asked for it (0 a change, 17 a rewrite).
    bool LookUp(int reason);
    void ApplyRotary(const std::string& model);
    void ApplyLinear(const std::string& model);
    void ApplyMotorCode(int reason, const std::string& model);
    void ShowEncoderType();
    void ShowMotorType();
    void FillCommutationTypes();
    void FillMotorCodes();
    void CopyValues(TzObject& page, bool fromBrenn);

    const motor_page::Record& m_record;
    drive_param::Builder m_params;
    std::unique_ptr<TzMotorRS> m_motorRS;
    std::unique_ptr<TzRotaryMotorRS> m_rotaryRS;
    std::unique_ptr<TzLinearMotorRS> m_linearRS;
    std::unique_ptr<TzCommutationRS> m_commutationRS;
    std::vector<TzAttribute*> m_observed;
    TzAttribute* m_customEncoder = nullptr;
    TzAttribute* m_standardEncoder = nullptr;
};
