#pragma once
// Encoders folder of a Galt drive: the motor encoder (class 14, instance 1), the master
// encoder (class 14, instance 2) and the encoder output (class 28). Stored children go to
// the members of their class in order: the first class-14 row to the motor encoder, the
// second to the master encoder; further class-14 rows are left alone (a file written by
// this program holds two). A link the database cannot resolve is reported and removed.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/motor/TzEncoderGalt.h"
#include "drives/motor/TzEncoderOutputGalt.h"

class TzEncodersGalt : public TzDrivePage<-185, 1, legacy::MemberPages> {
public:
    TzEncodersGalt();
    void Init() override;
    bool Import(std::istream& in) override;
    // Class 14 gives the motor encoder, then the master encoder, then none; the count
    // starts again with each import.
    TzObject* GetChild(int classId) override;

    TzEncoderGalt* GetMotorEncoder() const { return m_motor; }
    TzEncoderGalt* GetMasterEncoder() const { return m_master; }
    TzEncoderOutputGalt* GetEncoderOutput() const { return m_output; }

protected:
    std::vector<TzObject*> Members() const override;
    int OnLineInstance(const TzObject& member) const override;
    const char* CorruptText() const override { return "Corrupted project database. Data may have been lost."; }

private:
    void NameChannels();

    // Children of the folder, which owns them.
    TzEncoderGalt* m_motor;
    TzEncoderGalt* m_master;
    TzEncoderOutputGalt* m_output;
    int m_channelRequests = 0;
};
