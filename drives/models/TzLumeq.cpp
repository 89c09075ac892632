/*
 * Assembles the drive object of the Lumeq series: its attribute table, its commands and its tree
 * of pages. The constructor creates the pages, Init makes them children of the drive and
 * initialises them, and after the drive's own Attach they are attached either from the live drive
 * or from stored rows. Much of the order follows from shared data: the DeviceNet page exists only
 * when a certain array is found among the variables, so the variables come before it in attaching
 * and copying. The same object acts as a folder, with a path of its own off line and the root of
 * the drive's file system on line. Changes of its name and of the service info version come back
 * through OnUpdate.
 */
#include "drives/models/TzLumeq.h"

#include "drives/tuning/TzIRegGalt.h"

#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/io/TzDeviceNetGalt.h"
#include "drives/io/TzDigInBankGalt.h"
#include "drives/io/TzDigOutBankGalt.h"
#include "drives/models/DriveRules.h"
#include "drives/models/GaltDrive.h"
#include "drives/models/LumeqLink.h"
#include "drives/models/StoredChildren.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/models/TzSequencerFrame.h"
#include "drives/motion/TzMotion.h"
#include "drives/motor/TzEncodersGalt.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/programs/GaltArchiveFolder.h"
#include "app/programs/TzProgramsFolder.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "drives/scope/TzScopeGalt.h"
#include "drives/service/TzFaultsGalt.h"
#include "drives/service/TzServiceInfoGalt.h"
#include "drives/motion/GaltAxis.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"

#include <cstdio>

