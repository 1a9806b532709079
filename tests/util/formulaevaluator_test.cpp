// Formula texts evaluated in decimal arithmetic, and texts outside the
// grammar refused with NaN.

#include "util/calc/FormulaEvaluator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using util::calc::FormulaEvaluator;

namespace {

decfloat evaluate(const std::string& text)
{
    FormulaEvaluator evaluator;
    return evaluator.evaluate(text.data(), text.size());
}

} // namespace

TEST(FormulaEvaluator, Values)
{
    const struct
    {
        const char* text;
        const char* value;
    } cases[] = {
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"2^3^2", "64"},
        {"10/4", "2.5"},
        {"(0-1.5)*2", "-3.0"},
        {"0.1+0.2", "0.3"},
        {"(0.512-0.031)*12.5^2+(0-0.25)", "74.90625"},
        // Unary minus binds below ^ and above * and /.
        {"-2", "-2"},
        {"3*-2", "-6"},
        {"2^-1", "0.5"},
        {"-2^2", "-4"},
        {"-(1+2)*2", "-6"},
        {"--2", "2"},
        {"+3-+1", "2"},
        // Numbers as measured values' texts write them.
        {"1.5E-7*2", "3.0E-7"},
        {"2.5e+3/5", "5E+2"},
        {"5.+.5", "5.5"},
        {"0.250*10+(0-1)", "1.500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(c.text).toString(), c.value) << c.text;

    const decfloat infinite = evaluate("1/0");
    EXPECT_TRUE(infinite.isInfinite());
    EXPECT_FALSE(infinite.isNegative());
    EXPECT_TRUE(evaluate("0/0").isNaN());
}

TEST(FormulaEvaluator, TextsOutsideTheGrammarGiveNaNQuietly)
{
    const std::string nested = std::string(511, '(') + "1" + std::string(511, ')');
    ASSERT_EQ(nested.size(), FormulaEvaluator::kMaxTextLength);
    EXPECT_EQ(evaluate(nested), decfloat(1));
    std::string sum = "1";
    while (sum.size() + 2 <= FormulaEvaluator::kMaxTextLength)
        sum += "+1";
    EXPECT_EQ(evaluate(sum), decfloat(static_cast<int>(sum.size() / 2 + 1)));

    testing::internal::CaptureStdout();
    const char* bad[] = {
        "",     "a",    "A1+1", "1 +2", " 1",   "1#2",  "1..2", "1.2.3",    "(1+2", "1+2)",
        ")(",   "1+",   "*2",   "()",   "2(3)", "(2)3", "1E",   "1E+",      "E5",   "~2",
        "2*~1", "1+*2", ".",    "1/(",  "((1)", "1,5",  "NaN",  "Infinity",
    };
    for (const char* text : bad)
        EXPECT_TRUE(evaluate(text).isNaN()) << '"' << text << '"';
    EXPECT_TRUE(evaluate(sum + "+1").isNaN()) << "1025 bytes";
    EXPECT_TRUE(evaluate(std::string(FormulaEvaluator::kMaxTextLength + 1, '1')).isNaN());
    const char embedded[] = {'1', '+', '2', '\0', '3'};
    FormulaEvaluator evaluator;
    EXPECT_TRUE(evaluator.evaluate(embedded, sizeof embedded).isNaN());
    EXPECT_TRUE(evaluator.evaluate(nullptr, 3).isNaN());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(FormulaEvaluator, CallersDecimalContextIsUnchanged)
{
    decfloat_context& context = decfloat_context::threadContext();
    const decfloat_context saved = context;
    context.status = 0;
    for (const char* text : {"1/0", "0/0", "10^999^999", "(0-4)^0.5"})
        evaluate(text);
    EXPECT_EQ(context.status, 0u);
    EXPECT_EQ(context.traps, saved.traps);
    context = saved;
}
