#pragma once
// The runner of the built-in self-tests (the Help menu's "Test"): lists the suites and
// tests of the registry, runs the chosen one (or all) and shows the failures.

#include <QDialog>

#include <memory>

namespace CppUnit {
class Test;
}
class QPlainTextEdit;
class QTreeWidget;

class TzTestRunnerDlg : public QDialog {
    Q_OBJECT
public:
    explicit TzTestRunnerDlg(QWidget* parent = nullptr);
    ~TzTestRunnerDlg() override;

    // The runner takes the test (with everything under it).
    void AddTest(CppUnit::Test* test);
    // Runs the selected test, or every test when none is selected; shows the outcome.
    void RunSelected();
    QString GetResultText() const;
    int DoModal();

    // The "Test" command: a runner with the registry "All Tests", run modally.
    static void OnTest();

private:
    std::unique_ptr<CppUnit::Test> m_pTest;
    QTreeWidget* m_pTree;
    QPlainTextEdit* m_pResults;
};