namespace {

using namespace drive_param;

constexpr Option kStates[] = {{0, "Idle"}, {1, "Running"}, {2, "Erasing"}, {3, "Programming"}, {4, "FlashFault"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};

// The fault numbers with their flag texts and, where it differs, their "Fault" choice text.
struct FaultRow {
    int number;
    const char* flag;
    // Null where the choice list uses the same text as the flag.
    const char* choice;
};
// One row makes both an entry of the "Fault" choice and a flag attribute. The number also fixes
// the bit the flag is read from, so it must be the drive's own fault number.
constexpr FaultRow kFaults[] = {
    {4, "4:Motor Overtemp", "4:Motor Over Temp"},
    {5, "5:IPM Fault", "5:IPM"},
    {9, "9:Bus Undervoltage", nullptr},
    {10, "10:Bus Overvoltage", nullptr},
    {11, "11:Illegal Hall State", nullptr},
    {17, "17:User Current", nullptr},
    {18, "18:Overspeed", nullptr},
    {19, "19:Following Error", nullptr},
    {20, "20:Motor Encoder State", nullptr},
    {21, "21:Auxiliary Encoder State", "21:Aux Encoder State"},
    {22, "22:Motor Filter", nullptr},
    {23, "23:Thermal Protect Filter", "23:IPM Filter"},
    {24, "24:Velocity Error", nullptr},
    {26, "26:User Velocity", nullptr},
    {29, "29:Excessive Output Frequency", nullptr},
    {34, "34:Ground Short Circuit", nullptr},
    {35, "35:Soft-Starting Fault", nullptr},
    {36, "36:Power Module Overtemperature", nullptr},
    {37, "37:AC Input Phase Loss", nullptr},
    {39, "39:Self Sensing Startup Error", "39:Self Sensing Startup Failed"},
    {58, "58:Excessive CPU Load", nullptr},
};

// The list starts with 0 for no fault. Both the options and the list are static because the
// attribute table keeps a pointer to the list for the rest of the run.
const OptionList& FaultChoices()
{
    static const std::vector<Option> options = [] {
        std::vector<Option> made{{0, "None"}};
        for (const FaultRow& row : kFaults)
            made.push_back({row.number, row.choice ? row.choice : row.flag});
        return made;
    }();
    static const OptionList list{Options::Long, 4, options};
    return list;
}

// The drive models of the series, by rating: six standard and five high-voltage ones.
constexpr Option kDriveTypes[] = {{0, "Invalid"},
                                  {1, "Standard Rating 1"},
                                  {2, "Standard Rating 2"},
                                  {3, "Standard Rating 3"},
                                  {4, "Standard Rating 4"},
                                  {5, "Standard Rating 5"},
                                  {6, "Standard Rating 6"},
                                  {7, "High Voltage Rating 1"},
                                  {8, "High Voltage Rating 2"},
                                  {9, "High Voltage Rating 3"},
                                  {10, "High Voltage Rating 4"},
                                  {11, "High Voltage Rating 5"}};
constexpr OptionList kDriveTypeList{Options::Long, 4, kDriveTypes};
constexpr Option kIoTypes[] = {{0, "Sourcing"}, {1, "Sinking"}};
constexpr OptionList kIoTypeList{Options::Long, 4, kIoTypes};

// Shorthand for a read-only value that the drive reports about itself. Size is 4 unless given; the
// text values pass 32.
Def Identity(int id, const char* name, Kind kind, const char* units = nullptr, std::uint32_t firstVersion = 0,
             int size = 4)
{
    return {.id = id, .name = name, .kind = kind, .size = size, .units = units, .flags = ReadOnly,
            .firstVersion = firstVersion};
}

const std::vector<Def>& Attributes()
{
    // Built on first use and then shared by the drives of this class. The fixed entries come
    // first; the fault flags and signals are generated, so that their bit numbers follow from the
    // data.
    static const std::vector<Def> table = [] {
        std::vector<Def> made{
            {.id = 128, .name = "State", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
             .options = &kStateList, .flags = ReadOnly},
            {.id = 132, .name = "Fault", .kind = Kind::Choice, .units = "", .valueKind = Value::Index, .value = "0",
             .options = &FaultChoices(), .flags = ReadOnly},
            Identity(129, "Firmware Version", Kind::Long, ""),
            Identity(131, "Boot Firmware Version", Kind::Long),
            Identity(137, "FPGA Version", Kind::Long),
            Identity(134, "Rated Current", Kind::Float, "Amps"),
            Identity(135, "Peak Current", Kind::Float, "Amps"),
            {.id = 133, .name = "Drive Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "2",
             .options = &kDriveTypeList},
            {.id = 136, .name = "Digital I/O Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
             .options = &kIoTypeList},
            {.id = 177, .name = "Digital Output State", .kind = Kind::Long, .units = "",
             .valueKind = Value::Internal, .value = "0", .firstVersion = 5},
        };
        for (const FaultRow& row : kFaults) {
            // The flags are spread over two 32-bit words. Faults 1 to 32 are bits 0 to 31 of
            // attribute 151, those from 33 on start again at bit 0 of attribute 153. Fault 5 is
            // thus bit 4 of 151, and fault 34 is bit 1 of 153. The second word asks for firmware
            // version 7, the first for version 3.
            const bool low = row.number < 33;
            made.push_back({.id = low ? 151 : 153, .name = row.flag, .kind = Kind::Bool, .size = 4,
                            .bit = low ? row.number - 1 : row.number - 33, .flags = ReadOnly,
                            .firstVersion = low ? 3u : 7u});
        }
        made.push_back(Identity(152, "Fault Count", Kind::Long, nullptr, 3));
        // The signals take bits 16 to 24 of attribute 176 in the order listed: the first "I" is
        // bit 16, "S1" bit 21 and the last "A" bit 24. I, B and A occur twice with the same id, so
        // only the bit tells the two apart and the order must not change.
        int bit = 16;
        for (const char* signal : {"I", "B", "A", "S3", "S2", "S1", "I", "B", "A"})
            made.push_back({.id = 176, .name = signal, .kind = Kind::Bool, .size = 4, .bit = bit++,
                            .valueKind = Value::Text, .value = "false", .flags = ReadOnly, .firstVersion = 5});
        made.push_back({.id = 144, .name = "Service Info Version", .kind = Kind::Long, .valueKind = Value::Internal,
                        .value = "0", .flags = ReadOnly | Observed, .firstVersion = 3});
        made.push_back(Identity(145, "Date Code", Kind::Long, nullptr, 3));
        made.push_back(Identity(146, "Create Version", Kind::Long, nullptr, 3));
        made.push_back(Identity(147, "Assembly Rev", Kind::String, nullptr, 3, 32));
        made.push_back(Identity(148, "PICS Number", Kind::String, nullptr, 3, 32));
        made.push_back(Identity(149, "Drive Model", Kind::String, nullptr, 3, 32));
        // The service clock counts seconds, shown h:mm:ss.
        Def clock = Identity(150, "Service Clock", Kind::Long, nullptr, 3);
        clock.format = 1;
        made.push_back(clock);
        made.push_back(Identity(160, "ASA Vendor ID", Kind::Long, nullptr, 4));
        Def serial = Identity(161, "ASA Serial Number", Kind::Ulong, "(hex)", 4);
        serial.flags |= drive_param::Hex;
        made.push_back(serial);
        // Id -1 stands for no attribute of the drive. Attach fills the value in from the
        // connection.
        made.push_back({.id = -1, .name = "Drive Address", .kind = Kind::Long, .valueKind = Value::Internal,
                        .value = "0", .flags = ReadOnly});
        return made;
    }();
    return table;
}

void ShowError(const char* format, const std::string& path, const TzError& error)
{
    // The format must hold exactly two %s, first for the path and then for the error text. A
    // longer result is cut to the buffer.
    char text[600];
    std::snprintf(text, sizeof text, format, path.c_str(), error.GetComboMessage().c_str());
    TzMsgBox().Show(text);
}

} // namespace

const drive_param::OptionList& TzLumeq::DriveTypeOptions()
{
    return kDriveTypeList;
}

// The pages are only created here. They have no parent until Init adds them, and until then the
// drive itself has to delete them.
TzLumeq::TzLumeq()
    : m_params(this, GetDevice()), m_motion(new TzMotion), m_axis(new GaltAxis), m_programs(new TzProgramsFolder),
      m_encoders(new TzEncodersGalt), m_digIn(new TzDigInBankGalt), m_digOut(new TzDigOutBankGalt),
      m_anaIn(new GaltAnaInBank), m_anaOut(new GaltAnaOutBank), m_archives(new GaltArchiveFolder),
      m_files(new TzFolder), m_drivers(new TzProgramsFolder), m_variables(new TzVariablesList),
      m_motor(new TzMotorGalt), m_drive(new GaltDrive), m_monitor(new TzMonitor), m_scope(new TzScopeGalt),
      m_faults(new TzFaultsGalt), m_serviceInfo(new TzServiceInfoGalt)
{
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    for (TzSequencerFrame*& frame : m_frames)
        frame = new TzSequencerFrame;
}

TzLumeq::~TzLumeq()
{
    // The lookup may find nothing, as in a drive that was never initialised and has no attributes
    // yet.
    if (TzAttribute* version = Find("Service Info Version"))
        version->RemoveObserver(this);
    // Once Init has run, the pages belong to the object tree and deleting them here would free
    // them twice. Before that nobody else knows them.
    if (!m_bInitialised)
        for (TzObject* child : OwnChildren())
            delete child;
}

std::vector<TzObject*> TzLumeq::OwnChildren() const
{
    // Init adds the children in this order, with the monitor and the drive object last. The
    // destructor uses the same list, so a new page that the constructor creates must be entered
    // here to be both adopted and freed. The DeviceNet page is missing on purpose: it is made on
    // demand and added on its own.
    std::vector<TzObject*> children{m_motion,  m_axis,     m_programs,  m_encoders, m_digIn, m_digOut,
                                    m_anaIn,   m_anaOut,   m_archives,  m_files,    m_drivers, m_variables,
                                    m_motor,   m_scope,    m_faults,    m_serviceInfo};
    children.insert(children.end(), m_frames.begin(), m_frames.end());
    children.push_back(m_monitor);
    children.push_back(m_drive);
    return children;
}

void TzLumeq::Init()
{
    TzFolder::Init();
    // Set again after the base Init, so that the drive's class and version stand whatever the base
    // has put there.
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    for (TzCommand* command : {&m_savePowerUp, &m_clearFaults, &m_upgradeOn, &m_upgradeOff, &m_faultHistory,
                               &m_resetFaultHistory, &m_resetServiceClock})
        command->SetObject(this);
    m_savePowerUp.Define(kSavePowerUp);
    m_clearFaults.Define(kClearFaults);
    m_upgradeOn.Define(kUpgradeModeOn);
    m_upgradeOff.Define(kUpgradeModeOff);
    m_faultHistory.Define(kFaultHistoryEntry);
    // The two reset commands exist from firmware version 3 on and are added to the command list.
    // They are not among those that EnableOnLineCommands switches.
    for (auto& [command, service] :
         {std::pair{&m_resetFaultHistory, kResetFaultHistory}, {&m_resetServiceClock, kResetServiceClock}}) {
        command->Define(service);
        command->SetFirstVersion(3);
        AddCommand(command);
    }
    // Off until Attach or Create is given a device that is on line.
    EnableOnLineCommands(false);
    GetName()->SetName("Name");

    m_params.Build(Attributes());
    // Sorts the attributes built from the table into the groups of the drive. Those that match
    // none of the tests, such as State, Rated Current and Drive Address, join no group here. A new
    // table entry needs its id or name added below if it is to appear in one.
    for (TzAttribute* attribute : m_params.All()) {
        const std::string name = attribute->GetName();
        const int id = attribute->GetAttribute();
        if (name == "Drive Type")
            AddMiscAttribute(attribute);
        else if (name == "Digital I/O Type" || name == "Digital Output State")
            AddProperty(attribute);
        else if (id == 151 || id == 153 || id == 152 || id == 176 || (id >= 144 && id <= 150) || id == 160 ||
                 id == 161)
            AddStatus(attribute);
    }
    Attr("Service Info Version").AddObserver(this);

    // Each page is added before the first one is initialised, so a page's Init can already rely on
    // its parent and find its siblings in the tree.
    for (TzObject* child : OwnChildren())
        AddChild(child, false);
    // From here on the destructor leaves the pages to the tree. It is set directly after the
    // adding, before a page's Init could throw.
    m_bInitialised = true;
    for (TzObject* child : std::initializer_list<TzObject*>{m_motion, m_axis, m_programs, m_encoders, m_digIn, m_digOut,
                                                            m_anaIn, m_anaOut})
        child->Init();
    m_archives->Init();
    // Class ids are set after each Init so that Init cannot replace them. The drivers folder is of
    // the same type as the programs folder, and its own id is what keeps the two apart when pages
    // are looked up by class.
    m_archives->SetClass(kArchiveClassId);
    m_files->Init();
    m_files->GetName()->SetValue("Files", TzValueOrigin::Own);
    m_files->SetClass(kFileFolderClassId);
    m_drivers->Init();
    m_drivers->GetName()->SetValue("Drivers", TzValueOrigin::Own);
    m_drivers->SetClass(kDriverFolderClassId);
    for (TzObject* child : std::initializer_list<TzObject*>{m_variables, m_motor, m_monitor, m_drive, m_scope,
                                                            m_faults, m_serviceInfo})
        child->Init();
    // The current regulator's self-sensing rows follow the motor's startup.
    m_axis->GetIReg()->ObserveMotor(m_motor);
    for (TzSequencerFrame* frame : m_frames)
        frame->Init();
    NameChildren();
    // The command works on the drive and its frames, so it gets both before the monitor is given a
    // pointer to it. That pointer refers to a member of this drive.
    m_resetPeaks.SetOwner(this);
    m_resetPeaks.SetFrames({m_frames.begin(), m_frames.end()});
    m_monitor->SetResetPeaks(&m_resetPeaks);
}

void TzLumeq::NameChildren()
{
    // Frames are counted from 1 in their names: index 0 gets "Frame 1 Load" and "Frame 1 Peak
    // Load". This runs in Init and again after the pages are attached, so that the names are set
    // after whatever attaching did to them.
    for (std::size_t k = 0; k < m_frames.size(); ++k) {
        m_frames[k]->GetLoad().SetName("Frame " + std::to_string(k + 1) + " Load");
        m_frames[k]->GetPeakLoad().SetName("Frame " + std::to_string(k + 1) + " Peak Load");
    }
    const std::pair<TzObject*, const char*> names[] = {
        {m_motion, "Motion"},        {m_motor, "Motor"},       {m_axis, "Tuning"},
        {m_programs, "Programs"},    {m_encoders, "Encoders"}, {m_digIn, "Digital Inputs"},
        {m_digOut, "Digital Outputs"}, {m_anaIn, "Analog Inputs"}, {m_anaOut, "Analog Outputs"},
        {m_archives, "Archives"},    {m_files, "Files"},       {m_drivers, "Drivers"},
        {m_variables, "Global Variables"}, {m_scope, "Oscilloscope"}};
    for (const auto& [child, name] : names)
        drive_rules::ShowNameLabel(*child->GetName(), name);
}

void TzLumeq::EnableOnLineCommands(bool onLine)
{
    // These commands need a connected drive. The two reset commands of Init are left out and keep
    // their own state.
    for (TzCommand* command : {&m_savePowerUp, &m_clearFaults, &m_upgradeOn, &m_upgradeOff, &m_faultHistory})
        command->SetEnabled(onLine);
}

// ---- attach -------------------------------------------------------------------------------------

void TzLumeq::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // Attaches the drive's own attributes through TzObject. The pages are attached separately, by
    // AttachOnLineChildren or AttachDBChildren, depending on where the data comes from.
    TzObject::Attach(device, instance, version);
    const bool onLine = device && !device->IsOffLine();
    if (onLine)
        drive_rules::NameNamelessDrive(*GetName());
    EnableOnLineCommands(onLine);
    if (onLine) {
        // The device's node number is the fallback. When the storage is a LumeqLink, the node that
        // the link itself reports takes its place.
        int node = device->GetNodeNum();
        if (auto* link = dynamic_cast<LumeqLink*>(device->GetStorage()))
            node = link->GetNode();
        static_cast<TzLongAttribute&>(Attr("Drive Address")).SetInternalValue(node);
    } else {
        Attr("Drive Type").SetHidden(true);
        Attr("Drive Address").SetHidden(true);
    }
    // Comes last because a changed value reaches OnUpdate, which decides anew whether Drive Type
    // is shown and writable. The hiding above would otherwise overwrite that decision.
    Attr("Service Info Version").Refresh(true);
}

