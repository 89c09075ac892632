#pragma once
// The two analog monitor outputs of a drive: for each output the code of the signal the
// drive puts on it and a scale in signal units per volt; on the three-axis drives also the
// axis whose signal it is. The scale follows the chosen signal (its scale, its units),
// the signal comes from the family's signal list, made once per page. One page and one
// node for every family; a family record gives ids, names, ranges, scale rule, list,
// copy sources and node data.

#include "app/factory/TzGridRowSource.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/TzPageNodeMgr.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TzChannelOptionList;
class TzUnits;
class TzValAttribute;

namespace analog_out {

// How a channel's scale follows its signal.
enum class ScaleRule : std::uint8_t {
    Signal,      // through the chosen signal's scale
    Stored,      // shown as stored; only the units follow
    Signal44,    // always through the scale of signal 44
    SerialUnits, // "RPM/Volt" at first; from the first update the signal's scale and units text
};

// What a page takes from a copy source.
enum class CopyRule : std::uint8_t {
    Vexa,  // own class, a VexaN drive resets, a Brenn drive's page value by value
    OwnOnly,
    Brenn, // own class, a Pramo drive's page value by value
    Plain, // the object copy of every page
};

// The signal list of a family, filled for the outputs; null without a drive of the family.
using SignalListMaker = std::unique_ptr<TzChannelOptionList> (*)(TzObject* drive);

struct Family {
    int classId;
    std::uint32_t version;
    const char* objectName;
    std::span<const drive_param::Def> parameters; // selection 1, 2, scale 1, 2[, channel, axis 1, 2]
    double initialScale;
    ScaleRule scaleRule;
    bool defaultChanged; // the third update (16) after a signal change
    bool unitsObjects;   // the drive's "AnalogOut1Units"/"AnalogOut2Units" go to the scales
    SignalListMaker makeSignals;
    CopyRule copy;
    std::span<const drive_param::ModbusAddress> modbus;
    // The node.
    unsigned menu;
    int subMenu;
    bool stringIds; // titles from the string table (4736, 4470, 45483, 45484, 4810)
    unsigned helpTopic;
    unsigned propsHelpTopic;
    bool tooltips;
    bool emptyModbusReport;
    unsigned save;
};

const Family& VexaA();
const Family& VexaAB();
const Family& VexaAD();
const Family& VexaND();
const Family& VexaT();
const Family& Brenn();
const Family& Solt();
const Family& Pramo();
const Family& Ostrel();
const Family& Quen();
std::span<const Family* const> Families();
// The Brenn list's variant: 0 before firmware 71424, 4 before 73216, else 12; 28 in the
// Tarsk edition.
std::uint32_t BrennVariant(std::uint32_t firmware);

// The "AnalogOutputs" pop-ups of the families' menus.
void RegisterMenus();

class Page : public TzObject, public platform::Observer, public TzGridRowSource {
public:
    explicit Page(const Family& family);
    ~Page() override;

    void Init() override;
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    TzGridRow* CreateChannelRow(TzAttribute* attribute) override;

    // The page's signal list, made on first use; null without a drive.
    TzChannelOptionList* GetChannelOptionList();
    // The page's attribute of that name; null when there is none.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute& Selection(int channel) const { return *m_selection.at(Index(channel)); }
    // The same before Init: null.
    TzAttribute* FindSelection(int channel) const { return m_selection.at(Index(channel)); }
    TzValAttribute& Scale(int channel) const { return *m_scale.at(Index(channel)); }
    // The axis choice of an output; null on a drive of one axis.
    TzAttribute* Axis(int channel) const { return m_axis.at(Index(channel)); }
    // The name of the signal whose code the selection holds; "Unassigned" for a code the
    // list does not hold.
    std::string SignalName(int channel);
    const Family& Lines() const { return m_family; }
    // Runs the drive's "Save Parameters".
    void Save();
    // A Brenn drive's attach: a list of the firmware's variant first (the list it replaces
    // is kept while a scale still uses one of its scales), then the page reads its values.
    void AttachOnLine(TzDevice* device, int instance);

private:
    static std::size_t Index(int channel) { return channel == 2 ? 1 : 0; }
    void FitScale(int channel);
    void TakeValuesOf(Page& other);
    void ReleaseRetiredLists();

    const Family& m_family;
    drive_param::Builder m_params;
    std::unique_ptr<TzChannelOptionList> m_signals;
    std::vector<std::unique_ptr<TzChannelOptionList>> m_retired;
    std::array<TzAttribute*, 2> m_selection{};
    std::array<TzValAttribute*, 2> m_scale{};
    std::array<TzAttribute*, 2> m_axis{};
};

// The page's node: its groups (axis, signal, scale per output), "Save Parameters" and the
// report.
class NodeMgr : public TzPageNodeMgr {
public:
    NodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void Report(std::string& text) override;
    void DoModbusReport(std::string& text) override;

private:
    Page* m_pAnalogOut;
};

// The node of an output page; null for any other object.
TzNodeMgr* MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
// The drive's output page and its signal list; null when it has none.
Page* PageOf(TzObject* drive);
TzChannelOptionList* SignalsOf(TzObject* drive);

} // namespace analog_out

// A family's page and node under their own class names.
#define TZ_ANALOG_OUTPUT(PAGE, NODE, FAMILY, ID)                                                     \
    class PAGE : public analog_out::Page {                                                          \
    public:                                                                                         \
        static constexpr int kClassId = ID;                                                         \
        PAGE() : analog_out::Page(analog_out::FAMILY()) {}                                          \
    };                                                                                              \
    class NODE : public analog_out::NodeMgr {                                                       \
    public:                                                                                         \
        using analog_out::NodeMgr::NodeMgr;                                                         \
    }
