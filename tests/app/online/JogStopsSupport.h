#pragma once
// What the tests of the jog stops share: the lost-line question shown as a real box, with a
// person who does something while it is up (lets go of the mouse, the line comes back) and
// then clicks Retry or Cancel; the drive's motion commands acknowledged by the simulated
// drive; and the press and release of a services grid's row as the mouse gives them.

#include "framework/views/TzCommandRow.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "framework/views/TzServicesGrid.h"
#include "platform/MessageBox.h"
#include "tests/support/SimDrive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

inline constexpr const char* kLostLineQuestion = "Communications have been lost with the drive, Retry?";

// The lost-line question shown for real (a modal QMessageBox); once it is on screen
// `whileUp` runs (what the person and the line do while it is up), then the button of the
// answer is clicked. Every other box goes to the presenter installed before.
class LostLineBox : public platform::MessagePresenter {
public:
    // `click` gives the click at the button (QTest's unless told).
    using Click = std::function<void(QAbstractButton&)>;
    static std::shared_ptr<LostLineBox> Install(int answer, std::function<void()> whileUp, Click click = {})
    {
        auto box = std::make_shared<LostLineBox>();
        box->m_answer = answer;
        box->m_whileUp = std::move(whileUp);
        box->m_click = std::move(click);
        box->m_next = platform::SetMessagePresenter(box);
        QObject::connect(&box->m_person, &QTimer::timeout, [raw = box.get()] { raw->Tick(); });
        return box;
    }
    ~LostLineBox() override = default;
    void Remove() { platform::SetMessagePresenter(m_next); }
    // `whileUp` runs for every question that comes, not for the first alone.
    void EveryQuestion() { m_everyQuestion = true; }

    int Present(const std::string& text, unsigned type, unsigned help) override
    {
        if (text != kLostLineQuestion)
            return m_next->Present(text, type, help);
        ++asked;
        m_person.start(20);
        const int answer = TzQtMessagePresenter().Present(text, type, help);
        m_person.stop();
        return answer;
    }

    int asked = 0;

private:
    void Tick()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_clicked || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        if (m_whileUp && m_everyQuestion)
            m_whileUp();
        else if (m_whileUp)
            std::exchange(m_whileUp, {})();
        QAbstractButton* button = box->button(TzQtMessagePresenter::ButtonOf(m_answer));
        if (!button)
            return;
        m_clicked = box;
        if (m_click)
            m_click(*button);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    int m_answer = 0;
    std::function<void()> m_whileUp;
    bool m_everyQuestion = false;
    Click m_click;
    QPointer<QMessageBox> m_clicked;
    std::shared_ptr<platform::MessagePresenter> m_next;
    QTimer m_person;
};

// The drive acknowledges the jogs and their stops.
inline void AcknowledgeJogs(SimAsciiDrive& drive)
{
    for (const char* command : {"JOG+", "JOG-"})
        drive.AddAcknowledged(command);
}

// A VexaA drive in velocity mode that answers every read it does not hold with zero and
// acknowledges the jogs.
inline void PutJoggingDrive(SimAsciiDrive& drive)
{
    drive.AnswerEveryRead("0");
    drive.SetValue("SET007", "1");
    AcknowledgeJogs(drive);
}

// The row of the services grid with that caption, its number (from 1) in `number`.
inline TzCommandRow* RowOf(TzServicesGrid& grid, const std::string& text, int& number)
{
    const std::vector<TzGridRow*>& rows = grid.GetRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* row = dynamic_cast<TzCommandRow*>(rows[i]); row && row->GetText() == text) {
            number = static_cast<int>(i) + 1;
            return row;
        }
    return nullptr;
}

// The centre of the row's button cell in the grid's viewport.
inline QPoint RowPoint(TzServicesGrid& grid, int number)
{
    return grid.CalcRectFromRowCol(number, 1).center();
}

} // namespace tztest
