#pragma once
// A step-by-step dialog: a stack of pages with Back, Next, Finish, Cancel and Help. Each
// page decides where Next and Back go (a page id, 0 for its neighbour in sheet order, -1 to
// stay) and builds its widgets once, on its first showing. The sheet keeps the forward flag
// (true after construction and after every Next that moves, false after Back) and a page
// history of ten entries that the pages push to and pop from. While a page's handler runs,
// further clicks are ignored, so one click runs one handler.

#include "framework/views/TzViewsExport.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class TzWizardSheet;

class TZTOOLS_API TzWizardPage : public QWidget {
    Q_OBJECT
public:
    TzWizardPage(int id, std::string caption);

    int Id() const { return m_id; }
    const std::string& Caption() const { return m_caption; }
    TzWizardSheet* Sheet() const { return m_sheet; }
    bool IsBuilt() const { return m_built; }

    // Builds the page's widgets; runs once, before the page is first shown.
    virtual void OnInitDialog() {}
    // The page is about to show; it sets the sheet's buttons it wants.
    virtual void OnSetActive() {}
    // The page to go to: an id, 0 for the neighbouring page in sheet order, -1 to stay.
    virtual int OnWizardNext() { return 0; }
    virtual int OnWizardBack() { return 0; }
    // Whether the sheet may close with Finish.
    virtual bool OnWizardFinish() { return true; }

private:
    friend class TzWizardSheet;
    int m_id;
    std::string m_caption;
    TzWizardSheet* m_sheet = nullptr;
    bool m_built = false;
};

class TZTOOLS_API TzWizardSheet : public QDialog {
    Q_OBJECT
public:
    // The buttons a page asks for.
    enum Button : unsigned { kBack = 1, kNext = 2, kFinish = 4 };
    static constexpr std::size_t kHistory = 10;

    explicit TzWizardSheet(const std::string& title, QWidget* parent = nullptr);
    ~TzWizardSheet() override;

    // The sheet owns the page; pages are shown in the order they are added.
    void AddPage(TzWizardPage* page);
    // Shows the first page; the launcher calls it before the sheet is run.
    void Start();
    // Finish replaces Next when asked for; Back and Next are disabled unless asked for.
    void SetWizardButtons(unsigned buttons);
    unsigned GetWizardButtons() const { return m_buttons; }
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    bool IsForward() const { return m_forward; }
    void SetForward(bool forward) { m_forward = forward; }
    // Raises the top index and stores the id there (ignored once the history is full).
    void PushPage(int id);
    // The id at the top, the top lowered; -1 when the history is empty.
    int PopPage();
    const std::array<std::int32_t, kHistory>& History() const { return m_history; }
    int HistoryTop() const { return m_top; }

    TzWizardPage* CurrentPage() const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    TzWizardPage* Page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    // The page of that id, or null.
    TzWizardPage* PageById(int id) const;

    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* FinishButton() const { return m_finish; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* HelpButton() const { return m_helpButton; }

    // The button clicks, also for a test that works the sheet.
    void Next();
    void Back();
    void Finish();

    void reject() override;

private:
    void ShowPage(int index);
    // Moves by a handler's answer: forwards (Next) or backwards (Back) in sheet order for 0.
    void MoveTo(int answer, int step);
    void UpdateButtons();

    std::vector<TzWizardPage*> m_pages;
    QStackedWidget* m_stack;
    QLabel* m_caption;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    QPushButton* m_cancel;
    QPushButton* m_helpButton;
    std::function<void()> m_help;
    unsigned m_buttons = kBack | kNext;
    bool m_forward = true;
    std::array<std::int32_t, kHistory> m_history{};
    int m_top = 0;
    int m_current = -1;
    bool m_handling = false;
};
