#pragma once
// The homing page of a Brenn or Pramo drive: the parameters of the drive's own homing run
// (method, automatic start, velocities, accelerations, distances, home current, time-out)
// and the three motion status bits. One engine for both families, fed by a variant record:
// the firmware below which the method list is the short one, whether writing the automatic
// start asks for a reset, the fixed values a Pramo drive leaves on a Brenn page, and the
// acceleration time shown beside its rate.

#include "drives/params/ModePage.h"
#include "platform/Observer.h"

#include <cstdint>
#include <vector>

class TzAttribute;

namespace motion {

struct SerialHomingVariant {
    int classId;
    std::uint32_t longListFirmware; // below it (on line) the method list lacks 9 and 10; 0: never
    bool resetPrompt;               // writing "Auto Start Homing on Enable" asks for a reset
    bool rateFromTime;              // the acceleration is a time; a rate beside it shows 100000 / time
};

class SerialHoming : public mode_config::ModePage, public platform::Observer {
public:
    static constexpr int kBrennClassId = -103;
    static constexpr int kPramoClassId = -120;
    static constexpr std::uint32_t kLongList = 70656;

    explicit SerialHoming(const mode_config::PageRecord& record);
    ~SerialHoming() override;

    void Init() override;
    // Takes the start values, as now shown, for the defaults: the drive calls it once its
    // other pages are made, since the scales of the velocities and accelerations follow the
    // motor page.
    void TakeShownDefaults();
    // On line below the variant's firmware the method list is the short one.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // Another page of the class: its properties; a Pramo drive into a Brenn page: fixed values.
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const SerialHomingVariant& Variant() const { return m_variant; }
    // The acceleration rate beside a time (null without one).
    TzAttribute* Rate() const;
    // The node's rows in their order for the edition.
    std::vector<TzAttribute*> Rows() const;
    // Gives "Homing Type" the short or the full method list.
    void UseShortList(bool shortList);

protected:
    std::span<const drive_param::Def> Definitions() const override;
    void List() override;

private:
    std::uint32_t DriveFirmware() const;
    void CopyFromPramo();

    const SerialHomingVariant& m_variant;
};

} // namespace motion
