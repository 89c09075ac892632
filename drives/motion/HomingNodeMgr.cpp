/*
 * Builds and runs a homing page's tree node from a record of ids, texts and function pointers, so
 * one node class serves several drive families. SetupNode asks the record for the page's rows and
 * fills the property and status groups; DoCommand calls the record's save function or starts its
 * homing command. OnCmdMsg handles Start Homing itself and passes it to DoCommand. A node keeps
 * only a reference to its record, so the record must outlive it; the records here have static
 * storage.
 */
#include "drives/motion/HomingNodeMgr.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/motion/AnalogHoming.h"
#include "drives/motion/EcatHoming.h"
#include "drives/motion/SerialHoming.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/params/ModePage.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "drives/models/TzDriveNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzDevice.h"
#include "framework/views/TzCommandTarget.h"

namespace motion {

namespace {

// The drive of a page: above a mode configuration (analog line) or the page's parent.
TzObject* DriveAbove(TzObject& page)
{
    // The mode page test comes first, because the parent of such a page is not taken to be the
    // drive.
    if (auto* mode = dynamic_cast<mode_config::ModePage*>(&page))
        return mode_config::DriveOf(*mode);
    return page.GetParent();
}

std::vector<TzAttribute*> AnalogRows(TzObject& page)
{
    // A page of another class gives an empty list, which leaves the node's "Homing" group empty.
    auto* homing = dynamic_cast<AnalogHoming*>(&page);
    return homing ? homing->Rows() : std::vector<TzAttribute*>{};
}

void SaveAnalog(TzObject& page)
{
    // A dynamic_cast of null gives null, so a page with no drive above it saves nothing.
    if (auto* drive = dynamic_cast<VexaADrive*>(DriveAbove(page)))
        drive->SaveParameters();
}

// VexaA: the flag below the gating firmware, else the composite; the others the composite.
TzAttribute* AnalogFirst(TzObject& page)
{
    auto* homing = dynamic_cast<AnalogHoming*>(&page);
    if (!homing)
        return nullptr;
    // Both conditions must hold for the flag; a variant without rowsByFirmware starts its report
    // with the composite even in flag form.
    return homing->FlagForm() && homing->Variant().rowsByFirmware ? &homing->Flag() : &homing->Control();
}

HomingNodeRecord Analog(unsigned menu, unsigned help, unsigned propsHelp, unsigned save)
{
    return {.menu = menu, .helpTopic = help, .propsHelpTopic = propsHelp, .saveCommand = save,
            .title = "%s - Homing", .statusGroup = "Motion Status", .rows = &AnalogRows, .save = &SaveAnalog,
            .modbusFirst = &AnalogFirst};
}

std::vector<TzAttribute*> EcatRows(TzObject& page)
{
    auto* homing = dynamic_cast<EcatHoming*>(&page);
    return homing ? homing->Rows() : std::vector<TzAttribute*>{};
}

void SaveNetwork(TzObject& page)
{
    // The drive is the direct parent here, with no mode configuration between, so DriveAbove is
    // not needed.
    if (auto* drive = dynamic_cast<VexaNetworkDrive*>(page.GetParent()))
        drive->SaveParameters();
}

HomingNodeRecord Ecat(unsigned menu, unsigned help, unsigned propsHelp, unsigned save)
{
    return {.menu = menu, .helpTopic = help, .propsHelpTopic = propsHelp, .saveCommand = save,
            .title = "%s - ECAT Homing", .statusGroup = "ECAT Homing Status", .rows = &EcatRows,
            .save = &SaveNetwork};
}

} // namespace

namespace {

// The "ECAT Homing" nodes by page class: VexaN, VexaNB, VexaNV, VexaND, Ostrel, Quen (a
// Travex page has no node).
const HomingNodeRecord* FindEcatNode(int classId)
{
    // Built on the first call and kept until the program ends, so the pointers returned from here
    // stay valid for the nodes that refer to them.
    static const std::pair<int, HomingNodeRecord> records[] = {
        {-553, Ecat(390, 1424, 1464, 42550)},   {-853, Ecat(513, 1724, 1764, 42836)},
        {-1494, Ecat(515, 2320, 2352, 6003)},   {-1253, Ecat(61564, 1972, 2004, 61595)},
        {-1194, Ecat(514, 2130, 2164, 42552)},  {-994, Ecat(46000, 1824, 1864, 46031)},
    };
    for (const auto& [id, record] : records)
        if (id == classId)
            return &record;
    return nullptr;
}

} // namespace

const HomingNodeRecord& EcatHomingNode(int classId)
{
    // The result is a reference and cannot say "none", so an unknown class throws. A node class
    // made with TZ_ECAT_HOMING calls this while it is constructed, so an id without a record makes
    // that constructor throw.
    if (const HomingNodeRecord* record = FindEcatNode(classId))
        return *record;
    throw std::out_of_range("no EtherCAT homing node of class " + std::to_string(classId));
}

std::span<const unsigned> EcatHomingMenus()
{
    // These repeat the menu numbers of the records in FindEcatNode; a family added there needs its
    // menu here as well.
    static constexpr unsigned menus[] = {390, 513, 515, 61564, 514, 46000};
    return menus;
}

TzNodeMgr* MakeHomingNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    auto* homing = dynamic_cast<EcatHoming*>(page);
    // The class id is looked up without throwing, so an EtherCAT page with no record leads to null
    // and not to an exception.
    const HomingNodeRecord* record = homing ? FindEcatNode(homing->GetClass()) : nullptr;
    if (!record)
        return nullptr;
    return new HomingNodeMgr(page, item, tree, *record);
}

