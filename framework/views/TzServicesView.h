#pragma once
// The services pane of a properties view: the services grid filling the pane, and the
// "Show Commands" box ticked exactly while the pane is open.

#include "framework/views/TzViewsExport.h"

#include <QWidget>

class QAbstractButton;
class TzServicesGrid;

class TZTOOLS_API TzServicesView : public QWidget {
    Q_OBJECT
public:
    explicit TzServicesView(QWidget* parent = nullptr);

    TzServicesGrid* GetGrid() const { return m_pGrid; }
    void SetShowButton(QAbstractButton* button) { m_pShowButton = button; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TzServicesGrid* m_pGrid;
    QAbstractButton* m_pShowButton = nullptr;
};
