#pragma once
// The catalogue of drive signals a Vexa drive (the analog line VexaAB, VexaAD, VexaA, VexaT,
// the network line VexaN, VexaNB, VexaNV, VexaND and the linear line Ostrel, Quen, Travex) or
// a serial drive (Brenn, Pramo, Solt) can record on a scope channel, trigger on, trace at a
// fault or put on an analog monitor output. Every list of a family starts from
// its line's signal table; three selection masks (and for scope channels the "PP Mode"
// mask) and the builder that fills it decide which signals it offers, under which names
// and in which order. Velocity, position and current signals use the drive's own scale and
// units objects; in engineering mode the current signals read in "Amps" (raw / 1000,
// three decimals).

#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"

#include <cstdint>
#include <memory>
#include <vector>

class TzChannelOption;
class TzChannelScale;
class TzScale;
class TzUnits;
class VexaADrive;
class VexaNetworkDrive;

class VexaChannelCatalog : public TzChannelOptionList {
public:
    enum class Family { VexaAB, VexaAD, VexaA, VexaNB, VexaNV, VexaND, VexaN, VexaT, Brenn, Pramo, Solt, Ostrel, Quen, Travex };

    // The drive's objects the velocity, position and current signals are shown through.
    struct Bindings {
        TzChannelScale* velocityScale = nullptr;
        TzUnits* velocityUnits = nullptr;
        TzChannelScale* positionScale = nullptr;
        TzUnits* positionUnits = nullptr;
        TzChannelScale* currentScale = nullptr;
    };
    struct Masks {
        std::uint32_t mask1 = 0;
        std::uint32_t mask2 = 0;
        std::uint32_t mask3 = 0;
    };

    // The drive's bindings (a VexaAB drive shows velocities in hundredths).
    static Bindings BindingsOf(VexaADrive& drive);
    static Family FamilyOf(const VexaADrive& drive);
    // A VexaNB drive shows velocities in hundredths too.
    static Bindings BindingsOf(VexaNetworkDrive& drive);
    static Family FamilyOf(const VexaNetworkDrive& drive);
    static bool IsNetwork(Family family);
    // A serial drive's objects of those kinds (a Brenn or Pramo drive's ScaleObjectOf and
    // UnitsObjectOf).
    template <class SerialDrive>
    static Bindings SerialBindingsOf(const SerialDrive& drive)
    {
        const auto scale = [&drive](const char* kind) {
            return dynamic_cast<TzChannelScale*>(drive.ScaleObjectOf(kind));
        };
        return {.velocityScale = scale("VelocityScale"),
                .velocityUnits = drive.UnitsObjectOf("VelocityUnits"),
                .positionScale = scale("PositionScale"),
                .positionUnits = drive.UnitsObjectOf("PositionUnits"),
                .currentScale = scale("CurrentScale")};
    }
    static bool IsLinear(Family family);

    // Makes the options of the family unnamed and unlisted; the builders fill the list.
    VexaChannelCatalog(const Bindings& bindings, Family family, Masks masks, bool engineering);
    ~VexaChannelCatalog() override;

    // Fault trace and scope trigger: the full order, the feedback pulses, the digital
    // sub-lists and "Fault".
    void BuildOptions();
    // Scope channels: the touch-probe function and status, no feedback pulses, "Digital
    // I/O" alone.
    void BuildScopeOptions();
    // The analog monitor outputs.
    void AddAnalogOutputOptions();
    // The sub-list "Short Angle Search Function" (VexaAB, VexaA, VexaN and VexaNB scope lists;
    // nothing on the families without those signals).
    void AddShortAngleSearchOptions();
    // Scope channels of the network line: the sub-list "PP Mode" with the profile-position
    // signals whose bits are set, in bit order; none for a zero mask.
    void AddPPModeOptions(std::uint32_t mask);
    // The linear-system signals (Ostrel, Travex), in the list itself; nothing elsewhere.
    void AddLinearSystemOptions();
    // The sub-list "Collision Detection Function" (Quen); nothing elsewhere.
    void AddCollisionDetectionOptions();

    Family GetFamily() const { return m_family; }
    // One of the list's own channel scales (not a drive's).
    bool OwnsScale(const TzScale* scale) const;

private:
    enum class Order { Options, Scope, AnalogOutput };
    void Fill(Order order);
    void SetUnitTexts();
    void AddDigitalBlock(bool subLists);
    TzChannelOption* Option(unsigned code, int variant = 0) const;
    void Add(TzChannelOptionList& list, unsigned code, int variant = 0);
    bool Selected(unsigned code, int variant = 0) const;
    TzChannelOptionList* NewChild(const char* name);

    Family m_family;
    Masks m_masks;
    std::uint32_t m_ppModeMask = 0;
    Order m_order = Order::Options; // the builder that ran
    std::vector<std::unique_ptr<TzChannelScale>> m_scales;
    std::vector<std::unique_ptr<TzUnits>> m_units;
    std::vector<std::unique_ptr<TzChannelOption>> m_options; // one per row of the signal table
};

// The owners' lists and their masks.
namespace vexa_catalog {
// Scope channels and trigger of a VexaA or VexaN drive gate their second and third masks on
// the drive's firmware version (VexaT only signal 96, from 516); the HBR edition gives VexaN
// the "Plx" signals in place of the firmware's. The serial line's families (Brenn, Pramo,
// Solt) get empty masks: their scope pages choose masks of their own.
VexaChannelCatalog::Masks ScopeChannelMasks(VexaChannelCatalog::Family family, std::uint32_t firmware,
                                            bool hbrEdition = false);
VexaChannelCatalog::Masks ScopeTriggerMasks(VexaChannelCatalog::Family family, std::uint32_t firmware,
                                            bool hbrEdition = false);
// The "PP Mode" signals of a scope channel list: the network line's (VexaN from 522); none on
// the analog line.
std::uint32_t PPModeMask(VexaChannelCatalog::Family family, std::uint32_t firmware);
inline constexpr VexaChannelCatalog::Masks kFaultTraceMasks{0x997F7FFF, 0x0000300C, 0};
inline constexpr VexaChannelCatalog::Masks kAnalogOutputMasks{0x997F7FFF, 0x00003004, 0};

// The network line's fault trace (the HBR edition adds the "Plx" signals on VexaNV and
// VexaND) and VexaND's analog monitor outputs.
VexaChannelCatalog::Masks NetworkFaultTraceMasks(VexaChannelCatalog::Family family, bool hbrEdition);
inline constexpr VexaChannelCatalog::Masks kNetworkAnalogOutputMasks{0x997F7FFF, 0x000033FC, 0};
inline constexpr std::uint32_t kPPModeMask = 0x03FFFFFF;

// The filled lists of the scope's channels and trigger of a family.
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(const VexaChannelCatalog::Bindings& bindings,
                                                         VexaChannelCatalog::Family family, std::uint32_t firmware,
                                                         bool engineering, bool hbrEdition = false);
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(const VexaChannelCatalog::Bindings& bindings,
                                                         VexaChannelCatalog::Family family, std::uint32_t firmware,
                                                         bool engineering, bool hbrEdition = false);
// The same lists of the drive (an analog or a network Vexa drive).
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(VexaADrive& drive);
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(VexaADrive& drive);
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(VexaNetworkDrive& drive);
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(VexaNetworkDrive& drive);
} // namespace vexa_catalog
