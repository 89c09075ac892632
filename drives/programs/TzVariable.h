#pragma once
// A variable of a Galt drive program (class 24 "Array"): its "Type" (128), its "Size"
// (129, the number of elements) and its elements, each a 4-byte value of the variable
// (attribute kFirstElement + element). The variable views and the element kinds of the
// programs work are not built here.

#include "framework/model/TzObject.h"

#include <memory>
#include <vector>

class TzLongAttribute;
class TzUlongAttribute;

class TzVariable : public TzObject {
public:
    static constexpr int kClassId = 24;
    static constexpr int kFirstElement = 0x100;

    TzVariable();
    ~TzVariable() override;

    void Init() override;
    // Reads the size and makes the elements it gives.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool withChildren) override;
    // The properties, then every element.
    void SaveAll() override;

    int GetSize() const;
    // Makes the elements 0 to size - 1 (the values of elements kept are kept).
    void SetSize(int size);
    // Null outside 0 to size - 1.
    TzLongAttribute* GetElement(int element) const;

private:
    void MakeElements(int size);

    std::unique_ptr<TzUlongAttribute> m_type;
    std::unique_ptr<TzUlongAttribute> m_size;
    std::vector<std::unique_ptr<TzLongAttribute>> m_elements;
};
