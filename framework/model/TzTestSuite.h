#pragma once
// A test made of scripts run in order; each failing script counts, the others still run.

#include "framework/model/TzBaseTest.h"

#include <vector>

class TZTOOLS_API TzTestSuite : public TzBaseTest {
public:
    explicit TzTestSuite(std::string name) : TzBaseTest(std::move(name)) {}

    // The suite does not own its scripts.
    void AddScript(TzBaseTest* script) { m_scripts.push_back(script); }
    int GetFailCount() const { return m_failCount; }

    bool Run(std::ostream& log) override;
    bool Init(std::ostream&) override { return true; }
    bool Cleanup(std::ostream&) override { return true; }

private:
    std::vector<TzBaseTest*> m_scripts;
    int m_failCount = 0;
};
