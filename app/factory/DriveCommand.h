#pragma once
// A named ASCII command that a page sends to its connected drive ("LIV", "ETC", "SVROF"...):
// the mnemonic, an argument, the transaction kind, and the drive's reply to the last
// successful execution. An execution never throws: a failure is a false result with the
// last error code and message kept.

#include "framework/model/TzCommand.h"

#include <string>

class TzOnLineStorage;

class DriveCommand : public TzCommand {
public:
    static constexpr int kOffLineText = 45505;
    static constexpr int kUnsupportedText = 45509;

    // `device` is the owner's device pointer (TzObject::GetDevice).
    explicit DriveCommand(TzDevice*& device);
    ~DriveCommand() override = default;

    // The kind is a TransactKind; the argument is the data of an until-done command.
    void Define(const std::string& mnemonic, const std::string& argument, int kind);

    bool Execute(bool show) override;
    using TzCommand::Execute;
    // A time-out or retry count below 1 lets the comm use its own; only acknowledged
    // commands use them.
    bool Execute_withTimeoutAndRetry(bool show, int timeout, int retries) override;
    // The extra text follows the mnemonic for acknowledged, response and raw-data commands.
    virtual bool ExecuteWithData(const std::string& extra, bool show);

    // A command that starts a motion: said to the drive's stops (TzDriveStop) under the
    // name `motion` before it is sent as ExecuteWithData sends it; one run until the drive
    // says it is done ends the motion when it is.
    bool ExecuteMotion(const std::string& motion, const std::string& extra, bool show);
    // The command (with the extra text) given as a stop (TzDriveStop): sent at once when the
    // line takes it, otherwise kept and sent once it answers. Nothing on an off-line drive
    // (with `show`, the drive off line or the command unsupported is said as Execute says it).
    // True when it reached the drive now.
    bool GiveStop(const std::string& extra = {}, bool show = false);

    std::string GetReply() const { return m_reply; }
    const std::string& GetMnemonic() const { return m_mnemonic; }
    const std::string& GetArgument() const { return m_argument; }
    int GetKind() const { return m_kind; }

private:
    TzOnLineStorage* OnLineStorage() const;
    bool Run(const std::string& extra, bool show, int timeout, int retries);

    std::string m_mnemonic;
    std::string m_argument;
    int m_kind = 0;
    std::string m_reply;
};
