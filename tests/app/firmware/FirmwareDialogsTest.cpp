// The firmware upgrade dialog and the batch download dialog over the on-line connection
// of a simulated VexaA drive: the checks before anything is sent, the download through the
// boot-mode node, the reconnect with its reset and the outcome shown; the batch archive
// made here with the archiver, its script and its refusals.

#include "app/online/TzOnLine.h"
#include "app/shell/TzBatchArchive.h"
#include "app/shell/TzFWUpgrade.h"
#include "app/shell/TzFWUpgradeASIC.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzBrokenNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/app/firmware/BootModeFixture.h"
#include "tests/app/firmware/DialogLooks.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/online/WorkspaceDouble.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>

namespace firmware_dialogs_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Matches the drive's answer to "EFU" while it is enabled; the responder in the refusal test sends
// it back through Ctl(GS) in place of the usual acknowledgement.
constexpr unsigned char GS = 0x1D;  // the drive refuses: it is enabled

// A drive object of any family with a device of its own: enabled for good if asked, its
// values read from a recording storage.
class StuckDevice : public TestDevice {
public:
    using TestDevice::TestDevice;
    // IsEnabled returns the flag that a test sets, and ToggleEnable only counts, so a device
    // marked enabled still reads as enabled after the dialog has tried to disable it. The count
    // shows how often it tried.
    bool IsEnabled() override { return enabled; }
    void ToggleEnable() override { ++toggles; }
    bool enabled = false;
    int toggles = 0;
};

// Builds on the simulated line of OnLineFixture and adds a workspace double, recorded waits and a
// folder for image files. The workspace is initialised from OnLine(), which works because the base
// class is constructed before the members.
struct FirmwareLine : OnLineFixture {
    WorkspaceDouble workspace{OnLine()};
    RecordedWaits waits;
    TempDir files;

    // Gives the simulated drive replies for the commands a download sends, so that a test goes
    // wrong only where it changes a reply or installs a responder of its own.
    FirmwareLine()
    {
        for (const char* command : {"EFU", "ETC14", "ETC16", "ETC17", "ETC18", "FU100"})
            drive.AddAcknowledged(command);
        // The hardware value and the three download values the dialog reads first.
        for (const char* command : {"MDM31", "MDM73", "MDM74", "MDM75"})
            drive.SetValue(command, "1");
    }

    // ASSERT_EQ needs a function returning void and leaves only this helper, so after a failed
    // scan the calling test goes on with the failure already recorded. The message prints the
    // boxes shown so far, which often tell why no drive was found.
    void ScanDrive()
    {
        OnLine().Refresh();
        RunScan();
        ASSERT_EQ(OnLine().GetChildren().size(), 1u) << ::testing::PrintToString(boxes.Texts());
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = files.File(name);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode and the string's own length keep zero bytes and
        // line ends exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A drive of the class on the line's root, answering from a recording storage; the root
    // owns the device and the storage, the fixture takes the drive away at the end.
    TzObject* AddFake(int classId, RecordingStorage*& storage, StuckDevice*& device)
    {
        // The storage and the device are handed back through the reference parameters so that a
        // test can still set replies, the enabled flag and read the log after the drive has joined
        // the root.
        storage = new RecordingStorage;
        device = new StuckDevice(storage, false);
        auto* object = new TzObject;
        object->Init();
        object->SetClass(classId);
        object->DoSetDevice(device);
        object->GetName()->SetValue("Fake", TzValueOrigin::Given);
        OnLine().AddChild(object, false);
        // The list holds plain pointers for the destructor and owns nothing while the test runs.
        fakes.push_back(object);
        return object;
    }
    // Runs while the workspace and the root still exist, since members and base are destroyed
    // after this body. The child list is searched again for each fake because RemoveChild changes
    // it. A fake no longer on the root, such as one replaced by its boot-mode pair, is skipped:
    // its pointer is compared but not followed.
    ~FirmwareLine() override
    {
        for (TzObject* fake : fakes) {
            const auto& children = OnLine().GetChildren();
            if (std::find(children.begin(), children.end(), fake) == children.end())
                continue;
            OnLine().RemoveChild(fake);
            delete fake;
        }
    }
    std::vector<std::string> ListTexts(TzFirmwareDialog& dialog) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < dialog.DriveList()->count(); ++i)
            texts.push_back(dialog.DriveList()->item(i)->text().toStdString());
        return texts;
    }
    std::vector<TzObject*> fakes;
};

