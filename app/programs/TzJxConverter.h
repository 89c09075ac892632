#pragma once
// Converts a program script of the older indexer line (".qps") into C source for the Galt
// drive's C library: one line at a time, statement by statement, then one project per
// program ("Source.c" each) in the off-line folder it was given, when the script converted
// without an error. The report (GetLog) lists every error and warning.
//
// Rules of this converter where the script format says nothing:
// - a script line of 180 or more characters is an error naming its line; it is skipped;
// - several statements on one line inside a block all stay, in order;
// - an operator without its operand and an empty pair of parentheses end the whole
//   conversion with TzJxConverter::Abort (the report names the line).

#include "app/programs/TzExprToken.h"
#include "app/programs/TzScanEvInfo.h"

#include <istream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TzObject;
class TzExprTokenOperator;
namespace jx {
struct Word;
}

class TzJxConverter {
public:
    // The failure that ends a conversion at once (never a TzError).
    class Abort : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Lines hold at most this many characters.
    static constexpr std::size_t kMaxLine = 179;

    // The projects go to parent (not owned; may be null for a translation alone).
    explicit TzJxConverter(TzObject* parent);
    virtual ~TzJxConverter();
    TzJxConverter(const TzJxConverter&) = delete;
    TzJxConverter& operator=(const TzJxConverter&) = delete;

    // Converts the script at path and, without an error, makes the projects. An unopenable
    // script is reported as an error. Abort leaves it.
    void Convert(const std::string& path);
    // The translation of a script alone (no projects); Abort leaves it.
    void Translate(std::istream& script);

    bool HasError() const { return m_bError; }
    const std::string& GetLog() const { return m_strLog; }

    // The generated programs: name and "Source.c" text, in the order they are made; empty
    // after an error.
    struct Program {
        std::string name;
        std::string text;
    };
    std::vector<Program> GetPrograms() const;

    // Single translations, for a line of script text (a "\n" is appended when missing).
    std::string TranslateExpression(const std::string& text, TzValueType& type);
    std::string TranslateCondition(const std::string& text);

private:
    struct Token {
        int kind = 0;
        std::string text;
        std::size_t start = 0;
    };
    struct Operand;

    // Reading and tokens.
    std::string ReadLine(std::string& target);
    Token NextToken(const std::string& line);
    void GiveBack(const Token& token) { m_nPos = token.start; }
    Token ResolveAlias(const std::string& name);
    [[noreturn]] void ReportUnexpected(const std::string& text);
    [[noreturn]] void Fail(const std::string& message);
    [[noreturn]] void AbortRun(const char* what);
    std::string LineText(const char* format) const;

    // Expressions.
    std::string ParseExpression(std::string& line, TzValueType& type);
    // An expression that must be of the type (a type mismatch otherwise).
    std::string ParseTypedExpression(std::string& line, TzValueType wanted);
    std::string ParseFlagExpression(std::string& line);
    std::string ParseNumericExpression(std::string& line);
    std::string ParseCondition(std::string& line);
    std::unique_ptr<TzExprToken> TranslateOperand(std::string& line, const Token& token, TzValueType type);
    std::unique_ptr<TzExprToken> Reduce(std::vector<std::unique_ptr<TzExprToken>> tokens);

    // Statements.
    std::string TranslateStatement(std::string& line, bool topLevel);
    std::string TranslateOne(std::string& line, bool& skippedRest);
    std::string TranslateBlock(std::string& line);
    std::string TranslateUntil(std::string& line, int terminator, int alternative = 0);
    std::string FlagArgument(std::string& line);
    std::string NumericArgument(std::string& line);
    std::string Print(std::string& line);
    std::string Read(std::string& line);
    std::string BcdBin(std::string& line, bool bcd);
    std::string VariableOf(const Token& token);
    std::string NextLineOf(std::string& line, std::string& target);
    void Expect(std::string& line, int kind);
    std::string ExpectIdentifier(std::string& line);
    std::string ExpectNumber(std::string& line);
    void DefineXKey(std::string& line, const Token& reg);
    void DefineScanEvent(std::string& line, const Token& reg);

    // Generated texts.
    std::string MainProgram() const;
    std::string XKeyProgram() const;
    std::string ScanEventProgram() const;
    void MakeProjects();

    // The vocabulary.
    int KindOf(const char* name) const;
    const jx::Word* WordOf(int kind) const;
    bool IsOperator(int kind) const;
    bool IsComparison(int kind) const;
    bool IsRegister(int kind) const;

    std::string m_strLog;
    std::string m_strMain;
    std::string m_strSubs;
    std::size_t m_nPos = 0;
    int m_nLine = 0;
    std::string m_strPrologue;
    std::string m_strTitle;
    int m_nContext = 0;
    int m_nProgramType = 0;
    bool m_bEndSeen = false;
    bool m_bTypeSeen = false;
    std::string m_strEvent = "0";
    bool m_bError = false;
    bool m_bReadNext = true;
    std::string m_strIndent;
    std::map<int, std::unique_ptr<TzScanEvInfo>> m_events;
    std::map<int, std::string> m_xkeys;
    std::map<int, std::string> m_valueForms;
    std::map<int, std::string> m_statementForms;
    std::map<std::string, int> m_keywords;
    std::map<int, TzValueType> m_valueTypes;
    std::map<std::string, std::string> m_aliases;
    TzObject* m_pParent;
    std::string m_strSavedLine;

    std::istream* m_pScript = nullptr;
    int m_nExpansions = 0; // ASSIGN names expanded for the statement being translated
    int m_nBlockDepth = 0; // blocks open around the statement being translated
};