void TzLumeq::AttachDevice(TzDevice* device, long instance)
{
    Attach(device, static_cast<int>(instance), 0);
}

bool TzLumeq::HasDeviceNetArray() const
{
    // The array must have exactly the expected size; a variable that merely has the same name does
    // not count. The variables must be attached first, or there is nothing to find.
    TzVariable* array = m_variables->FindVariable(TzDeviceNetGalt::kArrayName);
    return array && array->GetSize() == TzDeviceNetGalt::kArraySize;
}

void TzLumeq::AttachOnLineChildren()
{
    TzDevice* device = GetDevice();
    // Instance -1 is passed for pages that are not bound to one instance, 1 for the motor, axis,
    // scope and drive object.
    m_motion->Attach(device, -1, 0);
    m_motor->AttachAndRefresh(device, 1);
    m_axis->Attach(device, 1, 0);
    for (TzObject* child : std::initializer_list<TzObject*>{m_digIn, m_digOut, m_anaIn, m_anaOut, m_encoders,
                                                            m_programs, m_archives, m_files, m_drivers, m_variables})
        child->Attach(device, -1, 0);
    // Placed after the loop because it searches the variables that the loop has just attached.
    if (HasDeviceNetArray())
        CreateDeviceNet();
    m_scope->Attach(device, 1, 0);
    m_faults->Attach(device, -1, 0);
    m_serviceInfo->Attach(device, -1, 0);
    // Instances of the frames start at 1, so the frame at index 0 is attached as instance 1.
    for (std::size_t k = 0; k < m_frames.size(); ++k)
        m_frames[k]->Attach(device, static_cast<int>(k) + 1, 0);
    NameChildren();
    // The folders are attached by now, so their paths are those within the connected drive.
    CreateDirectories();
    if (auto* lumeq = dynamic_cast<TzLumeqDevice*>(device))
        lumeq->SetAxis(m_axis);
    m_monitor->Attach(device, -1, 0);
    m_drive->Attach(device, 1, 0);
}

