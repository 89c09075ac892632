/*
 * Creates the check boxes and buttons along a form's bottom edge and works out where they go and
 * what room remains for the panes. Buttons and Boxes describe the controls once, and placing and
 * measuring both use those lists, so the reserved band matches what is placed. The static helpers
 * serve the form's other parts: finding its frame, opening help, dividing splitters, and measuring
 * or hiding grid columns. A column is hidden by giving it width 0, so its old width has to be
 * saved by whoever wants it back.
 */
#include "framework/views/TzFormLayout.h"

#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFormFont.h"
#include "framework/views/TzGridWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSplitter>

#include <algorithm>

// The form is the Qt parent of every control and deletes them with itself.
TzFormLayout::TzFormLayout(QWidget* form)
    : showHelps(new QCheckBox(QStringLiteral("Show Helps"), form)),
      showStatus(new QCheckBox(QStringLiteral("Show Status"), form)),
      showCommands(new QCheckBox(QStringLiteral("Show Commands"), form)),
      simple(new QPushButton(QStringLiteral("Simple/Detail"), form)),
      setup(new QPushButton(QStringLiteral("Setup..."), form)),
      revert(new QPushButton(QStringLiteral("Revert"), form)), close(new QPushButton(QStringLiteral("Close"), form)),
      help(new QPushButton(QStringLiteral("Help"), form))
{
    // The size hints follow the font, so it is set before anything is measured or placed.
    const QFont font = TzFormFont::Make(QStringLiteral("Tahoma"), 20);
    for (QWidget* control : std::initializer_list<QWidget*>{showHelps, showStatus, showCommands, simple, setup, revert,
                                                            close, help})
        control->setFont(font);
    QObject::connect(close, &QPushButton::clicked, form, [form] {
        // The frame is looked up at the click, so the form may be put into its frame after this
        // constructor has run.
        if (CSizableChildFrame* frame = FrameOf(form))
            frame->close();
    });
}

QCheckBox* TzFormLayout::GetCheckBox(unsigned id) const
{
    switch (id) {
    case kShowHelps: return showHelps;
    case kShowStatus: return showStatus;
    case kShowCommands: return showCommands;
    default: return nullptr;
    }
}

QPushButton* TzFormLayout::GetButton(unsigned id) const
{
    switch (id) {
    case kSimpleDetail: return simple;
    case kSetup: return setup;
    case kRevert: return revert;
    case TzCommandId::kClose: return close;
    case TzCommandId::kHelp: return help;
    default: return nullptr;
    }
}

namespace {
// The design: buttons 5 pixels apart and from the right and bottom edges, check boxes
// 2 pixels apart and from the left and bottom edges.
constexpr int kButtonGap = 5;
constexpr int kBoxGap = 2;
} // namespace

std::vector<TzControlBand::Control> TzFormLayout::Buttons() const
{
    // Order matters: the first entry, help, sits at the right edge, and simple is the first to
    // wrap to a row above when the form is narrow.
    return {{help, {60, 30}}, {close, {60, 30}}, {revert, {60, 30}}, {setup, {70, 30}}, {simple, {110, 30}}};
}

std::vector<TzControlBand::Control> TzFormLayout::Boxes() const
{
    // Listed from the bottom upwards, so showHelps ends up on top.
    return {{showCommands, {148, 17}}, {showStatus, {148, 17}}, {showHelps, {148, 20}}};
}

int TzFormLayout::ButtonsLeft() const
{
    // The x that buttons may not cross: at the design's sizes 2 + 148 + 5 = 155. The five buttons
    // with their gaps take 380 and the right margin 5, so a form narrower than 540 gets a second
    // row.
    return kBoxGap + TzControlBand::StackWidth(Boxes()) + kButtonGap;
}

void TzFormLayout::Place(int cx, int cy) const
{
    TzControlBand::PlaceRows(Buttons(), ButtonsLeft(), cx - kButtonGap, cy - kButtonGap, kButtonGap);
    TzControlBand::PlaceStack(Boxes(), kBoxGap, cy - kBoxGap, kBoxGap);
}

int TzFormLayout::BandHeight(int design, int cx) const
{
    // Uses the same limits as Place; if the two differed, the rows could wrap differently from the
    // height reserved for them.
    const int buttons = TzControlBand::RowsHeight(Buttons(), ButtonsLeft(), cx - kButtonGap, kButtonGap);
    // The tallest of three wins. At the design's sizes one button row needs 30 + 10 = 40 and the
    // boxes 17 + 17 + 20 plus two gaps and two margins, 62, so a smaller design height is raised
    // to 62.
    return std::max({design, buttons + 2 * kButtonGap, TzControlBand::StackHeight(Boxes(), kBoxGap) + 2 * kBoxGap});
}

QSize TzFormLayout::PaneRoom(int design, int cx, int cy) const
{
    // With a band of 62, a form of 600 by 400 leaves 596 by 336. A form smaller than its band
    // gives 0, not a negative size.
    return {std::max(cx - 4, 0), std::max(cy - 2 - BandHeight(design, cx), 0)};
}

