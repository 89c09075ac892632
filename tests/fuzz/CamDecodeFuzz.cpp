// The ".cam" reader over any bytes: what it accepts keeps the point table whole, its curves
// compute, and an editable cam written out reads back to the same table shape.
#include "app/programs/TzCamProfile.h"
#include "framework/model/TzError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The drive refuses cam files of 400 Kb and more.
    if (size > 400000)
        return 0;
    const TzCamProfile::Bytes bytes(data, data + size);
    TzCamProfile cam;
    try {
        cam.DecodeContents(bytes);
    } catch (const TzError&) {
        return 0;
    }
    const int count = cam.GetCount();
    if (count < 2 || cam.GetPosData()[TzCamProfile::PointInputs].size() != static_cast<std::size_t>(count) ||
        cam.GetVelData()[TzCamProfile::PointValues].size() != static_cast<std::size_t>(count) ||
        cam.GetInput(count - 1) != cam.GetLength())
        std::abort();
    if (cam.IsStoredCoefficients()) {
        cam.ComputeStoredCurves();
        return 0;
    }
    cam.ComputeCurves();
    TzCamProfile::Bytes written;
    if (!cam.EncodeContents(written))
        return 0;
    TzCamProfile again;
    try {
        again.DecodeContents(written);
    } catch (const TzError&) {
        std::abort();
    }
    if (again.GetCount() != count || again.GetLength() != cam.GetLength() || again.IsLinear() != cam.IsLinear() ||
        again.IsStoredCoefficients())
        std::abort();
    return 0;
}
