/*
 * Translates a line-based motion script into C source text that calls the gz library. Translate
 * takes lines from ReadLine, TranslateStatement and TranslateOne choose the translation by the
 * first token, and the expression methods build operand text that Reduce joins by operator level.
 * They share one cursor, m_nPos, into the line being read, so a method that parses another string
 * has to save and restore it. Output gathers in m_strMain, m_strSubs, m_xkeys and m_events, from
 * which GetPrograms assembles the finished programs. Errors go to m_strLog, and once m_bError is
 * set no program is handed out.
 */
#include "app/programs/TzJxConverter.h"

#include "app/programs/TzExprTokenOperator.h"
#include "app/programs/TzJxVocabulary.h"
#include "framework/model/TzError.h"
#include "framework/model/TzNesting.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <initializer_list>

namespace {

// Token kinds. A keyword's kind is 100 plus its index in the vocabulary, so the word at index 5
// has kind 105, and WordOf reverses this. The fixed kinds have to stay below 100, and kRegI to
// kRegS have to stay next to each other because IsRegister tests a range. Numbering starts at 1,
// which leaves 0 free to mean "no token yet" in the parsers and "no alternative" in
// TranslateUntil.
enum : int {
    kEnd = 1,
    kComment,
    kColon,
    kHash,
    kOpen,
    kClose,
    kOpenBlock,
    kCloseBlock,
    kNumber,
    kComma,
    kAt,
    kString,
    kIdentifier,
    kRegI,
    kRegG,
    kRegB,
    kRegF,
    kRegO,
    kRegV,
    kRegX,
    kRegS,
    kFirstKeyword = 100,
};

// The registers: letter, kind, highest number, value form, statement form.
struct Register {
    char letter;
    int kind;
    int highest;
    const char* valueForm;
    const char* setForm;
    TzValueType type;
};
constexpr Register kRegisters[] = {
    {'I', kRegI, 48, "gzI(%s)", nullptr, TzValueType::Flag},
    {'G', kRegG, 64, "gzgG(%s)", "gzsG(%s, %s)", TzValueType::Numeric},
    {'B', kRegB, 8, "gzgB(%s)", "gzsB(%s, %s)", TzValueType::Flag},
    {'F', kRegF, 64, "gzgF(%s)", "gzsF(%s, %s)", TzValueType::Flag},
    {'O', kRegO, 24, "gzgO(%s)", nullptr, TzValueType::Flag},
    {'V', kRegV, 64, "gzgV(%s)", "gzsV(%s, %s)", TzValueType::Numeric},
    {'X', kRegX, 4, "", nullptr, TzValueType::None},
    {'S', kRegS, 8, nullptr, nullptr, TzValueType::None},
};

// Null for a kind that is no register; callers use the result as the test itself.
const Register* RegisterOf(int kind)
{
    for (const Register& r : kRegisters)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

// The format with each "%s" replaced by the next argument.
std::string Fill(const std::string& format, std::initializer_list<std::string> arguments)
{
    // With "gzsG(%s, %s)" and the arguments "5" and "x" the result is "gzsG(5, x)". A "%s" without
    // an argument left becomes nothing, and inserted text is not searched again, so a "%s" inside
    // an argument stays as it is.
    std::string out;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            if (next != arguments.end())
                out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// The digits at the end of a name.
std::string TrailingDigits(const std::string& name)
{
    // "FNVAR12" gives "12" and "G5" gives "5"; a name without digits at its end gives an empty
    // string.
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    return name.substr(start);
}

bool IsNameChar(char c)
{
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // characters outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// How deep ASSIGN names may stand for further ASSIGN names.
constexpr int kMaxExpansions = 32;
// No script nests its blocks anywhere near as deep; one that does is refused before the
// translation runs out of stack.
constexpr int kMaxBlockDepth = 256;

} // namespace

// ---- state and vocabulary ---------------------------------------------------------------------

TzJxConverter::TzJxConverter(TzObject* parent)
    : m_strPrologue("// #include \"motion.h\"\n#include \"gzlib.h\"\n\n"), m_pParent(parent)
{
    // Builds the lookup tables from the vocabulary. The position of a word decides its kind, so
    // kinds are valid within a run but are not fixed numbers to rely on elsewhere.
    const auto words = jx::Vocabulary();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const jx::Word& word = words[i];
        int kind = kFirstKeyword + static_cast<int>(i);
        // An alias takes the kind of the word it stands for, and is then the same word to the
        // parsers. That word has to come earlier in the vocabulary, because the search covers the
        // words entered so far; otherwise the alias keeps a kind of its own.
        if (word.aliasOf) {
            const auto canonical = m_keywords.find(word.aliasOf);
            if (canonical != m_keywords.end())
                kind = canonical->second;
        }
        m_keywords.emplace(word.name, kind);
        // Forms and type come from the canonical word, not from the alias. For a repeated kind
        // emplace keeps the first entry, so an alias changes nothing here.
        const jx::Word& own = *WordOf(kind);
        std::string valueForm;
        // A read-only word NAME becomes "gzNAME()" and a settable one "gzgNAME()"; other words
        // bring their own form or get an empty one.
        if (own.val == jx::Val::ReadOnly)
            valueForm = std::string("gz") + own.name + "()";
        else if (own.val == jx::Val::Settable)
            valueForm = std::string("gzg") + own.name + "()";
        else if (own.valForm)
            valueForm = own.valForm;
        m_valueForms.emplace(kind, valueForm);
        if (own.stmtForm)
            m_statementForms.emplace(kind, own.stmtForm);
        m_valueTypes.emplace(kind, own.type);
    }
}

TzJxConverter::~TzJxConverter() = default;

// A name outside the vocabulary gives -1, which WordOf turns into null.
int TzJxConverter::KindOf(const char* name) const
{
    const auto found = m_keywords.find(name);
    return found == m_keywords.end() ? -1 : found->second;
}

const jx::Word* TzJxConverter::WordOf(int kind) const
{
    const auto words = jx::Vocabulary();
    // Punctuation, numbers and registers have kinds below 100, so their index is negative and the
    // result is null.
    const int index = kind - kFirstKeyword;
    return index >= 0 && index < static_cast<int>(words.size()) ? &words[static_cast<std::size_t>(index)] : nullptr;
}

// Comparisons are left out on purpose of this test: ParseExpression therefore ends in front of
// one, and ParseCondition can parse the two sides separately.
bool TzJxConverter::IsOperator(int kind) const
{
    const jx::Word* word = WordOf(kind);
    return word && (word->val == jx::Val::Binary || word->val == jx::Val::Unary);
}

bool TzJxConverter::IsComparison(int kind) const
{
    const jx::Word* word = WordOf(kind);
    return word && word->val == jx::Val::Comparison;
}

bool TzJxConverter::IsRegister(int kind) const
{
    return kind >= kRegI && kind <= kRegS;
}

// ---- errors -----------------------------------------------------------------------------------

std::string TzJxConverter::LineText(const char* format) const
{
    // The format has to contain one %d for the line number; a longer result is cut to fit the
    // buffer.
    char text[256];
    std::snprintf(text, sizeof text, format, m_nLine);
    return text;
}

// The message goes to the log first, because the exception carries no text. Translate catches it
// and continues with the next line of the script.
void TzJxConverter::Fail(const std::string& message)
{
    m_strLog += message;
    throw TzError(0, "");
}

void TzJxConverter::ReportUnexpected(const std::string& text)
{
    m_strLog += "Error: Unexpected identifier " + text + " on line " + std::to_string(m_nLine) + "\n";
    throw TzError(0, "");
}

void TzJxConverter::AbortRun(const char* what)
{
    m_strLog += std::string("Error: ") + what + " on line " + std::to_string(m_nLine) + ".\n";
    throw Abort(what);
}

// ---- reading ----------------------------------------------------------------------------------

std::string TzJxConverter::ReadLine(std::string& target)
{
    // One line of push-back. The IF branch of TranslateOne clears the flag when the line it read
    // ahead is no ELSE; that line is then handed out once more, without being counted or echoed a
    // second time.
    if (!m_bReadNext) {
        m_bReadNext = true;
        m_nPos = 0;
        return m_strSavedLine;
    }
    std::string line;
    while (m_pScript && std::getline(*m_pScript, line)) {
        ++m_nLine;
        // Scripts with CR LF line ends leave the CR behind after getline.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxLine) {
            m_bError = true;
            Fail(LineText("Error: Line %d holds 180 or more characters.\n"));
        }
        // Blank lines go into the output as empty lines, which keeps the spacing of the script.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            target += "\n";
            continue;
        }
        const std::string trimmed = line.substr(first);
        // The source line is written as a C comment above its translation. Lines with a lone brace
        // are not echoed, as the brace itself appears in the output.
        if (trimmed != "{" && trimmed != "}")
            target += "// " + line + "\n";
        if (trimmed[0] == ';')
            continue;
        // Generated code follows the script's own indentation plus one tab. Reading a line changes
        // this member, so callers that need the indentation of an earlier line copy it first.
        m_strIndent = line.substr(0, first) + "\t";
        // A returned line ends in a newline and is thus never empty, which lets callers take an
        // empty string as the end of the script.
        m_strSavedLine = line + "\n";
        m_nPos = 0;
        return m_strSavedLine;
    }
    return std::string();
}

