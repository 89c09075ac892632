#pragma once
// The service-information page of every Vexa drive, written once and fed by a family
// record: who the drive is (firmware version and build dates, product code, drive model,
// revisions, power-on time, the serial number composed from its two words), the factory
// calibration parameters, the local copies of the identity texts that travel into the
// off-line database, and the four service commands ("TAT07", "ETC09", "ETC15", "ETC19").
// The drive-model list follows the drive type (parameter 702), on the network line also
// the product revision and the HBR edition.

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TzIndexSelection;
class TzUlongAttribute;
class TzUlongOptions;

namespace service_info {

// The two generations of a drive-model list (the same list twice where there is one).
struct ModelLists {
    const drive_param::OptionList* first;
    const drive_param::OptionList* second;
};

// The lists a drive type selects.
struct TypeLists {
    int type;
    ModelLists lists;
};

inline constexpr std::uint32_t kAlwaysLow = 0xFFFFFFFFu;

// How the two serial words read as text: "3XVexa..." with its type letter, "3XXXOs..."
// (always shown as type A), or no serial number at all.
enum class Pattern : std::uint8_t { Vexa, Os, None };
// What the U and W Phase Current Offset scale follows: the Drive Model position (10 and 1
// decimal from position 7 on, else 100 and 2), the chosen model's rating (10 and 1 for any
// rating, 100 and 2 for "Undefined"), always 100 and 2, or nothing.
enum class OffsetScale : std::uint8_t { ByModel, ByRating, Fixed, None };

struct Record {
    int classId;
    std::uint32_t version;
    const char* productCode;              // the initial Product Code text
    std::span<const drive_param::Def> rows; // the attributes, in definition order
    std::vector<int> properties;          // ids in list order
    std::vector<int> statuses;
    // Drive-model list. Init takes `initial`, or with `initReadsType` the list that the
    // type read at that time selects. Attach on line replaces it by the lists of the
    // type: the HBR lists in the HBR edition, else the lists of `byType`, else `otherwise`
    // (none: the list stays).
    const drive_param::OptionList* initial = nullptr;
    bool initReadsType = false;
    std::vector<TypeLists> byType = {};
    const ModelLists* otherwise = nullptr;
    const ModelLists* hbr = nullptr;
    bool byRevision = false;          // the second generation at Product Revision position 3
    bool listLast = false;            // the list is replaced after the refreshes of attach
    bool typeFromProductCode = false; // the refreshed Product Code tells the type
    // A Product Revision the list has no entry for names the build date by its drive value
    // (Ostrel, Quen); elsewhere a refresh that fails leaves the revision the page had.
    bool revisionFromDrive = false;
    // The list the node's edit copy starts with.
    const drive_param::OptionList* editList = nullptr;
    // "Absolute Single-Turn Offset" up to 8388607 below this drive firmware (0: never,
    // kAlwaysLow: on every firmware).
    std::uint32_t lowOffsetBelow = 0;
    // Off line the Firmware Version comes from the drive's version when the stored text is
    // empty (VexaAD, VexaND); otherwise from the stored text alone.
    bool firmwareFromDrive = false;
    Pattern serial = Pattern::Vexa;
    OffsetScale offsetScale = OffsetScale::ByModel;
    // The initial Firmware Version texts from the object version (null: none).
    const char* versionFormat = "%d.%02d";
    const char* modelText = "Undefined"; // the initial Drive Model text
    // The service commands: the service write ("ETC15"), moving to the marker ("TAT02",
    // null: none) and clearing the power-on time (null: none); whether they are entered in
    // the object's command list.
    const char* serviceWrite = "ETC15";
    const char* moveToMarker = nullptr;
    const char* clearPowerTime = "ETC19";
    bool listedCommands = true;
    // Properties entered only in the ZYN edition.
    std::vector<int> zynProperties = {};
    // The identity travels into off-line pages (Copy, AttachDBChildren); the serial pages
    // are never copied.
    bool copiesIdentity = true;
};

const Record& Ostrel();
const Record& Quen();
const Record& Travex();
const Record& Solt();
const Record& Brenn();
const Record& Pramo();

const Record& VexaA();
const Record& VexaAB();
const Record& VexaAD();
const Record& VexaT();
const Record& VexaN();
const Record& VexaNB();
const Record& VexaNV();
const Record& VexaND();
// The record of that class id; null for any other.
const Record* Find(int classId);

// The serial number codec of both patterns.
// Vexa, "3XVexa%03d%C-%C%1X%04d": the three-digit field (bits 8 to 15, decades 11-19 and
// 21-29 exchanged), the type letter, the series letter 'J' + bits 4 to 7, the hex digit of
// bits 0 to 3 and the sequence number (second word bits 0 to 13).
// Os, "3XXXOs%03d%c-%c%1X%04d": the number of bits 8 to 15, the letter A, the month letter
// of bits 2 to 5 (1-10 A-J, 11-15 U-Y, 0 Z), the hex digit of bits 0-1 over the second
// word's bits 14-15, and the sequence number.
std::string ComposeSerial(std::uint32_t first, std::uint32_t second, Pattern pattern = Pattern::Vexa);
// 'A' for bits 15 and 14 of the second word at 00, 'N' at 01, 'R' otherwise.
char SerialTypeLetter(std::uint32_t second);
// The two words of a serial text (upper-cased first). False, words untouched, unless the
// text has 17 characters, 6 to 8 are digits giving at most 255 and 13 to 16 digits, and
// 12 is a hex digit. Vexa: 9 is A, N or R and 11 is J to Y. Os: 9 and 11 are letters (9
// other than A sets the type bit; 11 gives the month A-J 1-10, K-T 1-10, U-Y 11-15, Z 0).
bool ParseSerial(const std::string& text, std::uint32_t& first, std::uint32_t& second,
                 Pattern pattern = Pattern::Vexa);

} // namespace service_info

