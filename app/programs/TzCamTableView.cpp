/*
 * Shows the cam's points as editable cells and turns each changed cell into a cam operation.
 * Typing, the Type list and pasting all end in the itemChanged signal and so in OnItemChanged,
 * which checks the text, updates the cam, recomputes the curves and sends a hint. Hints come back
 * through OnUpdate, which refills the cells concerned. The table's own writes raise the same
 * signal, so m_filling is set around them to keep them from being taken for edits.
 */
#include "app/programs/TzCamTableView.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamUpdate.h"
#include "framework/model/TzUpdate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <cmath>
#include <cstdio>

namespace {

const QColor kStatic(192, 192, 192);
// The order follows the SegmentType values, Linear 0 and Poly 1. OnTypeChosen compares against the
// same texts, so they must change together.
constexpr const char* kTypes[] = {"Linear", "Poly"};

// Whole numbers are written with "%.0f" because "%g" keeps six digits and would show 1234567 as
// 1.23457e+06.
QString Number(double value, bool whole)
{
    char text[64];
    if (whole)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return QString::fromLatin1(text);
}

// The Type cells: a drop-down list of "Linear" and "Poly" while edited.
class TypeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        for (const char* text : kTypes)
            box->addItem(text);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    // Setting the model's data raises itemChanged, which is how a chosen type reaches
    // OnTypeChosen.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

} // namespace

TzCamTableView::TzCamTableView(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(4);
    setHorizontalHeaderLabels({"  Input  ", "Position", "Velocity", "Type"});
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsMovable(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegateForColumn(TypeColumn, new TypeDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, &TzCamTableView::OnItemChanged);
}

TzCamTableView::~TzCamTableView() = default;

void TzCamTableView::SetCam(TzCamFile* cam)
{
    BindCam(cam);
    Fill();
}

// Rebuilds all rows, styles included, because an added or removed point changes which row is the
// last one and so which cells are fixed. Without a cam the table gets no rows.
void TzCamTableView::Fill()
{
    m_filling = true;
    const int count = m_pCam ? m_pCam->GetCount() : 0;
    setRowCount(count);
    for (int row = 0; row < count; ++row) {
        FillRow(row, true, true, true, true);
        StyleRow(row);
    }
    m_filling = false;
    // Comes after the filling, since the column widths are taken from the cell contents.
    ShowColumns();
    scrollToTop();
}

void TzCamTableView::FillRow(int row, bool input, bool position, bool velocity, bool type)
{
    // The earlier value is restored at the end instead of false, so that a call from within Fill
    // leaves the guard set for the remaining rows.
    const bool filling = m_filling;
    m_filling = true;
    auto set = [&](int column, const QString& text) {
        QTableWidgetItem* cell = item(row, column);
        // Rows added by setRowCount have no items yet; setItem hands the new one to the table,
        // which owns it from then on.
        if (!cell)
            setItem(row, column, cell = new QTableWidgetItem);
        cell->setText(text);
    };
    if (input)
        set(InputColumn, Number(m_pCam->GetInput(row), true));
    if (position)
        set(PositionColumn, Number(m_pCam->GetPosition(row), true));
    if (velocity)
        set(VelocityColumn, Number(m_pCam->GetVelocity(row), false));
    // The last point starts no segment, so its Type cell stays blank and GetSegmentType is not
    // asked for it.
    const bool starts = row < m_pCam->GetCount() - 1;
    if (type)
        set(TypeColumn, starts ? QString(kTypes[m_pCam->GetSegmentType(row) == TzCamProfile::Poly ? 1 : 0]) : QString());
    m_filling = filling;
}

void TzCamTableView::StyleRow(int row)
{
    const bool filling = m_filling;
    m_filling = true;
    const int last = m_pCam->GetCount() - 1;
    for (int column = 0; column < 4; ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (!cell)
            setItem(row, column, cell = new QTableWidgetItem);
        // With three points, row 0 has Input and Position fixed, row 1 nothing, and row 2 Input
        // and Type. OnItemChanged relies on the fixed inputs: an edited input has a row both above
        // and below it.
        const bool fixed = m_pCam->IsStoredCoefficients() ||
                           (row == 0 && (column == InputColumn || column == PositionColumn)) ||
                           (row == last && (column == InputColumn || column == TypeColumn));
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (!fixed)
            flags |= Qt::ItemIsEditable;
        if (m_pCam->IsStoredCoefficients())
            flags &= ~Qt::ItemIsEnabled;
        cell->setFlags(flags);
        // An empty brush brings back the default background when a cell that was fixed becomes
        // editable.
        cell->setBackground(fixed ? QBrush(kStatic) : QBrush());
    }
    m_filling = filling;
}

void TzCamTableView::ShowColumns()
{
    const bool linear = m_pCam && m_pCam->IsLinear();
    resizeColumnsToContents();
    setColumnHidden(VelocityColumn, linear);
    setColumnHidden(TypeColumn, linear);
    // Set after resizeColumnsToContents, which would otherwise decide the width of this column as
    // well.
    if (!linear)
        setColumnWidth(TypeColumn, kTypeWidth);
}

long TzCamTableView::CellNumber(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? std::lround(cell->text().toDouble()) : 0;
}

bool TzCamTableView::Enter(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell || !(cell->flags() & Qt::ItemIsEditable))
        return false;
    // setText runs OnItemChanged before it returns, so the flag cleared here already holds the
    // outcome on the next line. A text equal to the present one raises no signal and counts as
    // accepted.
    m_refused = false;
    cell->setText(text);
    return !m_refused;
}

