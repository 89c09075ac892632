// One Qt application for the whole test program, made before the first test and taken
// down after the last, so that the dialogs and widgets under test have their event
// system and nothing of Qt outlives the program's end. The keyed databases of the program
// derive their keys in one round (tests/support/KeyDerivation.h).

#include "tests/support/KeyDerivation.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        tztest::DeriveKeysInOneRound();
        m_app = new QApplication(m_argc, m_argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    int m_argc = 1;
    char m_name[9] = "test_app";
    char* m_argv[2] = {m_name, nullptr};
    QApplication* m_app = nullptr;
};

const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
