#pragma once
// The one window that collects the warnings of failed drive exchanges, each with the time
// of day to the millisecond, newest first. Created hidden at start-up, it shows itself
// whenever a warning arrives; "CLOSE" only hides it, and the lines stay until the end.

#include <QDialog>

#include <string>

class QListWidget;

class CCommWarningHistory : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 415;
    static constexpr int kListId = 1133;
    static constexpr int kCloseId = 1348;
    // Lines kept: one more is added after the oldest of more than this many went.
    static constexpr int kMaxLines = 100;

    explicit CCommWarningHistory(QWidget* parent = nullptr);

    // Files the text at the top as "hh:mm:ss.mmm - text", selects it and shows the window.
    void AddWarning(const std::string& text);
    // The lines, newest first.
    QStringList Lines() const;
    QListWidget* GetList() const { return m_pList; }

    // The line of a warning at the given time of day.
    static std::string FormatLine(int hour, int minute, int second, int millisecond, const std::string& text);

private:
    QListWidget* m_pList;
};
