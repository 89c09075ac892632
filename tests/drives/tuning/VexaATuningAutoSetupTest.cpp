// The smart tuning auto-setup windows of the VexaA, VexaAD and VexaNB drives: opened from
// their tuningless nodes through the application (VexaA from firmware 522, in engineering
// mode), one per family and replaced at each opening, and the acceleration time read as an
// integer on VexaA and as a real number on VexaNB.

#include "app/shell/TzMorvaneApp.h"
#include "drives/tuning/TzTuningNodes.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/VexaADTuningAutoSetup.h"
#include "drives/tuning/VexaADTuningless.h"
#include "drives/tuning/VexaATuningAutoSetup.h"
#include "drives/tuning/VexaATuningless.h"
#include "drives/tuning/VexaNBTuningAutoSetup.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_tuning_auto_setup_test {
namespace {

using namespace tztest;
using Kind = TzMorvaneApp::TuningKind;

struct AutoSetupFamilies : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TzMorvaneApp app;

    AutoSetupFamilies()
    {
        tuning::RegisterTuningWindows(app);
        app.SetEngMode(true);
    }
    ~AutoSetupFamilies() override
    {
        for (const char* family : {"VexaA", "VexaAD", "VexaNB"})
            app.CloseTuningWindows(family);
    }
    static std::unique_ptr<TzTuninglessNodeMgr> Node(TzTuningless& page)
    {
        if (auto* a = dynamic_cast<VexaATuningless*>(&page))
            return std::make_unique<VexaATuninglessNodeMgr>(a, nullptr, nullptr);
        if (auto* ad = dynamic_cast<VexaADTuningless*>(&page))
            return std::make_unique<VexaADTuninglessNodeMgr>(ad, nullptr, nullptr);
        return std::make_unique<VexaNBTuninglessNodeMgr>(dynamic_cast<VexaNBTuningless*>(&page), nullptr, nullptr);
    }
    static bool Offers(TzTuninglessNodeMgr& node)
    {
        const std::vector<std::string> rows = RowTexts(node);
        return std::find(rows.begin(), rows.end(), "Smart Tuning Autosetup") != rows.end();
    }
};

TEST_F(AutoSetupFamilies, EachTuninglessNodeOpensItsFamilysWindowAndReopeningReplacesIt)
{
    const std::unique_ptr<TzObject> vexaA = MakeVexaDrive(factory, "VexaA");
    TzAttribute* firmware = dynamic_cast<VexaADrive&>(*vexaA).Find("VexaA Current Firmware Version");
    ASSERT_TRUE(firmware->SetInternalAsString("521"));
    std::unique_ptr<TzTuninglessNodeMgr> node = Node(PageOf<TzTuningless>(*vexaA));
    EXPECT_FALSE(Offers(*node)) << "VexaA below 522";
    ASSERT_TRUE(firmware->SetInternalAsString("522"));
    node = Node(PageOf<TzTuningless>(*vexaA));
    EXPECT_TRUE(Offers(*node));
    app.SetEngMode(false);
    EXPECT_FALSE(Offers(*node)) << "engineering mode only";
    app.SetEngMode(true);

    struct Case {
        const char* family;
        unsigned command;
    };
    const Case cases[] = {{"VexaA", 42544}, {"VexaAD", 61543}, {"VexaNB", 42835}};
    std::vector<std::unique_ptr<TzObject>> drives;
    for (const Case& c : cases) {
        drives.push_back(MakeVexaDrive(factory, c.family));
        if (c.family == std::string("VexaA")) {
            ASSERT_TRUE(dynamic_cast<VexaADrive&>(*drives.back()).Find("VexaA Current Firmware Version")->SetInternalAsString("522"));
        }
        const std::unique_ptr<TzTuninglessNodeMgr> familyNode = Node(PageOf<TzTuningless>(*drives.back()));
        familyNode->DoCommand(c.command);
        TzTuningWindow* window = app.GetTuningWindow(c.family, Kind::AutoSetup);
        ASSERT_NE(window, nullptr) << c.family;
        EXPECT_TRUE(window->GetWidget()->isVisible()) << c.family;
        window->GetWidget()->setObjectName(QString::fromLatin1(c.family));
    }
    EXPECT_NE(dynamic_cast<VexaATuningAutoSetup*>(app.GetTuningWindow("VexaA", Kind::AutoSetup)), nullptr);
    EXPECT_NE(dynamic_cast<VexaADTuningAutoSetup*>(app.GetTuningWindow("VexaAD", Kind::AutoSetup)), nullptr);
    EXPECT_NE(dynamic_cast<VexaNBTuningAutoSetup*>(app.GetTuningWindow("VexaNB", Kind::AutoSetup)), nullptr);

    // A second VexaA opening makes a new window; the other families' stay.
    Node(PageOf<TzTuningless>(*drives.front()))->DoCommand(42544);
    EXPECT_TRUE(app.GetTuningWindow("VexaA", Kind::AutoSetup)->GetWidget()->objectName().isEmpty());
    EXPECT_EQ(app.GetTuningWindow("VexaAD", Kind::AutoSetup)->GetWidget()->objectName(), "VexaAD");
    EXPECT_EQ(app.GetTuningWindow("VexaNB", Kind::AutoSetup)->GetWidget()->objectName(), "VexaNB");
}

TEST_F(AutoSetupFamilies, TheAccelerationTimeIsAnIntegerOnVexaAAndRoundedOnVexaNB)
{
    for (const auto& [family, stored] : {std::pair{"VexaA", "12"}, std::pair{"VexaNB", "13"}}) {
        const std::unique_ptr<TzObject> drive = MakeVexaDrive(factory, family);
        std::unique_ptr<VexaABTuningAutoSetup> window;
        if (family == std::string("VexaA"))
            window = std::make_unique<VexaATuningAutoSetup>(drive.get());
        else
            window = std::make_unique<VexaNBTuningAutoSetup>(drive.get());
        window->show();
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("1246"));
        ASSERT_NE(edit, nullptr);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(edit, &in);
        edit->setText(QStringLiteral("12.7"));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
        EXPECT_EQ(PageOf<TzTuningless>(*drive).GetAccDecTimeAttribute()->GetAsString(), stored) << family;
        EXPECT_EQ(edit->text().toStdString(), stored) << family;
    }
}

}  // namespace
}  // namespace vexa_a_tuning_auto_setup_test
