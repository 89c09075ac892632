#pragma once
// The main window's two commands that turn a connected Fenn drive into a SERCOS drive
// (32932) or back into a drive of the serial line (32934): the questions, the write of the
// SERCOS switch, the drive's reset service, the wait while it restarts, then its removal
// from the on-line root and a new scan. A storage error is shown and leaves the drive in
// place.

class TzNodeMgr;

namespace sercos_switch {

constexpr unsigned kActivate = 32932;
constexpr unsigned kDeactivate = 32934;
// The reset service of the drive's storage, the SERCOS switch attribute and the wait.
constexpr int kResetService = 0x6AFFFF;
constexpr int kSwitchAttribute = 0x104FFFF;
constexpr int kRestartMs = 8000;

// Carries out the command for the node's drive (a Fenn drive node); false for another
// command, true otherwise (also when it was refused or cancelled).
bool Run(unsigned command, TzNodeMgr* node);

} // namespace sercos_switch