// Compares whole entries, so "ETC16" does not match a longer entry that merely begins with it.
bool Has(const Texts& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Follows a whole successful upgrade. The image of 257 bytes is the tag, 0x11 bytes, four zero
// bytes at 252 to 255 and one more 0x11, so it holds no 0xFF; a 0xFF among the received bytes
// could then only have been added on the way.
TEST_F(FirmwareLine, TheUpgradeSendsTheImageFindsTheDriveAgainAndResetsIt)
{
    ScanDrive();
    TzFWUpgrade dialog(&OnLine(), workspace.onLineNode, nullptr);
    EXPECT_EQ(ListTexts(dialog), Texts{"Drive"});
    const std::string image = Image("VxAF", 257);
    dialog.FileEdit()->setText(QString::fromStdString(Write("vexaa.bin", image)));
    // Drops the exchanges of the scan and of the dialog's construction, so that the positions
    // compared below belong to the download alone.
    sim.ClearLog();
    dialog.OnBeginLoad();

    const Texts sent = Sent();
    // Gives the index of the first such entry, or sent.size() when there is none. Because "EFU" is
    // asserted to be present, a log without "SET702" fails the order check instead of passing it.
    const auto at = [&](const char* command) { return std::find(sent.begin(), sent.end(), command) - sent.begin(); };
    ASSERT_TRUE(Has(sent, "EFU")) << ::testing::PrintToString(sent);
    EXPECT_LT(at("SET702"), at("EFU"));
    EXPECT_EQ(at("EFU") + 1, at("ETC14"));
    EXPECT_TRUE(Has(sent, "ETC16")) << "the reset after the reconnect";
    // The image's bytes went out raw, as they are, and no fill byte with them.
    const std::string received = sim.Received();
    EXPECT_NE(received.find(image), std::string::npos);
    EXPECT_EQ(received.find('\xFF'), std::string::npos);
    EXPECT_EQ(boxes.Texts(), Texts{"Firmware download finished successfully."});
    EXPECT_EQ(dialog.Status()->text().toStdString(), "Firmware upgrade complete!");
    EXPECT_EQ(ListTexts(dialog), Texts{"Drive"});
    EXPECT_EQ(dialog.Progress()->value(), 100);
    EXPECT_TRUE(dialog.BeginButton()->isEnabled());
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    ASSERT_EQ(workspace.DriveItems(), Texts{"Drive"});
}

// Four bytes are a valid tag with no content behind it. The refusal comes from within the
// download, not from the checks before it, which is why the status ends as not complete and the
// drive has to be scanned again.
TEST_F(FirmwareLine, AnImageOfItsTagAloneIsRefusedAndTheDriveIsFoundAgainUntouched)
{
    ScanDrive();
    TzFWUpgrade dialog(&OnLine(), workspace.onLineNode, nullptr);
    dialog.FileEdit()->setText(QString::fromStdString(Write("tag.bin", "VxAF")));
    sim.ClearLog();
    dialog.OnBeginLoad();
    EXPECT_EQ(boxes.Texts(), Texts{"Invalid File\nThe image holds nothing after its tag."});
    // The drive is found again (the scan reads it), but neither readied nor reset.
    const Texts sent = Sent();
    for (const char* command : {"EFU", "ETC14", "ETC16"})
        EXPECT_FALSE(Has(sent, command)) << command << " in " << ::testing::PrintToString(sent);
    EXPECT_EQ(sim.Received().find("VxAF"), std::string::npos);
    EXPECT_EQ(dialog.Status()->text().toStdString(), "Firmware upgrade did not complete!");
    EXPECT_EQ(workspace.DriveItems(), Texts{"Drive"});
}

TEST_F(FirmwareLine, ARefusedReadyingOrACancelEndsWithTheUpgradeNotComplete)
{
    ScanDrive();
    // The drive refuses "EFU" because it is enabled.
    sim.SetResponder([this](const std::string& frame) {
        // Only the "EFU" frame is answered differently; every other frame still reaches the
        // simulated drive, so the scan and the reads before the readying behave as usual.
        return frame.find("#EFU:") != std::string::npos ? Ctl(GS) : drive.Respond(frame);
    });
    {
        TzFWUpgrade dialog(&OnLine(), workspace.onLineNode, nullptr);
        dialog.FileEdit()->setText(QString::fromStdString(Write("a.bin", Image("VxAF", 300))));
        dialog.OnBeginLoad();
        EXPECT_EQ(boxes.Texts(), Texts{"Unable to ready the firmware upgrade mode step1.\nMake sure drive is not ready."});
        EXPECT_EQ(dialog.Status()->text().toStdString(), "Firmware upgrade did not complete!");
    }
    // Puts the normal replies back before the second half, whose download must get past "EFU" to
    // reach the transfer.
    sim.SetResponder(drive.Responder());
    boxes.Clear();

    // Cancel clicked during the transfer, Yes to the question, No to the reset.
    TzFWUpgrade dialog(&OnLine(), workspace.onLineNode, nullptr);
    dialog.FileEdit()->setText(QString::fromStdString(Write("b.bin", Image("VxAF", 600))));
    // The answers are used in order: Yes goes to the cancel question and No to the reset question.
    // The third box is only a notice that follows from the No.
    boxes.Answer(platform::MsgAnswer::kYes);
    boxes.Answer(platform::MsgAnswer::kNo);
    // Clicks at every pump, though a click on a disabled button does nothing in Qt, and the
    // question is expected just once. The hook is declared after the dialog and so destroyed
    // first, which keeps the pump from calling into a dialog that is gone.
    PumpHook click([&] { dialog.CancelButton()->click(); });
    sim.ClearLog();
    dialog.OnBeginLoad();
    EXPECT_EQ(boxes.Texts(),
              (Texts{"The firmware will not be upgraded.\nAre you sure you want to cancel the firmware upgrade?",
                     "Do you want to Reset the drive now?",
                     "The new firmware will be used the next time the drive is powered up or reset."}));
    EXPECT_TRUE(Has(Sent(), "FU100"));
    EXPECT_EQ(dialog.Status()->text().toStdString(), "Firmware upgrade did not complete!");
}

// Each case breaks one condition and expects the box of that check alone, plus an unchanged drive
// list. The first block runs with no scan and no fakes, so the list is empty and that refusal
// comes even though "x.bin" does not exist.
TEST_F(FirmwareLine, TheChecksBeforeTheDownloadSendNothing)
{
    {
        TzFWUpgrade empty(&OnLine(), workspace.onLineNode, nullptr);
        empty.FileEdit()->setText("x.bin");
        empty.OnBeginLoad();
        EXPECT_EQ(boxes.Texts(), Texts{"No drives to upgrade"});
    }
    // A Brenn drive in new hardware refuses an old image; its name gives the version.
    RecordingStorage* brennStorage = nullptr;
    StuckDevice* brennDevice = nullptr;
    // The fakes appear in the list in the order they are added: the Brenn drive is row 0 and the
    // enabled drive row 1, which the row numbers in the table rely on.
    AddFake(-119, brennStorage, brennDevice);
    brennStorage->replies["MDM31"] = "200";
    RecordingStorage* stuckStorage = nullptr;
    StuckDevice* stuck = nullptr;
    AddFake(-600, stuckStorage, stuck);
    stuck->enabled = true;

    const std::string old = Write("Brenn_APP_V1.30.hex", ":00000001FF\n");
    const std::string odd = Write("brenn.hex", ":00000001FF\n");
    const std::string bin = Write("vexa.bin", "VxAF");
    struct Case {
        int row;  // -1: no selection
        std::string file;
        Texts boxes;
    };
    // The Brenn rows differ only in the file. "Brenn_APP_V1.30.hex" yields a version, 1.30, that
    // is too old for this hardware value, while "brenn.hex" yields none and is refused for its
    // name. Row 1 takes a ".bin" file, so it gets as far as the enabled check.
    const std::vector<Case> cases = {
        {-1, bin, {"A drive must be selected"}},
        {0, "", {"You must enter a firmware file name"}},
        {0, files.File("none.hex"), {"File " + files.File("none.hex") + "\nDoes not exist"}},
        {0, old, {"Does not download the old firmware in new hardware drive."}},
        {0, odd, {"The selected file is not incorrect file-namimg. Please check file."}},
        {1, bin,
         {"Caution, Target drive is enabled.\nDo you want upgrade firmware after driver disable?",
          "Can not be diabled. Please check dirver."}},
    };
    for (const Case& test : cases) {
        boxes.Clear();
        TzFWUpgrade dialog(&OnLine(), workspace.onLineNode, nullptr);
        dialog.DriveList()->setCurrentRow(test.row);
        // Setting the row to -1 clears the current item; the selection is cleared as well, so that
        // no drive counts as chosen.
        if (test.row < 0)
            dialog.DriveList()->clearSelection();
        dialog.FileEdit()->setText(QString::fromStdString(test.file));
        // Needed by the last case, where OK to the caution lets the dialog try to disable the
        // drive. The device stays enabled, so the second box follows, and the toggle count of 1
        // after the loop shows a single try.
        boxes.Answer(platform::MsgAnswer::kOk);
        dialog.OnBeginLoad();
        EXPECT_EQ(boxes.Texts(), test.boxes) << test.file;
        EXPECT_EQ(ListTexts(dialog), (Texts{"Fake", "Fake"})) << test.file;
    }
    EXPECT_EQ(stuck->toggles, 1);
    EXPECT_TRUE(Sent().empty());
}

// Checks the batch dialog as it opens, before a file is chosen, and compares its fixed labels with
// those of the single upgrade dialog.
TEST_F(FirmwareLine, TheBatchDialogOffersTheFlashDelaysAndShowsItsLabelsWhole)
{
    ScanDrive();
    TzFWUpgradeASIC dialog(&OnLine(), workspace.onLineNode, nullptr);
    QStringList delays;
    for (int i = 0; i < dialog.DelayCombo()->count(); ++i)
        delays << dialog.DelayCombo()->itemText(i);
    EXPECT_EQ(delays, (QStringList{"5 sec", "10 sec", "15 sec", "20 sec"}));
    // The first choice waits one second longer than its label, 6 for "5 sec"; the other three wait
    // as long as they say.
    for (const auto& [choice, seconds] : {std::pair{0, 6}, std::pair{1, 10}, std::pair{2, 15}, std::pair{3, 20}})
        EXPECT_EQ(TzFWUpgradeASIC::FlashDelaySeconds(choice), seconds);
    EXPECT_EQ(dialog.Status()->text().toStdString(), TzFWUpgradeASIC::kEnterText);
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    ExpectNothingClipped(dialog, "TAVRIN_BATCH_SHOT");

    // The static texts of each dialog, the status line aside: the file name of the batch
    // dialog has none above it.
    const auto statics = [](const TzFirmwareDialog& shown, const QLabel* status) {
        // findChildren follows the order in which the child widgets were added, so the joined text
        // checks the order of the labels as well as their wording. The status label is left out by
        // its address, not by its text.
        QStringList texts;
        for (const QLabel* label : shown.findChildren<QLabel*>())
            if (label != status)
                texts << label->text();
        return texts.join(" | ").toStdString();
    };
    EXPECT_EQ(statics(dialog, dialog.Status()), "Select the Drive to Upgrade: | Flash Clear Time :");
    TzFWUpgrade upgrade(&OnLine(), workspace.onLineNode, nullptr);
    EXPECT_EQ(statics(upgrade, upgrade.Status()),
              "Select the Drive to Upgrade: | Enter the pathname of the new Firmware File:");
}

// Each dialog's browse button offers its kinds of file, one entry a kind, with the dialog's
// default extension; the file chosen there becomes the dialog's file name.
TEST_F(FirmwareLine, TheBrowseListsOfferOneEntryAKindOfFile)
{
    ScanDrive();
    TzFWUpgrade upgrade(&OnLine(), workspace.onLineNode, nullptr);
    TzFWUpgradeASIC batch(&OnLine(), workspace.onLineNode, nullptr);
    struct Case {
        TzFirmwareDialog* dialog;
        QStringList offered;
        const char* suffix;
        const char* file;
    };
    const Case cases[] = {
        {&upgrade, {"Firmware Files (*.bin)", "Firmware Files (*.hex)"}, "bin", "VexaA_2_20.bin"},
        {&batch, {"Batch Download File(*.biz)", "All Files (*.*)"}, "biz", "update.biz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Write(c.file, "image");
        QStringList offered;
        QString suffix;
        // The driver meets the modal dialog that the click opens and answers in place of a user. A
        // dialog that is not a QFileDialog is rejected, which leaves the offered list empty and
        // fails the comparison below.
        DialogDriver dialogs([&](QDialog& shown) {
            auto* files = qobject_cast<QFileDialog*>(&shown);
            if (!files)
                return static_cast<int>(QDialog::Rejected);
            offered = files->nameFilters();
            // Qt gives the default suffix without its leading dot, hence "bin" and "biz" in the
            // table.
            suffix = files->defaultSuffix();
            files->selectFile(QString::fromStdString(path));
            return static_cast<int>(QDialog::Accepted);
        });
        c.dialog->BrowseButton()->click();
        EXPECT_EQ(dialogs.Runs(), 1);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(suffix, c.suffix);
        EXPECT_EQ(c.dialog->FileEdit()->text().toStdString(), path);
    }
}

// Each pass adds one drive, has the root replace it with its boot-mode drive and takes that away
// again. The replacement must keep the name and fill the single place in the tree; a second drive
// left beside it would make the child count 2.
TEST_F(FirmwareLine, TheOnLineRootTurnsEachFamilysDriveIntoItsBootModePair)
{
    struct Case {
        int driveClass;
        int bootClass;
    };
    // Pairs of a drive's class and the class of its boot-mode drive. The distance between the two
    // differs from family to family, for example 40 for -600 but 55 for -700, so one cannot be
    // computed from the other by a fixed step.
    const Case cases[] = {
        {-600, -560},   {-900, -860},   {-1300, -1260}, {-700, -655},   {-559, -531}, {-859, -831}, {-1500, -1472},
        {-1259, -1231}, {-1200, -1172}, {-797, -769},   {-1000, -972},  {-151, -137}, {-119, -104}, {-136, -121},
    };
    for (const Case& test : cases) {
        RecordingStorage* storage = nullptr;
        StuckDevice* device = nullptr;
        TzObject* drive = AddFake(test.driveClass, storage, device);
        TzObject* boot = OnLine().MakeBrokenDrive(drive);
        ASSERT_NE(boot, nullptr) << test.driveClass;
        EXPECT_EQ(boot->GetClass(), test.bootClass);
        EXPECT_EQ(boot->GetName()->GetValue(), "Fake") << test.driveClass;
        // Asked again, the boot-mode drive comes back as it is.
        EXPECT_EQ(OnLine().MakeBrokenDrive(boot), boot);
        ASSERT_EQ(workspace.onLineItem->childCount(), 1) << test.driveClass;
        QTreeWidgetItem* item = workspace.onLineItem->child(0);
        EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 42) << test.driveClass;
        EXPECT_NE(dynamic_cast<TzBrokenNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)), nullptr) << test.driveClass;
        // The boot-mode drive must go before the next pass, whose check expects exactly one item
        // under the root. Removing it does not delete it, so the test does both.
        OnLine().RemoveChild(boot);
        delete boot;
    }
}

