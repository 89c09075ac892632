/*
 * Judges a drive's model code and firmware version against the limits of one family, with no state
 * beyond the returned verdict. Of asks Accepts first, then lets Split break up the version, and
 * last compares the numbers with the limits. A refused code returns at once, with major and minor
 * still 0.
 */
#include "app/online/TzScanVerdict.h"

#include <algorithm>

namespace {

// The model code that the Tarsk edition reads as a VexaT drive.
constexpr int kTarskCode = 301;

} // namespace

bool TzScanVerdict::Accepts(const TzScanFamily& family, int code, const TzScanFamily::Options& options)
{
    if (family.scanType == 5 && options.admin)
        return true;
    if (code == kTarskCode) {
        // Scan types 7 and 9 answer for this code by the option alone, so just one of them takes
        // it whatever their code lists say; other families fall through to their lists.
        if (family.scanType == 7)
            return !options.tarsk;
        if (family.scanType == 9)
            return options.tarsk;
    }
    return std::find(family.codes.begin(), family.codes.end(), code) != family.codes.end();
}

void TzScanVerdict::Split(const TzScanFamily& family, unsigned version, const TzScanFamily::Options& options,
                          int& major, int& minor)
{
    if (family.packedPatch) {
        // Version 0x00020513 gives major 2 and minor 5; the patch 0x13 is dropped.
        major = static_cast<int>((version >> 16) & 0xFF);
        minor = static_cast<int>((version >> 8) & 0xFF);
    } else {
        major = static_cast<int>(version >> 8);
        minor = static_cast<int>(version & 0xFF);
    }
    using Rule = TzScanFamily::MajorRule;
    if ((family.majorRule == Rule::HbrOne && options.hbr) || (family.majorRule == Rule::AdminOne && options.admin))
        major = 1;
}

TzScanVerdict TzScanVerdict::Of(const TzScanFamily& family, int code, unsigned version,
                                const TzScanFamily::Options& options)
{
    TzScanVerdict verdict;
    if (!Accepts(family, code, options))
        return verdict;
    Split(family, version, options, verdict.major, verdict.minor);
    verdict.outcome = Outcome::Take;
    // The admin option takes every family's drive unchecked but Pramo's.
    if (options.admin && family.scanType != 5)
        return verdict;
    // The major number is judged before the minor. With majors 1 to 2 and highest minor 5, version
    // 3.9 is TooNew and 2.9 is Newer.
    const bool majorChecked = family.majorRule != TzScanFamily::MajorRule::Inside;
    if (majorChecked && verdict.major < family.lowestMajor)
        verdict.outcome = Outcome::TooOld;
    else if (majorChecked && verdict.major > family.highestMajor)
        verdict.outcome = Outcome::TooNew;
    else if (verdict.minor > family.highestMinor)
        verdict.outcome = Outcome::Newer;
    return verdict;
}