void TzLumeq::CreateDirectories()
{
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (!storage)
        return;
    const std::pair<TzObject*, const char*> folders[] = {
        {m_programs, "Error creating the program directory %s in the drive.\n%s"},
        {m_archives, "Error creating the archive directory %s in the drive.\n%s"},
        {m_files, "Error creating the Files directory %s in the drive.\n%s"},
        {m_drivers, "Error creating the Drivers directory %s in the drive.\n%s"},
        {m_variables, "Error creating the Arrays directory %s in the drive.\n%s"}};
    // Each folder has its own try block: a directory that cannot be made is reported with its own
    // text, and the remaining ones are still attempted. The existence test is inside as well, so
    // its failure is reported the same way.
    for (const auto& [folder, message] : folders) {
        const std::string path = folder->GetPath();
        try {
            if (!storage->DirExists(path))
                storage->AddDir(path);
        } catch (const TzError& error) {
            ShowError(message, path, error);
        }
    }
}

TzObject* TzLumeq::ChildOfClass(int classId) const
{
    // Plain lookup from class id to page, with null for an unknown id. Frames are not found here
    // because several share one class, nor is the DeviceNet page, which may not exist. GetChild
    // and Copy hold back the drive object and the monitor themselves.
    switch (classId) {
    case 4: return m_scope;
    case 12: return m_drive;
    case 13: return m_motor;
    case 15: return m_axis;
    case TzMotion::kClassId: return m_motion;
    case TzVariablesList::kClassId: return m_variables;
    case kFileFolderClassId: return m_files;
    case TzProgramsFolder::kClassId: return m_programs;
    case GaltAnaInBank::kClassId: return m_anaIn;
    case GaltAnaOutBank::kClassId: return m_anaOut;
    case TzDigInBankGalt::kClassId: return m_digIn;
    case TzDigOutBankGalt::kClassId: return m_digOut;
    case TzEncodersGalt::kClassId: return m_encoders;
    case kArchiveClassId: return m_archives;
    case TzMonitor::kClassId: return m_monitor;
    case kDriverFolderClassId: return m_drivers;
    case TzFaultsGalt::kClassId: return m_faults;
    case TzServiceInfoGalt::kClassId: return m_serviceInfo;
    default: return nullptr;
    }
}

