#pragma once
// Shows existing windows as the pages of a tab control, with a Close button below. The
// view is sized to the largest page; it tells its observers when it goes away.

#include "framework/model/TzMvcModel.h"
#include "framework/views/TzViewsExport.h"

#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

class QPushButton;
class QTabWidget;

class TZTOOLS_API TzTabView : public QWidget, public TzMvcModel {
    Q_OBJECT
public:
    explicit TzTabView(QWidget* parent = nullptr);
    ~TzTabView() override;

    void AddTab(QWidget* page, const std::string& label);
    // Lays the pages out in the tab control; called once the pages are added.
    void OnInitialUpdate();
    bool SetTabFont(int pointSizeTenths, const std::string& faceName);

    QTabWidget* GetTabControl() const { return m_tabs; }
    QPushButton* GetCloseButton() const { return m_close; }
    int GetTabControlId() const { return m_tabId; }
    // The union of the pages' sizes.
    QRect GetSizeRect() const { return m_size; }

private:
    static int m_ID;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_close;
    std::vector<QWidget*> m_pages;
    std::vector<std::string> m_labels;
    QRect m_size;
    int m_tabId = 0;
};
