#include "drives/models/GaltBootReplies.h"

#include "drives/models/GaltBrokenDrive.h"
#include "framework/model/TzError.h"

namespace galt_flash {

bool DriveSeries(const ReadAttribute& read, int& series)
{
    const auto firstByte = [&read](int classId, int attribute, int& value) {
        const std::optional<std::vector<std::uint8_t>> bytes = read(classId, attribute);
        if (!bytes || bytes->empty())
            return false;
        value = (*bytes)[0];
        return true;
    };
    try {
        int status = 0;
        if (!firstByte(kControlClass, kStatusAttribute, status))
            return false;
        if (status != 0) {
            int version = 0;
            if (!firstByte(kDriveClass, kVersionAttribute, version))
                return false;
            if (version < 4) {
                series = 1;
                return true;
            }
            return firstByte(kDriveClass, kSeriesAttribute, series);
        }
        int control = 0;
        bool read = false;
        try {
            read = firstByte(kControlClass, kVersionAttribute, control);
        } catch (const TzError&) {
        }
        series = read && control >= 8 ? 2 : 1;
        return true;
    } catch (const TzError&) {
        return false;
    }
}

} // namespace galt_flash