void TzLumeq::AttachDBChildren()
{
    TzDevice* device = GetDevice();
    if (!device || !dynamic_cast<DBStorage*>(device->GetStorage()))
        return;
    // Counts the frame rows met so far. The first goes to the first frame, and rows beyond the
    // number of frames get null instead of a page.
    std::size_t frame = 0;
    // The frames' rows go to the frames in order.
    stored_children::ForEach(*this, "Corrupted data file. Data may have been lost.", [&](int classId) -> TzObject* {
        // Ids outside the range from the motion class to the sequencer frame class are turned away
        // before the lookup.
        if (classId < TzMotion::kClassId || classId > TzSequencerFrame::kClassId)
            return nullptr;
        if (classId == TzSequencerFrame::kClassId)
            return frame < m_frames.size() ? m_frames[frame++] : nullptr;
        return ChildOfClass(classId);
    });
    NameChildren();
    // As on line, this waits until the stored variables are in place, since the array among them
    // decides whether the page exists.
    if (HasDeviceNetArray())
        CreateDeviceNet();
}

void TzLumeq::Create(TzDevice* device)
{
    TzObject::Create(device);
    EnableOnLineCommands(device && !device->IsOffLine());
}

std::string TzLumeq::GetPath()
{
    // An empty path is the root of the drive's own file system, which the folders below build on
    // when on line. Off line, or without a device, the path comes from the place in the tree,
    // provided there is a parent.
    TzDevice* device = GetDevice();
    if (GetParent() && (!device || device->IsOffLine()))
        return TzFolder::GetPath();
    return {};
}

