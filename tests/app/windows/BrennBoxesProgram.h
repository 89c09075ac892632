#pragma once
// Tavrin on the test program's X11 display with a simulated Brenn drive on its line whose
// name read is garbled on request (the scan and a copy then ask about it in a real box), with
// no window manager or with openbox managing the screen (the test's parameter).

#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"

#include <gtest/gtest.h>

#include <string>

namespace tztest {

class BrennBoxesProgram : public TavrinProgram, public ::testing::WithParamInterface<Manager> {
protected:
    // A reply late by the machine's load is no read error.
    BrennBoxesProgram() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        PutBrennOnTheLine();
        // Every answer to the read of the drive's name is garbled while `m_garbleName` is set.
        m_sim.SetResponder([this](const std::string& frame) {
            if (m_garbleName && frame.find("SET951") != std::string::npos)
                m_drive.InjectReplyFault(SimReplyFault::BadChecksum, 1);
            return m_drive.Respond(frame);
        });
        // The manager has the screen before the program shows its first window.
        if (GetParam() == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
        m_manager.Stop();
    }

    // The one box of the step as a person met it: a real box over the progress window,
    // answered Yes by a click at its button.
    static void ExpectAnsweredOverProgress(const ClickedBoxes& boxes, const std::string& step)
    {
        SCOPED_TRACE(step);
        ASSERT_EQ(boxes.shown.size(), 1u);
        const Shown& box = boxes.shown.front();
        EXPECT_TRUE(box.overProgress) << box.text;
        EXPECT_TRUE(box.clicked);
        EXPECT_TRUE(box.answeredByClick) << box.text;
        EXPECT_EQ(box.answer, platform::MsgAnswer::kYes);
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
    bool m_garbleName = false;
    // The start-up choice and the setup wizard's offer answered No, a file dialog given
    // `m_saveAs`.
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

} // namespace tztest
