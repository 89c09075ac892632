/*
 * Colours report text line by line for the Scintilla editor. styleText widens the requested range
 * to whole lines, reads each line's bytes and decides whether it is a heading; other lines are
 * scanned for runs of number characters. Styles are laid down one after another from the line
 * start, so the lengths must add up to the bytes passed over.
 */
#include "app/views/TzReportLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>

namespace {

// A number must begin with a digit; a point or an x counts only after that, so a lone "." stays in
// the default colour.
bool IsNumberChar(char c, bool first)
{
    return (c >= '0' && c <= '9') || (!first && (c == '.' || c == 'x' || c == 'X'));
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

} // namespace

TzReportLexer::TzReportLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString TzReportLexer::description(int style) const
{
    switch (style) {
    case kDefault: return QStringLiteral("Default");
    case kHeading: return QStringLiteral("Heading");
    case kNumber: return QStringLiteral("Number");
    default: return {};
    }
}

QColor TzReportLexer::defaultColor(int style) const
{
    switch (style) {
    case kHeading: return QColor(0x00, 0x00, 0x80);
    case kNumber: return QColor(0x80, 0x00, 0x00);
    default: return QColor(Qt::black);
    }
}

void TzReportLexer::styleText(int start, int end)
{
    QsciScintilla* text = editor();
    if (!text || end <= start)
        return;
    // Whole lines, so a heading is known by its line.
    const long firstLine = text->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const long lastLine = text->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
    for (long line = firstLine; line <= lastLine; ++line) {
        const long from = text->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long to = text->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        if (to < from)
            continue;
        // The length excludes the terminating null that Scintilla also writes; QByteArray keeps
        // room for one past its size.
        QByteArray bytes(static_cast<qsizetype>(to - from), '\0');
        if (to > from)
            text->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, from, to, bytes.data());
        startStyling(static_cast<int>(from));
        // A heading holds no run of two blanks between its words and no value after them.
        const QByteArray trimmed = bytes.trimmed();
        // Trimming comes first, so indentation does not count as a run of blanks. "Motor data" is
        // a heading, while "Speed  1200" with two blanks, or "1, 2" with a comma, is scanned for
        // numbers.
        if (!trimmed.isEmpty() && !trimmed.contains("  ") && !trimmed.contains(',')) {
            setStyling(static_cast<int>(bytes.size()), kHeading);
        } else {
            int i = 0;
            while (i < bytes.size()) {
                const bool wordBefore = i > 0 && IsWordChar(bytes[i - 1]);
                if (!wordBefore && IsNumberChar(bytes[i], true)) {
                    int j = i + 1;
                    while (j < bytes.size() && IsNumberChar(bytes[j], false))
                        ++j;
                    setStyling(j - i, kNumber);
                    i = j;
                } else {
                    setStyling(1, kDefault);
                    ++i;
                }
            }
        }
        // Styles the line-end characters too, so that styling reaches the next line's start. The
        // last line has none and adds nothing.
        const long next = text->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
        if (next > to)
            setStyling(static_cast<int>(next - to), kDefault);
    }
}
