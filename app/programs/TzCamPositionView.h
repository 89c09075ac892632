#pragma once
// The position plot of the cam editor: draggable points and the point menu.

#include "app/programs/TzCamPlotView.h"

class TzCamPositionView : public TzCamPlotView {
public:
    explicit TzCamPositionView(QWidget* parent = nullptr) : TzCamPlotView(Position, parent) {}
};
