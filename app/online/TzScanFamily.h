#pragma once
// What the scan of the serial line knows of one drive family that speaks the ASCII drive
// protocol: its scan type, protocol singleton, the model codes it accepts, its drive and
// boot-mode class ids and its firmware limits, and how the objects of a found drive are
// made. The drive comes from the object factory by its class id; the storage, the device
// and the boot-mode drive from the family's makers. A family without makers (or whose
// drive id the factory does not know) is passed over by the scan.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class DriveComm;
class TzDevice;
class TzObject;
class TzOnLineStorage;

class TzScanFamily {
public:
    // The editions and options that change which drives the scan takes.
    struct Options {
        bool tarsk = false;  // model code 301 is a VexaT drive, not a VexaA drive
        bool hbr = false;    // VexaND firmware counts as major version 1
        bool admin = false;  // no firmware check; Pramo takes any model code
    };

    // How the firmware version number is split and checked.
    enum class MajorRule {
        Checked,   // the major number must lie in [lowestMajor, highestMajor]
        Inside,    // the major number is not looked at
        HbrOne,    // Checked, but taken as 1 in the HBR edition
        AdminOne,  // Checked, but taken as 1 while the admin option is set
    };
    // When the version goes into the drive object around its Init.
    enum class StoreVersion { AroundInit, AfterInit, Never };

    struct Makers {
        std::function<TzOnLineStorage*(DriveComm* comm, int node)> storage;
        std::function<TzDevice*()> device;
        // The family's boot-mode drive, built but not initialised; none: no boot mode yet.
        std::function<TzObject*()> brokenDrive;
    };

    const char* name;
    int scanType;
    DriveComm* (*comm)();
    std::vector<int> codes;  // model codes accepted outside the special editions
    int driveClassId;
    int brokenClassId;  // 0: the family has no boot mode
    MajorRule majorRule;
    int lowestMajor;
    int highestMajor;
    int highestMinor;
    bool packedPatch;  // major.minor.patch, major in bits 16 to 23 (else major.minor, major in bits 8 up)
    StoreVersion storeVersion;
    bool multiAxis;  // answers with one axis per node; the node number goes into the drive

    // The families in the order in which the node scan asks them.
    static const std::vector<TzScanFamily>& ProbeOrder();
    static const TzScanFamily* ByScanType(int scanType);
    // The family whose drive (or boot-mode drive) has this class id.
    static const TzScanFamily* ByDriveClass(int classId);
    static const TzScanFamily* ByBrokenClass(int classId);

    bool Accepts(int code, const Options& options) const;
    void Split(unsigned version, const Options& options, int& major, int& minor) const;

    // The makers of a family (none registered: an empty set).
    static const Makers& MakersOf(int scanType);
    // Registers (or with empty makers removes) the family's makers; returns the previous ones.
    static Makers SetMakers(int scanType, Makers makers);
};
