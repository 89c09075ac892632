#pragma once
// The root folder of an off-line database: every drive and project of the file hangs
// below it. The root is always class -181, instance 1; its name is stored as attribute
// -1000 of that object.

#include "framework/model/TzObject.h"

class TzKestFolder : public TzObject {
public:
    static constexpr int kClassId = -181;
    static constexpr int kInstance = 1;
    static constexpr int kNameAttribute = -1000;
    // What the constructor alone gives; the factory and the application set -181.
    static constexpr int kConstructedClassId = -200;

    TzKestFolder();
    ~TzKestFolder() override;

    // The base initialisation, then the name attribute is stored as -1000.
    void Init() override;
};
