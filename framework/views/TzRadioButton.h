#pragma once
// One radio button of a group bound to an index selection: checked exactly while the
// selection's index is the button's value; a click sets that value.

#include "framework/views/TzBoundControl.h"

#include <QRadioButton>

#include <memory>

class TzRadioController;

class TZTOOLS_API TzRadioButton : public QRadioButton, public TzBoundControl {
    Q_OBJECT
public:
    explicit TzRadioButton(QWidget* parent = nullptr);
    ~TzRadioButton() override;

    // The controller is owned; several buttons of a group each own their own.
    void SetMvcData(TzMvcModel* model, TzRadioController* controller, int value);
    TzRadioController* GetController() const { return m_controller.get(); }
    int GetValue() const { return m_value; }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    std::unique_ptr<TzRadioController> m_controller;
    int m_value = 0;
};
