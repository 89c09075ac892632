#pragma once
// An action an object offers (a command row, a context-menu entry).

#include "framework/model/TzMvcModel.h"

class TZTOOLS_API TzBaseCommand : public TzMvcModel {
public:
    ~TzBaseCommand() override = default;
    virtual bool Execute(bool show) = 0;
};
