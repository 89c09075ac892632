#pragma once
// The DeviceNet option page of a Galt drive (class -152, "Device Net"). The drive keeps
// its DeviceNet configuration in the global array "DNetConfigData" of ten elements; each
// value of the page is bound to one element of it. The page exists only while the array
// does, with size 10: its Init needs the array among its parent's global variables.

#include "framework/model/TzObject.h"

#include <memory>
#include <vector>

class TzAttribute;

class TzDeviceNetGalt : public TzObject {
public:
    static constexpr int kClassId = -152;
    static constexpr const char* kArrayName = "DNetConfigData";
    static constexpr int kArraySize = 10;

    TzDeviceNetGalt();
    ~TzDeviceNetGalt() override;
    void Init() override;
    // The value of element 0 to 9; null outside.
    TzAttribute* GetElement(int element) const;

private:
    std::vector<std::unique_ptr<TzAttribute>> m_values;
};
