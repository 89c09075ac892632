#pragma once
// The progress window of a database update or migration: how many custom motors have been
// copied. It has no close button; the run closes it.

#include <QDialog>

class QProgressBar;

namespace kandor {

class UpdateForm : public QDialog {
    Q_OBJECT
public:
    explicit UpdateForm(QWidget* parent = nullptr);

    void SetMax(int max);
    // One more motor copied: the bar moves and pending window messages run.
    void Increment();

    QProgressBar* UpdateProgress = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kandor
