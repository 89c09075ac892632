/*
 * Holds the fixed table of drive families that a scan can probe, and a separate registry of
 * functions that create each family's storage, device and broken-drive objects. Lookups walk the
 * table in probe order and return a pointer into it, or null. The registry is keyed by scan type
 * and can be changed at run time through SetMakers, while the table cannot. Judging an answer code
 * and splitting a version number are passed on to TzScanVerdict together with the family's entry.
 */
#include "app/online/TzScanFamily.h"

#include "app/online/TzScanVerdict.h"
#include "comm/BrennComm.h"
#include "comm/OstrelComm.h"
#include "comm/PramoComm.h"
#include "comm/QuenComm.h"
#include "comm/TravexComm.h"
#include "comm/VexaABComm.h"
#include "comm/VexaAComm.h"
#include "comm/VexaADComm.h"
#include "comm/VexaNBComm.h"
#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "comm/VexaTComm.h"
#include "drives/models/BrennBrokenDrive.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/OstrelBrokenDrive.h"
#include "drives/models/PramoBrokenDrive.h"
#include "drives/models/QuenBrokenDrive.h"
#include "drives/models/TravexBrokenDrive.h"
#include "drives/models/VexaABBrokenDrive.h"
#include "drives/models/VexaADBrokenDrive.h"
#include "drives/models/VexaABrokenDrive.h"
#include "drives/models/VexaNBBrokenDrive.h"
#include "drives/models/VexaNDBrokenDrive.h"
#include "drives/models/VexaNBrokenDrive.h"
#include "drives/models/VexaNVBrokenDrive.h"
#include "drives/models/VexaTBrokenDrive.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADStorage.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTStorage.h"

#include <algorithm>
#include <map>

namespace {

using Rule = TzScanFamily::MajorRule;
using Store = TzScanFamily::StoreVersion;

// Makes the three creators for one family out of its classes. Nothing is constructed until a
// creator is called, and each call returns a new object that the caller must take over. The casts
// give each lambda the base pointer as its return type, so families with different classes fit the
// same Makers type.
template <class Storage, class Device, class BrokenDrive>
TzScanFamily::Makers Family()
{
    return {[](DriveComm* comm, int node) -> TzOnLineStorage* { return new Storage(comm, node); },
            [] { return static_cast<TzDevice*>(new Device); },
            [] { return static_cast<TzObject*>(new BrokenDrive); }};
}

// The families whose storage and device classes are built.
std::map<int, TzScanFamily::Makers> BuiltFamilies()
{
    // The key is the scan type from the family's entry in ProbeOrder, not its position there:
    // Ostrel stands before VexaAD in that table but is 16 here, against 14. A wrong key would pair
    // one family's protocol with another family's objects.
    std::map<int, TzScanFamily::Makers> makers;
    makers[7] = Family<VexaAStorage, VexaADevice, VexaABrokenDrive>();
    makers[9] = Family<VexaTStorage, VexaTDevice, VexaTBrokenDrive>();
    makers[10] = Family<VexaABStorage, VexaABDevice, VexaABBrokenDrive>();
    makers[14] = Family<VexaADStorage, VexaADDevice, VexaADBrokenDrive>();

    makers[8] = Family<VexaNStorage, VexaNDevice, VexaNBrokenDrive>();
    makers[11] = Family<VexaNBStorage, VexaNBDevice, VexaNBBrokenDrive>();
    makers[15] = Family<VexaNDStorage, VexaNDDevice, VexaNDBrokenDrive>();
    makers[17] = Family<VexaNVStorage, VexaNVDevice, VexaNVBrokenDrive>();

    makers[12] = Family<TravexStorage, TravexDevice, TravexBrokenDrive>();
    makers[13] = Family<QuenStorage, QuenDevice, QuenBrokenDrive>();
    makers[16] = Family<OstrelStorage, OstrelDevice, OstrelBrokenDrive>();

    // The serial line.
    makers[4] = Family<BrennStorage, BrennDevice, BrennBrokenDrive>();
    makers[5] = Family<PramoStorage, PramoDevice, PramoBrokenDrive>();
    return makers;
}

std::map<int, TzScanFamily::Makers>& Registry()
{
    // Built on the first call, so other static objects may use it during start-up without
    // depending on the order of initialisation. SetMakers later changes this same map.
    static std::map<int, TzScanFamily::Makers> makers = BuiltFamilies();
    return makers;
}

} // namespace

