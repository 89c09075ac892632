#pragma once
// A pane that consists of one properties grid filling it, collapsed while the pane is
// squeezed to nothing.

#include "framework/views/TzViewsExport.h"

#include <QPointer>
#include <QWidget>

class TzPropertiesGrid;

class TZTOOLS_API TzPropsView : public QWidget {
    Q_OBJECT
public:
    explicit TzPropsView(QWidget* parent = nullptr);

    TzPropertiesGrid* GetGrid() const { return m_grid; }
    // Remembers the focused child (the grid, when the focus lies inside it): 1, else 0.
    int SaveFocusControl();
    QWidget* GetSavedFocus() const { return m_savedFocus; }
    // The view's activation changed.
    void OnActivateView(bool active);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TzPropertiesGrid* m_grid;
    QPointer<QWidget> m_savedFocus;
};
