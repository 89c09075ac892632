// The scan's recognition of a drive from its two replies, the model code of "SET702" and
// the firmware version of "VER", read as the drive storage reads them, for a family whose
// rules come from the input too (the program's rows are some of them). The verdict keeps
// to the family's limits whatever the replies hold.
//   byte 0  the scan type (low 5 bits), the packed version form (bit 5)
//   byte 1  the major rule (bits 0-1), the options tarsk, hbr and admin (bits 2-4)
//   byte 2  lowest major, byte 3 highest major, byte 4 highest minor
//   byte 5  an accepted model code (times 100 plus byte 6)
//   then    the "SET702" reply, a CR, the "VER" reply
#include "app/online/TzDriveText.h"
#include "app/online/TzScanVerdict.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 7)
        return 0;
    TzScanFamily family{};
    family.name = "fuzz";
    family.scanType = data[0] & 0x1F;
    family.packedPatch = (data[0] & 0x20) != 0;
    family.majorRule = static_cast<TzScanFamily::MajorRule>(data[1] & 3);
    family.lowestMajor = data[2];
    family.highestMajor = data[3];
    family.highestMinor = data[4];
    family.codes = {data[5] * 100 + data[6]};
    TzScanFamily::Options options;
    options.tarsk = (data[1] & 4) != 0;
    options.hbr = (data[1] & 8) != 0;
    options.admin = (data[1] & 16) != 0;

    const std::string replies(reinterpret_cast<const char*>(data + 7), size - 7);
    const std::size_t cut = replies.find('\r');
    const std::string typeReply = replies.substr(0, cut);
    const std::string versionReply = cut == std::string::npos ? std::string() : replies.substr(cut + 1);

    // As the drive storage: an unparsed model code leaves the scan's 999, an unparsed
    // version leaves 0.
    int code = 999;
    std::int64_t number = 0;
    std::size_t pos = 0;
    if (TzDriveText::ReadDecimal(typeReply, pos, number))
        code = static_cast<int>(number);
    std::uint32_t version = 0;
    if (family.packedPatch ? !TzDriveText::ReadPatchVersion(versionReply, version)
                           : !TzDriveText::ReadVersion(versionReply, version))
        version = 0;

    const TzScanVerdict verdict = TzScanVerdict::Of(family, code, version, options);
    using Outcome = TzScanVerdict::Outcome;
    const bool accepted = TzScanVerdict::Accepts(family, code, options);
    if ((verdict.outcome == Outcome::NotOurs) == accepted)
        std::abort();
    if (!accepted)
        return 0;
    if (verdict.minor < 0 || verdict.minor > 255 || verdict.major < 0 ||
        (family.packedPatch && verdict.major > 255))
        std::abort();
    const bool forcedOne = (family.majorRule == TzScanFamily::MajorRule::HbrOne && options.hbr) ||
                           (family.majorRule == TzScanFamily::MajorRule::AdminOne && options.admin);
    if (forcedOne && verdict.major != 1)
        std::abort();
    const bool unchecked = options.admin && family.scanType != 5;
    const bool majorChecked = family.majorRule != TzScanFamily::MajorRule::Inside;
    switch (verdict.outcome) {
    case Outcome::TooOld:
        if (unchecked || !majorChecked || verdict.major >= family.lowestMajor)
            std::abort();
        break;
    case Outcome::TooNew:
        if (unchecked || !majorChecked || verdict.major <= family.highestMajor ||
            verdict.major < family.lowestMajor)
            std::abort();
        break;
    case Outcome::Newer:
        if (unchecked || verdict.minor <= family.highestMinor)
            std::abort();
        [[fallthrough]];
    case Outcome::Take:
        if (!unchecked && majorChecked &&
            (verdict.major < family.lowestMajor || verdict.major > family.highestMajor))
            std::abort();
        if (!unchecked && verdict.outcome == Outcome::Take && verdict.minor > family.highestMinor)
            std::abort();
        break;
    case Outcome::NotOurs:
        std::abort();
    }
    return 0;
}
