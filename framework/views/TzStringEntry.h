#pragma once
// Asks for one line of text under a prompt; with an attribute set, the text must pass
// the attribute's validators before the dialog closes with OK.

#include "framework/views/TzViewsExport.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class TzAttribute;

class TZTOOLS_API TzStringEntry : public QDialog {
    Q_OBJECT
public:
    TzStringEntry(const std::string& prompt, const std::string& caption, QWidget* parent = nullptr);

    void SetAttribute(TzAttribute* attribute) { m_attribute = attribute; }
    void SetHelpTopic(unsigned long topic) { m_helpTopic = topic; }
    // Where help requests go (the application's help): topic, or 0 for the contents.
    static void SetHelpHandler(std::function<void(unsigned long topic)> handler);

    // The entered text; the caller may fill it before showing the dialog.
    std::string m_strText;
    QLineEdit* Edit() const { return m_edit; }

public slots:
    void accept() override;
    void OnHelp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_prompt;
    QLineEdit* m_edit;
    TzAttribute* m_attribute = nullptr;
    unsigned long m_helpTopic = 0;
};
