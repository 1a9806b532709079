#pragma once
// Value of an arithmetic formula text in decimal arithmetic, for example
// "(0.512-0.031)*12.5^2".
//
// Grammar: numbers (digits with at most one '.', optionally an exponent such
// as "1.5E-7"), the binary operators + - * / ^, unary minus and plus, and
// parentheses. ^ binds tightest and, like every binary operator, associates
// to the left (2^3^2 is 64); unary minus binds below ^ and above * and /, so
// "-2^2" is -4, "3*-2" is -6 and "2^-1" is 0.5.
//
// Two passes over fixed buffers, nothing on the heap: an operator-precedence
// pass writes the postfix text (each number followed by '#', each operator
// as its character, '~' for unary minus), and a stack machine evaluates it
// under a ScopedDecimalContext, so division by zero gives an infinity and
// 0/0 a NaN without a log line, and the caller's decimal status is unchanged.
//
// Any text outside the grammar (another character, a blank, '#', two dots in
// a number, unbalanced parentheses, a missing operand or operator, an empty
// text, more than 1023 bytes) gives NaN.
//
// One object serves one thread; make one per evaluation (it needs about 30 KB
// of stack).

#include "core/decfloat.h"

#include <cstddef>

namespace util {
namespace calc {

class OperatorStack
{
public:
    static constexpr int kCapacity = 1024;
    char items[kCapacity];
    int top = -1;
};

class OperandStack
{
public:
    static constexpr int kCapacity = 1024;
    // Slots are constructed as they are pushed; a stack of 1024 zeroed
    // decimals would cost more than a whole evaluation.
    union Slot {
        Slot() {}
        decfloat value;
    };
    Slot items[kCapacity];
    int top = -1;
};

class FormulaEvaluator
{
public:
    // Longest formula text; the infix buffer holds it and its zero byte.
    static constexpr std::size_t kMaxTextLength = 1023;
    // A postfix text is never longer than twice its infix text.
    static constexpr std::size_t kPostfixSize = 2 * (kMaxTextLength + 1);

    FormulaEvaluator();

    decfloat evaluate(const char* text, std::size_t length);

    // The operator pass from the infix buffer into the postfix buffer; false
    // for a text outside the grammar.
    bool toPostfix();
    // The stack machine over the postfix buffer.
    decfloat evaluatePostfix();
    static decfloat applyOperator(char op, const decfloat& left, const decfloat& right);
    // True for + - * / ^ ( ) # and the unary minus '~'.
    static bool isOperator(char c);
    // '<' push the incoming operator, '>' move the top to the output, '='
    // drop both (a matched pair of parentheses), ' ' no relation.
    char precedence(char top, char incoming) const;

    bool pushOperator(char op);
    char popOperator();
    bool pushOperand(const decfloat& value);
    // On an empty stack writes "error:Overflow on stack!" to standard output
    // and yields 0 (the operator pass never lets a formula get there).
    decfloat popOperand();

private:
    static constexpr int kOperators = 9;
    char m_table[kOperators][kOperators];
    OperatorStack m_operators;
    OperandStack m_operands;
    char m_infix[kMaxTextLength + 1];
    char m_postfix[kPostfixSize];
    char m_number[kMaxTextLength + 1];
};

} // namespace calc
} // namespace util