// Reads one token at m_nPos and moves past it. Token.start keeps where it began, which
// ParseCondition uses to cut out the left side of a comparison.
TzJxConverter::Token TzJxConverter::NextToken(const std::string& line)
{
    while (m_nPos < line.size() && (line[m_nPos] == ' ' || line[m_nPos] == '\t'))
        ++m_nPos;
    Token token;
    token.start = m_nPos;
    if (m_nPos >= line.size() || line[m_nPos] == '\n') {
        token.kind = kEnd; // sticky: the position stays in front of it
        token.text = "\n";
        return token;
    }
    const char c = line[m_nPos];
    const auto single = [&](int kind) {
        token.kind = kind;
        token.text = std::string(1, c);
        ++m_nPos;
        return token;
    };
    switch (c) {
    // The position stays in front of the semicolon, as it does at the end of the line: further
    // calls meet the same comment again, and its text is never read as code.
    case ';':
        token.kind = kComment;
        token.text = ";";
        return token;
    case ':': return single(kColon);
    case '#': return single(kHash);
    case '(': return single(kOpen);
    case ')': return single(kClose);
    case '{': return single(kOpenBlock);
    case '}': return single(kCloseBlock);
    case ',': return single(kComma);
    case '@': return single(kAt);
    case '=':
    case '+':
    case '-':
    case '*':
    case '/':
        // The kind of these characters comes from the vocabulary, so they behave there like words
        // with a level and a form.
        token = single(0);
        token.kind = KindOf(token.text.c_str());
        return token;
    case '<':
    case '>': {
        std::string name(1, c);
        // "<=", ">=" and "<>" are taken as one operator. In "G1<=5" the position moves on by two
        // characters, to the 5.
        const char next = m_nPos + 1 < line.size() ? line[m_nPos + 1] : '\0';
        if (next == '=' || (c == '<' && next == '>'))
            name += next;
        m_nPos += name.size();
        token.kind = KindOf(name.c_str());
        token.text = std::string(1, c);
        return token;
    }
    case '"': {
        // A string has to close on its own line. The quotes stay in the text, so PRINT and READ
        // can pass it on as a C literal, while TITLE strips them.
        const std::size_t close = line.find('"', m_nPos + 1);
        const std::size_t newline = line.find('\n', m_nPos + 1);
        if (close == std::string::npos || (newline != std::string::npos && newline < close))
            Fail(LineText("Error: Newline in constant on line %d.\n"));
        token.kind = kString;
        token.text = line.substr(m_nPos, close + 1 - m_nPos);
        m_nPos = close + 1;
        return token;
    }
    default: break;
    }
    // Accepted forms are 5, 5., .5 and 5.25; a point without a digit on either side is an error. A
    // sign is not part of a number: the minus is a token of its own, which ParseExpression turns
    // into a negation.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
        std::size_t end = m_nPos;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
            ++end;
        if (end < line.size() && line[end] == '.') {
            if (end == m_nPos && !(end + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[end + 1])))) {
                ++m_nPos;
                ReportUnexpected(".");
            }
            ++end;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
                ++end;
        }
        token.kind = kNumber;
        token.text = line.substr(m_nPos, end - m_nPos);
        m_nPos = end;
        return token;
    }
    // Code that needs a name has to test for empty text as well as for kIdentifier.
    if (!IsNameChar(c)) {
        // Nothing can start here: an empty identifier (the character is passed over).
        ++m_nPos;
        token.kind = kIdentifier;
        return token;
    }
    std::size_t end = m_nPos;
    while (end < line.size() && IsNameChar(line[end]))
        ++end;
    // Names are folded to upper case, so keywords, labels, SUB names and ASSIGN names do not
    // depend on the case used in the script, and they come out in upper case.
    token.text = Upper(line.substr(m_nPos, end - m_nPos));
    m_nPos = end;
    const char letter = token.text[0];
    // A register is one of eight letters with one or two digits. G12 is register 12, G70 lies
    // above the limit of 64 and becomes an ordinary identifier, and G123 is too long and is looked
    // up as a word below.
    const bool candidate = token.text.size() >= 2 && std::isdigit(static_cast<unsigned char>(token.text[1]))
        && std::string("BFGIOSVX").find(letter) != std::string::npos;
    if (candidate && token.text.size() <= 3
        && (token.text.size() == 2 || std::isdigit(static_cast<unsigned char>(token.text[2])))) {
        for (const Register& r : kRegisters) {
            if (r.letter != letter)
                continue;
            // There are at most two digits here, so stoi can neither fail nor overflow.
            const int number = std::stoi(token.text.substr(1));
            token.kind = number >= 1 && number <= r.highest ? r.kind : kIdentifier;
            return token;
        }
    }
    const auto found = m_keywords.find(token.text);
    token.kind = found == m_keywords.end() ? kIdentifier : found->second;
    return token;
}

TzJxConverter::Token TzJxConverter::ResolveAlias(const std::string& name)
{
    const auto found = m_aliases.find(name);
    if (found == m_aliases.end())
        ReportUnexpected(name);
    // Reads just the first token of the assigned text. If that is an identifier again it is
    // returned as such and not followed further.
    const std::string text = found->second + "\n";
    // NextToken works on the shared cursor, so the place in the script line is put back
    // afterwards.
    const std::size_t saved = m_nPos;
    m_nPos = 0;
    Token token = NextToken(text);
    m_nPos = saved;
    return token;
}

// ---- expressions ------------------------------------------------------------------------------

std::unique_ptr<TzExprToken> TzJxConverter::TranslateOperand(std::string& line, const Token& token, TzValueType type)
{
    const auto operand = [](std::string text, TzValueType t) { return std::make_unique<TzExprToken>(std::move(text), t); };
    // G5 becomes "gzgG(5)".
    if (const Register* reg = RegisterOf(token.kind); reg && reg->valueForm)
        return operand(Fill(reg->valueForm, {TrailingDigits(token.text)}), reg->type);
    if (token.kind == kNumber) {
        // Where a flag is wanted, a number stays as written, so 1 remains "1". Elsewhere it is
        // split into a whole part and a fraction: 3 gives "gzCONST(3, 0.0f)", 2.75 gives
        // "gzCONST(2, 0.75f)" and .5 gives "gzCONST(0, 0.5f)".
        if (type == TzValueType::Flag)
            return operand(token.text, type);
        const std::size_t point = token.text.find('.');
        if (point == std::string::npos)
            return operand("gzCONST(" + token.text + ", 0.0f)", TzValueType::Numeric);
        const std::string whole = point == 0 ? "0" : token.text.substr(0, point);
        return operand("gzCONST(" + whole + ", 0." + token.text.substr(point + 1) + "f)", TzValueType::Numeric);
    }
    if (token.kind == kOpen || token.kind == kClose)
        return operand(token.text, type);
    if (token.kind == kAt) {
        const Token next = NextToken(line);
        if (next.kind == kEnd || next.kind == kComment)
            ReportUnexpected(next.text);
        // The operand after the @ is translated first and then wrapped; its type carries over to
        // the result.
        auto inner = TranslateOperand(line, next, type);
        const bool second = next.text == "POS2" || next.text == "PEXT";
        return operand((second ? "gzUTOC2(" : "gzUTOC1(") + inner->text + ")", inner->type);
    }
    if (token.kind == kIdentifier) {
        const auto alias = m_aliases.find(token.text);
        // A name that leads back to itself would recurse without end. The count stops that and
        // starts again at zero with the next top-level statement.
        if (alias == m_aliases.end() || ++m_nExpansions > kMaxExpansions)
            ReportUnexpected(token.text);
        // The assigned text is parsed as an expression of its own and comes back as one operand.
        // With SUM assigned as G1+G2, SUM*2 therefore multiplies the whole sum, not G2 alone.
        std::string text = alias->second + "\n";
        const std::size_t saved = m_nPos;
        m_nPos = 0;
        TzValueType aliasType = type;
        const std::string c = ParseExpression(text, aliasType);
        m_nPos = saved;
        return operand(c, aliasType);
    }
    const jx::Word* word = WordOf(token.kind);
    // Words without a type of their own take on the type the surrounding expression expects.
    const TzValueType own = word && word->type != TzValueType::None ? word->type : type;
    if (word) {
        const std::string& form = m_valueForms[token.kind];
        switch (word->val) {
        case jx::Val::ReadOnly:
        case jx::Val::Settable:
        case jx::Val::Constant: return operand(form, own);
        case jx::Val::Numbered:
            if (std::string(word->name) == "ADC3") {
                m_strLog += "Warning: ADC3, ADC4 and ADC5 are not supported.\n";
                return operand(token.text, own);
            }
            return operand(Fill(form, {TrailingDigits(token.text)}), own);
        case jx::Val::InputPos:
            // The two numbers sit at fixed places in the word: a word shaped like a1b12 gives
            // "gzIP(1,12)". The next case has one more letter in front, so ab1c12 gives
            // "gzIXP(1,12)".
            return operand("gzIP(" + token.text.substr(1, 1) + "," + token.text.substr(3) + ")", own);
        case jx::Val::IndexPos:
            return operand("gzIXP(" + token.text.substr(2, 1) + "," + token.text.substr(4) + ")", own);
        // The argument is read from the line itself, so this goes back into the expression parser
        // and moves the cursor past it.
        case jx::Val::Int: return operand(Fill(form, {ParseNumericExpression(line)}), own);
        default: break;
        }
    }
    // An unknown operand is copied as written with the expected type. That is a warning and not an
    // error: m_bError stays unset and the programs are still produced.
    char text[256];
    std::snprintf(text, sizeof text, "Warning: %s on line %d is not supported.\n", token.text.c_str(), m_nLine);
    m_strLog += text;
    return operand(token.text, type);
}