namespace {

// VexaA, VexaAB, VexaAD, VexaT.
const HomingNodeRecord kAnalog[] = {
    Analog(370, 1306, 1355, 42530),
    Analog(500, 1606, 1655, 42800),
    Analog(61500, 1888, 1921, 61529),
    Analog(450, 1506, 1555, 42701),
};

std::vector<TzAttribute*> FennRows(TzObject& page)
{
    std::vector<TzAttribute*> rows;
    // The name attribute is left out by comparing pointers, so the rows are the page's other
    // properties in their stored order.
    for (TzAttribute* attribute : page.GetProperties())
        if (attribute != page.GetName())
            rows.push_back(attribute);
    return rows;
}

// The homing started from the Fenn homing page ends with the indexing page's stop.
void KeepFennHoming(TzObject& page)
{
    // The Fenn page hangs below a mode object and the drive is that object's parent, two levels
    // up. A missing level gives a null drive and nothing is done.
    TzObject* mode = page.GetParent();
    auto* drive = dynamic_cast<TzDrive*>(mode ? mode->GetParent() : nullptr);
    if (!drive)
        return;
    // The indexing page is a sibling under the same mode object; each sibling of that type is told
    // to keep the homing.
    for (TzObject* sibling : mode->GetChildren())
        if (auto* indexing = dynamic_cast<TzIndexing*>(sibling))
            TzIndexingNodeMgr::KeepHoming(*drive, *indexing);
}

TzCommand* FennHomingCommand(TzObject& page)
{
    auto* homing = dynamic_cast<TzHoming*>(&page);
    return homing ? &homing->GetHomingCommand() : nullptr;
}

// startHoming and homingCommand belong together, since DoCommand calls homingCommand untested once
// the id matches. With saveCommand 0 the node builds no command row.
const HomingNodeRecord kFenn = {.menu = TzDriveNodeMgr::kMenu, .helpTopic = 1072, .propsHelpTopic = 1088,
                                .saveCommand = 0, .title = "%s - Homing", .statusGroup = "Homing",
                                .rows = &FennRows, .save = nullptr, .popup = 8,
                                .startHoming = MotionNodeMgr::kStartHoming, .homingCommand = &FennHomingCommand,
                                .statusInGroup = true};

std::vector<TzAttribute*> SerialRows(TzObject& page)
{
    auto* homing = dynamic_cast<SerialHoming*>(&page);
    return homing ? homing->Rows() : std::vector<TzAttribute*>{};
}

// One function is made for each drive class, so its address fits the record's plain function
// pointer.
template <class Drive>
void SaveSerial(TzObject& page)
{
    if (auto* drive = dynamic_cast<Drive*>(DriveAbove(page)))
        drive->SaveParameters();
}

HomingNodeRecord Serial(unsigned menu, unsigned help, unsigned propsHelp, unsigned save, void (*saveOp)(TzObject&))
{
    return {.menu = menu, .helpTopic = help, .propsHelpTopic = propsHelp, .saveCommand = save,
            .title = "%s - Homing", .statusGroup = "Motion Status", .rows = &SerialRows, .save = saveOp};
}

const HomingNodeRecord kSerial[] = {
    Serial(306, 1206, 1255, 42510, &SaveSerial<BrennDrive>),
    Serial(342, 1506, 1555, 33133, &SaveSerial<PramoDrive>),
};

} // namespace

