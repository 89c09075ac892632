#pragma once
// Service-information page of a VexaA drive: the "Product Code" choice (parameter 702)
// whose text tells the drive which product it is.

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"

#include <initializer_list>

class VexaAServiceInfo : public TzObject {
public:
    static constexpr int kClassId = -585;

    VexaAServiceInfo();
    void Init() override;

    TzIndexSelection& GetProductCode() { return m_productCode; }

protected:
    struct Code {
        int value;
        const char* text;
    };
    // Adds these product codes to the shared list (a variant's own products).
    void AddProductCodes(std::initializer_list<Code> codes);
    // Defines the page's "Drive Model" (parameter 700) with 0 "Undefined" and the model
    // codes, each shown as its number.
    void DefineDriveModel(TzIndexSelection& model, std::initializer_list<int> codes);

private:
    TzIndexSelection m_productCode{GetDevice()};
};
