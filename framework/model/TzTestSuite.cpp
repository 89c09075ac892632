/*
 * Runs the scripts in the order they were added and writes each outcome to the log.
 */
#include "framework/model/TzTestSuite.h"

bool TzTestSuite::Run(std::ostream& log)
{
    bool result = true;
    for (TzBaseTest* script : m_scripts) {
        if (!script->CleanWorkDir())
            return false;
        log << "Starting " << script->GetName() << "\n";
        // A failed Init skips Run through the short circuit, but Cleanup still follows either way.
        const bool passed = script->Init(log) && script->Run(log);
        script->Cleanup(log);
        if (passed) {
            log << "Successful Completion " << script->GetName() << "\n\n";
        } else {
            ++m_failCount;
            result = false;
            log << "***Failed " << script->GetName() << "\n\n";
        }
    }
    return result;
}