TEST(FirmwareUpgradeNames, TheBrennRuleReadsTheVersionFromTheFileName)
{
    // The version packs the major number above bit 16 and the minor number above bit 8: 1.30 gives
    // 0x10000 + 30 * 0x100 = 0x11E00. Without a separator, "V131" reads as 1.31, or 0x11F00. A
    // negative entry stands for the refusal code expected instead of a version.
    const std::pair<const char*, int> cases[] = {
        {"Brenn_APP_V1.30.hex", 0x11E00},
        {"c:/fw/brenn_app_v1_31.hex", 0x11F00},
        {"Brenn_APP_V131.hex", 0x11F00},
        {"Brenn_APP_VX.31.hex", -TzFirmwareDialog::kBadFileVersion},
        {"Brenn_APP_V0.00.hex", -TzFirmwareDialog::kBadFileVersion},
        {"Brenn_V1.30.hex", -TzFirmwareDialog::kBadFileName},
    };
    for (const auto& [name, expected] : cases) {
        int refusal = 0;
        const int version = TzFWUpgrade::BrennFileVersion(name, refusal);
        EXPECT_EQ(refusal == 0 ? version : -refusal, expected) << name;
    }
}

// ---- Batch download ---------------------------------------------------------------------

struct BatchLine : FirmwareLine {
    // Points TMPDIR at a folder of the fixture's own, where Qt places temporary folders on Unix,
    // so that anything a run leaves behind can be seen. tempRoot already exists here because
    // members are built before this body.
    BatchLine()
    {
        // Each run's folder would land here; none may stay.
        m_hadTemp = qEnvironmentVariableIsSet("TMPDIR");
        m_previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(tempRoot.Path()));
        drive.SetValue("MDM73", "300");
        drive.SetValue("MDM74", "2");
        drive.SetValue("MDM75", "1");
        drive.SetValue("SET150", "1234");
    }
    // Restores the environment of the process for the tests that follow. An unset variable is
    // unset again rather than left empty, which is what m_hadTemp is kept for.
    ~BatchLine() override
    {
        if (m_hadTemp)
            qputenv("TMPDIR", m_previousTemp);
        else
            qunsetenv("TMPDIR");
    }

    // A ".biz" of the files, made with the archiver; empty when there is none.
    std::string MakeBiz(const std::string& name, const std::map<std::string, std::string>& contents,
                        const std::string& password = TzBatchArchive::kDefaultPassword)
    {
        const std::string archiver = TzBatchArchive::FindArchiver();
        if (archiver.empty())
            return {};
        // Holds the loose files only until the archive is made and goes when the function returns,
        // so it cannot be mistaken for a run folder left behind. The arguments are passed to the
        // process as a list, without a shell, so paths with spaces stay whole.
        TempDir source;
        QStringList arguments = {"a", "-t7z", QString::fromStdString(files.File(name)),
                                 "-p" + QString::fromStdString(password)};
        for (const auto& [file, bytes] : contents) {
            std::ofstream(source.File(file), std::ios::binary) << bytes;
            arguments << QString::fromStdString(source.File(file));
        }
        QProcess process;
        process.start(QString::fromStdString(archiver), arguments);
        process.waitForFinished(60000);
        return process.exitCode() == 0 ? files.File(name) : std::string();
    }
    // Runs one batch from a fresh dialog and returns its boxes. No row is chosen, so the run
    // depends on the drive the dialog selects by itself. Log and boxes are cleared after
    // construction, and the status is copied out because the dialog is destroyed on return.
    Texts Run(const std::string& biz, int delayChoice = 0)
    {
        TzFWUpgradeASIC dialog(&OnLine(), workspace.onLineNode, nullptr);
        dialog.DelayCombo()->setCurrentIndex(delayChoice);
        dialog.FileEdit()->setText(QString::fromStdString(biz));
        sim.ClearLog();
        boxes.Clear();
        dialog.OnBeginLoad();
        lastStatus = dialog.Status()->text().toStdString();
        return boxes.Texts();
    }
    bool NoRunFolderLeft() const { return QDir(QString::fromStdString(tempRoot.Path())).isEmpty(); }

    TempDir tempRoot;
    std::string lastStatus;

