/*
 * Holds the fixed table of script words and, for each, how it may be used and which C text it
 * turns into. A set of small constexpr builders, roughly one per sort of word, fills a Word so
 * that a table row states only what differs from its neighbours. The statement kind and the value
 * kind are set independently, so one row can describe a word that starts a statement, stands in an
 * expression, or does both. Vocabulary() hands the table out as a read-only view; nothing changes
 * at run time, so no set-up call is needed first.
 */
#include "app/programs/TzJxVocabulary.h"

#include <array>

namespace jx {
namespace {

constexpr TzValueType kNum = TzValueType::Numeric;
constexpr TzValueType kFlag = TzValueType::Flag;
// Goes into rows without a value type. Such a word can still start a statement, as DWELL and
// ENABLE do.
constexpr TzValueType kNone = TzValueType::None;

// The level ranks operators within an expression: AND, OR and their kin share 1, NOT has 2, + and
// - have 3, * and / have 4, negation and the unit conversions 5. As AND and OR have the same
// level, the table gives neither precedence over the other.
constexpr Word Op(const char* name, TzValueType type, const char* format, int level, bool unary = false)
{
    // The fields are filled by position, here and in the other builders, so a change to the field
    // order of Word must be carried through all of them. The unary flag has to agree with the
    // format: one %s for a unary operator such as NOT, two for a binary one such as +. Nothing
    // here checks that.
    return {name, nullptr, type, Stmt::None, format, unary ? Val::Unary : Val::Binary, nullptr, level};
}
constexpr Word Comparison(const char* name)
{
    // Both forms stay null, so the row supplies no C text for a comparison, and level 0 keeps it
    // outside the ranking of the other operators. A reader of the table has to go by
    // Val::Comparison.
    return {name, nullptr, kFlag, Stmt::None, nullptr, Val::Comparison, nullptr, 0};
}
constexpr Word ReadOnly(const char* name, TzValueType type)
{
    // Stmt::None means the word cannot start a statement. The value form is null, unlike in
    // Numbered rows, so it must not be used as a format without a test.
    return {name, nullptr, type, Stmt::None, nullptr, Val::ReadOnly, nullptr, 0};
}
// A value that a statement of the same name also sets.
constexpr Word Settable(const char* name, TzValueType type, const char* setForm, const char* aliasOf = nullptr)
{
    // The type picks the statement kind: PAUSE is a flag and becomes FlagSetting, VEL is numeric
    // and becomes NumericSetting. Those are the same statement kinds that the builders for words
    // without a value use, so only Val::Settable shows that the word can also be read.
    return {name, aliasOf, type, type == kFlag ? Stmt::FlagSetting : Stmt::NumericSetting, setForm, Val::Settable,
            nullptr, 0};
}
constexpr Word FlagSetting(const char* name, const char* form)
{
    // Type and value kind are both none, so the word is a statement only and has no meaning as an
    // operand.
    return {name, nullptr, kNone, Stmt::FlagSetting, form, Val::None, nullptr, 0};
}
constexpr Word NumericSetting(const char* name, const char* form, const char* aliasOf = nullptr)
{
    // The single %s takes the value. DAC1 is built here and not as a numbered word because its 1
    // is already written into the format, "gzDAC(1,%s)".
    return {name, aliasOf, kNone, Stmt::NumericSetting, form, Val::None, nullptr, 0};
}
constexpr Word Command(const char* name, const char* form, const char* aliasOf = nullptr)
{
    // The form has no %s: the call takes no argument and the text is complete as it stands.
    return {name, aliasOf, kNone, Stmt::Command, form, Val::None, nullptr, 0};
}
// A null form switches off one use of the word: without setForm it cannot be set, without
// valueForm it cannot be read. A set form has two %s and a value form has one.
constexpr Word Numbered(const char* name, TzValueType type, const char* setForm, const char* valueForm,
                        const char* aliasOf = nullptr)
{
    // With a set form the type decides: FNVAR1 is numeric and gives NumberedNumeric, FI1 is a flag
    // and gives NumberedFlag. ADC1 passes null and gets Stmt::None, whatever its type.
    const Stmt stmt = !setForm ? Stmt::None : type == kFlag ? Stmt::NumberedFlag : Stmt::NumberedNumeric;
    // IDX1 has no value form, so it ends up as NumberedFlag with Val::None: it keeps its flag type
    // although it cannot be read. The type alone therefore does not prove that a word has a value.
    return {name, aliasOf, type, stmt, setForm, valueForm ? Val::Numbered : Val::None, valueForm, 0};
}
constexpr Word Constant(const char* name)
{
    // The name doubles as the value form, so ON is written to the C source as ON. The row also
    // carries Stmt::Special, which means that kind does not rule out use as a value.
    return {name, nullptr, kFlag, Stmt::Special, nullptr, Val::Constant, name, 0};
}
constexpr Word Position(const char* name, Val kind)
{
    // The kind comes from the caller because input and index positions share everything else. No
    // form is stored for either.
    return {name, nullptr, kNum, Stmt::None, nullptr, kind, nullptr, 0};
}
constexpr Word Special(const char* name, const char* aliasOf = nullptr)
{
    // No form is stored, so the C text for these words cannot come from the table; code that
    // handles Stmt::Special must tell the words apart itself.
    return {name, aliasOf, kNone, Stmt::Special, nullptr, Val::None, nullptr, 0};
}
constexpr Word ProgramType(const char* name, const char* startForm)
{
    // The start form may be null: CAMPROF is recognised as a program type but has no start call,
    // so the form needs a test before use.
    return {name, nullptr, kNone, Stmt::ProgramType, startForm, Val::None, nullptr, 0};
}
constexpr Word Unsupported(const char* name, const char* aliasOf = nullptr)
{
    // The mark sits in the value kind, while the statement kind is None. Code that looks only at
    // the statement kind cannot tell these words from read-only values such as VCMD.
    return {name, aliasOf, kNone, Stmt::None, nullptr, Val::Unsupported, nullptr, 0};
}

// The array size is deduced, so a row can be added without adjusting a count. An alias row follows
// the row it names, points to it directly and never to another alias, and repeats its form: IL
// carries the same "gzsILIMIT(%s)" as ILIMIT. A change to one text must therefore be made in both.
// INT and the two jump words are written out as full Word values because no builder yields their
// combination of kinds.
constexpr std::array kWords{
    // Operators: the format is the statement form.
    Op("AND", kFlag, "(%s && %s)", 1),
    Op("NAND", kFlag, "!(%s && %s)", 1),
    Op("XOR", kFlag, "%s != %s", 1),
    Op("NOR", kFlag, "!(%s || %s)", 1),
    Op("OR", kFlag, "(%s || %s)", 1),
    Op("NOT", kFlag, "!(%s)", 2, true),
    Op("+", kNum, "gzADD(%s,%s)", 3),
    Op("-", kNum, "gzSUBTRACT(%s,%s)", 3),
    Op(kNegate, kNum, "gzNEGATE(%s)", 5, true),
    Op("*", kNum, "gzMULTIPLY(%s,%s)", 4),
    Op("/", kNum, "gzDIVIDE(%s,%s)", 4),
    Op("CTOU1", kNum, "gzCTOU1(%s)", 5, true),
    Op("CTOU2", kNum, "gzCTOU2(%s)", 5, true),
    Op("UTOC1", kNum, "gzUTOC1(%s)", 5, true),
    Op("UTOC2", kNum, "gzUTOC2(%s)", 5, true),
    Comparison("<"),
    Comparison("<="),
    Comparison(">"),
    Comparison(">="),
    Comparison("<>"),
    Comparison("="),
    // Values the program reads.
    ReadOnly("ABSMODE", kFlag),
    ReadOnly("ATHOME", kFlag),
    ReadOnly("EFLAG", kFlag),
    ReadOnly("FNACTIVE", kFlag),
    ReadOnly("HLIMITS", kFlag),
    ReadOnly("HSEQCPL", kFlag),
    ReadOnly("HSWEN", kFlag),
    ReadOnly("HSWSTAT", kFlag),
    ReadOnly("INDEXEN", kFlag),
    ReadOnly("INPOSN", kFlag),
    ReadOnly("JOGACTIVE", kFlag),
    ReadOnly("MOVECOMPLETE", kFlag),
    ReadOnly("PEXTACTIVE", kFlag),
    ReadOnly("PGMRUNNING", kFlag),
    ReadOnly("PURGEMOTIONACTIVE", kFlag),
    ReadOnly("ROT", kFlag),
    ReadOnly("ROT2", kFlag),
    ReadOnly("WFLAG", kFlag),
    ReadOnly("XNACTIVE", kFlag),
    ReadOnly("ACTIVESN", kNum),
    ReadOnly("ACTIVEXN", kNum),
    ReadOnly("ENUM", kNum),
    ReadOnly("FE", kNum),
    ReadOnly("IAVE", kNum),
    ReadOnly("ICMD", kNum),
    ReadOnly("LPOS", kNum),
    ReadOnly("PCMD", kNum),
    ReadOnly("PEXT", kNum),
    ReadOnly("PGEN", kNum),
    ReadOnly("PJOG", kNum),
    ReadOnly("POS1", kNum),
    ReadOnly("POS2", kNum),
    ReadOnly("POSN", kNum),
    ReadOnly("RFDR", kNum),
    ReadOnly("TBASE", kNum),
    ReadOnly("TRACKINGSYNCED", kNum),
    ReadOnly("VCMD", kNum),
    ReadOnly("VEL1", kNum),
    ReadOnly("VEL2", kNum),
    // Values the program reads and sets.
    Settable("ACCEL", kNum, "gzsACCEL(%s)"),
    Settable("ERETPOS", kNum, "gzsERETPOS(%s)"),
    Settable("EPOS", kNum, "gzsERETPOS(%s)", "ERETPOS"),
    Settable("FDR", kNum, "gzsFDR(%s)"),
    Settable("FEL", kNum, "gzsFEL(%s)"),
    Settable("FET", kNum, "gzsFET(%s)"),
    Settable("GEAR", kNum, "gzsGEAR(%s)"),
    Settable("HOFFS", kNum, "gzsHOFFS(%s)"),
    Settable("HVEL", kNum, "gzsHVEL(%s)"),
    Settable("IAVG", kNum, "gzsIAVG(%s)"),
    Settable("ILIMIT", kNum, "gzsILIMIT(%s)"),
    Settable("IL", kNum, "gzsILIMIT(%s)", "ILIMIT"),
    Settable("JACCEL", kNum, "gzsJACCEL(%s)"),
    Settable("JDECEL", kNum, "gzsJDECEL(%s)"),
    Settable("JVEL", kNum, "gzsJVEL(%s)"),
    Settable("LOOPINDEX", kNum, "gzsLOOPINDEX(%s)"),
    Settable("MONOUT", kNum, "gzsMONOUT(%s)"),
    Settable("OTMON", kNum, "gzsOTMON(%s)"),
    Settable("OVERSPEED", kNum, "gzsOVERSPEED(%s)"),
    Settable("PGMNUM", kNum, "gzsPGMNUM(%s)"),
    Settable("PURGEMOTION", kNum, "gzsPURGEMOTION(%s)"),
    Settable("SCALE", kNum, "gzsSCALE(%s)"),
    Settable("SCALE2", kNum, "gzsSCALE2(%s)"),
    Settable("TRACKINGMODE", kNum, "gzsTRACKINGMODE(%s)"),
    Settable("VEL", kNum, "gzsVEL(%s)"),
    Settable("WINDOW", kNum, "gzsWINDOW(%s)"),
    Settable("WIN", kNum, "gzsWINDOW(%s)", "WINDOW"),
    Settable("XLOOPINDEX", kNum, "gzsXLOOPINDEX(%s)"),
    Settable("DISLIM", kFlag, "gzsDISLIM(%s)"),
    Settable("JOGF", kFlag, "gzsJOGF(%s)"),
    Settable("JOGR", kFlag, "gzsJOGR(%s)"),
    Settable("PAUSE", kFlag, "gzsPAUSE(%s)"),
    Settable("ROTT", kFlag, "gzsROTT(%s)"),
    Settable("SEN", kFlag, "gzsSEN(%s)"),
    Settable("STOP", kFlag, "gzsSTOP(%s)"),
    Constant("ON"),
    Constant("OFF"),
    Constant("CONT"),
    // Settings and commands without a value.
    FlagSetting("ABORT", "gzABORT(%s)"),
    FlagSetting("ALL", "gzALL(%s)"),
    FlagSetting("DHCMD", "gzDHCMD(%s)"),
    FlagSetting("ERET", "gzERET(%s)"),
    FlagSetting("FOUNDHOME", "gzFOUNDHOME(%s)"),
    FlagSetting("GEAREN", "gzGEAREN(%s)"),
    FlagSetting("HOMECMD", "gzHOMECMD(%s)"),
    FlagSetting("HRESET", "gzHRESET(%s)"),
    FlagSetting("SRESET", "gzSRESET(%s)"),
    FlagSetting("STARTP", "gzSTARTP(%s)"),
    NumericSetting("DAC1", "gzDAC(1,%s)"),
    NumericSetting("DELAY", "gzDELAY(%s)"),
    NumericSetting("DP", "gzDP(%s)"),
    NumericSetting("DP1", "gzDP1(%s)"),
    NumericSetting("DWELL", "gzDWELL(%s)"),
    NumericSetting("DWL", "gzDWELL(%s)", "DWELL"),
    NumericSetting("FNPGM", "gzFNPGM(%s)"),
    NumericSetting("MOVV", "gzMOVV(%s)"),
    NumericSetting("MV", "gzMOVV(%s)", "MOVV"),
    NumericSetting("SYSERROR", "gzSYSERROR(%s)"),
    NumericSetting("XNPGM", "gzXNPGM(%s)"),
    Command("DH", "gzDH()"),
    Command("DISABLE", "gzDISABLE()"),
    Command("DIS", "gzDISABLE()", "DISABLE"),
    Command("ENABLE", "gzENABLE()"),
    Command("ENA", "gzENABLE()", "ENABLE"),
    Command("PRINTERR", "gzPRINTERR()"),
    Command("SINT2", "gzSINT2()"),
    // Names that carry a number.
    Numbered("FI1", kFlag, "gzsFI(%s,%s)", "gzgFI(%s)"),
    Numbered("FI2", kFlag, "gzsFI(%s,%s)", "gzgFI(%s)", "FI1"),
    Numbered("FIDX1", kFlag, "gzsFIDX(%s,%s)", "gzgFIDX(%s)"),
    Numbered("FIDX2", kFlag, "gzsFIDX(%s,%s)", "gzgFIDX(%s)", "FIDX1"),
    Numbered("IDX1", kFlag, "gzIDXn(%s, %s)", nullptr),
    Numbered("IDX2", kFlag, "gzIDXn(%s, %s)", nullptr, "IDX1"),
    Numbered("INT1", kFlag, "gzINTn(%s, %s)", nullptr),
    Numbered("INT2", kFlag, "gzINTn(%s, %s)", nullptr, "INT1"),
    Numbered("FNVAR1", kNum, "gzsFNVAR(%s,%s)", "gzgFNVAR(%s)"),
    Numbered("FNVAR2", kNum, "gzsFNVAR(%s,%s)", "gzgFNVAR(%s)", "FNVAR1"),
    Numbered("TIMER1", kNum, "gzsTIMER(%s, %s)", "gzgTIMER(%s)"),
    Numbered("TIMER2", kNum, "gzsTIMER(%s, %s)", "gzgTIMER(%s)", "TIMER1"),
    Numbered("ADC1", kNum, nullptr, "gzADC(%s)"),
    Numbered("ADC2", kNum, nullptr, "gzADC(%s)", "ADC1"),
    Numbered("ADC3", kNum, nullptr, "gzADC(%s)"),
    Numbered("ADC4", kNum, nullptr, "gzADC(%s)", "ADC3"),
    Numbered("ADC5", kNum, nullptr, "gzADC(%s)", "ADC3"),
    Position("I1P1", Val::InputPos),
    Position("I1P2", Val::InputPos),
    Position("I2P1", Val::InputPos),
    Position("I2P2", Val::InputPos),
    Position("IX1P1", Val::IndexPos),
    Position("IX1P2", Val::IndexPos),
    Position("IX2P1", Val::IndexPos),
    Position("IX2P2", Val::IndexPos),
    Word{"INT", nullptr, kNum, Stmt::None, nullptr, Val::Int, "gzINT(%s)", 0},
    // Statements.
    Word{"JUMP", nullptr, kNone, Stmt::Jump, "goto %s", Val::None, nullptr, 0},
    Word{"JMP", "JUMP", kNone, Stmt::Jump, "goto %s", Val::None, nullptr, 0},
    Special("PGMTYPE"),
    ProgramType("MAINPGM", "gzINIT_MAIN()"),
    ProgramType("AUTOPGM", "gzINIT_AUTO()"),
    ProgramType("FKEYPGM", "gzINIT_FKEY()"),
    ProgramType("ERRPGM", "gzINIT_ERR()"),
    ProgramType("CAMPROF", nullptr),
    Special("ASSIGN"),
    Special("CALL"),
    Special("DIF"),
    Special("DO"),
    Special("WHILE"),
    Special("EDGE"),
    Special("END"),
    Special("ELSE"),
    Special("IF"),
    Special("LOOP"),
    Special("PRINT"),
    Special("READ"),
    Special("SHOW"),
    Special("REPEAT"),
    Special("RPT", "REPEAT"),
    Special("RETURN"),
    Special("RET", "RETURN"),
    Special("SUB"),
    Special("TITLE"),
    Special("TMR1"),
    Special("TMR2"),
    Special("WAIT"),
    Special("XEND"),
    Special("SLEW"),
    Special("SLEWEN"),
    Special("DEBUG"),
    Special("BCD"),
    Special("BIN"),
    Special("CLEAR"),
    Special("CLR", "CLEAR"),
    Special("D"),
    Special("MOVP"),
    Special("MP", "MOVP"),
    Special("MOVD"),
    Special("MD", "MOVD"),
    Special("V"),
    Special("S"),
    Special("T"),
    Special("F"),
    // Recognised, translated nowhere.
    Unsupported("CAM"),
    Unsupported("CLRPEAKS"),
    Unsupported("COMPILETOMEMORY"),
    Unsupported("CONFIG"),
    Unsupported("CF", "CONFIG"),
    Unsupported("DIMCAM"),
    Unsupported("DISASSEMBLE"),
    Unsupported("DP2"),
    Unsupported("DPM"),
    Unsupported("EXPANDMACROS"),
    Unsupported("FGAIN"),
    Unsupported("FILTER"),
    Unsupported("FVEL1"),
    Unsupported("GPOS"),
    Unsupported("IGAIN"),
    Unsupported("IZONE"),
    Unsupported("IZ", "IZONE"),
    Unsupported("KFF"),
    Unsupported("KI"),
    Unsupported("KP"),
    Unsupported("KPZ"),
    Unsupported("LISTFILE"),
    Unsupported("MVOEN"),
    Unsupported("PCAM"),
    Unsupported("PCAMACTIVE"),
    Unsupported("PFE"),
    Unsupported("PGAIN"),
    Unsupported("PICMD"),
    Unsupported("POS3"),
    Unsupported("PRINTWARN"),
    Unsupported("PVEL1"),
    Unsupported("PZONE"),
    Unsupported("PZ", "PZONE"),
    Unsupported("QUEUECAM"),
    Unsupported("SETTASKTIMES"),
    Unsupported("SSHIFTS"),
    Unsupported("SSHIFTS2"),
    Unsupported("SYSWARN"),
    Unsupported("TRACKINGEXTPOSSELECT"),
    Unsupported("TRIGGERCAM"),
    Unsupported("WNUM"),
};

} // namespace

// The view comes in row order and stays valid for the whole run, since the table has static
// storage. Callers cannot change the rows through it.
std::span<const Word> Vocabulary()
{
    // The array converts to a span, a pointer and a length, without copying any row.
    return kWords;
}

} // namespace jx
