#pragma once
// The point table of the cam editor: one row per point (Input, Position, Velocity, and the
// Type of the segment it starts, "Linear" or "Poly"). An edited cell is checked, rounded
// and applied to the cam; the table refills what the cam's hints name. The first point's
// input and position, the last input and the last Type are fixed (grey); a cam shown from
// its stored coefficients is read-only. Linear mode hides Velocity and Type.

#include "app/programs/TzCamPane.h"

#include <QTableWidget>

class TzCamFile;

class TzCamTableView : public QTableWidget, public TzCamPane {
    Q_OBJECT
public:
    enum Column { InputColumn = 0, PositionColumn = 1, VelocityColumn = 2, TypeColumn = 3 };
    static constexpr int kTypeWidth = 49;

    explicit TzCamTableView(QWidget* parent = nullptr);
    ~TzCamTableView() override;

    void SetCam(TzCamFile* cam);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Enters the text into the cell as the user would; false (after the message) when the
    // text is refused.
    bool Enter(int row, int column, const QString& text);
    // Pastes text (cells split at tabs, rows at line feeds) from the cell onwards, each cell
    // entered as typed; it stops at the first refused cell.
    void PasteText(int row, int column, const QString& text);

protected:
    // Ctrl+V pastes the clipboard's text at the current cell.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();
    void FillRow(int row, bool input, bool position, bool velocity, bool type);
    void StyleRow(int row);
    void ShowColumns();
    void OnItemChanged(QTableWidgetItem* item);
    void OnTypeChosen(int row, const QString& text);
    // The cell's text as a whole number (0 when it is not one).
    long CellNumber(int row, int column) const;

    bool m_filling = false;
    bool m_refused = false;
};