private:
    bool m_hadTemp = false;
    QByteArray m_previousTemp;
};

// Has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and let the test run on.
#define REQUIRE_ARCHIVER()                                                                      \
    if (TzBatchArchive::FindArchiver().empty())                                                 \
    GTEST_SKIP() << "No 7z archiver (7z, 7zz or 7za) is installed; tools/install-deps.sh installs it."

// Covers the script forms that are accepted: a comment line, an empty line, a command in lower
// case with a space before its colon, CRLF line ends, and a message that contains a colon itself.
// The MSG line adds no box, since the only one expected is that of the finished download.
TEST_F(BatchLine, TheScriptSetsADigitChecksTheRevisionAndDownloadsAfterTheFlashDelay)
{
    REQUIRE_ARCHIVER();
    ScanDrive();
    const std::string image = "VxAF" + std::string(125, 'A');
    const std::string biz = MakeBiz("run.biz", {{"cmd.txt", "; a batch\r\n\r\ncmd_wbit : 150 0 F\r\n"
                                                            "PRODUCTREV: REV. B\r\nPRODUCTTYPE: ANALOG\r\n"
                                                            "MSG: Step: two\r\nDOWNLOAD: fw.bin\r\nOSVER: 1\r\n"},
                                                {"fw.bin", image}});
    ASSERT_FALSE(biz.empty());
    EXPECT_EQ(Run(biz), Texts{"Firmware download finished successfully."});
    const Texts sent = Sent();
    // The drive reads "1234" for SET150. "150 0 F" replaces the digit at position 0, counted from
    // the right, so "123F" is written back.
    EXPECT_TRUE(Has(sent, "CHP150123F")) << ::testing::PrintToString(sent);
    EXPECT_TRUE(Has(sent, "ETC17"));  // the batch code of a "VxAF" image
    EXPECT_TRUE(Has(sent, "ETC16"));  // the reset after the download
    EXPECT_NE(sim.Received().find(image), std::string::npos);
    // "5 sec" waits six seconds between the readying and the first block.
    EXPECT_TRUE(std::find(waits.waits.begin(), waits.waits.end(), 6000) != waits.waits.end());
    EXPECT_TRUE(NoRunFolderLeft());
    EXPECT_EQ(workspace.DriveItems(), Texts{"Drive"});
}