// Folds a list of operands, operators and parentheses into a single token whose text is the
// finished C expression. It consumes the list, and calls itself for the contents of parentheses
// and for the operands on either side of an operator.
std::unique_ptr<TzExprToken> TzJxConverter::Reduce(std::vector<std::unique_ptr<TzExprToken>> tokens)
{
    // Parentheses are told from operands by their type None together with their text;
    // ParseExpression creates them that way.
    const auto isOpen = [](const std::unique_ptr<TzExprToken>& t) {
        return !dynamic_cast<TzExprTokenOperator*>(t.get()) && t->text == "(" && t->type == TzValueType::None;
    };
    const auto isClose = [](const std::unique_ptr<TzExprToken>& t) {
        return !dynamic_cast<TzExprTokenOperator*>(t.get()) && t->text == ")" && t->type == TzValueType::None;
    };
    // Parentheses first: each group becomes one token.
    for (;;) {
        const auto open = std::find_if(tokens.begin(), tokens.end(), isOpen);
        if (open == tokens.end())
            break;
        int depth = 0;
        auto close = open;
        // Counts nesting to find the partner of the first opening parenthesis. The inner groups
        // are left to the recursive call, and the loop then looks for the next group at this
        // level.
        for (; close != tokens.end(); ++close) {
            if (isOpen(*close))
                ++depth;
            else if (isClose(*close) && --depth == 0)
                break;
        }
        if (close == tokens.end())
            AbortRun("Closing parenthesis is missing");
        if (close == open + 1)
            AbortRun("Expression expected inside the parentheses");
        std::vector<std::unique_ptr<TzExprToken>> inner;
        for (auto it = open + 1; it != close; ++it)
            inner.push_back(std::move(*it));
        auto group = Reduce(std::move(inner));
        const auto at = tokens.erase(open, close + 1);
        tokens.insert(at, std::move(group));
    }
    for (;;) {
        if (tokens.empty())
            AbortRun("Operand expected");
        // Picks the operator with the lowest level, and the last one among equals because of the
        // <=. This makes equal operators group from the left: 8-3-2 is split at the second minus
        // into 8-3 and 2.
        int chosen = -1;
        for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
            auto* op = dynamic_cast<TzExprTokenOperator*>(tokens[static_cast<std::size_t>(i)].get());
            if (op && (chosen < 0
                       || op->level <= static_cast<TzExprTokenOperator*>(tokens[static_cast<std::size_t>(chosen)].get())->level))
                chosen = i;
        }
        // Without an operator one operand is left, since ParseExpression stops in front of a
        // second operand in a row.
        if (chosen < 0)
            return std::move(tokens.front());
        auto* op = static_cast<TzExprTokenOperator*>(tokens[static_cast<std::size_t>(chosen)].get());
        const auto at = tokens.begin() + chosen;
        std::vector<std::unique_ptr<TzExprToken>> right;
        for (auto it = at + 1; it != tokens.end(); ++it)
            right.push_back(std::move(*it));
        if (right.empty())
            AbortRun("Operand expected");
        // A unary operator takes everything to its right as its operand and leaves what stands on
        // its left. The loop then runs again for a binary operator that still waits there.
        if (op->unary) {
            auto operand = Reduce(std::move(right));
            auto result = std::make_unique<TzExprToken>(Fill(op->text, {operand->text}), op->type);
            tokens.erase(at, tokens.end());
            tokens.push_back(std::move(result));
            if (tokens.size() == 1)
                return std::move(tokens.front());
            continue;
        }
        std::vector<std::unique_ptr<TzExprToken>> left;
        for (auto it = tokens.begin(); it != at; ++it)
            left.push_back(std::move(*it));
        if (left.empty())
            AbortRun("Operand expected");
        auto l = Reduce(std::move(left));
        auto r = Reduce(std::move(right));
        return std::make_unique<TzExprToken>(Fill(op->text, {l->text, r->text}), op->type);
    }
}

// Reads one expression from the cursor and stops at the end of the line, a comment, a comma, a
// closing parenthesis it did not open, or a second operand in a row. The token it stopped at is
// left for the caller. On entry type is the type expected of untyped operands, and on return it is
// the type that was found.
std::string TzJxConverter::ParseExpression(std::string& line, TzValueType& type)
{
    std::vector<std::unique_ptr<TzExprToken>> tokens;
    int depth = 0;
    int previous = 0; // kind of the previous token, 0 before the first
    const int minus = KindOf("-");
    for (;;) {
        Token token = NextToken(line);
        if (token.kind == kEnd || token.kind == kComment)
            break;
        if (token.kind == kComma) {
            GiveBack(token);
            break;
        }
        const bool isOperator = IsOperator(token.kind);
        // This ends an expression without a separator. In "G1=5 G2=6" the first expression ends
        // before G2, which is given back and begins the next statement of the same line.
        if (!isOperator && token.kind != kClose && previous != 0 && !IsOperator(previous) && previous != kOpen) {
            GiveBack(token);
            break;
        }
        if (token.kind == kClose && depth == 0) {
            GiveBack(token);
            break;
        }
        if (token.kind == kOpen)
            ++depth;
        else if (token.kind == kClose)
            --depth;
        if (isOperator) {
            int kind = token.kind;
            // A minus at the start, after an opening parenthesis or after another operator is a
            // negation: in 3 - -2 the first minus subtracts and the second one negates.
            if (kind == minus && (previous == 0 || previous == kOpen || IsOperator(previous) || IsComparison(previous)))
                kind = KindOf(jx::kNegate);
            const jx::Word* word = WordOf(kind);
            tokens.push_back(std::make_unique<TzExprTokenOperator>(word->stmtForm, word->type, kind,
                                                                   word->val == jx::Val::Unary, word->level));
        } else if (token.kind == kOpen || token.kind == kClose) {
            tokens.push_back(std::make_unique<TzExprToken>(token.text, TzValueType::None));
        } else {
            tokens.push_back(TranslateOperand(line, token, type));
        }
        previous = token.kind;
    }
    if (tokens.empty())
        Fail(LineText("Error: Expression expected on line %d.\n"));
    if (depth > 0)
        Fail(LineText("Error: Closing parenthesis is missing on line %d.\n"));
    auto result = Reduce(std::move(tokens));
    type = result->type;
    return result->text;
}

