#pragma once
// The scope log of the "SCOPELOG" option: the samples of each capture shared with a logging
// program (app_services::ScopeLog(); TzAppModes::m_bScopeLog says whether it is on).

#include <vector>

class TzScopeLogWriter {
public:
    virtual bool WriteScopeLog(const std::vector<double>& samples) = 0;
    // The time stamp the logging program last wrote; false when there is none.
    virtual bool ReadScopeLogTime(double& timeStamp) = 0;

protected:
    TzScopeLogWriter() = default;
    ~TzScopeLogWriter() = default;
};
