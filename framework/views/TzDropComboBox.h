#pragma once
// A drop-down list that lets its owner refill it each time it opens.

#include "framework/views/TzViewsExport.h"

#include <QComboBox>

#include <functional>

class TZTOOLS_API TzDropComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TzDropComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    void SetBeforePopup(std::function<void()> refill) { m_refill = std::move(refill); }
    void showPopup() override;

private:
    std::function<void()> m_refill;
};