std::string TzJxConverter::ParseTypedExpression(std::string& line, TzValueType wanted)
{
    // The wanted type goes in as the expectation, so the number 1 counts as a flag where a flag is
    // wanted and as a gzCONST value where a number is.
    TzValueType type = wanted;
    std::string text = ParseExpression(line, type);
    if (type != wanted)
        Fail(LineText("Error: Type mismatch on line %d.\n"));
    return text;
}

std::string TzJxConverter::ParseFlagExpression(std::string& line)
{
    return ParseTypedExpression(line, TzValueType::Flag);
}

std::string TzJxConverter::ParseNumericExpression(std::string& line)
{
    return ParseTypedExpression(line, TzValueType::Numeric);
}

std::string TzJxConverter::ParseCondition(std::string& line)
{
    // The condition is read in two passes. This scan looks for the comparison and cuts out the
    // text to its left; after that both sides go through ParseExpression, the left one from a copy
    // and the right one from the line itself.
    const std::size_t start = m_nPos;
    const int edge = KindOf("EDGE");
    const int on = KindOf("ON");
    const int off = KindOf("OFF");
    int comparison = 0;
    std::string left;
    int previous = 0;
    for (;;) {
        const Token token = NextToken(line);
        if (token.kind == kOpen || token.kind == kClose)
            continue;
        if (IsComparison(token.kind) || token.kind == edge) {
            comparison = token.kind;
            left = line.substr(start, token.start - start);
            break;
        }
        // Allows a condition without a comparison sign. In "I1 ON" the ON follows an operand
        // directly, so it is given back and the condition is read as I1 = ON. A lone I1 with
        // neither a comparison nor ON or OFF after it is an error.
        if (token.kind == kEnd || token.kind == kComment || (!IsOperator(token.kind) && previous != 0 && previous != on
                                                              && previous != kAt && !IsComparison(previous)
                                                              && !IsOperator(previous))) {
            GiveBack(token);
            if (token.kind != on && token.kind != off)
                ReportUnexpected("");
            comparison = KindOf("=");
            left = line.substr(start, token.start - start);
            break;
        }
        previous = token.kind;
    }
    const std::size_t afterComparison = m_nPos;
    // Parentheses opened on the left close after the right side.
    const auto opens = std::count(left.begin(), left.end(), '(');
    const auto closes = std::count(left.begin(), left.end(), ')');
    if (closes > opens)
        ReportUnexpected(")");
    // In "(G1 > 5)" the left side is "(G1 " with one parenthesis still open. That one is cut off
    // here, the right side stops in front of the closing one, and the loop after the right side
    // reads it.
    const long extra = static_cast<long>(opens - closes);
    for (long k = 0; k < extra; ++k)
        left.erase(0, left.find('(') + 1);
    while (!left.empty() && (left.back() == ' ' || left.back() == '\t'))
        left.pop_back();
    // A 0 or 1 on the left can be a flag or a number, and the right side decides. "1 = I3" is
    // first translated as gzCONST(1, 0.0f), then put back to "1" because I3 is a flag, which gives
    // "(1 == gzI(3))".
    const bool constant = left == "0" || left == "1";

    std::string leftLine = left + "\n";
    m_nPos = 0;
    TzValueType leftType = TzValueType::None;
    std::string leftText = ParseExpression(leftLine, leftType);
    m_nPos = afterComparison;
    // The left type guides the right side: in "I3 = 1" the 1 is read as a flag and stays "1".
    TzValueType rightType = constant ? TzValueType::None : leftType;
    const std::string rightText = ParseExpression(line, rightType);
    if (constant) {
        leftType = rightType;
        if (rightType == TzValueType::Flag)
            leftText = left;
    }
    for (long k = 0; k < extra; ++k) {
        const Token token = NextToken(line);
        if (token.kind != kClose)
            ReportUnexpected(token.text);
    }
    std::string result;
    if (comparison == edge) {
        // EDGE needs an event number for the state it remembers, and that exists only while
        // DefineScanEvent has set the context to 3.
        if (m_nContext != 3)
            ReportUnexpected("EDGE");
        const std::size_t close = leftText.find(')');
        // Takes the input number back out of the translated text: "gzI(7)" has its number from
        // position 4 up to the closing parenthesis, so the result is "7".
        const std::string input = leftText.size() > 4 && close != std::string::npos && close > 4
            ? leftText.substr(4, close - 4)
            : std::string();
        result = "gzI_EDGE(" + rightText + "," + input + "," + m_strEvent + ")";
    } else {
        if (leftType != rightType)
            Fail(LineText("Error: Type mismatch on line %d.\n"));
        // The three tables share one order, so an index found in the first selects the operator
        // for flags and the function for numbers.
        static const char* const kNames[] = {"<", "<=", ">", ">=", "<>", "="};
        static const char* const kOperators[] = {" < ", " <= ", " > ", " >= ", " != ", " == "};
        static const char* const kFunctions[] = {"gzIS_LESS_THAN(",        "gzIS_LESS_OR_EQUAL(", "gzIS_GREATER_THAN(",
                                                 "gzIS_GREATER_OR_EQUAL(", "!gzIS_EQUAL(",        "gzIS_EQUAL("};
        int which = 0;
        for (int i = 0; i < 6; ++i)
            if (KindOf(kNames[i]) == comparison)
                which = i;
        // Flags are compared with plain C operators, numbers through library functions. "G1 > 5"
        // gives "(gzIS_GREATER_THAN(gzgG(1),gzCONST(5, 0.0f)))".
        if (leftType == TzValueType::Flag)
            result = leftText + kOperators[which] + rightText;
        else if (leftType == TzValueType::Numeric)
            result = kFunctions[which] + leftText + "," + rightText + ")";
        else
            result = kOperators[which] + leftText + "," + rightText + ")";
    }
    // The outer parentheses are part of the result because callers put it straight after "if",
    // "while" or "!".
    return "(" + result + ")";
}

std::string TzJxConverter::TranslateExpression(const std::string& text, TzValueType& type)
{
    // Works on a text of its own and resets the shared cursor and the expansion count, so it must
    // not be called while a statement is being translated.
    std::string line = text.empty() || text.back() != '\n' ? text + "\n" : text;
    m_nPos = 0;
    m_nExpansions = 0;
    return ParseExpression(line, type);
}

std::string TzJxConverter::TranslateCondition(const std::string& text)
{
    std::string line = text.empty() || text.back() != '\n' ? text + "\n" : text;
    m_nPos = 0;
    m_nExpansions = 0;
    return ParseCondition(line);
}

// ---- statements -------------------------------------------------------------------------------

void TzJxConverter::Expect(std::string& line, int kind)
{
    // The token is consumed either way; on a mismatch the statement is given up through the
    // exception.
    const Token token = NextToken(line);
    if (token.kind != kind)
        ReportUnexpected(token.text);
}

std::string TzJxConverter::ExpectIdentifier(std::string& line)
{
    const Token token = NextToken(line);
    if (token.kind != kIdentifier || token.text.empty())
        ReportUnexpected(token.text);
    return token.text;
}

std::string TzJxConverter::ExpectNumber(std::string& line)
{
    const Token token = NextToken(line);
    if (token.kind != kNumber)
        ReportUnexpected(token.text);
    return token.text;
}

// ON, OFF or CONT as written, or "=" and a flag expression.
std::string TzJxConverter::FlagArgument(std::string& line)
{
    const Token token = NextToken(line);
    if (token.kind == KindOf("ON") || token.kind == KindOf("OFF") || token.kind == KindOf("CONT"))
        return token.text;
    if (token.kind != KindOf("="))
        ReportUnexpected(token.text);
    return ParseFlagExpression(line);
}

// An optional "=" and a numeric expression.
std::string TzJxConverter::NumericArgument(std::string& line)
{
    const Token token = NextToken(line);
    if (token.kind != KindOf("="))
        GiveBack(token);
    return ParseNumericExpression(line);
}

// The next line inside a statement; the end of the file there is an error.
std::string TzJxConverter::NextLineOf(std::string& line, std::string& target)
{
    line = ReadLine(target);
    if (line.empty())
        Fail(LineText("Error: Unexpected end of file after line %d.\n"));
    return line;
}

