#pragma once
// Crash reports: a handler of the fatal signals writes a backtrace report of the crash into
// the user's dump folder and then lets the signal take its normal course (the process
// ends as it would have without the handler). No memory image is written.

#include <string>

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT; the reports go
// into the folder (which start-up makes). Calling it again changes the folder.
void TzInstallCrashFilter(const std::string& dumpFolder);

// The handler itself: writes the report, then raises the signal again with its default
// action.
void TzCrashFilter(int signalNumber);

// Writes the report of the signal: "ZYN_<yyyymmdd>_<hhmmss>.crash.txt" in the dump folder,
// stamped with the local time of the crash. Safe to call inside a signal handler.
void TzWriteMiniDump(int signalNumber);

// The report name for a local time, as TzWriteMiniDump makes it.
std::string TzCrashReportName(int year, int month, int day, int hour, int minute, int second);

// Removes the dump folder with what is in it (a normal exit does this).
void TzRemoveDumpFolder(const std::string& dumpFolder);
