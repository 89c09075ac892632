#pragma once
// A notice with the box "Don't show this message again". The choice is remembered per
// message key: the per-user section of that name holds "ShowMessage" (0: do not show).

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;

class TzMessageNoshow : public QDialog {
    Q_OBJECT
public:
    TzMessageNoshow(const std::string& key, const std::string& text, QWidget* parent = nullptr);

    // A line shown under the message (empty by default).
    void SetNote(const std::string& note);
    // Shows the notice unless the user switched it off, and remembers the box's state.
    void ShowIfEnabled();

    // The notice that a Fenn drive was added to the workspace ("Message1").
    static void ShowDriveAddedMessage(const std::string& driveName);
    // Switches every remembered message ("Message1" to "Message9") and the tip of the day
    // on again; sections that were never made stay absent.
    static void RestoreAllHiddenMessages();

    // The remembered choice of a message key: false when its section cannot be opened
    // (made when missing); switchedOff tells whether "ShowMessage" holds 0.
    static bool ReadNoShow(const std::string& key, bool& switchedOff);
    // Stores the box: "ShowMessage" 0 when ticked, else 1.
    static void WriteNoShow(const std::string& key, bool noShow);

private:
    void OnOK();

    std::string m_strKey;
    QLabel* m_pMessage;
    QCheckBox* m_pNoShow;
    QLabel* m_pNote;
    bool m_bNoShow = false;
};