// ---- children -------------------------------------------------------------------------------------

TzObject* TzLumeq::GetChild(int classId)
{
    if (classId == TzSequencerFrame::kClassId) {
        // Hands out the next frame at each call and null once they are used up. This is a sequence
        // and not a lookup: asking twice gives two different frames.
        if (m_framesHandedOut >= static_cast<int>(m_frames.size()))
            return nullptr;
        return m_frames[static_cast<std::size_t>(m_framesHandedOut++)];
    }
    if (classId == TzDeviceNetGalt::kClassId) {
        // Makes the page on first request and returns the same one afterwards. Unlike
        // CreateDeviceNet it does not attach the page, so that is left to the caller.
        if (!m_deviceNet) {
            m_deviceNet = new TzDeviceNetGalt;
            // Kept in the drive's variables, not stored as an object of its own.
            m_deviceNet->SetInstance(-1);
            AddChild(m_deviceNet, false);
            m_deviceNet->Init();
        }
        return m_deviceNet;
    }
    TzObject* child = ChildOfClass(classId);
    // The drive object and the monitor are not reached by class.
    return child == m_drive || child == m_monitor ? nullptr : child;
}

int TzLumeq::CreateDeviceNet()
{
    // Does nothing when the page is already there, so it may be called after each attach. The
    // result is 1 in both cases.
    if (!m_deviceNet) {
        m_deviceNet = new TzDeviceNetGalt;
        m_deviceNet->SetInstance(-1);
        AddChild(m_deviceNet, false);
        m_deviceNet->Init();
        m_deviceNet->Attach(GetDevice(), -1, 0);
    }
    return 1;
}

