#pragma once
// The services pane of a properties view: the services grid filling the pane, collapsed
// while the pane is squeezed to nothing.

#include "framework/views/TzViewsExport.h"

#include <QWidget>

class TzServicesGrid;

class TZTOOLS_API TzServicesView : public QWidget {
    Q_OBJECT
public:
    explicit TzServicesView(QWidget* parent = nullptr);

    TzServicesGrid* GetGrid() const { return m_pGrid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TzServicesGrid* m_pGrid;
};
