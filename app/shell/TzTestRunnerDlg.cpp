/*
 * Shows a CppUnit test tree and runs the part the user picks. AddTest takes ownership of the root
 * test and mirrors it as tree items that carry plain pointers to the tests. RunSelected follows
 * the current item's pointer back to its test, runs it through TzSelfTests and replaces the
 * results text with the report. The items are therefore valid only as long as m_pTest holds the
 * same root.
 */
#include "app/shell/TzTestRunnerDlg.h"

#include "app/shell/TzModalDialog.h"
#include "app/shell/TzSelfTests.h"

#include <cppunit/Test.h>
#include <cppunit/TestResultCollector.h>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data role under which an item keeps its test as a void pointer; it does not own the test.
constexpr int kTestRole = Qt::UserRole + 1;

// Recurses depth first; a test without children ends the recursion.
void AddItems(QTreeWidgetItem* parent, CppUnit::Test* test)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(QString::fromStdString(test->getName())));
    item->setData(0, kTestRole, QVariant::fromValue(static_cast<void*>(test)));
    for (int i = 0; i < test->getChildTestCount(); ++i)
        AddItems(item, test->getChildTestAt(i));
}

} // namespace

TzTestRunnerDlg::TzTestRunnerDlg(QWidget* parent)
    : QDialog(parent), m_pTree(new QTreeWidget(this)), m_pResults(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Test Runner"));
    m_pTree->setObjectName(QStringLiteral("tests"));
    m_pTree->setHeaderHidden(true);
    m_pResults->setObjectName(QStringLiteral("results"));
    m_pResults->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open after a click, unlike Close, which rejects it.
    QPushButton* run = buttons->addButton(QStringLiteral("&Run"), QDialogButtonBox::ActionRole);
    run->setObjectName(QStringLiteral("run"));
    connect(run, &QPushButton::clicked, this, &TzTestRunnerDlg::RunSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTree);
    layout->addWidget(m_pResults);
    layout->addWidget(buttons);
    resize(480, 400);
}

// Defined here, where CppUnit::Test is a complete type, because the unique_ptr member has to
// delete it.
TzTestRunnerDlg::~TzTestRunnerDlg() = default;

void TzTestRunnerDlg::AddTest(CppUnit::Test* test)
{
    // Releases the previous tree of tests, so its items must go too. A null test leaves an empty
    // runner, and RunSelected then does nothing.
    m_pTest.reset(test);
    m_pTree->clear();
    if (!test)
        return;
    // The root is built apart because its parent is the tree widget, while AddItems expects an
    // item.
    auto* root = new QTreeWidgetItem(m_pTree, QStringList(QString::fromStdString(test->getName())));
    root->setData(0, kTestRole, QVariant::fromValue(static_cast<void*>(test)));
    for (int i = 0; i < test->getChildTestCount(); ++i)
        AddItems(root, test->getChildTestAt(i));
    m_pTree->expandAll();
}

void TzTestRunnerDlg::RunSelected()
{
    if (!m_pTest)
        return;
    // Starts with the whole tree; a current item narrows the run to its suite or single test.
    CppUnit::Test* test = m_pTest.get();
    if (QTreeWidgetItem* item = m_pTree->currentItem())
        test = static_cast<CppUnit::Test*>(item->data(0, kTestRole).value<void*>());
    // Fresh for each click, so results of earlier runs do not add up.
    CppUnit::TestResultCollector collector;
    TzSelfTests::NotRunList notRun;
    TzSelfTests::Run(test, collector, &notRun);
    m_pResults->setPlainText(QString::fromStdString(TzSelfTests::Report(collector, notRun)));
}

QString TzTestRunnerDlg::GetResultText() const
{
    return m_pResults->toPlainText();
}

int TzTestRunnerDlg::DoModal()
{
    return TzModalDialog::Exec(*this);
}

void TzTestRunnerDlg::OnTest()
{
    TzTestRunnerDlg runner;
    runner.AddTest(TzSelfTests::MakeAllTests());
    runner.DoModal();
}
