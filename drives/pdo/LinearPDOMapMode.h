#pragma once
// The EtherCAT objects folder of a Quen drive. Copied from a folder of its own
// class, it takes the source's properties and, when the user option "CopyDepth" is 1 or
// more, tells its drive that the EtherCAT objects are to be saved after the copy (the PDO
// map and object-dictionary pages it would copy then are not part of the program yet).

#include "framework/model/TzObject.h"

class LinearPDOMapMode : public TzObject {
public:
    void Copy(TzObject* source, bool deep) override;
};
