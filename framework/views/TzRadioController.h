#pragma once
// Sets the bound index selection to a radio button's value on a click. A value the
// selection did not take brings every button of the group back in line with it.

#include "framework/views/TzViewsExport.h"

#include <QObject>

class TzMvcModel;

class TZTOOLS_API TzRadioController : public QObject {
    Q_OBJECT
public:
    void SetModel(TzMvcModel* model) { m_model = model; }
    TzMvcModel* GetModel() const { return m_model; }
    virtual void OnClick(int value);

private:
    TzMvcModel* m_model = nullptr;
};
