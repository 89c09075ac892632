#pragma once
// What the three regulators of a Galt axis share: attributes of the drive's regulator
// object from a table (floats, counts, choices, whole-value booleans), range checks with
// an exclusive end where a value must stay above (or below) it, the name attribute
// (id 2), and the object services the axis page and the drive root page run.

#include "drives/models/LegacyPage.h"
#include "framework/model/TzCommand.h"

#include <memory>
#include <span>
#include <vector>

namespace galt_reg {

// A table row named by name and attribute number (two rows may share a name).
struct Row {
    const char* name;
    int id;
};

// A service the object offers, from an object version on (0: every one).
struct Service {
    int number;
    std::uint32_t from = 0;
};

struct Record {
    const char* name;
    std::span<const drive_param::Def> table;
    std::span<const Row> properties;
    std::span<const Row> status;
    std::span<const Service> services;
    // Rows whose range excludes its lower end (a value must be greater than it).
    std::span<const char* const> exclusiveMin = {};
};

} // namespace galt_reg

class GaltRegulator : public legacy::TablePage {
public:
    // The service of that number; null when the object has none.
    TzCommand* GetService(int number) const;

protected:
    // Builds the table, the lists and the services of the record (from Init).
    void Build(const galt_reg::Record& record);

private:
    std::vector<std::unique_ptr<TzCommand>> m_services;
};
