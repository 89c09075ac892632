#pragma once
// The program's message box: shows a text handed to the platform's message road in a Qt
// box with the buttons and icon of its type, and answers with the code of the button
// pressed. The program installs it at start-up (platform::SetMessagePresenter).

#include "framework/views/TzViewsExport.h"
#include "platform/MessageBox.h"

#include <QMessageBox>

class TZTOOLS_API TzQtMessagePresenter : public platform::MessagePresenter {
public:
    int Present(const std::string& text, unsigned type, unsigned helpId) override;
    // The details behind the box's "Show Details..." button.
    int PresentWithDetails(const std::string& text, const std::string& details, unsigned type,
                           unsigned helpId) override;

    // The Qt button of an answer code, and back.
    static QMessageBox::StandardButton ButtonOf(int answer);
    static int AnswerOf(QMessageBox::StandardButton button);
    static QMessageBox::Icon IconOf(unsigned type);
};
