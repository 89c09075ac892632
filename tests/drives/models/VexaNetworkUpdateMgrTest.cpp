// The I/O assignment update managers of the network drives: their pins by signal kind and
// edition, and the whole-text rule, on a small page kept in the program.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaNBIOUpdateMgr.h"
#include "drives/models/VexaNIOUpdateMgr.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_network_update_mgr_test {
namespace {

using Manager = VexaNetworkIOUpdateMgr;

// `texts` allocation texts and `functions` function choices of eight options each (the
// option index is the choice), kept by a manager of one family.
template <class Family>
class IOPage : public TzObject {
public:
    std::vector<std::unique_ptr<TzStringAttribute>> texts;
    std::vector<std::unique_ptr<TzIndexSelection>> functions;
    Family manager;

    IOPage(int textCount, int functionCount, Manager::SignalKind kind, bool followsEdition = true)
    {
        manager.SetSignalKind(kind, followsEdition);
        for (int t = 0; t < textCount; ++t) {
            auto text = std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
            text->SetObject(this);
            text->Define(-1);
            text->SetValue("0000", TzValueOrigin::Given);
            manager.AddAllocationString(text.get(), "0000");
            texts.push_back(std::move(text));
        }
        for (int f = 0; f < functionCount; ++f) {
            auto* options = new TzLongOptions(this, 2);
            for (int i = 0; i < 8; ++i)
                options->Add(i, "Choice " + std::to_string(i));
            auto selection = std::make_unique<TzIndexSelection>(GetDevice());
            selection->SetObject(this);
            selection->Define(-1);
            selection->SetOptions(options);
            manager.AddFunctionAttribute(selection.get());
            functions.push_back(std::move(selection));
        }
    }
    ~IOPage() override
    {
        functions.clear();
        texts.clear();
    }
    std::vector<int> Choices() const
    {
        std::vector<int> choices;
        for (const auto& selection : functions)
            choices.push_back(selection->GetValue());
        return choices;
    }
};

TEST(VexaNetworkIO, InputChoicesStandForTheirPinsAndAPinServesOneFunction)
{
    IOPage<VexaNIOUpdateMgr> page(1, 4, Manager::SignalKind::Inputs);
    page.texts[0]->SetValue("0900", TzValueOrigin::Given);
    EXPECT_EQ(page.Choices(), (std::vector<int>{0, 5, 0, 0})) << "pin 9 is the fifth choice";

    page.functions[2]->SetValue(5, TzValueOrigin::Given);
    EXPECT_EQ(page.texts[0]->GetValue(), "0090");
    EXPECT_EQ(page.Choices(), (std::vector<int>{0, 0, 5, 0}));

    // Choices 6 and 7 are pins A and B; B (always on) may serve several functions.
    page.functions[0]->SetValue(7, TzValueOrigin::Given);
    page.functions[3]->SetValue(7, TzValueOrigin::Given);
    EXPECT_EQ(page.texts[0]->GetValue(), "B09B");
    // A character that is no input pin reads as no choice.
    page.texts[0]->SetValue("7A00", TzValueOrigin::Given);
    EXPECT_EQ(page.Choices(), (std::vector<int>{0, 6, 0, 0}));
}

TEST(VexaNetworkIO, OutputChoicesAreThePinsZeroToThree)
{
    IOPage<VexaNIOUpdateMgr> page(1, 4, Manager::SignalKind::Outputs);
    page.functions[1]->SetValue(3, TzValueOrigin::Given);
    EXPECT_EQ(page.texts[0]->GetValue(), "0300");
    page.functions[2]->SetValue(6, TzValueOrigin::Given);  // no output has this choice
    EXPECT_EQ(page.texts[0]->GetValue(), "0300");
    page.texts[0]->SetValue("1940", TzValueOrigin::Given);
    EXPECT_EQ(page.Choices(), (std::vector<int>{1, 0, 0, 0}));
}

TEST(VexaNetworkIO, ATextIsReadBackOnlyWhileItHoldsOneCharacterPerFunction)
{
    IOPage<VexaNIOUpdateMgr> page(2, 4, Manager::SignalKind::Inputs);
    page.texts[0]->SetValue("1234", TzValueOrigin::Given);
    EXPECT_EQ(page.Choices(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(VexaNetworkIO, InTheHbrEditionAChoiceIsItsPinButNotOnTheVexaNBInputPage)
{
    tztest::ScopedConfigHome home;
    TzMorvaneApp app;
    app.m_bHbr = true;
    IOPage<VexaNIOUpdateMgr> vexaN(1, 4, Manager::SignalKind::Inputs);
    vexaN.functions[0]->SetValue(7, TzValueOrigin::Given);
    EXPECT_EQ(vexaN.texts[0]->GetValue(), "7000");

    IOPage<VexaNBIOUpdateMgr> vexaNB(1, 4, Manager::SignalKind::Inputs, false);
    vexaNB.functions[0]->SetValue(7, TzValueOrigin::Given);
    EXPECT_EQ(vexaNB.texts[0]->GetValue(), "B000");
}

}  // namespace
}  // namespace vexa_network_update_mgr_test