TEST_F(BatchLine, ALineThatFailsStopsTheRunWithItsText)
{
    REQUIRE_ARCHIVER();
    ScanDrive();
    struct Case {
        std::string script;
        Texts boxes;
    };
    // Position 4 lies outside the four digits of the value, whose positions run from 0 to 3.
    // "../x" is refused although the archive holds an "x", because the path leads out of the
    // folder. The long line has 5 + 130 = 135 characters, and its box shows the first 127: "MSG: "
    // and 122 of the x.
    const std::vector<Case> cases = {
        {"PRODUCTREV: b\n", {"Invalid Product Revision : b."}},
        {"PRODUCTTYPE: NETWORK\n", {"Invalid Board Type : NETWORK."}},
        {"CMD_WBIT: 150 4 F\n", {"Invalid command : CMD_WBIT."}},
        {"CMD_WBIT: 7 0 F\n", {"Invalid command : CMD_WBIT."}},    // a reply of two digits
        {"CMD_WBIT: 999 0 F\n", {"Invalid command : CMD_WBIT."}},  // the drive refuses the read
        {"DOWNLOAD: ../x\n", {"Failed to open file\n../x"}},
        {"MSG: " + std::string(130, 'x') + "\n",
         {"The script line is too long and was not carried out:\nMSG: " + std::string(122, 'x')}},
    };
    for (const Case& test : cases) {
        const std::string biz = MakeBiz("stop.biz", {{"cmd.txt", test.script}, {"x", "secret"}});
        ASSERT_FALSE(biz.empty());
        const Texts shown = Run(biz);
        EXPECT_EQ(shown, test.boxes) << test.script;
        EXPECT_EQ(lastStatus, TzFWUpgradeASIC::kEnterText) << test.script;
        EXPECT_FALSE(Has(Sent(), "EFU")) << test.script;
        EXPECT_FALSE(Has(Sent(), "CHP007")) << test.script;
        EXPECT_TRUE(NoRunFolderLeft()) << test.script;
        // The archiver's "a" command adds to an archive that already exists, so the file is
        // removed to give each case an archive holding its own files alone.
        std::filesystem::remove(biz);
    }
}

