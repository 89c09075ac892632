#pragma once
// Turns the user's actions on a bound edit into writes: the text is written with the
// attribute's SetAsString when Enter is released or the edit loses the focus.

#include "framework/views/TzViewsExport.h"

#include <QObject>

class QLineEdit;
class TzMvcModel;

class TZTOOLS_API TzEditController : public QObject {
    Q_OBJECT
public:
    void SetModel(TzMvcModel* model) { m_model = model; }
    TzMvcModel* GetModel() const { return m_model; }
    // Binds the controller to the edit: it sees the edit's events first.
    void SetCtl(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Write();

    TzMvcModel* m_model = nullptr;
    QLineEdit* m_edit = nullptr;
};
