#pragma once
// An edit box bound to an attribute: it shows the attribute's text and enabled state;
// its controller writes what the user types.

#include "framework/views/TzBoundControl.h"

#include <QLineEdit>

#include <memory>

class TzEditController;

class TZTOOLS_API TzEdit : public QLineEdit, public TzBoundControl {
    Q_OBJECT
public:
    explicit TzEdit(QWidget* parent = nullptr);
    ~TzEdit() override;

    // Binds the model (not owned) and the controller (owned), then shows the model.
    void SetMvcData(TzMvcModel* model, TzEditController* controller);
    TzEditController* GetController() const { return m_controller.get(); }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    std::unique_ptr<TzEditController> m_controller;
};