std::string TzJxConverter::TranslateStatement(std::string& line, bool topLevel)
{
    // Every block (IF, WHILE, DO, LOOP, SUB, XKEY, braces) translates its statements here
    // again: a top-level statement stands inside no block.
    const TzNesting nesting(m_nBlockDepth);
    // Depth counts this call too, hence the minus one: a statement may stand inside 256 blocks,
    // and the next level is refused.
    if (nesting.Depth() - 1 > kMaxBlockDepth)
        AbortRun("Blocks are nested more than 256 levels deep");
    if (topLevel)
        m_nExpansions = 0;
    // Copied now, since translating a block reads further lines and changes m_strIndent.
    const std::string indent = m_strIndent;
    bool skipped = false;
    std::string text = TranslateOne(line, skipped);
    // Further statements of the same line follow in order.
    while (!skipped && m_bReadNext) {
        const Token token = NextToken(line);
        if (token.kind == kEnd || token.kind == kComment)
            break;
        GiveBack(token);
        // ELSE and a closing brace belong to the enclosing IF or block, which expects to find them
        // next.
        if (token.kind == KindOf("ELSE") || token.kind == kCloseBlock)
            break;
        const std::string more = TranslateOne(line, skipped);
        if (!more.empty())
            text += (text.empty() ? std::string() : m_strIndent) + more;
    }
    // The consumed part is cut off and the cursor starts again at 0, so the caller goes on with
    // the rest of the line; a single newline stands for nothing left.
    line = m_nPos < line.size() ? line.substr(m_nPos) : std::string("\n");
    m_nPos = 0;
    // Nested statements return their text to the block that contains them. Definitions such as SUB
    // return nothing, so they leave no code in the main part.
    if (topLevel && !text.empty())
        m_strMain += indent + text;
    return text;
}

