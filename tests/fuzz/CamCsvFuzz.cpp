// The cam CSV import over any text: a table it accepts starts at 0, rises strictly, ends at
// the length, encodes, and reads back from its bytes; a refused text changes nothing.
#include "app/programs/TzCamProfile.h"
#include "framework/model/TzError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 400000)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    TzCamProfile cam;
    std::string message;
    if (!cam.ImportCsv(text, message)) {
        if (message.empty() || cam.GetCount() != 2 || cam.GetLength() != TzCamProfile::kDefaultLength)
            std::abort();
        return 0;
    }
    const int count = cam.GetCount();
    if (count < 2 || cam.GetInput(0) != 0.0 || cam.GetPosition(0) != 0.0 || cam.GetInput(count - 1) != cam.GetLength() ||
        !(cam.GetPositionScale() > 0.0))
        std::abort();
    for (int i = 1; i < count; ++i)
        if (!(cam.GetInput(i) > cam.GetInput(i - 1)))
            std::abort();
    cam.ComputeCurves();
    TzCamProfile::Bytes bytes;
    if (!cam.EncodeContents(bytes))
        std::abort();
    TzCamProfile again;
    try {
        again.DecodeContents(bytes);
    } catch (const TzError&) {
        std::abort();
    }
    if (again.GetCount() != count || again.GetLength() != cam.GetLength())
        std::abort();
    return 0;
}
