#pragma once
// The singleton frame of the drive families: each family class derives from
// FamilyComm<itself>, names its model codes and the trace of the "SET702" answer, and so
// gets its own Instance(), its own node-active table and the family's node check.

#include "comm/DriveComm.h"

template <class Family>
class FamilyComm : public DriveComm {
public:
    // The family's object, created on first use with the defaults and no port.
    static DriveComm* Instance()
    {
        if (!pInstance)
            pInstance = new Family();
        return pInstance;
    }

    // Deleting the singleton releases it; the next Instance() creates a fresh one.
    ~FamilyComm() override
    {
        if (pInstance == this)
            pInstance = nullptr;
    }

    void RefreshNode(short node) override { CheckNode(node, Family::ModelCodes, Family::AnswerTrace); }

protected:
    FamilyComm() = default;

    static inline DriveComm* pInstance = nullptr;
};
