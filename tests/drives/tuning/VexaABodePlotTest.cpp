// The Bode plot test pages of the VexaA, VexaAD, VexaT, VexaNB and VexaNV drives (the Bode
// plot engine over each family's record): the gains and filters a run saves by family and
// edition, the VexaA firmware rule of its copies, the VexaT register, the node's rows and
// its closing, and the network read of 4097 samples handed over as 4096 pairs.

#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNBComm.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"
#include "drives/tuning/VexaABodePlot.h"
#include "drives/tuning/VexaADBodePlot.h"
#include "drives/tuning/VexaNBBodePlot.h"
#include "drives/tuning/VexaNVBodePlot.h"
#include "drives/tuning/VexaTBodePlot.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_bode_plot_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The tests build drives by family name, take the Bode plot page out of each, and wrap it in the
// node manager that fits its class, so one test body serves several families. The drive owns the
// page and the node only points to it, which is why each test makes the drive first and keeps it
// to the end. Edition and engineering mode are switched on an app object created before any drive.
// The network read needs no fixture: it plays canned replies through a simulated link and counts
// what the page keeps.
struct BodePages : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    std::unique_ptr<TzObject> Make(const std::string& family) { return MakeVexaDrive(factory, family); }
    // Tries the page classes one after another. Whatever matches none of the first four is taken
    // for a VexaNV page, so a new family needs its own branch above the last return.
    static std::unique_ptr<TzBodePlotNodeMgr> Node(TzBodePlotPage& page)
    {
        if (auto* a = dynamic_cast<VexaABodePlot*>(&page))
            return std::make_unique<VexaABodePlotNodeMgr>(a, nullptr, nullptr);
        if (auto* ad = dynamic_cast<VexaADBodePlot*>(&page))
            return std::make_unique<VexaADBodePlotNodeMgr>(ad, nullptr, nullptr);
        if (auto* t = dynamic_cast<VexaTBodePlot*>(&page))
            return std::make_unique<VexaTBodePlotNodeMgr>(t, nullptr, nullptr);
        if (auto* nb = dynamic_cast<VexaNBBodePlot*>(&page))
            return std::make_unique<VexaNBBodePlotNodeMgr>(nb, nullptr, nullptr);
        return std::make_unique<VexaNVBodePlotNodeMgr>(dynamic_cast<VexaNVBodePlot*>(&page), nullptr, nullptr);
    }
};

TEST_F(BodePages, EachFamilySavesItsGainsAndFiltersAndShowsThemInItsNode)
{
    TzMorvaneApp app;
    // The number in saved also gives the size of the node's filter group: four of the saved
    // attributes are not filters, and the others come as frequency, width and depth for each
    // filter. So 13 is 4 + 3 × 3 and 19 is 4 + 5 × 3.
    struct Case {
        const char* family;
        bool wexo;
        int classId;
        std::size_t saved;
        bool compositeHidden;
    };
    // VexaA stands here twice because its list grows with the edition, while VexaAD has all five
    // filters with the edition flag off.
    const Case cases[] = {
        {"VexaA", false, -527, 13, true},  {"VexaA", true, -527, 19, true},   {"VexaAD", false, -1227, 19, true},
        {"VexaT", false, -659, 13, true},  {"VexaNB", false, -824, 13, false}, {"VexaNV", false, -1468, 13, false},
    };
    for (const Case& c : cases) {
        // Set before the drive is made, so that page and node are both built under the edition
        // being tested.
        app.m_bWexo = c.wexo;
        const std::unique_ptr<TzObject> drive = Make(c.family);
        TzBodePlotPage& page = PageOf<TzBodePlotPage>(*drive);
        const std::string where = std::string(c.family) + (c.wexo ? " WEXO" : "");
        EXPECT_EQ(page.GetClass(), c.classId) << where;
        const std::vector<TzAttribute*> saved = page.SavedAttributes();
        EXPECT_EQ(saved.size(), c.saved) << where;
        // A null entry would be a saved name that the page does not have. The last entry is
        // dereferenced just below, so a failure here explains a crash there.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), nullptr), 0) << where << ": every one found";
        // The list has to end with the depth of the highest filter, the 5th for 19 entries and the
        // 3rd for 13, which pins its order as well as its length.
        EXPECT_EQ(saved.back()->GetName(),
                  std::string(c.saved == 19 ? "5th" : "3rd") + " Resonant Frequency Suppression Filter Depth")
            << where;
        EXPECT_EQ(page.Attr("Test Run For ANF Config").IsHidden(), c.compositeHidden) << where;

        const std::unique_ptr<TzBodePlotNodeMgr> node = Node(page);
        node->SetupNode();
        const auto layout = Layout(*node);
        const Texts* filters = GroupNamed(layout, "Resonant Frequency Suppression Filter");
        // Stops the test here because the pointer is dereferenced next. It points into layout,
        // which therefore has to stay alive as a named local.
        ASSERT_NE(filters, nullptr) << where;
        EXPECT_EQ(filters->size(), c.saved - 4) << where;
    }
    app.m_bWexo = false;
}

