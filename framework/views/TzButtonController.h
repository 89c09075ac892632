#pragma once
// Runs the bound button's command on a click; a command that fails shows its message.

#include "framework/views/TzViewsExport.h"

#include <QObject>

class QAbstractButton;
class TzMvcModel;

class TZTOOLS_API TzButtonController : public QObject {
    Q_OBJECT
public:
    void SetModel(TzMvcModel* model) { m_model = model; }
    TzMvcModel* GetModel() const { return m_model; }
    virtual void SetCtl(QAbstractButton* button) { m_button = button; }
    virtual void OnClick();

protected:
    QAbstractButton* Button() const { return m_button; }

private:
    TzMvcModel* m_model = nullptr;
    QAbstractButton* m_button = nullptr;
};
