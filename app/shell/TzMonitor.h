#pragma once
// The "Monitor" child of every drive root: the object behind the drive's Monitor node.
// It has no attributes; the Fenn and Galt roots hand it their reset-peaks command.

#include "framework/model/TzObject.h"

class TzBaseCommand;

class TzMonitor : public TzObject {
public:
    static constexpr int kClassId = -161;

    TzMonitor() = default;
    ~TzMonitor() override = default;

    // The base initialisation, then class -161, version 1 and the name "Monitor".
    void Init() override;

    // Not owned; null for every family but Fenn and Galt.
    void SetResetPeaks(TzBaseCommand* command) { m_pResetPeaks = command; }
    TzBaseCommand* GetResetPeaks() const { return m_pResetPeaks; }

private:
    TzBaseCommand* m_pResetPeaks = nullptr;
};