void TzCamTableView::PasteText(int row, int column, const QString& text)
{
    // Text copied from a spreadsheet usually ends in a line feed; the empty last line is dropped
    // so that it is not entered as a blank cell.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    // Each cell is applied before the next is checked, so the row above is already new and the row
    // below still old. With inputs 0, 20, 30 and 40, pasting 25 and 35 from the second row works:
    // 20 < 30 allows 25, then 25 < 35 < 40. Rows and columns beyond the table are ignored.
    for (int line = 0; line < lines.size() && row + line < rowCount(); ++line) {
        QString cells = lines[line];
        if (cells.endsWith(QLatin1Char('\r')))
            cells.chop(1);
        const QStringList fields = cells.split(QLatin1Char('\t'));
        for (int field = 0; field < fields.size() && column + field < columnCount(); ++field) {
            // A fixed cell uses up its field without stopping the paste, so the later fields stay
            // in their columns.
            QTableWidgetItem* cell = item(row + line, column + field);
            if (!cell || !(cell->flags() & Qt::ItemIsEditable))
                continue;
            if (!Enter(row + line, column + field, fields[field]))
                return;
        }
    }
}

void TzCamTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && currentIndex().isValid()) {
        PasteText(currentRow(), currentColumn(), QApplication::clipboard()->text());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TzCamTableView::OnItemChanged(QTableWidgetItem* cell)
{
    // Without the m_filling test, each cell written by FillRow would be checked and applied as if
    // the user had typed it.
    if (m_filling || !m_pCam || !cell)
        return;
    const int row = cell->row();
    const int column = cell->column();
    const QString text = cell->text().trimmed();
    if (column == TypeColumn) {
        OnTypeChosen(row, text);
        return;
    }
    // Refilling the row from the cam removes the refused text, and m_refused carries the refusal
    // back to Enter, which PasteText uses to stop.
    auto refuse = [&](const char* message) {
        m_refused = true;
        programs::Say(message);
        FillRow(row, true, true, true, false);
    };
    if (text.isEmpty())
        return refuse("Value cannot be blank");
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number || !std::isfinite(value))
        return refuse("Invalid Entry");
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2. Velocities use the unrounded value.
    const double rounded = std::floor(value + 0.5);
    switch (column) {
    case InputColumn: {
        // Strict on both sides, since inputs must increase strictly: between 100 and 200 the
        // accepted inputs are 101 to 199.
        if (!(rounded > CellNumber(row - 1, InputColumn) && rounded < CellNumber(row + 1, InputColumn)))
            return refuse("Value must be greater than previous and less than next input");
        if (rounded != m_pCam->GetInput(row))
            m_pCam->SetPoint(row, rounded, m_pCam->GetPosition(row));
        break;
    }
    case PositionColumn:
        if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
            return refuse("Invalid Entry");
        if (rounded != m_pCam->GetPosition(row))
            m_pCam->SetPoint(row, m_pCam->GetInput(row), rounded);
        break;
    case VelocityColumn:
        if (value != m_pCam->GetVelocity(row))
            m_pCam->SetVelocity(row, value);
        break;
    default: return;
    }
    // Shows what was stored in place of what was typed, such as 12 for "12.4".
    FillRow(row, true, true, true, false);
    // The samples are recomputed before the hint, so that observers told of new curves find them
    // ready.
    m_pCam->ComputeCurves();
    m_pCam->SendHint(TzCamProfile::CurvesChanged, 0);
}