// Translates one statement and returns its text without leading indentation, which the callers
// add. skippedRest is set when the rest of the line has been used up and must not be read for
// further statements.
std::string TzJxConverter::TranslateOne(std::string& line, bool& skippedRest)
{
    Token token = NextToken(line);
    const jx::Word* word = WordOf(token.kind);
    const auto is = [&](const char* name) { return token.kind == KindOf(name); };
    const auto skipRest = [&] {
        m_nPos = line.size();
        skippedRest = true;
    };
    const auto notSupported = [&] {
        char text[256];
        std::snprintf(text, sizeof text, "Warning: %s on line %d is not supported.\n", token.text.c_str(), m_nLine);
        m_strLog += text;
        // The rest of the line is passed into the output as it was written, with a warning in the
        // log and without marking the run as failed.
        std::string copy = token.text + line.substr(std::min(m_nPos, line.size()));
        skipRest();
        return copy;
    };
    if (word) {
        // Regular statements are driven by the vocabulary: the class of the word decides which
        // arguments are read, and its statement form receives them. The other words are handled
        // one by one below.
        switch (word->stmt) {
        case jx::Stmt::FlagSetting: return Fill(m_statementForms[token.kind], {FlagArgument(line)}) + ";\n";
        case jx::Stmt::NumericSetting: return Fill(m_statementForms[token.kind], {NumericArgument(line)}) + ";\n";
        case jx::Stmt::Command: return m_statementForms[token.kind] + ";\n";
        case jx::Stmt::NumberedFlag:
            return Fill(m_statementForms[token.kind], {TrailingDigits(token.text), FlagArgument(line)}) + ";\n";
        case jx::Stmt::NumberedNumeric:
            return Fill(m_statementForms[token.kind], {TrailingDigits(token.text), NumericArgument(line)}) + ";\n";
        case jx::Stmt::Jump: return Fill(m_statementForms[token.kind], {ExpectIdentifier(line)}) + ";\n";
        default: break;
        }
    }
    if (const Register* reg = RegisterOf(token.kind)) {
        const std::string n = TrailingDigits(token.text);
        // "G5=3" gives "gzsG(5, gzCONST(3, 0.0f));". The register's type decides whether a flag or
        // a number is read.
        if (reg->setForm)
            return Fill(reg->setForm, {n, reg->type == TzValueType::Flag ? FlagArgument(line) : NumericArgument(line)})
                + ";\n";
        // An output can carry a time: "O3=1,T=2" gives "gzsO(3,1,gzCONST(2, 0.0f));". Without the
        // T part the time is gzCONST(0, 0.0f).
        if (token.kind == kRegO) {
            Token next = NextToken(line);
            if (next.kind != KindOf("="))
                GiveBack(next);
            const std::string f = ParseFlagExpression(line);
            std::string time = "gzCONST(0, 0.0f)";
            next = NextToken(line);
            if (next.kind == kComma) {
                Expect(line, KindOf("T"));
                time = NumericArgument(line);
            } else {
                GiveBack(next);
            }
            return "gzsO(" + n + "," + f + "," + time + ");\n";
        }
        if (token.kind == kRegX || token.kind == kRegS) {
            const Token next = NextToken(line);
            // A colon makes this a definition, whose code goes into m_xkeys or m_events and leaves
            // nothing at this place. Otherwise the statement switches the key or event: "X2 ON"
            // gives "gzX(2,ON);".
            if (next.kind == kColon) {
                if (token.kind == kRegX)
                    DefineXKey(line, token);
                else
                    DefineScanEvent(line, token);
                return std::string();
            }
            if (next.kind != KindOf("ON") && next.kind != KindOf("OFF") && next.kind != KindOf("CONT"))
                ReportUnexpected(next.text);
            return std::string(token.kind == kRegX ? "gzX(" : "gzS(") + n + "," + next.text + ");\n";
        }
        return notSupported();
    }
    if (token.kind == kIdentifier) {
        const auto alias = m_aliases.find(token.text);
        if (alias != m_aliases.end() && !token.text.empty()) {
            if (++m_nExpansions > kMaxExpansions)
                ReportUnexpected(token.text);
            // The assigned text replaces the name in the line, and the statement is read again
            // from the start. With LAMP assigned as O3, "LAMP=1" becomes "O3=1". The count above
            // ends a name that leads back to itself.
            line = alias->second + line.substr(m_nPos);
            m_nPos = 0;
            return TranslateOne(line, skippedRest);
        }
        // A name that is not assigned can only be a label here and has to be followed by a colon.
        const Token next = NextToken(line);
        if (next.kind != kColon || token.text.empty())
            ReportUnexpected(next.text);
        return token.text + ":\n";
    }
    if (token.kind == kOpenBlock)
        return "{\n";
    if (token.kind == kCloseBlock)
        return "}\n";
    if (is("PGMTYPE")) {
        Token type = NextToken(line);
        if (type.kind == KindOf("="))
            type = NextToken(line);
        const jx::Word* program = WordOf(type.kind);
        if (!program || program->stmt != jx::Stmt::ProgramType)
            ReportUnexpected(type.text);
        if (type.kind == KindOf("CAMPROF")) {
            // Type 6 makes Translate end the whole run when it catches this error, instead of
            // going on with the next line.
            m_nProgramType = 6;
            Fail("Error: Cam profile is not supported.\n");
        }
        static const char* const kTypes[] = {"MAINPGM", "AUTOPGM", "FKEYPGM", "ERRPGM"};
        // Runs parallel to kTypes. The numbers also serve as the context outside definitions; 3
        // and 4 are missing because they mark scan events and XKEY code.
        static const int kNumbers[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i)
            if (type.kind == KindOf(kTypes[i]))
                m_nProgramType = m_nContext = kNumbers[i];
        m_bTypeSeen = true;
        // The generated main returns -1 when the start call of its program type gives anything but
        // 0.
        return "if (" + m_statementForms[type.kind] + " != 0)\n" + "\t\treturn -1;\n";
    }
    if (is("END")) {
        // Keeps MainProgram from adding a second stop call at the end.
        m_bEndSeen = true;
        switch (m_nProgramType) {
        case 0: return "gzSTOP_MAIN();\n";
        case 1: return "gzSTOP_AUTO();\n";
        case 2: return "gzSTOP_FKEY();\n";
        case 5: return "gzSTOP_ERR();\n";
        default: return std::string();
        }
    }
    if (is("TITLE")) {
        const Token title = NextToken(line);
        if (title.kind != kString)
            ReportUnexpected(title.text);
        // Drops the quotes and replaces blanks, so "MY PART" becomes MY_PART, which GetPrograms
        // uses as the name of the program.
        m_strTitle = title.text.substr(1, title.text.size() - 2);
        std::replace(m_strTitle.begin(), m_strTitle.end(), ' ', '_');
        return std::string();
    }
    if (is("ASSIGN")) {
        // Keywords and valid registers are not identifiers, so they cannot be redefined. A later
        // ASSIGN of the same name replaces the earlier text.
        const std::string name = ExpectIdentifier(line);
        Token value = NextToken(line);
        std::string text;
        if (value.kind == kString) {
            text = value.text;
        } else {
            // The tokens are joined without blanks: "G1 + 2" is stored as "G1+2". It is translated
            // at each use, not here.
            for (; value.kind != kEnd && value.kind != kComment; value = NextToken(line)) {
                if (value.text.empty())
                    ReportUnexpected(value.text);
                text += value.text;
            }
        }
        m_aliases[name] = text;
        return std::string();
    }
    if (is("ON")) {
        const Token operand = NextToken(line);
        if (operand.kind == kEnd || operand.kind == kComment)
            ReportUnexpected(operand.text);
        // A single operand and not an expression, as JUMP has to follow directly.
        const std::string value = TranslateOperand(line, operand, TzValueType::None)->text;
        const Token jump = NextToken(line);
        if (jump.kind != KindOf("JUMP"))
            ReportUnexpected(jump.text);
        // The first label belongs to the value 0: "ON G1 JUMP FIRST,SECOND" becomes a switch on
        // gzgG(1).Int with case 0 going to FIRST and case 1 to SECOND. Other values fall through
        // to the next statement.
        std::string text = "switch(" + value + ".Int) {\n";
        for (int k = 0;; ++k) {
            text += m_strIndent + "case " + std::to_string(k) + ": goto " + ExpectIdentifier(line) + ";\n";
            const Token next = NextToken(line);
            if (next.kind != kComma) {
                GiveBack(next);
                break;
            }
        }
        return text + m_strIndent + "default: break;\n" + m_strIndent + "}\n";
    }
    if (is("CALL"))
        return ExpectIdentifier(line) + "();\n";
    if (is("SUB")) {
        const std::string name = ExpectIdentifier(line);
        // The body ends at RETURN and goes into m_strSubs, which MainProgram writes ahead of main
        // so that calls from main find the function already defined.
        const std::string body = TranslateUntil(line, KindOf("RETURN"));
        m_strSubs += "// SUB " + name + "\n" + "\tvoid " + name + "(){\n" + body + "\treturn;\n\t}\n\n";
        return std::string();
    }
    if (is("IF")) {
        std::string text = "if " + ParseCondition(line) + "\n";
        text += TranslateBlock(line);
        Token next = NextToken(line);
        if (next.kind == kEnd || next.kind == kComment) {
            // An ELSE may stand on the next line, so one line has to be read ahead. If it starts
            // with something else it is pushed back through m_bReadNext; at the end of the script
            // the IF is simply complete.
            line = ReadLine(text);
            if (line.empty())
                return text;
            next = NextToken(line);
            if (next.kind != KindOf("ELSE")) {
                m_nPos = 0;
                m_bReadNext = false;
                return text;
            }
        }
        if (next.kind == KindOf("ELSE")) {
            text += m_strIndent + "else\n";
            text += TranslateBlock(line);
        } else {
            GiveBack(next);
        }
        return text;
    }
    if (is("WHILE")) {
        std::string text = "while " + ParseCondition(line) + "\n";
        return text + TranslateBlock(line) + "\n";
    }
    if (is("DO")) {
        std::string text = "do\n" + TranslateBlock(line);
        Token next = NextToken(line);
        if (next.kind == kEnd || next.kind == kComment) {
            // Unlike ELSE, the closing WHILE is required, so running out of lines here is an
            // error.
            NextLineOf(line, text);
            next = NextToken(line);
        }
        if (next.kind != KindOf("WHILE"))
            ReportUnexpected(next.text);
        return text + m_strIndent + "while" + ParseCondition(line) + ";\n";
    }
    if (is("WAIT"))
        return "while (!" + ParseCondition(line) + ") { if (gzSTOP_REQUESTED()) gzABORT(ON);}\n";
    if (is("LOOP")) {
        const std::string count = ParseNumericExpression(line);
        // Code of an XKEY, context 4, counts with an index of its own, so its loops leave the
        // index of the main program alone. The index starts at the count and the loop runs while
        // it is above 0.
        const std::string head = m_nContext == 4
            ? "for( gzsXLOOPINDEX(" + count + "); gzIS_GREATER_THAN(gzgXLOOPINDEX(), gzCONST(0, 0.0f)); gzNEXTXLOOPINDEX()){\n"
            : "for( gzsLOOPINDEX(" + count + "); gzIS_GREATER_THAN(gzgLOOPINDEX(), gzCONST(0, 0.0f)); gzNEXTLOOPINDEX()){\n";
        const std::string body = TranslateUntil(line, KindOf("REPEAT"));
        return head + body + m_strIndent + "}\n";
    }
    if (is("DIF")) {
        const std::string distance = NumericArgument(line);
        Expect(line, kComma);
        const std::string condition = ParseCondition(line);
        Expect(line, kComma);
        Token label = NextToken(line);
        // The word JUMP in front of the label is optional.
        if (label.kind == KindOf("JUMP"))
            label = NextToken(line);
        if (label.kind != kIdentifier || label.text.empty())
            ReportUnexpected(label.text);
        // The generated code starts the move and then checks the condition for as long as it is in
        // progress. When the condition holds, the move is aborted and the program jumps to the
        // label; otherwise it goes on after the loop once the move is over.
        return "gzDIF_START(" + distance + ");\n" + "\twhile (gzDIF_INPROGRESS())\n" + "\t{\n\t\tif " + condition
            + "\n\t\t{\n" + "\t\t\tgzDIF_ABORT();\n" + "\t\t\tgoto " + label.text + ";\n" + "\t\t}\n" + "\t}\n";
    }
    if (is("D")) {
        const std::string distance = NumericArgument(line);
        Expect(line, kComma);
        Expect(line, KindOf("V"));
        const std::string velocity = NumericArgument(line);
        const Token next = NextToken(line);
        bool slew = false;
        if (next.kind == kComma) {
            Expect(line, KindOf("S"));
            slew = true;
        } else {
            GiveBack(next);
        }
        // "D=5,V=2,S" gives "gzDV(gzCONST(5, 0.0f),gzCONST(2, 0.0f), 1);", and without the S the
        // last argument is 0.
        return "gzDV(" + distance + "," + velocity + (slew ? ", 1);\n" : ", 0);\n");
    }
    if (is("MOVP") || is("MOVD")) {
        const std::string position = NumericArgument(line);
        std::string velocity = "gzCONST(0, 0.0f)";
        const Token next = NextToken(line);
        if (next.kind == kComma) {
            Expect(line, KindOf("V"));
            velocity = NumericArgument(line);
        } else {
            GiveBack(next);
        }
        return std::string(is("MOVP") ? "gzMOVP(" : "gzMOVD(") + position + "," + velocity + ");\n";
    }
    if (is("BCD") || is("BIN"))
        return BcdBin(line, is("BCD"));
    if (is("CLEAR")) {
        // Up to three numbers, with 0 for those left out: "CLEAR 1,2" gives "gzCLEAR(1,2,0);" and
        // a bare CLEAR gives three zeros. After a comma another number is required.
        std::string numbers[3] = {"0", "0", "0"};
        for (int i = 0; i < 3; ++i) {
            const Token next = NextToken(line);
            if (next.kind != kNumber) {
                if (i > 0)
                    ReportUnexpected(next.text);
                GiveBack(next);
                break;
            }
            numbers[i] = next.text;
            const Token comma = NextToken(line);
            if (comma.kind != kComma) {
                GiveBack(comma);
                break;
            }
        }
        return "gzCLEAR(" + numbers[0] + "," + numbers[1] + "," + numbers[2] + ");\n";
    }
    if (is("PRINT"))
        return Print(line);
    if (is("READ"))
        return Read(line);
    // The rest of the line is dropped for these three. SLEW and SLEWEN leave C comments in the
    // output, DEBUG leaves nothing, and the log gets a warning for each.
    if (is("SLEW") || is("SLEWEN") || is("DEBUG")) {
        m_strLog += is("DEBUG") ? std::string("Warning: Debug command is not supported.\n")
                                : "Warning: " + token.text + " command is not supported.\n";
        skipRest();
        if (is("SLEWEN"))
            return "// GearSlewEnable( );\n";
        if (is("DEBUG"))
            return std::string();
        return "// The Galt implements slew differently than the Lisk\n"
               "// To use the Galt slew, uncomment the #include of \"motion.h\" at the top of this file,\n"
               "// uncomment the following lines, and insert the appropriate values:\n"
               "// GearSlewSetAcc( Value );\n"
               "// GearSlewSetDec( Value );\n";
    }
    return notSupported();
}

