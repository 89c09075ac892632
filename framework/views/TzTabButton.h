#pragma once
// A push button that passes the focus it receives on to another window.

#include "framework/views/TzViewsExport.h"

#include <QPointer>
#include <QPushButton>

class TZTOOLS_API TzTabButton : public QPushButton {
    Q_OBJECT
public:
    explicit TzTabButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    void SetFocusTarget(QWidget* target) { m_target = target; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QPointer<QWidget> m_target;
};
