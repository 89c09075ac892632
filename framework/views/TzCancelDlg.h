#pragma once
// The small modeless window of a long operation that runs on the user-interface thread:
// its caption, its message and a Cancel button (Escape too). Cancel only marks the state;
// the operation polls the state between its steps (TzCancelDlgState::Cancel) and the
// window stays open until its owner destroys it. It takes input while the main window is
// disabled.

#include "framework/model/TzCancelDlgState.h"
#include "framework/views/TzViewsExport.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

class TZTOOLS_API TzCancelDlg : public QDialog {
    Q_OBJECT
public:
    TzCancelDlg(const std::string& message, const std::string& caption, QWidget* parent = nullptr);

    TzCancelDlgState& State() { return m_state; }
    // The state's answer: 1 once Cancel was pressed (waiting window messages run first).
    int Cancel() { return m_state.Cancel(); }
    QPushButton* CancelButton() const { return m_pCancel; }

protected:
    void reject() override { m_state.OnCancel(); }

private:
    TzCancelDlgState m_state;
    QLabel* m_pMessage;
    QPushButton* m_pCancel;
};
