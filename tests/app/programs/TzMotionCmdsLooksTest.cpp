// The "Motion Library" beside a converted script's source, and the conversion's results
// window, as a person sees them in a 1280 by 800 main window at the scale factor the test
// program runs with (the suite runs once at 1 and once at 1.5): nothing clipped.

#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzMotionCmdsDlgBar.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzEditFrame.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tz_motion_cmds_looks_test {
namespace {

using namespace tztest;

// The test starts the whole application on a temporary install folder, imports a small script and
// measures the windows that result. It goes through the results window first, then opens the
// converted source from the tree, which brings the editor and the command pane up together. The
// fixture prepares the folder, rejects dialogs and shuts the application down. Waits between the
// steps let the event loop finish layout before sizes are read or pictures are taken.
class LooksApp : public TzMorvaneApp {
protected:
    // Does nothing, so starting the application in the test skips this step.
    void StartFirstScan() override {}
};

class MotionCmdsLooks : public ShellTest {
protected:
    // The catalogue is copied last and overwrites a file of that name, and all of this happens
    // before the test starts the application on the folder.
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        // The catalogue the program installs.
        std::filesystem::copy_file(std::filesystem::path(TAVRIN_SOURCE_DIR) / "Resource/Install/MotionCmds.dat",
                                   m_install.Path() / "MotionCmds.dat",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The application is left and destroyed before the base class cleans up. The pointer is null
    // if the test stopped before creating it.
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }
    // Writes a picture only when the variable names a folder. The folder has to exist, since
    // saving does not create it.
    static void Save(QWidget* widget, const char* name)
    {
        if (const char* folder = std::getenv("TAVRIN_SCREENSHOT_DIR"))
            widget->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name));
    }
    // Compares the widget's own size with one line of the text in the widget's font; margins and
    // frames are not added.
    static void ExpectWhole(QWidget* widget, const QString& text)
    {
        EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        EXPECT_GE(widget->height(), widget->fontMetrics().height()) << text.toStdString();
    }

    TempDir m_install;
    // Answers a dialog with a rejection, so that none is left waiting for a person.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    // Declared last and so destroyed first, while the install folder and the dialog handler still
    // exist.
    std::unique_ptr<TzMorvaneApp> m_app;
};

TEST_F(MotionCmdsLooks, TheLibraryBesideTheEditorAndTheResultsWindowAreWhole)
{
    m_app = std::make_unique<LooksApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzMainFrame* frame = m_app->GetMainFrame();
    const qreal scale = frame->devicePixelRatioF();
    // Widget geometry is in logical pixels, so the screen size is divided by the scale: at 1.5 the
    // window is 853 by 533.
    frame->setGeometry(0, 0, int(1280 / scale), int(800 / scale));
    m_app->OnFileNew();
    const std::string script = m_install.File("conveyor.qps");
    // REPEAT without LOOP yields a warning but no error, so there is a message for the results
    // window and the project is still made.
    std::ofstream(script) << "PGMTYPE MAINPGM\nV1 = 5\nREPEAT\nEND\n";
    m_app->GetOffLineNodeMgr()->ImportFile(script);
    QTest::qWait(50);
    QMdiSubWindow* results = frame->MdiArea()->currentSubWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->windowTitle(), QStringLiteral("conveyor.qps - Conversion Results"));
    results->showMaximized();
    QTest::qWait(50);
    Save(frame, "conversion-results.png");

    QTreeWidgetItem* offLine = m_app->GetOffLineNodeMgr()->GetNode();
    offLine->setExpanded(true);
    QTreeWidgetItem* project = nullptr;
    // The script has no TITLE, so its project is called "Main".
    for (int i = 0; i < offLine->childCount(); ++i)
        if (offLine->child(i)->text(0) == QStringLiteral("Main"))
            project = offLine->child(i);
    ASSERT_NE(project, nullptr);
    project->setExpanded(true);
    ASSERT_GT(project->childCount(), 0);
    // The cast gives null if the project's first child is not a file node, and the check below
    // then stops the test.
    auto* source = dynamic_cast<TzFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(project->child(0)));
    ASSERT_NE(source, nullptr);
    source->DefaultAction();
    ASSERT_NE(source->GetEditorFrame(), nullptr);
    // The results window was in front until now; the pane is examined with the editor active.
    frame->MdiArea()->setActiveSubWindow(source->GetEditorFrame());
    QTest::qWait(50);
    TzMotionCmdsDlgBar* bar = frame->MotionCmdsBar();
    ASSERT_TRUE(bar->isVisible());
    // More than one group shows that the installed catalogue was read.
    ASSERT_GT(bar->GetGroupList()->count(), 1);
    QTest::qWait(50);
    Save(frame, "motion-library.png");

    // findChild returns the first label found in the pane, which is taken to be the caption of the
    // group list.
    ExpectWhole(bar->findChild<QLabel*>(), QStringLiteral("Command Group:"));
    ExpectWhole(bar->GetPasteButton(), QStringLiteral("Paste"));
    for (int i = 0; i < bar->GetGroupList()->count(); ++i)
        EXPECT_GE(bar->GetGroupList()->width(), bar->GetGroupList()->fontMetrics().horizontalAdvance(
                                                    bar->GetGroupList()->itemText(i)))
            << bar->GetGroupList()->itemText(i).toStdString();
    // The lists, the button and the help one below the other, all inside the pane.
    const QRect inside = bar->widget()->rect();
    for (QWidget* part : std::initializer_list<QWidget*>{bar->GetGroupList(), bar->GetCommandList(),
                                                         bar->GetPasteButton(), bar->GetHelpBox()})
        EXPECT_TRUE(inside.contains(part->geometry())) << part->metaObject()->className();
    EXPECT_LT(bar->GetCommandList()->geometry().bottom(), bar->GetPasteButton()->geometry().top());
    EXPECT_LT(bar->GetPasteButton()->geometry().bottom(), bar->GetHelpBox()->geometry().top());
    // Room for at least three lines of text, so the list stays usable in the small window at scale
    // 1.5.
    EXPECT_GE(bar->GetCommandList()->height(), 3 * bar->GetCommandList()->fontMetrics().height());
    // The first command is selected from the start, without a click.
    EXPECT_EQ(bar->GetCommandList()->currentRow(), 0);
}

}  // namespace
}  // namespace tz_motion_cmds_looks_test