std::string TzJxConverter::VariableOf(const Token& found)
{
    // Gives the two arguments that name a variable in PRINT and READ: G5 becomes "VTG,5,", with
    // the comma included because the callers join the parts directly. Anything that cannot be
    // printed or read, such as an input, gives an empty string, which the callers report.
    Token token = found;
    if (token.kind == kIdentifier)
        token = ResolveAlias(token.text);
    const std::string n = TrailingDigits(token.text);
    switch (token.kind) {
    case kRegG: return "VTG," + n + ",";
    case kRegV: return "VTV," + n + ",";
    case kRegB: return "VTB," + n + ",";
    case kRegF: return "VTF," + n + ",";
    default: break;
    }
    if (token.kind == KindOf("FNVAR1"))
        return "VTFNVAR," + n + ",";
    return std::string();
}

std::string TzJxConverter::Print(std::string& line)
{
    // The parts of the statement are optional but come in a fixed order, and the defaults fill the
    // gaps, so that gzPRINT gets its complete argument list. PRINT "A=",G1,5,2 gives
    // gzPRINT(0,0,"A=",VTG,1,5,2);.
    std::string position = "0,0,", text = "\"\",", variable = "VTNone,0,", format = "0,0";
    bool before = false;
    Token token = NextToken(line);
    if (token.kind == kHash) {
        // The number after the # has to be there but does not reach the output.
        ExpectNumber(line);
        before = true;
        token = NextToken(line);
    }
    if (token.kind == kNumber) {
        Expect(line, kComma);
        position = token.text + "," + ExpectNumber(line) + ",";
        before = true;
        token = NextToken(line);
        if (token.kind == kComma)
            token = NextToken(line);
    }
    if (token.kind == kString) {
        text = token.text + ",";
        before = true;
        token = NextToken(line);
    }
    // A comma is a separator only after an earlier part; without one it begins the width and
    // decimals below.
    if (before && token.kind == kComma)
        token = NextToken(line);
    if (token.kind == kIdentifier || IsRegister(token.kind) || token.kind == KindOf("FNVAR1")) {
        variable = VariableOf(token);
        if (variable.empty())
            ReportUnexpected(token.text);
        token = NextToken(line);
    }
    if (token.kind == kComma) {
        const std::string width = ExpectNumber(line);
        Expect(line, kComma);
        format = width + "," + ExpectNumber(line);
        token = NextToken(line);
        if (token.kind == kComma) {
            // The F is accepted and leaves no trace in the output.
            Expect(line, KindOf("F"));
            token = NextToken(line);
        }
    }
    // This token belongs to the next statement of the line or ends it.
    GiveBack(token);
    return "gzPRINT(" + position + text + variable + format + ");\n";
}

std::string TzJxConverter::Read(std::string& line)
{
    Token token = NextToken(line);
    if (token.kind == kOpen) {
        const Token close = NextToken(line);
        // Empty parentheses read nothing into a variable, so the call is written with default
        // arguments throughout.
        if (close.kind == kClose)
            return "gzREAD(0,0,\"\",0,VTNone,0,0,0,0,0);\n";
        ReportUnexpected(close.text);
    }
    // Works like PRINT, with SHOW and a range added: READ "N",G2,4,0(1,9) gives
    // gzREAD(0,0,"N",0,VTG,2,4,0,1,9);.
    std::string position = "0,0,", prompt = "\"\",", show = "0,", format = "0,0,", range = "0,0";
    if (token.kind == kHash) {
        ExpectNumber(line);
        token = NextToken(line);
    }
    if (token.kind == kNumber) {
        Expect(line, kComma);
        position = token.text + "," + ExpectNumber(line) + ",";
        token = NextToken(line);
        if (token.kind == kComma)
            token = NextToken(line);
    }
    if (token.kind == kString) {
        prompt = token.text + ",";
        token = NextToken(line);
    }
    if (token.kind == kComma)
        token = NextToken(line);
    if (token.kind == KindOf("SHOW")) {
        show = "1,";
        token = NextToken(line);
    }
    const bool candidate = token.kind == kIdentifier || IsRegister(token.kind) || token.kind == KindOf("FNVAR1");
    const std::string variable = candidate ? VariableOf(token) : std::string();
    // The variable is required here, whereas PRINT can do without one.
    if (variable.empty()) {
        if (!candidate)
            m_strLog += "Error: Variable is expected in the Read statement.\n";
        ReportUnexpected(token.text);
    }
    token = NextToken(line);
    if (token.kind == kComma) {
        const std::string width = ExpectNumber(line);
        Expect(line, kComma);
        format = width + "," + ExpectNumber(line) + ",";
        token = NextToken(line);
        if (token.kind == kComma) {
            Expect(line, KindOf("F"));
            token = NextToken(line);
        }
    }
    if (token.kind == kOpen) {
        // The limits are plain numbers; a minus sign is a separate token and is refused.
        const std::string low = ExpectNumber(line);
        Expect(line, kComma);
        range = low + "," + ExpectNumber(line);
        Expect(line, kClose);
    } else {
        GiveBack(token);
    }
    return "gzREAD(" + position + prompt + show + variable + format + range + ");\n";
}

std::string TzJxConverter::BcdBin(std::string& line, bool bcd)
{
    const std::string set = bcd ? "gzsBCD(" : "gzsBIN(";
    const std::string get = bcd ? "gzgBCD(" : "gzgBIN(";
    Token target = NextToken(line);
    // The first register sets the direction. "BCD O1,8=G2" writes to outputs and gives
    // "gzsBCD(1,8,gzgG(2));", while "BCD G2=I1,8" reads inputs into a register and gives "gzsG(2,
    // gzgBCD(1,8));".
    if (target.kind == kRegO) {
        Expect(line, kComma);
        const std::string count = ExpectNumber(line);
        Expect(line, KindOf("="));
        const std::string value = ParseNumericExpression(line);
        return set + TrailingDigits(target.text) + "," + count + "," + value + ");\n";
    }
    if (target.kind == kIdentifier)
        target = ResolveAlias(target.text);
    const Register* reg = RegisterOf(target.kind);
    // The target has to be assignable, which rules out I, O, X and S.
    if (!reg || !reg->setForm)
        ReportUnexpected(target.text);
    Expect(line, KindOf("="));
    const Token input = NextToken(line);
    if (input.kind != kRegI)
        ReportUnexpected(input.text);
    Expect(line, kComma);
    const std::string count = ExpectNumber(line);
    return Fill(reg->setForm, {TrailingDigits(target.text), get + TrailingDigits(input.text) + "," + count + ")"})
        + ";\n";
}

// Translates the body of IF, WHILE, DO or a timer event: either one statement or a group in
// braces, beginning on the same line or on the next one. On return the cursor stands behind the
// body.
std::string TzJxConverter::TranslateBlock(std::string& line)
{
    std::string text;
    Token token = NextToken(line);
    if (token.kind == kEnd || token.kind == kComment) {
        NextLineOf(line, text);
        token = NextToken(line);
    }
    bool braced = false;
    if (token.kind == kOpenBlock) {
        text += m_strIndent + "{\n";
        braced = true;
        token = NextToken(line);
        if (token.kind == kEnd || token.kind == kComment)
            NextLineOf(line, text);
        else
            GiveBack(token);
        const Token first = NextToken(line);
        // An empty group is finished here, because TranslateStatement below expects a statement.
        if (first.kind == kCloseBlock)
            return text + m_strIndent + "}\n";
        GiveBack(first);
    } else {
        GiveBack(token);
    }
    const std::string indent = m_strIndent;
    text += indent + TranslateStatement(line, false);
    // A nested IF may have read one line too far and pushed it back. That line is already in line,
    // so the push-back is cancelled; ReadLine would otherwise hand it out twice.
    m_bReadNext = true;
    if (braced) {
        // The first statement is done by now, and this translates the rest up to and including the
        // closing brace.
        text += TranslateUntil(line, kCloseBlock);
        text += m_strIndent + "}\n";
    }
    return text;
}

// Collects statements over as many lines as needed until the terminator, which is consumed; what
// follows it on the line stays for the caller. The end of the script before the terminator is an
// error raised by NextLineOf.
std::string TzJxConverter::TranslateUntil(std::string& line, int terminator, int alternative)
{
    std::string text;
    for (;;) {
        const Token token = NextToken(line);
        if (token.kind == kEnd || token.kind == kComment) {
            NextLineOf(line, text);
            continue;
        }
        if (token.kind == terminator || (alternative && token.kind == alternative))
            return text;
        GiveBack(token);
        // Saved before the statement, which may read further lines and so change m_strIndent.
        const std::string indent = m_strIndent;
        text += indent + TranslateStatement(line, false);
        m_bReadNext = true;
    }
}