void TzLumeq::RemoveDeviceNet()
{
    if (!m_deviceNet)
        return;
    // The member is cleared first, so code that runs during Remove no longer finds the page
    // through the drive.
    TzDeviceNetGalt* gone = m_deviceNet;
    m_deviceNet = nullptr;
    try {
        gone->Remove();
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
        // When Remove fails, the page may still be among the children. It has to be taken out
        // before the delete below, or the tree would keep a pointer to a freed object.
        if (gone->GetParent() == this)
            RemoveChild(gone);
    }
    delete gone;
}

void TzLumeq::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<TzLumeq*>(source);
    if (!source)
        return;
    // A source that is not a whole drive is taken as a single page and copied into the page of the
    // same class. The monitor and the drive object are not copied this way, and a class without a
    // page is ignored.
    if (!from) {
        TzObject* child = ChildOfClass(source->GetClass());
        if (child && child != m_drive && child != m_monitor)
            child->Copy(source, true);
        return;
    }
    TzObject::Copy(source, false);
    // Only created and added here. Its Init and Attach wait until the variables have been copied,
    // because its data is kept in them.
    if (from->m_deviceNet && !m_deviceNet) {
        m_deviceNet = new TzDeviceNetGalt;
        m_deviceNet->SetInstance(-1);
        AddChild(m_deviceNet, false);
    }
    // The frames, the monitor and the drive object are absent, so copying a drive leaves those of
    // the target as they are.
    const std::pair<TzObject*, TzObject*> children[] = {
        {m_programs, from->m_programs}, {m_archives, from->m_archives}, {m_files, from->m_files},
        {m_drivers, from->m_drivers},   {m_variables, from->m_variables}, {m_motion, from->m_motion},
        {m_digIn, from->m_digIn},       {m_digOut, from->m_digOut},     {m_anaIn, from->m_anaIn},
        {m_anaOut, from->m_anaOut},     {m_axis, from->m_axis},         {m_encoders, from->m_encoders},
        {m_motor, from->m_motor},       {m_scope, from->m_scope},       {m_faults, from->m_faults},
        {m_serviceInfo, from->m_serviceInfo}};
    for (const auto& [child, theirs] : children) {
        child->Copy(theirs, true);
        // Asked after each page, so a cancel stops before the next one. The pages copied up to
        // then keep their new values.
        if (CopyCancelled())
            return;
    }
    if (m_deviceNet) {
        m_deviceNet->Init();
        if (GetDevice())
            m_deviceNet->Attach(GetDevice(), -1, 0);
    }
}

