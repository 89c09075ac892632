#pragma once
// A pane that consists of one properties grid filling it. The check box that shows or
// hides the pane is ticked exactly while the pane is not squeezed to nothing.

#include "framework/views/TzViewsExport.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class TzPropertiesGrid;

class TZTOOLS_API TzPropsView : public QWidget {
    Q_OBJECT
public:
    explicit TzPropsView(QWidget* parent = nullptr);

    TzPropertiesGrid* GetGrid() const { return m_grid; }
    void SetShowButton(QAbstractButton* button) { m_showButton = button; }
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
    QAbstractButton* m_showButton = nullptr;
};
