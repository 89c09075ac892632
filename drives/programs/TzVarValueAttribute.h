#pragma once
// A value bound to one element of a Galt program variable: it is read from and written
// to that element (the variable's object and the element's attribute id).

#include "framework/model/TzLongAttribute.h"

class TzVariable;

class TzVarValueAttribute : public TzLongAttribute {
public:
    explicit TzVarValueAttribute(TzDevice*& device) : TzLongAttribute(device, 4) {}
    void Bind(TzVariable* variable, int element);
};
