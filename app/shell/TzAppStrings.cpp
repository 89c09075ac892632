#include "app/shell/TzAppStrings.h"

#include "app/shell/TzAppMenus.h"
#include "framework/model/TzStringTable.h"
#include "Resource/ResourceModule.h"

#include <span>

namespace {

const TzResourceString kEnglish[] = {
    // Serial port defaults.
    {33000, "COM1"},
    {33001, "115200"},
    {33002, "8 DATA BITS, NO PARITY"},
    // Fault texts of the legacy drives.
    {33004, "No Drive Error"},
    {33005, "Unrecognized Error"},
    {33006, "Motor Overtemperature Fault"},
    {33007, "IPM Fault"},
    {33008, "Bus Undervoltage Fault"},
    {33009, "Bus Overvoltage Fault"},
    {33010, "Illegal Hall State Fault"},
    {33011, "Option Card Communication Fault"},
    {33012, "Excessive Average Current Fault"},
    {33013, "Overspeed Fault"},
    {33014, "Excess Following Error Fault"},
    {33015, "Motor Encoder State Error Fault"},
    {33016, "Auxiliary Encoder State Error Fault"},
    {33017, "Motor Thermal Protection Fault"},
    {33018, "IPM Thermal Protection Fault"},
    {33019, "Excess Velocity Error Fault"},
    {33020, "Axis Not Homed"},
    {33021, "Boot Firmware Checksum Error"},
    {33022, "Main Firmware Checksum Error"},
    {33023, "User parameter memory has not been initialized"},
    {33024, "NVRAM Memory Unreadable"},
    {33025, "User Parameter Memory Corrupted"},
    {33026, "Processor Watchdog Error"},
    {33027, "Gate Array Watchdog Error"},
    {33028, "Manufacturing Parameter Area Unitialized"},
    {33029, "Manufacturing Parameter Area Corrupted"},
    {33030, "NVRAM Memory Write Error"},
    {33031, "Processory Bus Error"},
    {33032, "Vendor Code Uninitialized"},
    {33033, "DeviceNet(TM) Serial Number Uniitialized"},
    {33034, "Option Board Dual Port Error"},
    {33035, "Processor Unused Interrupt"},
    {33036, "Processor Spurious Interrupt"},
    {33037, "Processor Divide By Zero"},
    {33038, "Processor Illegal Instruction"},
    {33085, "Motor Enc Chan B Line Break"},
    {33086, "Motor Enc Chan A Line Break"},
    {33087, "Electrical Cycle Length Exceeded"},
    {33088, "Overtravel Fault"},
    {33089, "Sensor unassigned"},
    {33090, "Motor speed limit exceeded"},
    {33091, "Smart Encoder Comm Fault"},
    {33092, "Smart Encoder Data Error"},
    {33115, "230V Shunt Protection Error"},
    {33116, "460V Shunt Protection Error"},
    {61446, "Excessive Interpolated Feedback Frequency"},
    {61447, "Illegal Event"},
    {61448, "Breakpoint"},
    {61449, "Option board main firmware corrupt"},
    {61450, "Option board NVMEM error"},
    {61451, "Motor Parameter Error"},
    {61453, "Non-Volatile Memory Endurance Exceeded"},
    {61454, "Position Change Exceeds Position Rollover / 2"},
    {61455, "Absolute Feedback Range Exceeded"},
    {61456, "Home Search Failed"},
    {61457, "Home Position Outside Limits"},
    {61458, "Absolute Position Exceeds Position Rollover"},
    {61459, "Ground Short Error"},
    {61460, "Soft-Starting Error"},
    {61461, "Power Module Overtemperature"},
    {61462, "AC Input Phase Loss"},
    {61471, "Self Sensing Startup Error"},
    {61472, "Excessive CPU Load"},
    {61473, "SERCOS Hardware Overtravel"},
    // Drive commands.
    {33040, "The Drive is Offline."},
    {45505, "The drive is off-line."},
    {45509, "The command is not supported by this firmware version."},
    // Fault detail window.
    {45513, "No data to save"},
    // Lost links and port failures.
    {45522, "Communication port overflow. \nReboot attached drives and rescan."},
    {45523, "Unable to read from communications port. \nTry restarting Tavrin or rebooting your computer."},
    {45524, "Communications have been lost with the drive, Retry?"},
    {45533, "Communications were not initialized properly. \nTry restarting Tavrin."},
    {45534, "Communications have been lost with node %d"},
    // Final refusals of a drive command.
    {45624, "Command disabled when drive is enabled."},
    {45625, "Data value out of range"},
    {45626, "Command not supported by drive"},
    {45627, "Command cancelled by drive"},
    {45628, "Data not ready"},
    {45629, "Communication Error. Check cables."},
    {45630, "Unexpected (unknown) error"},
    // The on-line connection: scan, removal, firmware checks and the serial line.
    {39002, "Scanning Node %d..."},
    {39003, "Removing drive %s from workspace..."},
    {39004, "Attaching to Node %d..."},
    {39005, "Firmware on node %d is too old. The firmware must be upgraded."},
    {39006, "Firmware on node %d is too new for this version of %s.\nYou must install a current version of %s to access this drive."},
    {39007, "Firmware on node %d is older than this version of %s.\nSome parameters may be assigned default values"},
    {39008, "Firmware on node %d is newer than this version of %s.\nNew parameters may not be accessible"},
    {39009, "%d - Needs Firmware Upgrade!"},
    {39010, "Unable to initialize serial communications. COM port unavailable"},
    {39011, "The drive software enable is active. Do you want to disable the drive?"},
    {39012, "%d - <Unnamed Drive>"},
    {39027, "On-Line Drives"},
    // Language choices, tip of the day and about box.
    {33139, "English"},
    {33140, "Korean"},
    {33141, "Chinese"},
    {39016, "Tip of the Day"},
    {39017, "OK"},
    {39018, "Next Tip"},
    {39019, "Previous Tip"},
    {39020, "Help"},
    {39021, "Show Tips at Startup"},
    {39023, "About %s"},
    // Workspace tree and the off-line database.
    {4454, "Monitor"},
    // Mode configuration and presets.
    {4439, "Mode Configuration"},
    {4440, "Analog"},
    {4442, "Follower"},
    {40401, "Preset"},
    {40407, "Homing"},
    {40409, "Indexing"},
    {4705, "%s - Mode Configuration"},
    {4707, "%s - Preset"},
    {4810, "Save Parameters"},
    // Parameter group pages.
    {4676, "Group 0 : Basic"},
    {4677, "Group 1 : Gain"},
    {4678, "Group 2 : Velocity"},
    {4679, "Group 3 : Position"},
    {4680, "Group 4 : Current"},
    {4681, "Group 5 : Auxiliary"},
    {4696, "Group 5 : Sequence"},
    {4741, "%s - Group"},
    {4742, "%s - Group 0 : Basic"},
    {4743, "%s - Group 1 : Gain"},
    {4744, "%s - Group 2 : Velocity"},
    {4745, "%s - Group 3 : Position"},
    {4746, "%s - Group 4 : Current"},
    {4747, "%s - Group 5 : Auxiliary"},
    {40010, "Preset Velocity 1"},
    {40011, "Preset Velocity 2"},
    {40012, "Preset Velocity 3"},
    {40013, "Preset Velocity 4"},
    {40014, "Preset Velocity 5"},
    {40015, "Preset Velocity 6"},
    {40016, "Preset Velocity 7"},
    {45510, "Corrupted project database. Data may have been lost."},
    {33003, "Unexpected error setting up repository. Contact support"},
    {39028, "Off-Line : %s"},
    {39029, "Save changes to %s?"},
    // Context menu entries (TzAppMenus::TextId of the command) and pop-up titles.
    {TzAppMenus::TextId(57635), "Cut"},
    {TzAppMenus::TextId(57634), "Copy"},
    {TzAppMenus::TextId(57637), "Paste"},
    {TzAppMenus::TextId(57632), "Delete"},
    {TzAppMenus::TextId(32888), "Drive Report"},
    {TzAppMenus::TextId(32950), "Drive Modbus Report"},
    {TzAppMenus::TextId(32779), "Export"},
    {TzAppMenus::TextId(32946), "Copy to Offline and Save"},
    {TzAppMenus::TextId(32848), "Upgrade Firmware..."},
    {TzAppMenus::TextId(397), "Batch Download..."},
    {TzAppMenus::TextId(32782), "Properties..."},
    {TzAppMenus::TextId(42535), "Velocity Control Panel..."},
    {TzAppMenus::TextId(32844), "Reset Drive"},
    {TzAppMenus::TextId(42534), "Reset to Factory Settings"},
    {TzAppMenus::TextId(42530), "Save Parameters"},
    {TzAppMenus::TextId(325), "Setup Wizard..."},
    {TzAppMenus::TextId(33131), "Insert Pramo"},
    {TzAppMenus::TextId(33117), "Insert Brenn"},
    {TzAppMenus::TextId(42541), "Insert VexaA"},
    {TzAppMenus::TextId(42561), "Insert VexaN"},
    {TzAppMenus::TextId(42700), "Insert VexaA_T"},
    {TzAppMenus::TextId(42811), "Insert VexaA_L"},
    {TzAppMenus::TextId(42847), "Insert VexaN_L"},
    {TzAppMenus::TextId(61715), "Insert Vx_Travex"},
    {TzAppMenus::TextId(46042), "Insert Os"},
    {TzAppMenus::TextId(61540), "Insert VexaA_D"},
    {TzAppMenus::TextId(61606), "Insert VexaN_D"},
    {TzAppMenus::TextId(42548), "Insert Os_Travex"},
    {TzAppMenus::TextId(42637), "Insert VexaN_V"},
    {TzAppMenus::TextId(32780), "Save &As..."},
    {TzAppMenus::TextId(32778), "Import"},
    {TzAppMenus::TextId(32852), "Self-Test"},
    // The Fenn and Galt nodes' entries.
    {TzAppMenus::TextId(32843), "Velocity Control Panel..."},
    {TzAppMenus::TextId(32842), "Current Control Panel..."},
    {TzAppMenus::TextId(32825), "Indexing Control Panel..."},
    {TzAppMenus::TextId(32855), "Clear Faults"},
    {TzAppMenus::TextId(32845), "Reset EEPROM to Factory Settings"},
    {TzAppMenus::TextId(32931), "Sercos Activation..."},
    {TzAppMenus::TextId(32933), "Deactivate Sercos..."},
    {TzAppMenus::TextId(42500), "Enable Drive"},
    {TzAppMenus::TextId(32903), "Drivers..."},
    {TzAppMenus::TextId(32854), "Save Power Up Values"},
    {TzAppMenus::TextId(32926), "Enable Position Limits"},
    {TzAppMenus::TextId(32927), "Disable Position Limits"},
    {TzAppMenus::TextId(32902), "Reset Position Limits"},
    {TzAppMenus::TextId(32936), "Reset to Factory Settings"},
    {TzAppMenus::kTitleOnLine, "On-Line"},
    {TzAppMenus::kTitleOffLineDB, "OffLineDB"},
    {TzAppMenus::kTitleDrive, "Drive"},
    {TzAppMenus::kTitleCommands, "Commands"},
    {TzAppMenus::kTitleFenn, "Fenn"},
    {TzAppMenus::kTitleDeviceNet, "DeviceNet"},
    {TzAppMenus::kTitleLumeq, "Lumeq"},
    {TzAppMenus::kTitleDeviceNetGalt, "Device Net"},
    // The EtherCAT object pages: their page menu and view titles.
    {TzAppMenus::kTitleGroup, "Group"},
    {4749, "%s - PDOMapping"},
    {4750, "%s - Object 1"},
    {4751, "%s - Object 2"},
    {4752, "%s - Object 3"},
    {4754, "%s - Object 5"},
    {4755, "%s - Object 6"},
    {4756, "%s - Online"},
    // Main window and start-up.
    {201, "Command"},
    {20538, "Customize"},
    {39000, "Open Last File: %s"},
    {39001, "%s requires a '.tdb' file to store off-line data."},
    {39025, "Workspace"},
};

} // namespace

std::string TzAppStrings::Load(int id)
{
    std::string text = TzStringTable::Load(id);
    if (!text.empty())
        return text;
    for (const TzResourceString& entry : std::span(kEnglish))
        if (entry.id == id)
            return entry.text;
    return {};
}

std::string TzAppStrings::LoadOr(int id, const char* english)
{
    std::string text = id ? Load(id) : std::string();
    return text.empty() ? std::string(english ? english : "") : text;
}

std::string TzAppStrings::Format(int id, int number)
{
    std::string text = Load(id);
    const std::size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}