bool TzFormLayout::HasFocus(bool withShowHelps) const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // The caller decides whether focus on showHelps counts; the other controls always do.
    if (focus == showHelps)
        return withShowHelps;
    for (const QWidget* control : std::initializer_list<const QWidget*>{showStatus, showCommands, simple, setup, revert,
                                                                        close, help})
        if (focus == control)
            return true;
    return false;
}

CSizableChildFrame* TzFormLayout::FrameOf(const QWidget* widget)
{
    // The search starts at the parent, so a frame passed in as the widget does not find itself.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CSizableChildFrame*>(w))
            return frame;
    return nullptr;
}

void TzFormLayout::ShowHelp(const QWidget* widget)
{
    CSizableChildFrame* frame = FrameOf(widget);
    // Without a frame, or with a frame whose topic is 0, the help contents are opened instead.
    const unsigned topic = frame ? frame->GetHelpTopic() : 0;
    if (topic)
        TzAppServices::Instance()->WinHelp(topic, TzCommandId::kHelpContext);
    else
        TzAppServices::Instance()->WinHelp(0, TzCommandId::kHelpContents);
}

int TzFormLayout::SumRowHeights(const TzGridWnd* grid)
{
    int total = 0;
    // Runs from row 0 up to and including GetRowCount. A null grid gives 0.
    for (int row = 0; grid && row <= grid->GetRowCount(); ++row)
        total += grid->GetRowHeight(row);
    return total;
}

int TzFormLayout::SumColWidths(const TzGridWnd* grid, int fromCol, int toCol)
{
    int total = 0;
    // Both ends are included; a range with fromCol above toCol gives 0.
    for (int col = fromCol; grid && col <= toCol; ++col)
        total += grid->GetColWidth(col);
    return total;
}

void TzFormLayout::HideColumns(TzGridWnd* grid, std::initializer_list<int> columns)
{
    for (int col : columns)
        grid->SetColWidth(col, 0);
}

void TzFormLayout::SetFirstPane(QSplitter* splitter, int first)
{
    if (!splitter)
        return;
    const bool vertical = splitter->orientation() == Qt::Vertical;
    // The handle takes room from the panes: a height of 406 with a handle of 6 leaves 400 to
    // divide.
    SetFirstPane(splitter, first, (vertical ? splitter->height() : splitter->width()) - splitter->handleWidth());
}

void TzFormLayout::SetFirstPane(QSplitter* splitter, int first, int total)
{
    if (!splitter)
        return;
    // The total is made non-negative first, because std::clamp needs its lower bound not to exceed
    // the upper. Then first 500 in a total of 300 gives 300 and 0.
    total = std::max(total, 0);
    first = std::clamp(first, 0, total);
    splitter->setSizes({first, total - first});
}

void TzFormLayout::TieShowButton(QSplitter* splitter, QAbstractButton* box)
{
    if (!splitter || !box)
        return;
    // Only a move of the bar says so: sizes the program sets go by without the signal.
    QObject::connect(splitter, &QSplitter::splitterMoved, box,
                     [splitter, box] { box->setChecked(splitter->sizes().value(1) > 0); });
}

void TzFormLayout::ApplyColumnSets(TzGridWnd* params, TzGridWnd* status, bool label, bool pdoMaps, bool simpleMode,
                                   int labelWidth)
{
    if (status) {
        if (label) {
            HideColumns(status, {3, 5, 6});
            status->SetColWidth(4, labelWidth);
            status->SetColWidth(7, labelWidth);
            status->SetColWidth(2, 800);
            for (int row = 1; row <= status->GetRowCount(); ++row)
                if (status->GetRowHeight(row) > 0)
                    status->ResizeRowHeightToFit(row);
        } else {
            HideColumns(status, {1, 3, 5, 6, 8, 9, 10});
        }
    }
    if (pdoMaps) {
        params->SetColWidth(4, 400);
        HideColumns(params, {7, 8, 9, 10});
    } else {
        HideColumns(params, {3, 5, 6});
    }
    // Comes after the column choice above and does not save the widths it sets to 0.
    if (simpleMode)
        for (int col : kSimpleColumns)
            params->SetColWidth(col, 0);
}

void TzFormLayout::SetSimple(TzGridWnd* params, bool on, std::array<int, 4>& saved)
{
    if (on) {
        // The widths must be read before the columns are hidden. Switching on twice in a row would
        // save zeros, so each switch on needs a switch off before the next.
        for (std::size_t i = 0; i < kSimpleColumns.size(); ++i)
            saved[i] = params->GetColWidth(kSimpleColumns[i]);
        HideColumns(params, {3, 5, 6, 1, 8, 9, 10});
    } else {
        HideColumns(params, {3, 5, 6});
        // The caller has to pass the same array that the switch on filled; entry i belongs to
        // kSimpleColumns[i].
        for (std::size_t i = 0; i < kSimpleColumns.size(); ++i)
            params->SetColWidth(kSimpleColumns[i], saved[i]);
    }
}