const HomingNodeRecord& FennHomingNode() { return kFenn; }
// The index is the position in kSerial, so reordering that array would give a drive another
// family's menu and save operation.
const HomingNodeRecord& BrennHomingNode() { return kSerial[0]; }
const HomingNodeRecord& PramoHomingNode() { return kSerial[1]; }
// The four indexes follow the order in kAnalog: VexaA 0, VexaAB 1, VexaAD 2, VexaT 3.
const HomingNodeRecord& VexaAHomingNode() { return kAnalog[0]; }
const HomingNodeRecord& VexaABHomingNode() { return kAnalog[1]; }
const HomingNodeRecord& VexaADHomingNode() { return kAnalog[2]; }
const HomingNodeRecord& VexaTHomingNode() { return kAnalog[3]; }

HomingNodeMgr::HomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const HomingNodeRecord& record)
    : TzNodeMgr(item, page, tree), m_record(record)
{
    SetHasIndexing(dynamic_cast<AnalogHoming*>(page) != nullptr);
}

void HomingNodeMgr::SetupNode()
{
    // The popup is 4 unless the record sets it, as the Fenn record does with 8.
    SetMenu(m_record.menu, m_record.popup);
    TzObject* page = GetObject();
    TzObject* drive = page ? DriveAbove(*page) : nullptr;
    if (drive && drive->GetName())
        SetViewTitle(m_record.title, drive->GetName());
    SetIconID(kIcon);
    SetHelpTopic(m_record.helpTopic);
    // Uses the same test as BuildCommandRows, so the node claims commands exactly when it builds a
    // row for them.
    SetHasCommands(m_record.saveCommand != 0);
    SetHasTooltips(true);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    auto* group = new TzPropertyGroup;
    group->SetName("Homing");
    // Without a page the groups are still created, only empty.
    if (page)
        for (TzAttribute* row : m_record.rows(*page))
            group->AddProperty(row);
    GetProperties()->AddGroup(group);
    auto* status = new TzPropertyGroup;
    status->SetName(m_record.statusGroup);
    GetStatuses()->AddGroup(status);
    // Values go into the sub-group for an analog page or when the record asks for it. Otherwise
    // they go straight into the status pane: a Brenn page leaves its "Motion Status" group empty
    // and shows the values beside it.
    if (page)
        for (TzAttribute* value : page->GetStatus())
            (dynamic_cast<AnalogHoming*>(page) || m_record.statusInGroup ? status : GetStatuses())->AddProperty(value);
}

void HomingNodeMgr::BuildCommandRows(RowList& rows)
{
    if (m_record.saveCommand != 0)
        rows.push_back(new TzCommandRow("Save Parameters", m_record.saveCommand, this, kCommandIcon));
}

void HomingNodeMgr::DoCommand(unsigned commandId)
{
    // Zero means the record has no start command; without that test, command 0 would match such a
    // record and call a null homingCommand.
    if (m_record.startHoming != 0 && commandId == m_record.startHoming) {
        if (TzCommand* homing = GetObject() ? m_record.homingCommand(*GetObject()) : nullptr)
            if (TzIndexingNodeMgr::StartMotion(*homing, MotionNodeMgr::kHomingMotion))
                KeepFennHoming(*GetObject());
        return;
    }
    if (commandId == m_record.saveCommand && GetObject())
        m_record.save(*GetObject());
}

void HomingNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* HomingNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool HomingNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // With a ui object the call only asks whether the command is enabled; without one it runs the
    // command. Both return true, so neither the properties handler nor the base class sees this
    // id.
    if (m_record.startHoming != 0 && commandId == m_record.startHoming) {
        TzDevice* device = GetObject() ? GetObject()->GetDevice() : nullptr;
        if (ui)
            ui->Enable(device && !device->IsOffLine());
        else
            DoCommand(commandId);
        return true;
    }
    // The base class is asked only when the properties handler did not take the command.
    return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
}

void HomingNodeMgr::ModbusReport(std::string& report)
{
    // Only the analog records set modbusFirst, so the other nodes add nothing to the report.
    TzAttribute* first = m_record.modbusFirst && GetObject() ? m_record.modbusFirst(*GetObject()) : nullptr;
    if (!first)
        return;
    // The text is gathered apart from the report and joined to it only when a group yields a
    // block, so the first register line never appears alone. The first such group ends the search.
    std::string text = BuildModbusReportLine(first, s_Indent, 20, "");
    for (const auto& group : GetProperties()->GetGroups())
        if (BuildModbusReportBlock(group.get(), text)) {
            report += text;
            return;
        }
}

} // namespace motion
