#pragma once
// The acceleration plot of the cam editor.

#include "app/programs/TzCamPlotView.h"

class TzCamAccelView : public TzCamPlotView {
public:
    explicit TzCamAccelView(QWidget* parent = nullptr) : TzCamPlotView(Accel, parent) {}
};
