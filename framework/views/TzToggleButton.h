#pragma once
// A check box bound to a boolean attribute: ticked for true, enabled while the
// attribute is; a click writes the new state.

#include "framework/views/TzBoundControl.h"

#include <QCheckBox>

#include <memory>

class TzToggleButtonController;

class TZTOOLS_API TzToggleButton : public QCheckBox, public TzBoundControl {
    Q_OBJECT
public:
    explicit TzToggleButton(QWidget* parent = nullptr);
    ~TzToggleButton() override;

    void SetMvcData(TzMvcModel* model, TzToggleButtonController* controller);
    TzToggleButtonController* GetController() const { return m_controller.get(); }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    std::unique_ptr<TzToggleButtonController> m_controller;
};
