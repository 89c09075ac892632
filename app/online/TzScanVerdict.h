#pragma once
// What the scan of the serial line makes of a drive's two answers for one family: the model
// code the drive gives for "SET702" and its firmware version. Plain C++ without the line:
// the scan reads the answers and builds the objects, the verdict says which objects.

#include "app/online/TzScanFamily.h"

class TzScanVerdict {
public:
    enum class Outcome {
        NotOurs,  // the family does not take the model code
        Take,     // a drive of the family (or the admin option took it unchecked)
        Newer,    // taken, but the minor version is newer than the program knows
        TooOld,   // the major version is below the family's lowest: its boot-mode drive
        TooNew,   // the major version is above the family's highest: not taken
    };

    Outcome outcome = Outcome::NotOurs;
    int major = 0;
    int minor = 0;

    static TzScanVerdict Of(const TzScanFamily& family, int code, unsigned version,
                            const TzScanFamily::Options& options);

    // Whether the family takes the model code (TzScanFamily::Accepts).
    static bool Accepts(const TzScanFamily& family, int code, const TzScanFamily::Options& options);
    // The major and minor numbers of the version (TzScanFamily::Split).
    static void Split(const TzScanFamily& family, unsigned version, const TzScanFamily::Options& options, int& major,
                      int& minor);
};
