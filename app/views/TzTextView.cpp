/*
 * Ties the editor widget to its colouring, printing and command routing. Commands from keys, menus
 * and outside meet in OnCmdMsg, which deals with printing and hands the rest to the controller, if
 * one is set. Printing first offers the text to TzWebView and uses the editor's own pages when
 * there is no print view. The controller is a child of the widget and so lives until the widget's
 * base destructor.
 */
#include "app/views/TzTextView.h"

#include "app/shell/TzModalDialog.h"
#include "app/views/TzReportLexer.h"
#include "app/views/TzTextController.h"
#include "app/views/TzWebView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciprinter.h>

#include <memory>

namespace {
constexpr int kTabSize = 4;
}

TzTextView::TzTextView(QWidget* parent) : QsciScintilla(parent)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setFont(font);
    setTabWidth(kTabSize);
    setAutoIndent(true);
    setBraceMatching(QsciScintilla::NoBraceMatch);
}

TzTextView::~TzTextView()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

void TzTextView::SetLanguage(const std::string& language)
{
    m_language = language;
    QsciLexer* colouring = nullptr;
    if (language == "C")
        colouring = new QsciLexerCPP(this);
    else if (language == "REPORT")
        colouring = new TzReportLexer(this);
    // The lexer brings its own fonts, so the view's fixed-pitch font is set on its styles to keep
    // columns aligned.
    if (colouring) {
        colouring->setDefaultFont(font());
        colouring->setFont(font());
    }
    // The old lexer is fetched before the change and deleted after it, so the editor does not
    // point at a deleted one. An unknown language leaves colouring null, which turns colouring
    // off.
    QsciLexer* previous = lexer();
    setLexer(colouring);
    delete previous;
    setTabWidth(kTabSize);
}

void TzTextView::OnFilePrint()
{
    Print(false);
}

void TzTextView::OnFilePrintPreview()
{
    Print(true);
}

void TzTextView::Print(bool preview)
{
    const unsigned command = preview ? TzCommandId::kPrintPreview : TzCommandId::kPrint;
    // True also covers a failed print that PrintText has already reported, so the editor's own
    // printing starts just when no print view exists.
    if (TzWebView::PrintText(text().toStdString(), GetPrintTitle(), PrintsLineNumbers(), command))
        return;
    // No print view: the editor widget prints its own pages.
    QsciPrinter printer;
    if (preview) {
        QPrintPreviewDialog dialog(&printer, this);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* target) { PrintPages(*static_cast<QsciPrinter*>(target)); });
        // The downcast in the handler above holds because the dialog was given a QsciPrinter and
        // passes that same printer back.
        TzModalDialog::Exec(dialog);
        return;
    }
    QPrintDialog dialog(&printer, this);
    if (TzModalDialog::Exec(dialog) == QDialog::Accepted)
        PrintPages(printer);
}

void TzTextView::PrintPages(QsciPrinter& printer)
{
    // Without line arguments the whole text is printed. A subclass can override this to lay out
    // its pages differently.
    printer.printRange(this);
}

bool TzTextView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case TzCommandId::kPrint:
    case TzCommandId::kPrintDirect:
        ui ? ui->Enable(true) : OnFilePrint();
        return true;
    case TzCommandId::kPrintPreview:
        ui ? ui->Enable(true) : OnFilePrintPreview();
        return true;
    default:
        return m_pController && m_pController->OnCmdMsg(commandId, ui);
    }
}

// Help goes through OnCmdMsg and not straight to the controller, so a subclass that overrides
// OnCmdMsg sees it too. When null is returned, contextMenuEvent shows nothing.
std::unique_ptr<QMenu> TzTextView::BuildContextMenu()
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!menu)
        return nullptr;
    menu->addSeparator();
    QAction* help = menu->addAction(QStringLiteral("Help"));
    help->setData(TzCommandId::kHelp);
    connect(help, &QAction::triggered, this, [this] { OnCmdMsg(TzCommandId::kHelp, nullptr); });
    if (m_pController && !m_pController->ExtendContextMenu(menu.get()))
        return nullptr;
    return menu;
}

void TzTextView::contextMenuEvent(QContextMenuEvent* event)
{
    if (std::unique_ptr<QMenu> menu = BuildContextMenu())
        menu->exec(event->globalPos());
}

void TzTextView::keyPressEvent(QKeyEvent* event)
{
    // F1 with Shift, Ctrl or Alt is left to the editor.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnCmdMsg(TzCommandId::kHelp, nullptr);
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void TzTextView::focusInEvent(QFocusEvent* event)
{
    QsciScintilla::focusInEvent(event);
    // The pane is shared, so the window that gains the focus puts its own caret position there.
    if (m_pController)
        m_pController->UpdateLineColPane();
}