const std::vector<TzScanFamily>& TzScanFamily::ProbeOrder()
{
    // The values are matched to the members by position, so a member added or moved in the
    // declaration means changing every row. Only the address of Instance is taken; building the
    // table calls none of them. The vector never changes after it is built, so pointers to its
    // entries stay valid while the program runs.
    static const std::vector<TzScanFamily> families = {
        {"VexaA", 7, &VexaAComm::Instance, {300, 310}, -600, -560, Rule::Checked, 1, 2, 255, false, Store::AroundInit, false},
        {"VexaN", 8, &VexaNComm::Instance, {305, 315}, -559, -531, Rule::Checked, 1, 2, 153, false, Store::AroundInit, false},
        {"VexaT", 9, &VexaTComm::Instance, {302, 312}, -700, -655, Rule::Checked, 1, 2, 255, false, Store::AroundInit, false},
        {"VexaAB", 10, &VexaABComm::Instance, {1301, 1310}, -900, -860, Rule::Checked, 1, 2, 255, false, Store::AroundInit, false},
        {"VexaNB", 11, &VexaNBComm::Instance, {1305, 1315}, -859, -831, Rule::Checked, 1, 2, 153, false, Store::AroundInit, false},
        {"Travex", 12, &TravexComm::Instance, {306}, -797, -769, Rule::Inside, 0, 0, 153, false, Store::AroundInit, false},
        {"Quen", 13, &QuenComm::Instance, {400}, -1000, -972, Rule::Inside, 0, 0, 153, false, Store::AroundInit, true},
        {"Ostrel", 16, &OstrelComm::Instance, {600, 610}, -1200, -1172, Rule::Inside, 0, 0, 153, false, Store::AroundInit, true},
        {"VexaAD", 14, &VexaADComm::Instance, {510}, -1300, -1260, Rule::Inside, 0, 0, 255, false, Store::AroundInit, false},
        {"VexaND", 15, &VexaNDComm::Instance, {515}, -1259, -1231, Rule::HbrOne, 1, 2, 153, false, Store::AroundInit, false},
        {"VexaNV", 17, &VexaNVComm::Instance, {307, 317}, -1500, -1472, Rule::Checked, 1, 2, 153, false, Store::AroundInit, false},
        {"Brenn", 4, &BrennComm::Instance, {100, 200, 201, 202}, -119, -104, Rule::Checked, 1, 1, 153, true, Store::AfterInit, false},
        {"Pramo", 5, &PramoComm::Instance, {0}, -136, -121, Rule::AdminOne, 1, 1, 49, false, Store::Never, false},
    };
    return families;
}

const TzScanFamily* TzScanFamily::ByScanType(int scanType)
{
    // The first match in probe order wins, so scan types have to be unique. A type that is not in
    // the table gives null, which callers must expect.
    for (const TzScanFamily& family : ProbeOrder())
        if (family.scanType == scanType)
            return &family;
    return nullptr;
}

const TzScanFamily* TzScanFamily::ByDriveClass(int classId)
{
    // Searches the same table by drive class; here too the first match wins and an unknown class
    // gives null.
    for (const TzScanFamily& family : ProbeOrder())
        if (family.driveClassId == classId)
            return &family;
    return nullptr;
}

const TzScanFamily* TzScanFamily::ByBrokenClass(int classId)
{
    // Zero marks a family without a broken class. Without that test, a classId of 0 would match
    // the first such family instead of giving null.
    for (const TzScanFamily& family : ProbeOrder())
        if (family.brokenClassId != 0 && family.brokenClassId == classId)
            return &family;
    return nullptr;
}

bool TzScanFamily::Accepts(int code, const Options& options) const
{
    // The family passes itself along, so the verdict is reached from this entry's own values and
    // the options.
    return TzScanVerdict::Accepts(*this, code, options);
}

void TzScanFamily::Split(unsigned version, const Options& options, int& major, int& minor) const
{
    // The results come back through major and minor; nothing is stored in the family.
    TzScanVerdict::Split(*this, version, options, major, minor);
}

const TzScanFamily::Makers& TzScanFamily::MakersOf(int scanType)
{
    // One shared empty set stands in for unknown types, so the function can return a reference in
    // every case. Its creators test false and must be tested before they are called.
    static const Makers none;
    // Uses find because operator[] would add an empty entry for each type asked about. Among the
    // built-in entries, type 6 is absent and gives the empty set. The reference points into the
    // map, so SetMakers for the same type changes or invalidates it.
    const auto it = Registry().find(scanType);
    return it == Registry().end() ? none : it->second;
}

TzScanFamily::Makers TzScanFamily::SetMakers(int scanType, Makers makers)
{
    // Has to be a copy taken before the change, because MakersOf returns a reference to the very
    // entry that is overwritten or erased below.
    Makers previous = MakersOf(scanType);
    // The entry is replaced as a whole, not merged: a set with only a device creator loses the
    // other two. A set with all three empty removes the entry.
    if (makers.storage || makers.device || makers.brokenDrive)
        Registry()[scanType] = std::move(makers);
    else
        Registry().erase(scanType);
    // Handing this value back to SetMakers restores the former state, also when there was no
    // entry: the empty set then erases the temporary one.
    return previous;
}
