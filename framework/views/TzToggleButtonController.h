#pragma once
// Writes the bound toggle's check state to its boolean attribute on a click.

#include "framework/views/TzButtonController.h"

class TZTOOLS_API TzToggleButtonController : public TzButtonController {
    Q_OBJECT
public:
    void OnClick() override;
};
