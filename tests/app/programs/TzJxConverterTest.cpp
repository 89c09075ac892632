// The converter of older indexer scripts (".qps") into Galt C projects.

#include "app/programs/TzJxConverter.h"

#include "app/factory/TzMasterFactory.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/support/OffLineFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tz_jx_converter_test {
namespace {

// The tests feed short scripts to the converter and compare the C text, the log, the error flag
// and the list of programs it leaves. Translate runs a whole script and MainOf wraps single lines
// into a main program, while the expression and condition tests call the converter directly,
// without reading a script. Scripts that end in a thrown Abort use a converter held by the test
// itself, because the log is read after the throw. A null folder is enough for translating; the
// last test passes a real one and reads the stored projects back.
struct Outcome {
    std::string log;
    bool error = false;
    std::vector<TzJxConverter::Program> programs;
};

// Copies the results out before the local converter is destroyed. An Abort passes straight through
// to the caller and takes the log with it, so use this only for scripts that run to their end,
// with or without logged errors.
Outcome Translate(const std::string& script)
{
    TzJxConverter converter(nullptr);
    std::istringstream in(script);
    converter.Translate(in);
    return {converter.GetLog(), converter.HasError(), converter.GetPrograms()};
}

// The main program's text of a main program made of the lines.
std::string MainOf(const std::string& lines)
{
    const Outcome run = Translate("PGMTYPE MAINPGM\n" + lines + "\nEND\n");
    // Only errors fail here. A warning leaves the flag unset, which lets the lone "REPEAT 3" case
    // through.
    EXPECT_FALSE(run.error) << run.log;
    // A script with an error yields no programs, and front() on an empty vector is undefined, so
    // the text is then empty.
    return run.programs.empty() ? std::string() : run.programs.front().text;
}

// The head of a generated source, compared literally in the whole-text test. Its first include is
// itself a comment in the generated C.
const char* const kPrologue = "// #include \"motion.h\"\n#include \"gzlib.h\"\n\n";

// Each case checks three results: the C text, the type reported and an empty log. A number is
// split into whole part and fraction, so 2.5 becomes gzCONST(2, 0.5f) and "5." becomes gzCONST(5,
// 0.f). A leading minus binds tighter than "*": -V1 * V2 negates V1 first and then multiplies.
TEST(JxConverter, ExpressionsBindByLevelAndGroupToTheLeft)
{
    struct Case {
        const char* script;
        TzValueType type;
        const char* c;
    } const cases[] = {
        {"V1 + 2.5 * V2", TzValueType::Numeric, "gzADD(gzgV(1),gzMULTIPLY(gzCONST(2, 0.5f),gzgV(2)))"},
        {"-POSN", TzValueType::Numeric, "gzNEGATE(gzPOSN())"},
        {"I1 AND NOT I2", TzValueType::Flag, "(gzI(1) && !(gzI(2)))"},
        {"(V1 - V2) - V3", TzValueType::Numeric, "gzSUBTRACT(gzSUBTRACT(gzgV(1),gzgV(2)),gzgV(3))"},
        {"V1 - V2 - V3", TzValueType::Numeric, "gzSUBTRACT(gzSUBTRACT(gzgV(1),gzgV(2)),gzgV(3))"},
        {"-V1 * V2", TzValueType::Numeric, "gzMULTIPLY(gzNEGATE(gzgV(1)),gzgV(2))"},
        {".5", TzValueType::Numeric, "gzCONST(0, 0.5f)"},
        {"5.", TzValueType::Numeric, "gzCONST(5, 0.f)"},
        {"accel * 2", TzValueType::Numeric, "gzMULTIPLY(gzgACCEL(),gzCONST(2, 0.0f))"},
        {"I1P2 + IX2P1", TzValueType::Numeric, "gzADD(gzIP(1,2),gzIXP(2,1))"},
        {"INT V1 / 2", TzValueType::Numeric, "gzINT(gzDIVIDE(gzgV(1),gzCONST(2, 0.0f)))"},
        {"@POS2", TzValueType::Numeric, "gzUTOC2(gzPOS2())"},
        {"FI2 XOR B8", TzValueType::Flag, "gzgFI(2) != gzgB(8)"},
    };
    for (const Case& c : cases) {
        // A new converter for each case, so that messages of one case cannot show up in the log of
        // the next.
        TzJxConverter converter(nullptr);
        // The type goes in as well as out: None leaves the choice to the expression, and the call
        // replaces it with the type it found.
        TzValueType type = TzValueType::None;
        EXPECT_EQ(converter.TranslateExpression(c.script, type), c.c) << c.script;
        EXPECT_EQ(type, c.type) << c.script;
        EXPECT_EQ(converter.GetLog(), "") << c.script;
    }
    // In a flag context a number stays as written.
    TzJxConverter converter(nullptr);
    // Flag passed in is the context here. The same "1" in a numeric setting would become
    // gzCONST(1, 0.0f).
    TzValueType flag = TzValueType::Flag;
    EXPECT_EQ(converter.TranslateExpression("1", flag), "1");
}

// A letter and a number make a register only inside that letter's range: B8 is accepted by the
// test above, B9 is not. Trailing characters count too, so V12A is not read as V12. CAM and ADC4
// are recognised words and get a warning in place of the identifier error. The line is 0 because
// no script has been read.
TEST(JxConverter, NamesAreRegistersOnlyInTheirRanges)
{
    struct Case {
        const char* script;
        const char* log;
    } const cases[] = {
        {"V65", "Error: Unexpected identifier V65 on line 0\n"},
        {"B9", "Error: Unexpected identifier B9 on line 0\n"},
        {"I0", "Error: Unexpected identifier I0 on line 0\n"},
        {"V12A", "Error: Unexpected identifier V12A on line 0\n"},
        {"CAM", "Warning: CAM on line 0 is not supported.\n"},
        {"ADC4", "Warning: ADC3, ADC4 and ADC5 are not supported.\n"},
        {". + 1", "Error: Unexpected identifier . on line 0\n"},
    };
    for (const Case& c : cases) {
        TzJxConverter converter(nullptr);
        TzValueType type = TzValueType::None;
        // Some of these inputs may end in a TzError and others return. The message is in the log
        // by then in both cases, so the comparison stands after the try block.
        try {
            converter.TranslateExpression(c.script, type);
        } catch (const TzError&) {
        }
        EXPECT_EQ(converter.GetLog(), c.log) << c.script;
    }
}

// The operand types pick the form of the comparison. Numeric values go through the gzIS_ calls,
// flags use the plain C operators, and "<>" on numbers is a negated gzIS_EQUAL. A number beside a
// flag stays bare, so (1 = I1) gives 1 == gzI(1), while V1 > 5 wraps the 5 in gzCONST. "I3 ON"
// means the same as "I3 = ON", and brackets around the whole condition are not doubled.
TEST(JxConverter, ConditionsCompareByTheirTypes)
{
    struct Case {
        const char* script;
        const char* c;
    } const cases[] = {
        {"V1 > 5", "(gzIS_GREATER_THAN(gzgV(1),gzCONST(5, 0.0f)))"},
        {"I3 = ON", "(gzI(3) == ON)"},
        {"I3 ON", "(gzI(3) == ON)"},
        {"(INPOSN = ON)", "(gzINPOSN() == ON)"},
        {"(1 = I1)", "(1 == gzI(1))"},
        {"V1 <> V2", "(!gzIS_EQUAL(gzgV(1),gzgV(2)))"},
        {"POSN <= 10", "(gzIS_LESS_OR_EQUAL(gzPOSN(),gzCONST(10, 0.0f)))"},
        {"B1 >= B2", "(gzgB(1) >= gzgB(2))"},
    };
    for (const Case& c : cases) {
        TzJxConverter converter(nullptr);
        EXPECT_EQ(converter.TranslateCondition(c.script), c.c) << c.script;
    }
}

// The generated text repeats script lines as "//" comments. The expected text starts behind the
// comment of the first line, but the comments of later lines are part of it. Operands left out are
// filled in: MOVP 1000 gets a second argument of gzCONST(0, 0.0f), and CLEAR gets three zeros. The
// labels of ON ... JUMP are numbered from zero, so a V1 of 0 goes to A and 1 goes to B.
TEST(JxConverter, StatementsGiveTheirCText)
{
    struct Case {
        const char* lines;
        const char* c;
    } const cases[] = {
        {"B3 = I1", "\tgzsB(3, gzI(1));\n"},
        {"V1 = V2 + 1", "\tgzsV(1, gzADD(gzgV(2),gzCONST(1, 0.0f)));\n"},
        {"ABORT ON", "\tgzABORT(ON);\n"},
        {"D = 100, V = 10, S", "\tgzDV(gzCONST(100, 0.0f),gzCONST(10, 0.0f), 1);\n"},
        {"MOVP 1000", "\tgzMOVP(gzCONST(1000, 0.0f),gzCONST(0, 0.0f));\n"},
        {"MD = 5, V 2", "\tgzMOVD(gzCONST(5, 0.0f),gzCONST(2, 0.0f));\n"},
        {"O3 = ON, T = 2", "\tgzsO(3,ON,gzCONST(2, 0.0f));\n"},
        {"ON V1 JUMP A, B",
         "\tswitch(gzgV(1).Int) {\n\tcase 0: goto A;\n\tcase 1: goto B;\n\tdefault: break;\n\t}\n"},
        {"start:", "\tSTART:\n"},
        {"PRINT V1", "\tgzPRINT(0,0,\"\",VTV,1,0,0);\n"},
        {"PRINT 1,5,\"Speed=\",V2,8,2", "\tgzPRINT(1,5,\"Speed=\",VTV,2,8,2);\n"},
        {"READ ()", "\tgzREAD(0,0,\"\",0,VTNone,0,0,0,0,0);\n"},
        {"READ \"Speed?\", SHOW V3, 6, 1 (0, 100)", "\tgzREAD(0,0,\"Speed?\",1,VTV,3,6,1,0,100);\n"},
        {"BCD V2 = I1, 4", "\tgzsV(2, gzgBCD(1,4));\n"},
        {"CLEAR", "\tgzCLEAR(0,0,0);\n"},
        {"CLR 1, 2, 3", "\tgzCLEAR(1,2,3);\n"},
        {"ASSIGN SPEED V1\nSPEED = 5", "\tgzsV(1, gzCONST(5, 0.0f));\n"},
        {"WAIT INPOSN ON", "\twhile (!(gzINPOSN() == ON)) { if (gzSTOP_REQUESTED()) gzABORT(ON);}\n"},
        {"IF I1 = ON JUMP L1\nELSE JUMP L2",
         "\tif (gzI(1) == ON)\n\tgoto L1;\n// ELSE JUMP L2\n\telse\n\tgoto L2;\n"},
        {"IF I1 = ON JUMP L1\nV1 = 1", "\tif (gzI(1) == ON)\n\tgoto L1;\n// V1 = 1\n\tgzsV(1, gzCONST(1, 0.0f));\n"},
        {"LOOP 3\nV1 = 1\nREPEAT",
         "\tfor( gzsLOOPINDEX(gzCONST(3, 0.0f)); gzIS_GREATER_THAN(gzgLOOPINDEX(), gzCONST(0, 0.0f)); "
         "gzNEXTLOOPINDEX()){\n// V1 = 1\n\tgzsV(1, gzCONST(1, 0.0f));\n// REPEAT\n\t}\n"},
        // Several statements on a line inside a braced block all stay, in order.
        {"IF I1 ON\n{\nV1 = 1 V2 = 2\n}",
         "\tif (gzI(1) == ON)\n\t{\n// V1 = 1 V2 = 2\n\tgzsV(1, gzCONST(1, 0.0f));\n\tgzsV(2, gzCONST(2, 0.0f));\n\t}\n"},
        {"V1 = 5 ; set speed", "\tgzsV(1, gzCONST(5, 0.0f));\n"},
        {"REPEAT 3", "\tREPEAT 3\n"},
    };
    // Searched for as a part, since the prologue, the start of main and the stop call surround the
    // statement.
    for (const Case& c : cases)
        EXPECT_NE(MainOf(c.lines).find(c.c), std::string::npos) << c.lines << "\n" << MainOf(c.lines);
    // A REPEAT without an open LOOP is copied through as it stands, as the last case shows, and is
    // reported only as a warning.
    EXPECT_EQ(Translate("PGMTYPE MAINPGM\nREPEAT 3\n").log, "Warning: REPEAT on line 2 is not supported.\n");
}

TEST(JxConverter, AMainProgramBecomesOneProject)
{
    // The whole text is compared here, so a change to spacing, order or the repeated script lines
    // shows up in this test first.
    const std::string expected = std::string(kPrologue)
        + "\nint main()\n{\n// PGMTYPE MAINPGM\n\tif (gzINIT_MAIN() != 0)\n\t\treturn -1;\n// V1 = 5\n\tgzsV(1, "
          "gzCONST(5, 0.0f));\n// END\n\tgzSTOP_MAIN();\n\n\treturn 0;\n}\n\n";
    // No newline follows END, so the last line has to be read without one.
    Outcome run = Translate("PGMTYPE MAINPGM\nV1 = 5\nEND");
    // An assertion that stops the test, because programs[0] is read next.
    ASSERT_EQ(run.programs.size(), 1u) << run.log;
    EXPECT_EQ(run.programs[0].name, "Main");
    EXPECT_EQ(run.programs[0].text, expected);
    EXPECT_EQ(run.log, "");

    // Without END the stop call is added; PGMTYPE = works alike; a TITLE names the project.
    run = Translate("TITLE \"My Prog\"\nPGMTYPE = AUTOPGM\nV1 = 5\n");
    ASSERT_EQ(run.programs.size(), 1u) << run.log;
    // The blank in the title becomes an underscore in the project name.
    EXPECT_EQ(run.programs[0].name, "My_Prog");
    EXPECT_NE(run.programs[0].text.find("\tif (gzINIT_AUTO() != 0)\n\t\treturn -1;\n"), std::string::npos);
    EXPECT_NE(run.programs[0].text.find("\tgzSTOP_AUTO();\n\n\treturn 0;\n}\n\n"), std::string::npos);
}

// The projects come out in a fixed order: main program, XKeys, ScanEvts. In the script X4 stands
// before X2 and S3 before S1, yet the output has the lower number first.
TEST(JxConverter, XKeysAndScanEventsMakeTheirOwnProjects)
{
    Outcome run = Translate("PGMTYPE MAINPGM\nX4:\nV1 = 4\nXEND\nX2: LOOP 2\nREPEAT\nXEND\n"
                        "S3: IF I3 EDGE ON V1 = 0\nS1: TMR1 I1 = ON, I1 = OFF JUMP DONE\nSUB GO\nV2 = 1\nRETURN\n"
                        "CALL GO\nEND\n");
    ASSERT_EQ(run.programs.size(), 3u) << run.log;
    EXPECT_EQ(run.programs[1].name, "XKeys");
    const std::string& keys = run.programs[1].text;
    EXPECT_LT(keys.find("\tcase 2:\n"), keys.find("\tcase 4:\n"));
    // A LOOP inside a key block counts with its own index call, gzsXLOOPINDEX, where the main
    // program uses gzsLOOPINDEX.
    EXPECT_NE(keys.find("gzsXLOOPINDEX("), std::string::npos);
    EXPECT_EQ(keys.find("GO"), std::string::npos); // subroutines stay in the main program
    // The subroutine is written as a function inside the main program's text, and CALL GO becomes
    // a plain call of it.
    EXPECT_NE(run.programs[0].text.find("// SUB GO\n\tvoid GO(){\n"), std::string::npos);
    EXPECT_NE(run.programs[0].text.find("\tGO();\n"), std::string::npos);

    EXPECT_EQ(run.programs[2].name, "ScanEvts");
    const std::string& events = run.programs[2].text;
    // Event 1 comes from TMR1 and is defined as a timer; event 3 has a single IF condition and is
    // defined as normal.
    EXPECT_LT(events.find("\tgzSN_DEFINE_TIMER(1,1,FALSE);\n"), events.find("\tgzSN_DEFINE_NORMAL(3);\n"));
    // EDGE is accepted in the condition of a scan event; in an ordinary IF it is an unexpected
    // identifier, as the error test below shows.
    EXPECT_NE(events.find("\tcase 3: return (gzI_EDGE(ON,3,3));\n"), std::string::npos);
    // The timer event has two conditions, I1 = ON and I1 = OFF, so "case 1" appears with two
    // different returns.
    EXPECT_NE(events.find("\tcase 1: return (gzI(1) == ON);\n"), std::string::npos);
    EXPECT_NE(events.find("\tcase 1: return (gzI(1) == OFF);\n"), std::string::npos);
    // What follows the condition in the script line is the event's action and lands in a separate
    // switch case.
    EXPECT_NE(events.find("\tcase 3:\n\tgzsV(1, gzCONST(0, 0.0f));\n\t\tbreak;\n"), std::string::npos);
    EXPECT_NE(events.find("\tcase 1:\n\tgoto DONE;\n\t\tbreak;\n"), std::string::npos);

    // A function-key program makes only its own project.
    run = Translate("PGMTYPE FKEYPGM\nX1:\nV1 = 1\nXEND\nEND\n");
    ASSERT_EQ(run.programs.size(), 1u) << run.log;
    EXPECT_EQ(run.programs[0].name, "FKey");
}

// One error is enough to leave the list of programs empty, even when other lines were fine.
// Translation mostly goes on after an error, so the log can hold several messages in script order,
// warnings among them. CAMPROF is different: the unfinished "V1 = " after it is not reported.
// Where a name is missing at the end of a line, the message quotes the newline itself.
TEST(JxConverter, AnErrorAnywhereMakesNothingAndTheReportNamesIt)
{
    struct Case {
        const char* script;
        const char* log;
    } const cases[] = {
        {"V1 = 5\nEND\n", "Error: PGMTYPE is missing."},
        {"PGMTYPE MAINPGM\nREPEAT\nV1 = \nEND\n",
         "Warning: REPEAT on line 2 is not supported.\nError: Expression expected on line 3.\n"},
        {"PGMTYPE MAINPGM\nIF V1 > 5 AND V2 < 3 JUMP A\n", "Error: Type mismatch on line 2.\n"},
        {"PGMTYPE MAINPGM\nIF I1 JUMP X\n", "Error: Unexpected identifier  on line 2\n"},
        {"PGMTYPE MAINPGM\nIF I1 EDGE ON JUMP X\n", "Error: Unexpected identifier EDGE on line 2\n"},
        {"PGMTYPE MAINPGM\nPRINT \"open\n", "Error: Newline in constant on line 2.\n"},
        {"PGMTYPE MAINPGM\nSTART\n", "Error: Unexpected identifier \n on line 2\n"},
        {"PGMTYPE MAINPGM\nREAD \"Speed?\"\n",
         "Error: Variable is expected in the Read statement.\nError: Unexpected identifier \n on line 2\n"},
        {"PGMTYPE CAMPROF\nV1 = \n", "Error: Cam profile is not supported.\n"},
        {"PGMTYPE MAINPGM\nV1 = (V2\n", "Error: Closing parenthesis is missing on line 2.\n"},
        {"PGMTYPE MAINPGM\nLOOP 2\nV1 = 1\n", "Error: Unexpected end of file after line 3.\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Translate(c.script);
        EXPECT_TRUE(run.error) << c.script;
        EXPECT_EQ(run.log, c.log) << c.script;
        EXPECT_TRUE(run.programs.empty()) << c.script;
    }
    // A line of 180 characters or more is an error naming its line; the next lines still count.
    const Outcome run = Translate("PGMTYPE MAINPGM\nV1 = 1 ;" + std::string(172, 'x') + "\nV1 = \n");
    EXPECT_EQ(run.log, "Error: Line 2 holds 180 or more characters.\nError: Expression expected on line 3.\n");
    EXPECT_TRUE(run.programs.empty());
    EXPECT_FALSE(Translate("PGMTYPE MAINPGM\nV1 = 1 ;" + std::string(171, 'x') + "\n").error);
}

// An operator without its operand, or empty brackets, throws Abort. This differs from a bare "V1 =
// ", which is logged and lets the following lines be translated.
TEST(JxConverter, AMissingOperandEndsTheWholeConversion)
{
    for (const char* line : {"V1 = 5 +", "V1 = + 5", "B1 = NOT", "V1 = ()", "V1 = (V2 +)"}) {
        // Held outside Translate's helper so that the log is still there after the throw.
        TzJxConverter converter(nullptr);
        std::istringstream in(std::string("PGMTYPE MAINPGM\n") + line + "\nEND\n");
        EXPECT_THROW(converter.Translate(in), TzJxConverter::Abort) << line;
        EXPECT_NE(converter.GetLog().find("on line 2.\n"), std::string::npos) << converter.GetLog();
    }
}

TEST(JxConverter, BlocksNestedDeeperThan256EndTheWholeConversion)
{
    // Each level a braced IF and a LOOP ... REPEAT in turn.
    const auto nested = [](int depth) {
        std::string open;
        std::string close;
        for (int level = 0; level < depth; ++level) {
            open += level % 2 ? "LOOP 2\n" : "IF I1 ON\n{\n";
            // Closing lines are put in front, so the innermost block closes first. Depth 2 gives
            // IF, brace, LOOP 2, V1 = 1, REPEAT, closing brace.
            close = (level % 2 ? "REPEAT\n" : "}\n") + close;
        }
        return "PGMTYPE MAINPGM\n" + open + "V1 = 1\n" + close + "END\n";
    };
    // Exactly 256 levels still convert. The log is cut to 200 characters to keep a failure message
    // readable.
    const Outcome deepest = Translate(nested(256));
    EXPECT_FALSE(deepest.error) << deepest.log.substr(0, 200);
    EXPECT_EQ(deepest.programs.size(), 1u);
    // 257 is the first depth refused, and 20000 has to end in the same Abort.
    for (const int depth : {257, 20000}) {
        TzJxConverter converter(nullptr);
        std::istringstream in(nested(depth));
        EXPECT_THROW(converter.Translate(in), TzJxConverter::Abort) << depth;
        // The line number is left out of the search, since it depends on the mix of two-line IF
        // and one-line LOOP openings.
        EXPECT_NE(converter.GetLog().find("Error: Blocks are nested more than 256 levels deep on line "),
                  std::string::npos)
            << depth;
    }
}

TEST(JxConverter, AliasesThatNameThemselvesEndAsErrors)
{
    const Outcome run = Translate("PGMTYPE MAINPGM\nASSIGN A A\nA = 1\nV1 = A\n");
    EXPECT_TRUE(run.error);
    EXPECT_EQ(run.log, "Error: Unexpected identifier A on line 3\nError: Unexpected identifier A on line 4\n");
}

TEST(JxConverter, ConvertedProjectsAreStoredInTheOffLineFile)
{
    tztest::TempDir dir;
    const std::string script = dir.File("move.qps");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Convert opens it. Lines end in CR LF here, and the last has no line end.
    std::ofstream(script) << "PGMTYPE MAINPGM\r\nX1:\r\nV1 = 1\r\nXEND\r\nV1 = 5\r\nEND";

    TzMasterFactory factory;
    // The factory pointer is shared by the whole program and refers to a local object, so it is
    // set back to null at the end of the test.
    TzObject::SetFactory(&factory);
    tztest::OffLineFile file;
    // With the name "Main" taken, the converted main program has to be stored as "Main1".
    file.Add(new TzProject)->Init(); // a "Main" already there
    file.Root().GetChildren().back()->GetName()->SetValue("Main", TzValueOrigin::Given);
    TzJxConverter converter(&file.Root());
    converter.Convert(script);
    EXPECT_FALSE(converter.HasError()) << converter.GetLog();

    // The projects are looked up again from the reopened file, so the checks see what was saved.
    TzKestFolder& root = file.SaveAndReopen();
    std::map<std::string, std::string> sources;
    for (TzObject* child : root.GetChildren()) {
        auto* project = dynamic_cast<TzProject*>(child);
        if (!project)
            continue;
        EXPECT_EQ(project->GetCompilerVersion()->GetAsString(), "2.x");
        for (TzObject* inside : project->GetChildren())
            if (auto* source = dynamic_cast<TzFile*>(inside); source && source->GetClass() == TzFile::kSourceClass) {
                EXPECT_EQ(source->GetName()->GetValue(), "Source.c");
                source->Refresh();
                sources[project->GetName()->GetValue()] = tztest::Text(source->GetContents());
            }
    }
    // Must come before the lookups below: operator[] on a map adds an empty text for a name it
    // lacks. A missing XKeys project therefore fails through its search.
    ASSERT_EQ(sources.count("Main1"), 1u);
    EXPECT_NE(sources["Main1"].find("\tgzsV(1, gzCONST(5, 0.0f));\n"), std::string::npos);
    EXPECT_NE(sources["XKeys"].find("\tcase 1:\n"), std::string::npos);

    TzJxConverter missing(&file.Root());
    // A script that cannot be opened is reported through the flag and the log, not by an
    // exception.
    missing.Convert(dir.File("none.qps"));
    EXPECT_TRUE(missing.HasError());
    EXPECT_EQ(missing.GetLog(), "Error: The script file " + dir.File("none.qps") + " cannot be opened.\n");
    TzObject::SetFactory(nullptr);
}

}  // namespace
}  // namespace tz_jx_converter_test
