/*
 * Arranges the editor's panes in nested splitters and gives them all the same cam. The view
 * observes the cam itself as well, because the width of the left column depends on the linear
 * mode. Resizing keeps the proportions of the plots and then places the columns again.
 */
#include "app/programs/TzCamView.h"

#include "app/programs/TzCamAccelView.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamPositionView.h"
#include "app/programs/TzCamPropsView.h"
#include "app/programs/TzCamTableView.h"
#include "app/programs/TzCamUpdate.h"
#include "app/programs/TzCamVelocityView.h"
#include "framework/model/TzUpdate.h"

#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

TzCamView::TzCamView(QWidget* parent)
    : QWidget(parent), m_columns(new QSplitter(Qt::Horizontal)), m_plots(new QSplitter(Qt::Vertical)),
      m_props(new TzCamPropsView), m_table(new TzCamTableView), m_position(new TzCamPositionView),
      m_velocity(new TzCamVelocityView), m_accel(new TzCamAccelView)
{
    auto* left = new QSplitter(Qt::Vertical);
    left->addWidget(m_props);
    left->addWidget(m_table);
    left->setStretchFactor(1, 1);
    m_plots->addWidget(m_position);
    m_plots->addWidget(m_velocity);
    m_plots->addWidget(m_accel);
    // The two minimum heights are repeated as lower limits in resizeEvent and should change with
    // them.
    m_velocity->setMinimumHeight(60);
    m_accel->setMinimumHeight(70);
    m_columns->addWidget(left);
    m_columns->addWidget(m_plots);
    m_columns->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_columns);
    resize(900, 600);
    PlaceColumns();
}

TzCamView::~TzCamView()
{
    // The cam is released before the observers are told, so that what they do to it no longer
    // reaches this view.
    BindCam(nullptr);
    // The tree node asks about unsaved edits now.
    UpdateAllObservers(TzUpdate::Destroying);
}

void TzCamView::SetCam(TzCamFile* cam)
{
    BindCam(cam);
    m_props->SetCam(cam);
    m_table->SetCam(cam);
    m_position->SetCam(cam);
    m_velocity->SetCam(cam);
    m_accel->SetCam(cam);
    m_leftWidth = cam && cam->IsLinear() ? kLinearLeftWidth : kLeftWidth;
    PlaceColumns();
}

void TzCamView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const TzCamUpdate* hint = HintOf(subject, message);
    if (hint && hint->kind == TzCamProfile::LinearSwitched) {
        m_leftWidth = m_pCam->IsLinear() ? kLinearLeftWidth : kLeftWidth;
        PlaceColumns();
    }
}

void TzCamView::PlaceColumns()
{
    // The plots are given at least 200 pixels, even when the view is narrower than both columns
    // together.
    const int total = std::max(width(), m_leftWidth + 200);
    m_columns->setSizes({m_leftWidth, total - m_leftWidth});
}

void TzCamView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int height = event->size().height();
    if (height <= 0)
        return;
    // The plots keep their proportions; at the first sizing each of the top two gets a third.
    const QList<int> rows = m_plots->sizes();
    const int total = rows.size() == 3 ? rows[0] + rows[1] + rows[2] : 0;
    // The first sizing divides the height itself: 500 gives 166, 166 and 168, the last plot taking
    // the remainder.
    if (!m_sized || total <= 0) {
        m_plots->setSizes({height / 3, height / 3, height - 2 * (height / 3)});
        m_sized = true;
    } else {
        // Shares are rounded to steps of one fiftieth. Heights of 305, 145 and 150 give 0.5 and
        // 0.24 of 600, so 300 and 144, and the last plot gets the remaining 156. The splitter then
        // fits these sizes to its real height.
        const double p0 = std::round(50.0 * rows[0] / total) / 50.0;
        const double p1 = std::round(50.0 * rows[1] / total) / 50.0;
        const int first = static_cast<int>(total * p0);
        const int second = std::max(60, static_cast<int>(total * p1));
        m_plots->setSizes({first, second, std::max(70, total - first - second)});
    }
    PlaceColumns();
}
