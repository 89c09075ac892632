#pragma once
// One line of a properties, status, monitor or services grid. The row writes its cells
// into the grid; the grid numbers it (SetRow) and hands it clicks, keys, validation and
// the end of editing. A row owns its header.

#include "framework/views/TzViewsExport.h"
#include "platform/Observer.h"

#include <QPoint>

#include <memory>
#include <string>

class QWidget;
class TzGridWnd;
class TzRowHeader;

class TZTOOLS_API TzGridRow : public platform::Observer {
public:
    explicit TzGridRow(TzRowHeader* header = nullptr);
    TzGridRow(const TzGridRow&) = delete;
    TzGridRow& operator=(const TzGridRow&) = delete;
    ~TzGridRow() override;

    virtual void Backup() {}
    virtual void DisplayRow(bool hide);
    virtual bool GetDynamicLoad() const { return m_dynamicLoad; }
    virtual void Initialize(TzGridWnd* grid);
    virtual void OnClickedButton(int col) { (void)col; }
    virtual int OnLButtonClicked(int col, Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnLButtonDown(int col) { (void)col; }
    virtual void OnLButtonUp(int col) { (void)col; }
    virtual void OnEndEditing(int col) { (void)col; }
    virtual void OnModifyCell(int col) { (void)col; }
    // A key in the grid; true when the row handled it.
    virtual bool ProcessKeys(QWidget* sender, int key, Qt::KeyboardModifiers modifiers);
    virtual void Refresh(bool force) { (void)force; }
    virtual void Revert() {}
    virtual void SetDynamicLoad(bool dynamic) { m_dynamicLoad = dynamic; }
    virtual void SetRow(int row);
    virtual void Show();
    virtual bool Validate(const std::string& text);
    // The row's value was refused (by validation or by the write): the value cell and its
    // open control show the value the row has again.
    virtual void ShowValueAgain() {}
    virtual void AdjustRowHeight();
    virtual std::string GetHelpTipsFileName() { return {}; }

    void OnUpdate(platform::Subject*, platform::Message*) override {}

    void Hide();
    bool IsHidden() const { return m_hidden; }
    bool IsInitialized() const { return m_initialized; }
    int GetRow() const { return m_row; }
    TzRowHeader* GetHeader() const { return m_header.get(); }
    TzGridWnd* GetGrid() const { return m_grid; }

    // Lifts the grid's read-only lock for the life of the guard.
    class Unlock {
    public:
        explicit Unlock(TzGridWnd* grid);
        ~Unlock();
        Unlock(const Unlock&) = delete;
        Unlock& operator=(const Unlock&) = delete;

    private:
        TzGridWnd* m_grid;
        bool m_previous = false;
    };

protected:
    virtual void RefreshName();
    void SetHeader(TzRowHeader* header);
    // Expires with the row. A drive read lets window events run, and they may close the
    // grid and delete its rows: a row that reads checks it before it touches itself again.
    std::weak_ptr<const int> Life() const { return m_life; }
    // Fits the row's height to its contents.
    void FitHeight();

private:
    int m_row = 0;
    std::unique_ptr<TzRowHeader> m_header;
    TzGridWnd* m_grid = nullptr;
    bool m_initialized = false;
    bool m_dynamicLoad = true;
    bool m_hidden = false;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};
