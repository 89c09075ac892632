#pragma once
// "Batch Download": unpacks a batch download file (".biz", a 7z archive holding firmware
// images and the script "cmd.txt") into a private temporary folder, converts the chosen
// drive into its boot-mode counterpart, checks every image the script names and runs the
// script line by line: downloads (DownloadWithDelay), drive commands, single hex digits of
// parameters, messages, waits, resets and the product type and revision checks. The folder is removed after the run.

#include "app/shell/TzFirmwareDialog.h"

#include <istream>
#include <string>

class TzBrokenNodeMgr;

class TzFWUpgradeASIC : public TzFirmwareDialog {
public:
    TzFWUpgradeASIC(TzOnLine* onLine, TzNodeMgr* onLineNode, QWidget* parent);

    void OnCancelLoad() override;

    QComboBox* DelayCombo() const { return m_pDelay; }
    // The wait between readying the boot loader and the first block: 6, 10, 15, 20 s.
    static int FlashDelaySeconds(int choice);
    static constexpr const char* kEnterText = "Enter the path name of the new Firmware File:";

private:
    void Run() override;
    void ResetControls();
    // False when the script stops here.
    bool RunScript(std::istream& script, const std::string& folder);
    // Opens and checks every image the script's DOWNLOAD lines name, as the node takes them;
    // false after the message of the first that fails. The script is rewound.
    bool CheckImages(std::istream& script, const std::string& folder, TzBrokenNodeMgr& node);
    bool RunLine(const std::string& key, const std::string& value, const std::string& folder);
    bool DownloadLine(const std::string& value, const std::string& folder);
    bool CommandLine(const std::string& value);
    bool DigitLine(const std::string& value);
    bool ReconnectAndReset();
    void Reconnect(bool announce);

    QComboBox* m_pDelay = nullptr;
    int m_delaySeconds = 6;
    int m_values[3] = {0, 0, 0};  // firmware version, product revision, product type
};
