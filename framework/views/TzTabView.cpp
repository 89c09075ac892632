#include "framework/views/TzTabView.h"

#include "framework/model/TzUpdate.h"
#include "framework/views/TzTraceWindow.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

int TzTabView::m_ID = 1;

TzTabView::TzTabView(QWidget* parent) : QWidget(parent), m_close(new QPushButton("Close", this))
{
    connect(m_close, &QPushButton::clicked, this, [this] { TzTraceWindow::CloseFrame(this); });
}

TzTabView::~TzTabView()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

void TzTabView::AddTab(QWidget* page, const std::string& label)
{
    QRect rect = page->geometry();
    rect.moveTopLeft(QPoint(0, 0));
    m_size = m_size.isNull() ? rect : m_size.united(rect);
    m_pages.push_back(page);
    m_labels.push_back(label);
}

void TzTabView::OnInitialUpdate()
{
    const int width = m_size.width();
    const int height = m_size.height();
    if (QWidget* frame = window(); frame && frame != this)
        frame->resize(width + 20, height + 95);
    else
        resize(width + 20, height + 95);
    m_tabs = new QTabWidget(this);
    m_tabId = m_ID++;
    m_tabs->setGeometry(0, 0, width + 10, height + 30);
    m_tabs->show();
    m_tabs->raise();
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_tabs->addTab(m_pages[i], QString::fromStdString(m_labels[i]));
    m_close->setGeometry(width - 50, height + 35, 57, 25);
    m_tabs->setCurrentIndex(0);
    SetTabFont(80, "MS Sans Serif");
}

bool TzTabView::SetTabFont(int pointSizeTenths, const std::string& faceName)
{
    if (!m_tabs || pointSizeTenths <= 0)
        return false;
    QFont font(QString::fromStdString(faceName));
    font.setPointSizeF(pointSizeTenths / 10.0);
    m_tabs->tabBar()->setFont(font);
    return true;
}