// The bad image is named last, behind a register write and a good image. If images were checked
// only when their line is reached, those two steps would already have changed the drive; the test
// therefore expects none of their commands in the log.
TEST_F(BatchLine, EveryImageOfTheScriptIsCheckedBeforeItsFirstStep)
{
    REQUIRE_ARCHIVER();
    ScanDrive();
    const std::string good = "VxAF" + std::string(125, 'A');
    struct Case {
        std::map<std::string, std::string> images;
        std::string box;
    };
    const std::vector<Case> cases = {
        {{{"a.bin", good}, {"b.bin", "VxAF"}}, "Invalid File\nThe image holds nothing after its tag."},
        {{{"a.bin", good}, {"b.bin", ""}}, "Invalid File\nThe file is empty."},
        {{{"a.bin", good}, {"b.bin", "AF7N" + std::string(60, 'A')}}, "Error : Unsupported file"},
        {{{"a.bin", good}}, "Failed to open file\nb.bin"},
    };
    for (const Case& test : cases) {
        std::map<std::string, std::string> contents = test.images;
        // A step that writes to the drive, a good image, then the bad one.
        contents["cmd.txt"] = "CMD_WBIT: 150 0 F\nDOWNLOAD: a.bin\nDOWNLOAD: b.bin\n";
        const std::string biz = MakeBiz("check.biz", contents);
        ASSERT_FALSE(biz.empty());
        EXPECT_EQ(Run(biz), Texts{test.box});
        const Texts sent = Sent();
        for (const char* command : {"SET150", "CHP150123F", "EFU", "ETC17", "ETC16"})
            EXPECT_FALSE(Has(sent, command)) << test.box << ": " << command;
        EXPECT_EQ(sim.Received().find(good), std::string::npos) << test.box;
        EXPECT_EQ(workspace.DriveItems(), Texts{"Drive"}) << test.box;
        EXPECT_TRUE(NoRunFolderLeft()) << test.box;
        // Matters most for the last case: a "b.bin" kept from an earlier archive would be found,
        // and the expected failure to open it would not occur.
        std::filesystem::remove(biz);
    }
}

