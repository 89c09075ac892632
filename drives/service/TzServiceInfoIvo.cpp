// The Fenn service page's part of the import of an older drive's parameter file: the drive
// size from the file's size code.

#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"

void TzServiceInfo::ConvertFromIvo(TzIvoConverter& converter)
{
    struct Size {
        const char* ivo;  // model bit 0 set
        const char* jorn; // model bit 0 clear
    };
    static constexpr Size kSizes[] = {{"0.5", "1"}, {"1", "2"}, {"2", "3"}, {nullptr, "7.5"}, {nullptr, "15"}};
    static constexpr const char* kRefused[] = {nullptr, nullptr, nullptr, "Error: 7.5kW is invalid drive size for Ivo",
                                               "Error: 15kW is invalid drive size for Ivo"};
    const std::int64_t code = converter.GetParameter(186);
    if (code < 0 || code > 4) {
        converter.AddResultLine("Error: Invalid drive size");
        throw TzError(0, "");
    }
    const Size& size = kSizes[code];
    const char* text = converter.GetModelBit0() ? size.ivo : size.jorn;
    if (!text) {
        converter.AddResultLine(kRefused[code]);
        throw TzError(0, "");
    }
    GetDriveSize().SetAsString(text, TzValueOrigin::Held);
}
