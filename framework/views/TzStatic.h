#pragma once
// A static text bound to an attribute: shows its text (unless label-only, which keeps
// the caption) and follows its enabled state.

#include "framework/views/TzBoundControl.h"

#include <QLabel>

class TZTOOLS_API TzStatic : public QLabel, public TzBoundControl {
    Q_OBJECT
public:
    explicit TzStatic(QWidget* parent = nullptr) : QLabel(parent) {}

    void SetMvcData(TzMvcModel* model, bool labelOnly);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    bool m_labelOnly = true;
};