// The image goes out, but the drive answers the rescan from its boot loader (its version
// too old): the image did not start. Both dialogs fail the load as the command-line loader
// does; the batch stops there, so the script's next line never reaches the drive.
TEST_F(BatchLine, ADriveThatComesBackInItsBootLoaderFailsTheLoadInBothDialogs)
{
    REQUIRE_ARCHIVER();
    const std::string image = "VxAF" + std::string(125, 'A');
    const std::string biz =
        MakeBiz("boot.biz", {{"cmd.txt", "DOWNLOAD: fw.bin\nCMD_WBIT: 150 0 F\n"}, {"fw.bin", image}});
    ASSERT_FALSE(biz.empty());
    const std::string singleImage = Image("VxAF", 257);
    const std::string single = Write("single.bin", singleImage);
    // Kept because the responder below lowers VER during each pass; the next pass has to start
    // from a drive that scans as normal.
    const std::string version = drive.Value("VER");
    struct Case {
        const char* dialog;
        std::function<Texts(std::string&)> run;  // the boxes; the status it ends with
        // A reference to one of the two strings above, which outlive the table.
        const std::string& image;
        Texts boxes;
    };
    const std::string tooOld = "Firmware on node 1 is too old. The firmware must be upgraded.";
    // The single upgrade reports the finished transfer first and learns of the boot loader in the
    // rescan. The batch shows no such box here, and its closing text suggests a longer flash
    // delay.
    const std::vector<Case> cases = {
        {"Upgrade Firmware",
         [&](std::string& status) {
             TzFWUpgrade dialog(&OnLine(), workspace.onLineNode, nullptr);
             dialog.FileEdit()->setText(QString::fromStdString(single));
             boxes.Clear();
             dialog.OnBeginLoad();
             status = dialog.Status()->text().toStdString();
             return boxes.Texts();
         },
         singleImage,
         {"Firmware download finished successfully.", tooOld, "Firmware upgrade did not complete!"}},
        {"batch",
         [&](std::string& status) {
             const Texts shown = Run(biz);
             status = lastStatus;
             return shown;
         },
         image,
         {tooOld, "Firmware upgrade did not complete.\n\nPlease Increase the Flash Delay Time and Retry this"}},
    };
    for (const Case& test : cases) {
        drive.SetValue("VER", version);
        ScanDrive();
        // Whichever batch code the image asks for, the drive stays in its boot loader.
        sim.SetResponder([this](const std::string& frame) {
            // VER drops to 0.9 only once a batch code arrives. The scan before the download
            // therefore still sees a usable drive, and the rescan after it finds one that is too
            // old.
            for (const char* code : {"#ETC14:", "#ETC17:"})
                if (frame.find(code) != std::string::npos)
                    drive.SetValue("VER", "0.9");
            return drive.Respond(frame);
        });
        sim.ClearLog();
        std::string status;
        const Texts shown = test.run(status);
        sim.SetResponder(drive.Responder());
        EXPECT_EQ(shown, test.boxes) << test.dialog;
        EXPECT_NE(status, "Firmware upgrade complete!") << test.dialog;
        EXPECT_FALSE(Has(shown, "Firmware upgrade complete!")) << test.dialog;
        EXPECT_NE(sim.Received().find(test.image), std::string::npos) << test.dialog << ": the image went out";
        EXPECT_FALSE(Has(Sent(), "SET150")) << test.dialog << ": the step after the failed one ran";
        EXPECT_FALSE(Has(Sent(), "CHP150123F")) << test.dialog;
        // The drive stays in the tree, as its boot-mode node, to be loaded again.
        EXPECT_EQ(workspace.DriveItems(), Texts{"1 - Needs Firmware Upgrade!"}) << test.dialog;
    }
    EXPECT_TRUE(NoRunFolderLeft());
}

