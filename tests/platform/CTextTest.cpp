#include "platform/CText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace c_text_test {
namespace {

using platform::FillIn;
using platform::FormatC;
using platform::ScanC;

// Switches the process to a locale with a decimal comma for one test, when installed.
class CommaLocale {
public:
    CommaLocale() : m_old(std::setlocale(LC_ALL, nullptr))
    {
        // The build makes one in the build tree; an installed one serves as well.
        ::setenv("LOCPATH", TZ_COMMA_LOCALE_DIR, 1);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_active = true;
                break;
            }
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, m_old.c_str());
        ::unsetenv("LOCPATH");
    }
    bool Active() const { return m_active; }

private:
    std::string m_old;
    bool m_active = false;
};

TEST(CText, NumbersUseThePointWhateverTheProcessLocale)
{
    CommaLocale comma;
    if (comma.Active()) {
        char native[32];
        std::snprintf(native, sizeof native, "%.1f", 1.5);
        EXPECT_STREQ(native, "1,5") << "the comma locale is in force";
    }
    EXPECT_EQ(FormatC("%.*f", 1, 12.34), "12.3");
    EXPECT_EQ(FormatC("%g|%.11g|%f", 0.01, 1.5, 10.0), "0.01|1.5|10.000000");
    double value = 0;
    EXPECT_EQ(ScanC("2.5", "%lf", &value), 1);
    EXPECT_DOUBLE_EQ(value, 2.5);
    // The first number read counts; text in front of it reads nothing.
    EXPECT_EQ(ScanC("5x", "%lf", &value), 1);
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_EQ(ScanC("x5", "%lf", &value), 0);
    EXPECT_EQ(ScanC("", "%lf", &value), -1);
    if (!comma.Active())
        GTEST_LOG_(INFO) << "no comma locale installed; checked under the C locale only";
}

TEST(CText, FillInFillsEachPlaceInTurn)
{
    const struct {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    } cases[] = {
        {"\"%s\" holds %d samples; at most %d.", {"a.csv", "1000", "300"}, "\"a.csv\" holds 1000 samples; at most 300."},
        {"not written: %s", {"Gain"}, "not written: Gain"},
        {"%s and %s", {"one"}, "one and %s"},           // a place too many stays
        {"only %s", {"one", "two"}, "only one"},         // a value too many is left out
        {"%s then %s", {"50%s", "b"}, "50%s then b"},    // a value's characters are no place
        {"no places", {"x"}, "no places"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillIn(c.text, c.values), c.filled) << c.text;
}

TEST(CText, LongTextsAreNotCut)
{
    const std::string long_text(1000, 'a');
    EXPECT_EQ(FormatC("%s!", long_text.c_str()), long_text + "!");
    EXPECT_EQ(FormatC("%s", ""), "");
}

}  // namespace
}  // namespace c_text_test