class VexaAServiceInfo : public TzObject, public platform::Observer {
public:
    static constexpr int kClassId = -585;

    VexaAServiceInfo();
    ~VexaAServiceInfo() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void AttachDBChildren() override;
    // From a page of its own class into an off-line page: the identity texts and their
    // local copies; the calibration values stay.
    void Copy(TzObject* source, bool withChildren) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const service_info::Record& GetRecord() const { return m_record; }
    TzIndexSelection& GetProductCode() const;
    TzIndexSelection& GetDriveModel() const;
    // The Drive Model choice; null where the model is a text.
    TzIndexSelection* FindDriveModel() const;
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    // Null where the family has no such attribute.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    // The record an attribute of the page was built from; null for one it has not.
    const drive_param::Def* DefOf(const std::string& name) const
    {
        TzAttribute* attribute = Find(name);
        return attribute ? m_params.DefOf(attribute) : nullptr;
    }

    DriveCommand& GetRemoveOffsetCommand() { return m_removeOffset; }
    DriveCommand& GetResetHistoryCommand() { return m_resetHistory; }
    DriveCommand& GetServiceWriteCommand() { return m_serviceWrite; }
    DriveCommand& GetClearPowerTimeCommand() { return m_clearPowerTime; }
    DriveCommand& GetMoveToMarkerCommand() { return m_moveToMarker; }

    // The drive type of the connected drive ("SET702"); 999 off line or when it cannot
    // be read.
    int ReadDriveType();
    // The family's drive-model list for that type and Product Revision position, as a new
    // list; null where the type keeps the list that is there.
    TzUlongOptions* MakeDriveModelOptions(int type, int revision);
    // U and W Phase Current Offset at scale 100 and 2 decimals up to Drive Model position
    // 6, from position 7 on at scale 10 and 1 decimal.
    void SetCurrentOffsetScale();
    // Whether that Drive Model choice takes the offsets at scale 10 and 1 decimal.
    bool LargeOffsets(const TzIndexSelection* model) const;
    // Whether the drive type or revision chooses the Drive Model list.
    bool ChoosesModelList() const;
    // The upper end of "Absolute Single-Turn Offset" fixed at Init.
    double GetOffsetMaximum() const { return m_offsetMax; }
    // Asks the drive object to ask for its reset at the next idle update.
    void ScheduleResetPrompt() const;

protected:
    explicit VexaAServiceInfo(const service_info::Record& record);

private:
    const service_info::ModelLists* ListsOf(int type) const;
    void InstallDriveModelList(int type, int revision);
    // Product Revision 1 names "Motion Build Date(FPGA)", 2 and up "(ASIC)".
    void RenameMotionBuildDate(int revision);
    void ComposeSerialNumber();
    std::uint32_t DriveFirmware() const;
    bool OnLine() const;
    // Refreshes each pair's source and gives its text to the destination.
    void TakeTexts(TzObject& from, std::span<const std::pair<const char*, const char*>> pairs, bool refresh);

    const service_info::Record& m_record;
    DriveCommand m_removeOffset{GetDevice()};
    DriveCommand m_resetHistory{GetDevice()};
    DriveCommand m_serviceWrite{GetDevice()};
    DriveCommand m_clearPowerTime{GetDevice()};
    DriveCommand m_moveToMarker{GetDevice()};
    drive_param::Builder m_params;
    TzUlongAttribute* m_serial1 = nullptr;
    TzUlongAttribute* m_serial2 = nullptr;
    TzAttribute* m_powerTime = nullptr;
    double m_offsetMax = 67108863;
    bool m_composing = false;
};
