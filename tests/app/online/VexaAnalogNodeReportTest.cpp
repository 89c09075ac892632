// Reports of the analog drive nodes: the Modbus lines of the name and motor model
// registers and the VexaT "Drive Modbus Report" in register order.

#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/online/WorkspaceDouble.h"

#include <QTreeWidgetItem>

#include <sstream>

namespace vexa_analog_node_report_test {
namespace {

using namespace tztest;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.back() == '\r')
            lines.push_back(line.substr(0, line.size() - 1));
        else
            lines.push_back(line);
    return lines;
}

TEST(VexaTNodeMgr, ModbusLinesSortOnceEachAndDropShortOnes)
{
    EXPECT_EQ(VexaTNodeMgr::SortModbusLines("  960:4142\r\n  101:0001\r\n\r\n  960:4142\r\n 1024:00000010\r\ntail"),
              "  101:0001\r\n  960:4142\r\n 1024:00000010\r\n");
}

using VexaTNodeReport = OnLineFixture;

TEST_F(VexaTNodeReport, StringRegistersAndTheModbusReportInRegisterOrder)
{
    WorkspaceDouble workspace(OnLine());
    auto drive = std::make_unique<VexaTDrive>();
    ASSERT_NE(drive, nullptr);
    drive->Init();
    drive->GetName()->SetValue("AB", TzValueOrigin::Given);
    auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("AB")});
    auto* node = new VexaTNodeMgr(drive.get(), item, &workspace.tree);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();

    const std::vector<std::string> name = Lines(node->BuildModbusReportLine(drive->GetName(), 0, 20, ""));
    ASSERT_EQ(name.size(), 16u);
    EXPECT_EQ(name[0], "  960:4142");
    EXPECT_EQ(name[1], "  961:0000") << "past the text: zeros at 960";
    EXPECT_EQ(name[15], "  975:0000");

    TzStringAttribute model(drive->GetDevice(), 0, TzStringAttribute::Raw, ' ');
    model.SetModbusAddress(940);
    const std::vector<std::string> empty = Lines(node->BuildModbusReportLine(&model, 0, 20, ""));
    ASSERT_EQ(empty.size(), 16u);
    EXPECT_EQ(empty[0], "  940:0020");
    EXPECT_EQ(empty[1], "  941:2020") << "blanks at 940";

    node->OnDriveModbusReport();
    const std::vector<std::string> report = Lines(node->GetReportText());
    ASSERT_GT(report.size(), 16u);
    int previous = -1;
    for (const std::string& line : report) {
        const int reg = std::stoi(line.substr(0, 5));
        EXPECT_GT(reg, previous) << "ascending, once each: " << line;
        previous = reg;
    }
    EXPECT_NE(std::find(report.begin(), report.end(), "  960:4142"), report.end());
    // The seven preset velocities at 211 to 217, reported once, by the group page that lists them.
    for (int reg = 211; reg <= 217; ++reg) {
        const std::string head = "  " + std::to_string(reg) + ":";
        EXPECT_EQ(std::count_if(report.begin(), report.end(),
                                [&](const std::string& line) { return line.rfind(head, 0) == 0; }),
                  1)
            << reg;
    }
    // The mode node and its preset node add no lines of their own.
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(0) == "Mode Configuration") {
            TzNodeMgr* mode = TzWorkspaceView::NodeMgrOf(item->child(i));
            ASSERT_NE(mode, nullptr);
            std::string own;
            mode->ModbusReport(own);
            for (int j = 0; j < item->child(i)->childCount(); ++j)
                if (item->child(i)->child(j)->text(0) == "Preset")
                    TzWorkspaceView::NodeMgrOf(item->child(i)->child(j))->ModbusReport(own);
            EXPECT_EQ(own, "");
        }
    node->Cleanup();
    TzWorkspaceView::SetNodeMgr(item, nullptr);
    delete node;
    delete item;
}

}  // namespace
}  // namespace vexa_analog_node_report_test