TEST_F(BodePages, TheNodeOffersTheUserGainRunInEngineeringModeAndClosingSwitchesTheTestOff)
{
    TzMorvaneApp app;
    for (const char* family : {"VexaA", "VexaNB"}) {
        const std::unique_ptr<TzObject> drive = Make(family);
        TzBodePlotPage& page = PageOf<TzBodePlotPage>(*drive);
        const std::unique_ptr<TzBodePlotNodeMgr> node = Node(page);
        // The same node is asked for its rows before and after the mode changes, so the extra user
        // gain row must follow the current mode and not the one in force when the node was built.
        app.SetEngMode(false);
        EXPECT_EQ(RowTexts(*node), (Texts{"Start Excitation & Measure ", "Draw BodePlot", "Save Parameters"})) << family;
        app.SetEngMode(true);
        EXPECT_EQ(RowTexts(*node), (Texts{"Start Excitation & Measure ", "Start Excitation & Measure(User Gain) ",
                                          "Draw BodePlot", "Save Parameters"}))
            << family;
        // Switched on first so that the Disable after closing is a real change. CanClose both
        // answers true and turns the test function off.
        ASSERT_TRUE(page.Attr("Bode Plot Function Enable").SetAsString("Enable", TzValueOrigin::Given));
        EXPECT_TRUE(node->CanClose(nullptr));
        EXPECT_EQ(page.Attr("Bode Plot Function Enable").GetAsString(), "Disable") << family;
    }
    app.SetEngMode(false);
}

TEST_F(BodePages, AVexaACopyNeedsFirmware259AndTheVexaTCompositeIsAtRegister428)
{
    // The target starts at 0501, which is neither outcome: 0711 means the source text was taken,
    // and 0400 means firmware 258 made the copy write a fixed text instead of leaving the target
    // alone.
    for (const auto& [firmware, expected] : {std::pair{"258", "0400"}, std::pair{"259", "0711"}}) {
        const std::unique_ptr<TzObject> source = Make("VexaA");
        const std::unique_ptr<TzObject> target = Make("VexaA");
        // The version is set on the source drive only, so it is the source's firmware that decides
        // what the copy writes.
        ASSERT_TRUE(dynamic_cast<VexaADrive&>(*source).Find("VexaA Current Firmware Version")->SetInternalAsString(firmware));
        ASSERT_TRUE(PageOf<TzBodePlotPage>(*source).Attr("Test Run For ANF Config").SetAsString("0711", TzValueOrigin::Given));
        ASSERT_TRUE(PageOf<TzBodePlotPage>(*target).Attr("Test Run For ANF Config").SetAsString("0501", TzValueOrigin::Given));
        PageOf<TzBodePlotPage>(*target).Copy(&PageOf<TzBodePlotPage>(*source), false);
        EXPECT_EQ(PageOf<TzBodePlotPage>(*target).Attr("Test Run For ANF Config").GetAsString(), expected) << firmware;
    }
    const std::unique_ptr<TzObject> vexaT = Make("VexaT");
    // The resonance page of the same family has an attribute with this very name at register 226,
    // so the two addresses must not be merged.
    EXPECT_EQ(PageOf<TzBodePlotPage>(*vexaT).Attr("Test Run For ANF Config").GetModbusAddress(), 428u);

    // A network page takes only its own class.
    const std::unique_ptr<TzObject> nb = Make("VexaNB");
    const std::unique_ptr<TzObject> other = Make("VexaNB");
    TzAttribute& composite = PageOf<TzBodePlotPage>(*nb).Attr("Test Run For ANF Config");
    ASSERT_TRUE(PageOf<TzBodePlotPage>(*other).Attr("Test Run For ANF Config").SetAsString("0711", TzValueOrigin::Given));
    // Taken before the two refused copies: one from a VexaT page, the other from a drive of the
    // right family passed in place of its page. Neither may alter the text.
    const std::string before = composite.GetAsString();
    PageOf<TzBodePlotPage>(*nb).Copy(&PageOf<TzBodePlotPage>(*vexaT), false);
    PageOf<TzBodePlotPage>(*nb).Copy(other.get(), false);
    EXPECT_EQ(composite.GetAsString(), before);
    PageOf<TzBodePlotPage>(*nb).Copy(&PageOf<TzBodePlotPage>(*other), false);
    EXPECT_EQ(composite.GetAsString(), "0711");
}

TEST(NetworkBodeRead, CompletesAt4097SamplesAndHandsOver4096PairsFromTheFirst)
{
    NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice> on{VexaNBComm::Instance(), "1305", 522};
    TzBodePlotPage& page = PageOf<TzBodePlotPage>(*on.drive);
    // 18 blocks of 241 pairs: the first pair dropped, 4096 samples after 17 blocks, so the
    // read needs the eighteenth (block 011) for its 4097th.
    std::string reply;
    // Each pair is two single-precision bit patterns in hex: 3F800000 is 1.0 and 40000000 is 2.0.
    // An ampersand goes before every pair but the first, so the reply neither starts nor ends with
    // a separator.
    for (int i = 0; i < 241; ++i)
        reply += std::string(i ? "&" : "") + "3F800000&40000000";
    // The arithmetic is 17 × 241 = 4097, less the dropped pair 4096, one short. The eighteenth
    // block has index 17, written as hex 011. As the blocks are identical, the last command and
    // the sample count show how far the read went.
    for (int block = 0; block < 18; ++block) {
        char command[8];
        std::snprintf(command, sizeof command, "BOD%03X", block);
        on.link.drive.SetValue(command, reply);
    }
    EXPECT_TRUE(page.ReadMeasuredData());
    const Texts sent = on.link.Commands();
    EXPECT_EQ(sent.back(), "BOD011") << ::testing::PrintToString(sent);
    // The eighteenth block brings more than the one sample needed; the surplus is not kept.
    EXPECT_EQ(page.Response().size(), 4097u);
    const std::vector<double> pairs = page.PlotPairs();
    // Each pair is two doubles of 8 bytes, so 4096 × 2 × 8 = 65536. The values lie interleaved,
    // with the first pair at indexes 0 and 1.
    EXPECT_EQ(pairs.size() * sizeof(double), 65536u) << "4096 pairs";
    EXPECT_EQ(pairs[0], 1.0);
    EXPECT_EQ(pairs[1], 2.0);
}

}  // namespace
}  // namespace vexa_a_bode_plot_test
