#pragma once
// The tuning windows of the drive families (auto set-up, tact time, tuningless tact time):
// one of each kind per family at a time, made by the maker a family registers. The drive
// pages open and close them through this (app_services::TuningWindows()); the application
// object keeps them (TzMorvaneApp).

#include "app/shell/TzTuningWindow.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

class TzObject;

class TzTuningWindowHost {
public:
    enum class TuningKind { AutoSetup, TactTime, TuninglessTactTime };
    static constexpr std::size_t kTuningKinds = 3;
    // The families with tuning windows of their own.
    static constexpr const char* kTuningFamilies[] = {"VexaA",  "VexaN",  "VexaAB", "VexaNB", "VexaAD",
                                                      "VexaND", "VexaNV", "Quen",   "Ostrel"};
    static constexpr std::size_t kTuningFamilyCount = std::size(kTuningFamilies);
    using TuningWindowMaker = std::function<std::unique_ptr<TzTuningWindow>(TzObject* drive, TuningKind kind)>;

    // Makes the window of a kind for a drive of the family (the tuning pages install it).
    virtual void SetTuningWindowMaker(const std::string& family, TuningWindowMaker maker) = 0;
    // Shows the family's window of the kind for the drive, in place of the one it had; the
    // refresh timer's identifier of an auto-setup window, 0 when it did not show.
    virtual int ShowTuningWindow(const std::string& family, TuningKind kind, TzObject* drive) = 0;
    virtual void CloseTuningWindow(const std::string& family, TuningKind kind) = 0;
    // The three windows of the family, auto-setup first.
    virtual void CloseTuningWindows(const std::string& family) = 0;

protected:
    TzTuningWindowHost() = default;
    ~TzTuningWindowHost() = default;
};
