#pragma once
// What the Galt drive root and its node ask of the Galt on-line storage beyond values and
// services: its node number, its busy mark (while it is set every request fails at once;
// the reset sequences set it) and the format of the drive's file system.

class LumeqLink {
public:
    virtual ~LumeqLink() = default;
    virtual unsigned char GetNode() const = 0;
    virtual bool IsBusy() const = 0;
    virtual void SetBusy(bool busy) = 0;
    // False while busy; TzError "Format:  %s" for a drive error.
    virtual bool Format() = 0;
};
