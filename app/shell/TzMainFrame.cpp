#include "app/shell/TzMainFrame.h"

#include <QMdiArea>

TzMainFrame::TzMainFrame(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this))
{
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setTabsClosable(true);
    setCentralWidget(m_mdiArea);
    setWindowTitle(QStringLiteral("Tavrin"));
    resize(1024, 768);
}
