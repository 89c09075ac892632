#pragma once
// The tree node of a program: Run, Stop and Kill on a connected drive, the run state shown
// by an animated icon (images 18 to 23, re-read every sixth 200 ms tick), its power-up mode
// as its property, and cut, copy, paste and delete in the drive's "Programs" folder (not in
// a project, whose build owns its program). After a program leaves a connected drive the
// drive keeps its power-up values.

#include "framework/views/TzNodeMgr.h"

#include <functional>

class TzProgram;

class TzProgramNodeMgr : public TzNodeMgr {
public:
    enum Command : unsigned {
        kProperties = 32782,
        kRun = 32789,
        kStop = 32790,
        kKill = 32791,
    };
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 14;
    static constexpr int kFirstRunImage = 18;
    static constexpr int kRunImages = 6;
    // The settings of the wait for a started program: section, key, default seconds.
    static constexpr const char* kRunWaitSection = "Programs";
    static constexpr const char* kRunWaitKey = "Run Wait Seconds";
    static constexpr int kDefaultRunWaitSeconds = 20;

    TzProgramNodeMgr(TzObject* program, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzProgramNodeMgr() override;

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    bool Delete() override;
    void DefaultAction() override;

    void OnRun();
    void OnStop();
    void OnKill();
    void OnCut();
    void OnDelete();

    TzProgram* GetProgram() const { return m_pProgram; }
    int GetImage() const;
    // The wait of the run loop between two reads (tests shorten it); the default sleeps.
    static void SetPollWait(std::function<void(int milliseconds)> wait);

private:
    bool InProject() const;
    bool IsOnLine() const;
    void OnTick();
    // Polls the run state until the program runs or stops, a read fails or the bound passes.
    void WaitForStart();

    TzProgram* m_pProgram;
    int m_tickCount = 0;
    bool m_bTicking = false;
};
