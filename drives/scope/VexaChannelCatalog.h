#pragma once
// The catalogue of drive signals a VexaAB, VexaAD or VexaA drive can record on a scope
// channel, trigger on, trace at a fault or put on an analog monitor output. Every list of
// a family starts from the same signal table; three selection masks and the builder that
// fills it decide which signals it offers, under which names and in which order. Velocity,
// position and current signals use the drive's own scale and units objects; in
// engineering mode the current signals read in "Amps" (raw / 1000, three decimals).

#include "framework/model/TzChannelOptionList.h"

#include <cstdint>
#include <memory>
#include <vector>

class TzChannelOption;
class TzChannelScale;
class TzUnits;
class VexaADrive;

class VexaChannelCatalog : public TzChannelOptionList {
public:
    enum class Family { VexaAB, VexaAD, VexaA };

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
    // The sub-list "Short Angle Search Function" (VexaAB and VexaA scope lists).
    void AddShortAngleSearchOptions();

    Family GetFamily() const { return m_family; }

private:
    enum class Order { Options, Scope, AnalogOutput };
    void Fill(Order order);
    void AddDigitalBlock(bool subLists);
    TzChannelOption* Option(unsigned code, int variant = 0) const;
    void Add(TzChannelOptionList& list, unsigned code, int variant = 0);
    bool Selected(unsigned code, int variant = 0) const;
    TzChannelOptionList* NewChild(const char* name);

    Family m_family;
    Masks m_masks;
    std::vector<std::unique_ptr<TzChannelScale>> m_scales;
    std::vector<std::unique_ptr<TzUnits>> m_units;
    std::vector<std::unique_ptr<TzChannelOption>> m_options; // one per row of the signal table
};

// The owners' lists and their masks.
namespace vexa_catalog {
// Scope channels and trigger of a VexaA drive gate their second and third masks on the
// drive's firmware version.
VexaChannelCatalog::Masks ScopeChannelMasks(VexaChannelCatalog::Family family, std::uint32_t firmware);
VexaChannelCatalog::Masks ScopeTriggerMasks(VexaChannelCatalog::Family family, std::uint32_t firmware);
inline constexpr VexaChannelCatalog::Masks kFaultTraceMasks{0x997F7FFF, 0x0000300C, 0};
inline constexpr VexaChannelCatalog::Masks kAnalogOutputMasks{0x997F7FFF, 0x00003004, 0};

// The filled lists of the scope's channels and trigger of the drive.
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(VexaADrive& drive);
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(VexaADrive& drive);
} // namespace vexa_catalog