// ---- state ----------------------------------------------------------------------------------------

void TzLumeq::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (subject == static_cast<platform::Subject*>(GetName())) {
        // Off line the drive is the folder of its files (archives, files, variables, cams): a
        // new name moves them with it. On line they sit at the root of the drive's own file
        // system, which the drive's name does not change.
        if (TzUpdate::ReasonOf(message) == TzUpdate::Destroying || !GetDevice() || GetDevice()->IsOffLine())
            TzFolder::OnUpdate(subject, message);
        return;
    }
    // Attributes are looked up anew for each message. While there is none, the message is ignored.
    TzAttribute* version = Find("Service Info Version");
    if (!version || subject != static_cast<platform::Subject*>(version))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    // The attribute is going away, so the drive signs off and does not read its value any more.
    if (reason == TzUpdate::Destroying) {
        version->RemoveObserver(this);
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    // Version 0 means there is no service info that would tell the model, so Drive Type is shown
    // and can be set by hand. With a version such as 3 it is hidden and locked.
    const bool first = static_cast<TzLongAttribute*>(version)->GetInternalValue() == 0;
    TzAttribute& type = Attr("Drive Type");
    type.SetWritable(first);
    type.SetHidden(!first);
}

void TzLumeq::GetFaultHistoryText(std::string& text)
{
    // Reads up to 32 entries by index and adds a line for each to the text, which keeps what it
    // held before. A request that fails ends the reading, and the lines gathered so far remain.
    for (std::uint8_t entry = 0; entry < 32; ++entry) {
        if (!m_faultHistory.Execute(std::vector<std::uint8_t>{entry}, true))
            return;
        const std::vector<std::uint8_t>& response = m_faultHistory.GetResponse();
        // An entry needs 8 bytes: the time in seconds in the first four and the fault code in the
        // next four. A shorter response is skipped, as is code 0, which is no fault, and the
        // reading goes on with the next entry.
        if (response.size() < 8)
            continue;
        const auto seconds = static_cast<std::uint32_t>(TzStorage::ExtractLong(response.data()));
        const auto code = static_cast<std::uint32_t>(TzStorage::ExtractLong(response.data() + 4));
        if (code == 0)
            continue;
        // 7384 seconds give 7384 / 3600 = 2 hours, 123 - 120 = 3 minutes and a rest of 4 seconds,
        // printed as 2:03:04. Hours are not turned into days and may grow beyond two digits.
        const unsigned long hours = seconds / 3600;
        const unsigned long minutes = seconds / 60 - hours * 60;
        char line[512];
        std::snprintf(line, sizeof line, " E%02d: %5lu:%02lu:%02lu\t\t%s\r\n", static_cast<int>(code), hours, minutes,
                      static_cast<unsigned long>(seconds % 60), GetDriveFaultText(code).c_str());
        text += line;
    }
}
