#pragma once
// Service-information page of a VexaA drive: the "Product Code" choice (parameter 702)
// whose text tells the drive which product it is.

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"

class VexaAServiceInfo : public TzObject {
public:
    static constexpr int kClassId = -585;

    VexaAServiceInfo();
    void Init() override;

    TzIndexSelection& GetProductCode() { return m_productCode; }

private:
    TzIndexSelection m_productCode{GetDevice()};
};