void TzJxConverter::DefineXKey(std::string& line, const Token& reg)
{
    // Set before the body is translated, because LOOP picks its index by it.
    m_nContext = 4;
    const std::string body = TranslateUntil(line, KindOf("XEND"));
    // A second definition of the same key replaces the first.
    m_xkeys[std::stoi(TrailingDigits(reg.text))] = body;
    // When an error skips this line, Translate restores the context instead.
    m_nContext = m_nProgramType;
}

void TzJxConverter::DefineScanEvent(std::string& line, const Token& reg)
{
    m_nContext = 3;
    // The number has to be known before the conditions are parsed, since EDGE writes it into its
    // call.
    m_strEvent = TrailingDigits(reg.text);
    auto event = std::make_unique<TzScanEvInfo>();
    event->comment = "// " + m_strSavedLine;
    const Token kind = NextToken(line);
    if (kind.kind == KindOf("IF")) {
        // Kind 1 is an event with a plain condition and kind 0 one driven by a timer;
        // ScanEventProgram chooses the definition call by it.
        event->kind = 1;
    } else if (kind.kind == KindOf("TMR1") || kind.kind == KindOf("TMR2")) {
        event->kind = 0;
        event->timer = TrailingDigits(kind.text);
    } else {
        ReportUnexpected(kind.text);
    }
    event->condition = ParseCondition(line);
    if (event->kind == 0) {
        const Token next = NextToken(line);
        // A second condition after a comma makes the timer one that is started and stopped by
        // separate conditions, which single = false records.
        if (next.kind == kComma) {
            event->stopCondition = ParseCondition(line);
            event->single = false;
        } else if (next.kind != kEnd && next.kind != kComment) {
            GiveBack(next);
        }
    }
    event->action = TranslateBlock(line);
    m_events[std::stoi(m_strEvent)] = std::move(event);
    m_nContext = m_nProgramType;
}

// ---- the run and the generated programs ------------------------------------------------------------

void TzJxConverter::Translate(std::istream& script)
{
    m_pScript = &script;
    for (;;) {
        // The try stands inside the loop so that an error costs just its own statement: the run
        // continues and the log can list several errors.
        try {
            std::string line = ReadLine(m_strMain);
            if (line.empty())
                break;
            TranslateStatement(line, true);
        } catch (const TzError&) {
            m_bError = true;
            // The error may have come from inside an XKEY or scan event, whose own reset of the
            // context was then skipped.
            m_nContext = m_nProgramType;
            // A cam profile ends the run at once, and the check for a missing PGMTYPE is passed
            // over as well.
            if (m_nProgramType == 6) {
                m_pScript = nullptr;
                return;
            }
        }
    }
    // The stream belongs to the caller, so the pointer is not kept beyond the call.
    m_pScript = nullptr;
    if (!m_bTypeSeen) {
        m_strLog += "Error: PGMTYPE is missing.";
        m_bError = true;
    }
}

std::string TzJxConverter::MainProgram() const
{
    std::string text = m_strPrologue + m_strSubs + "\nint main()\n{\n" + m_strMain;
    // A script without END still needs the stop call of its type, so it is added here; these are
    // the same calls that END produces.
    if (!m_bEndSeen) {
        switch (m_nProgramType) {
        case 0: text += "\tgzSTOP_MAIN();\n"; break;
        case 1: text += "\tgzSTOP_AUTO();\n"; break;
        case 2: text += "\tgzSTOP_FKEY();\n"; break;
        case 5: text += "\tgzSTOP_ERR();\n"; break;
        default: break;
        }
    }
    return text + "\n\treturn 0;\n}\n\n";
}

std::string TzJxConverter::XKeyProgram() const
{
    std::string text = m_strPrologue + "\nint main()\n{\n" + "\tif (gzINIT_XKEY() != 0)\n" + "\t\treturn -1;\n"
        + "\tint XKey = gzXKEY();\n" + "\tswitch(XKey) {\n";
    // Keys run from 1 to 4, the limit of the X registers. A key without a definition gets no case
    // and ends in default.
    for (int key = 1; key <= 4; ++key)
        if (const auto found = m_xkeys.find(key); found != m_xkeys.end())
            text += "\tcase " + std::to_string(key) + ":\n" + found->second + "\n\t\tbreak;\n";
    return text + "\tdefault: break;\n\t}\n\n" + "\tgzSTOP_XKEY();\n" + "\treturn 0;\n}\n\n";
}

std::string TzJxConverter::ScanEventProgram() const
{
    std::string text = m_strPrologue + "\nint main()\n{\n" + "\tgzSN_INIT();\n";
    // Joins one piece of text per defined event, in the order of their numbers. The definitions,
    // conditions and actions below go through it, so they cover the same events.
    const auto each = [this](auto&& piece) {
        std::string out;
        for (int number = 1; number <= 8; ++number)
            if (const auto found = m_events.find(number); found != m_events.end())
                out += piece(std::to_string(number), *found->second);
        return out;
    };
    text += each([](const std::string& n, const TzScanEvInfo& e) {
        return e.comment
            + (e.kind == 1 ? "\tgzSN_DEFINE_NORMAL(" + n + ");\n"
                           : "\tgzSN_DEFINE_TIMER(" + n + "," + e.timer + "," + (e.single ? "TRUE);\n" : "FALSE);\n"));
    });
    text += "\tgzSN_RUN();\n\treturn 0;\n}\n\n";
    // C text for the output. The function is true on the one call where the input has just changed
    // to the wanted state: with a wanted state of 1, a last state of 0 and a reading of 1 give
    // true, and the next reading of 1 gives false. The state is kept per event number.
    text += "gzFlag gzI_EDGE(gzFlag DesiredState, int InputNumber, int EventNumber)\n"
            "{\n"
            "\tstatic gzFlag LastState[8];\n"
            "\tgzFlag Result, State;\n"
            "\tState = gzI(InputNumber);\n"
            "\tResult = (State == DesiredState && LastState[EventNumber-1] == !DesiredState);\n"
            "\tLastState[EventNumber-1] = State;\n"
            "\treturn Result;\n"
            "}\n\n";
    const auto conditionFunction = [&](const char* name, auto&& condition) {
        return std::string("gzFlag ") + name + "(int EventNumber){\n" + "\tswitch(EventNumber) {\n"
            + each([&](const std::string& n, const TzScanEvInfo& e) {
                   return "\tcase " + n + ": return " + condition(e) + ";\n";
               })
            + "\tdefault: return FALSE;\n\t}\n}\n\n";
    };
    // An event with a single condition answers in gzSN_CONDITION and gives FALSE in the start and
    // stop functions below; a timer with two conditions does the reverse.
    text += conditionFunction("gzSN_CONDITION",
                              [](const TzScanEvInfo& e) { return e.single ? e.condition : std::string("FALSE"); });
    text += conditionFunction("gzSN_START_CONDITION",
                              [](const TzScanEvInfo& e) { return e.single ? std::string("FALSE") : e.condition; });
    text += conditionFunction("gzSN_STOP_CONDITION",
                              [](const TzScanEvInfo& e) { return e.single ? std::string("FALSE") : e.stopCondition; });
    text += "void gzSN_ACTION(int EventNumber){\n\tswitch(EventNumber) {\n";
    text += each([](const std::string& n, const TzScanEvInfo& e) {
        return "\tcase " + n + ":\n" + e.action + "\t\tbreak;\n";
    });
    return text + "\tdefault: break;\n\t}\n}\n\n";
}

std::vector<TzJxConverter::Program> TzJxConverter::GetPrograms() const
{
    std::vector<Program> programs;
    // One error anywhere in the script is enough to withhold the programs; the log tells why.
    if (m_bError)
        return programs;
    std::string name = m_strTitle;
    // Without a TITLE the name follows from the program type.
    if (name.empty())
        name = m_nProgramType == 2 ? "FKey" : m_nProgramType == 5 ? "Error" : "Main";
    programs.push_back({name, MainProgram()});
    // XKEY and scan event programs are added for the types 0 and 1. In scripts of another type the
    // definitions are still translated and checked, but give no program.
    if (m_nProgramType == 0 || m_nProgramType == 1) {
        if (!m_xkeys.empty())
            programs.push_back({"XKeys", XKeyProgram()});
        if (!m_events.empty())
            programs.push_back({"ScanEvts", ScanEventProgram()});
    }
    return programs;
}
