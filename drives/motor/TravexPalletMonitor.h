#pragma once
// The current pallet of each axis of a linear motor module as the drive last reported it
// ("ERD*"): per axis the six values of a pallet record, read-only and kept only in the
// program (their device pointer stays empty). A three-axis drive names them "Axis-A
// Pallet ID" and so on; a single-axis drive's carry the plain names. Their FT numbers run
// "<base>:01" upwards in hexadecimal, axis by axis.

#include "drives/motor/TravexPalletRecord.h"

#include <memory>
#include <string>
#include <vector>

class TzObject;

class TravexPalletMonitor {
public:
    explicit TravexPalletMonitor(int axes);
    TravexPalletMonitor(const TravexPalletMonitor&) = delete;
    TravexPalletMonitor& operator=(const TravexPalletMonitor&) = delete;

    void Define(TzObject* owner, int ftBase);

    int Axes() const { return m_axes; }
    // Field f (pallet record order) of axis a (0 for A).
    TzLongAttribute& Value(int axis, int field);
    // Sets axis a's field f from reply field 6 a + f; a missing field gives 0.
    void SetFrom(const std::string& reply);

private:
    TzDevice* m_device = nullptr; // never set: the values are not stored
    int m_axes;
    std::vector<std::unique_ptr<TzLongAttribute>> m_values;
};
