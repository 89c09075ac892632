#pragma once
// The motor page of the legacy drives (Fenn, Galt), written once and fed by a family
// record: the motor parameters of the drive from a table, the motor database copy that a
// new "Motor Model" starts, the switch between the rotary and the linear parameter set,
// and the rule that keeps "Auto Motor Iden" on exactly for motors whose encoder carries
// their data. The families add their own reactions (parameter source, identify service)
// through OnOwnUpdate.
//
// While the update-suppress flag is raised (attach, refresh, copy, import, a re-read) a
// change of the model copies nothing, so loaded values stay as loaded. Nor does a model the
// page read from the drive (a row's poll, a report, any refresh): the drive holds the motor
// data of the model it holds, and the program writes no record nobody asked for. A model
// set (the user's pick, a wizard, the built-in selection) and "Refresh Data" copy.

#include "app/factory/TzGridRowSource.h"
#include "drives/models/LegacyPage.h"
#include "platform/Observer.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class TzCommutationRS;
class TzFluxRS;
class TzLinearMotorRS;
class TzMotorRS;
class TzRotaryMotorRS;

namespace legacy_motor {

// An attribute of the page by name, or by name and id when the name is used twice (id -1:
// the read-only one of the name).
inline constexpr int kReadOnly = -1;
struct Named {
    const char* name;
    int id = 0;
};

struct Record {
    std::span<const drive_param::Def> table; // every record not read-only is listed
    const char* filter;                      // the motor choice list's criteria
    // Encoder texts of the motors that carry their data in the encoder.
    std::span<const char* const> intelligentEncoders;
    // Shown with a rotary motor and hidden with a linear one, and the reverse.
    std::span<const Named> rotarySet;
    std::span<const Named> linearSet;
    int choiceSize; // data size of the choices filled from the database
    int rotarySpeedId;
    int linearSpeedId;
    // "Motor Flag" takes `StandardMotor` as its option index; else 1 "Standard" or 2 "Custom".
    bool flagIsStandardIndex;
    // The rotary row also gives the gear box, and the speed and lines go in as drive values.
    bool gearBox;
    // The id of the listed "Motor Model" when another attribute has that name (0: the first).
    int modelId = 0;
    // "ElectricalCycleLength" times this gives the shown "Electrical Cycle".
    double cycleFactor = 1;
    // Without a gear box, the rotary speed (cut toward zero) and lines go in as drive values.
    bool rotaryDriveValues = false;
    // A connected drive that identifies its motor takes no database values.
    bool stopsWhenIdentified = true;
    // Every motor type but "Rotary" shows the linear set (else only type 1 does).
    bool linearUnlessRotary = false;
    // "Auto Motor Iden" is set to "Disabled" before the box that says so (else after it).
    bool disablesBeforeSaying = false;
};

// The criteria of a motor looked up among all of the database: one row per motor, through
// its flux row 8.
inline constexpr const char* kLookUpFilter = "[Motor].[MotorID] = [FluxSaturation].[MotorID] AND ([Index] = 8)";

inline constexpr const char* kHasIntelligentEncoder =
    "The motor selected has an intelligent encoder. Auto Motor Iden will be enabled.";
inline constexpr const char* kHasNoIntelligentEncoder =
    "The motor selected does not have an intelligent encoder. Auto Motor Iden will be disabled.";
inline constexpr const char* kRefreshNotValid = "Refresh is not valid when Auto Motor Identification is enabled";

} // namespace legacy_motor

class TzLegacyMotor : public legacy::TablePage, public TzGridRowSource, public platform::Observer {
public:
    TzLegacyMotor();
    ~TzLegacyMotor() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool withChildren) override;
    bool Import(std::istream& in) override;
    void Refresh() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The listed "Motor Model" (the one the user picks).
    TzAttribute* GetModelAttribute() const { return m_model; }
    TzAttribute* Named(const legacy_motor::Named& named) const;
    TzMotorRS* GetMotorRS() override;
    std::string GetMotorFilter() override { return Rec().filter; }

    bool IsSuppressed() const { return m_suppress; }
    bool IsOnLine() const;
    // Whether "Auto Motor Iden" reads "Disabled" (the families store it the other way round).
    bool IsAutoIdenDisabled() const;
    // The database copy of the current model, as a new model starts it.
    void CopyDatabaseRecord();
    // "Refresh Data": the model's notice (reason 0) to all its observers, on which the page
    // copies the record of the model it holds, though that model was read from the drive.
    void AnnounceModelAgain();

protected:
    virtual const legacy_motor::Record& Rec() const = 0;
    // A family's reaction to a value update (reason 0) of an observed attribute; the
    // model's copy and the layout switch have run before it.
    virtual void OnOwnUpdate(TzAttribute* subject) = 0;
    // A family's reaction to a write to storage (reason 17) of an observed attribute.
    virtual void OnOwnWrite(TzAttribute* subject) { (void)subject; }
    // Whether the copy keeps "Auto Motor Iden" consistent with the record's encoder.
    virtual bool ChecksIntelligentEncoder() const { return true; }
    // Called once the record of that model (the database's text) filled the page.
    virtual void OnRecordCopied(const std::string& model) { (void)model; }
    // Attributes the family observes besides the model and the motor type.
    void Observe(TzAttribute* attribute);
    // The recordset a model is looked up in, its filter set: here every motor of the
    // database, one row each.
    virtual TzMotorRS& LookUpRecordset();

    // Raises the update-suppress flag for a scope.
    class Suppress {
    public:
        explicit Suppress(TzLegacyMotor& motor) : m_flag(motor.m_suppress), m_was(motor.m_suppress) { m_flag = true; }
        ~Suppress() { m_flag = m_was; }
        Suppress(const Suppress&) = delete;
        Suppress& operator=(const Suppress&) = delete;

    private:
        bool& m_flag;
        bool m_was;
    };

private:
    void FillCommutation();
    void ShowMotorType();
    void ApplyRotary(const std::string& model);
    void ApplyLinear(const std::string& model);
    void ApplyFlux(int motorId);

    TzAttribute* m_model = nullptr;
    std::unique_ptr<TzMotorRS> m_motorRS;
    std::unique_ptr<TzMotorRS> m_lookUpRS;
    std::unique_ptr<TzRotaryMotorRS> m_rotaryRS;
    std::unique_ptr<TzLinearMotorRS> m_linearRS;
    std::unique_ptr<TzCommutationRS> m_commutationRS;
    std::unique_ptr<TzFluxRS> m_fluxRS;
    std::vector<TzAttribute*> m_observed;
    bool m_suppress = false;
    bool m_announcedAgain = false;
};