// No drive is on the line for the first two runs, yet the box speaks of the archive, so the
// archive is opened before the drive is looked at. One file is a real archive with another
// password, the other is plain text with the right extension.
TEST_F(BatchLine, AnArchiveThatDoesNotOpenOrABrennDriveIsRefusedBeforeTheDriveIsTouched)
{
    REQUIRE_ARCHIVER();
    const std::string wrong =
        MakeBiz("wrong.biz", {{"cmd.txt", "DOWNLOAD: fw.bin\n"}, {"fw.bin", "VxAF" + std::string(60, 'A')}}, "guess");
    ASSERT_FALSE(wrong.empty());
    EXPECT_EQ(Run(wrong), Texts{"Invalid Batch Download File.\nThis file is not supported"});
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(NoRunFolderLeft());
    EXPECT_EQ(lastStatus, TzFWUpgradeASIC::kEnterText);

    const std::string notArchive = Write("plain.biz", "DOWNLOAD: fw.bin\n");
    EXPECT_EQ(Run(notArchive), Texts{"Invalid Batch Download File.\nThis file is not supported"});

    // A Brenn drive is refused once the archive is open.
    const std::string good = MakeBiz("good.biz", {{"cmd.txt", "MSG: hello\n"}});
    RecordingStorage* storage = nullptr;
    StuckDevice* device = nullptr;
    AddFake(-119, storage, device);
    EXPECT_EQ(Run(good), Texts{"F/W Upgrade is not supported for Pramo or Brenn"});
    // The fake drive talks through its own recording storage, so this log is the one that shows
    // whether the refused run sent it anything.
    EXPECT_TRUE(storage->TakeLog().empty());
}

}  // namespace
}  // namespace firmware_dialogs_test
