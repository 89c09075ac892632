#pragma once
// The velocity plot of the cam editor: draggable point velocities in polynomial mode.

#include "app/programs/TzCamPlotView.h"

class TzCamVelocityView : public TzCamPlotView {
public:
    explicit TzCamVelocityView(QWidget* parent = nullptr) : TzCamPlotView(Velocity, parent) {}
};