void TzCamTableView::OnTypeChosen(int row, const QString& text)
{
    if (!m_pCam || row >= m_pCam->GetCount() - 1)
        return;
    const bool poly = m_pCam->GetSegmentType(row) == TzCamProfile::Poly;
    if (text == "Linear" && poly) {
        // The segment becomes a constant-velocity one, with its own hints and curves.
        m_pCam->MakeConstantVelocity((m_pCam->GetInput(row) + m_pCam->GetInput(row + 1)) / 2);
        return;
    }
    if (text != "Poly" || poly)
        return;
    m_pCam->SetSegmentType(row, TzCamProfile::Poly);
    // The point shared with a linear segment takes the velocity of that segment's start, so the
    // linear segment has the same velocity at both ends.
    if (row > 0 && m_pCam->GetSegmentType(row - 1) == TzCamProfile::Linear) {
        m_pCam->SetVelocity(row, m_pCam->GetVelocity(row - 1));
    }
    m_pCam->SetModified(true);
    m_pCam->ComputeCurves();
    m_pCam->SendHint(TzCamProfile::CurvesChanged, 0);
}

void TzCamTableView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const TzCamUpdate* hint = HintOf(subject, message);
    if (!hint)
        return;
    const int count = m_pCam->GetCount();
    // Calls fill for the row of the index, or for each row when the index is negative. An index
    // outside the table matches no row.
    auto each = [&](int index, auto&& fill) {
        for (int row = 0; row < count; ++row)
            if (index < 0 || row == index)
                fill(row);
    };
    // Each kind refills just the columns it can alter. CurvesChanged falls to the default because
    // the table shows no samples.
    switch (hint->kind) {
    case TzCamProfile::PointInserted:
    case TzCamProfile::PointDeleted: Fill(); break;
    case TzCamProfile::ScaleChanged: each(-1, [&](int row) { FillRow(row, false, true, true, false); }); break;
    case TzCamProfile::LengthChanged: each(-1, [&](int row) { FillRow(row, true, false, true, false); }); break;
    case TzCamProfile::LinearSwitched:
        each(-1, [&](int row) { FillRow(row, false, false, false, true); });
        ShowColumns();
        break;
    case TzCamProfile::PointsMoved: each(hint->index, [&](int row) { FillRow(row, true, true, false, false); }); break;
    case TzCamProfile::VelocitiesChanged:
        // The Type cell is refreshed along with the velocity, except in the last row, which starts
        // no segment.
        each(hint->index, [&](int row) { FillRow(row, false, false, true, row < count - 1); });
        break;
    default: break;
    }
}
