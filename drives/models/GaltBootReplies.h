#pragma once
// The replies of a Galt drive's boot loader that decide how its firmware is taken, read
// without the line: the caller passes the read of one attribute (the storage's binary read
// of instance 1), and the decoding asks it only for the replies it needs.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace galt_flash {

// The bytes of the attribute of the class; none when the read fails. A refused read
// raises TzError.
using ReadAttribute = std::function<std::optional<std::vector<std::uint8_t>>(int classId, int attribute)>;

// The drive series: with the flash status set, the drive's firmware version (below 4:
// series 1) or else its series attribute; with the status clear, the control object's
// version (from 8 on: series 2, unread or older: 1). False when a reply that decides is
// missing, empty or refused.
bool DriveSeries(const ReadAttribute& read, int& series);

} // namespace galt_flash
