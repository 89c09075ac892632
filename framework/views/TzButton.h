#pragma once
// A push button bound to a command: enabled while the command is; a click executes it.

#include "framework/views/TzBoundControl.h"

#include <QPushButton>

#include <memory>

class TzButtonController;

class TZTOOLS_API TzButton : public QPushButton, public TzBoundControl {
    Q_OBJECT
public:
    explicit TzButton(QWidget* parent = nullptr);
    ~TzButton() override;

    void SetMvcData(TzMvcModel* model, TzButtonController* controller);
    TzButtonController* GetController() const { return m_controller.get(); }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    std::unique_ptr<TzButtonController> m_controller;
};
