#pragma once
// The colouring of report text: group headings (lines that hold no value column), the
// values with their numbers, and the rest.

#include <Qsci/qscilexercustom.h>

class TzReportLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { kDefault = 0, kHeading = 1, kNumber = 2 };

    explicit TzReportLexer(QObject* parent = nullptr);

    const char* language() const override { return "REPORT"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    void styleText(int start, int end) override;
};
