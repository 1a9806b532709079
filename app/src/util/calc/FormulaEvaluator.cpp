#include "util/calc/FormulaEvaluator.h"

#include "util/calc/DecimalDigits.h"
#include "util/calc/ScopedDecimalContext.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace util {
namespace calc {

namespace formulaevaluator_detail {

// Operators in table order; '~' is the unary minus, which only the operator
// pass writes.
constexpr char kOperatorChars[] = "+-*/^()#~";

// Rows: the operator on top of the stack; columns: the incoming one. The
// unary minus is pushed whatever lies on top (it is a prefix); on top it
// yields to ^ and the parentheses and wins against everything else.
constexpr char kPrecedence[9][9] = {
    //  +    -    *    /    ^    (    )    #    ~
    {'>', '>', '<', '<', '<', '<', '>', '>', '<'}, // +
    {'>', '>', '<', '<', '<', '<', '>', '>', '<'}, // -
    {'>', '>', '>', '>', '<', '<', '>', '>', '<'}, // *
    {'>', '>', '>', '>', '<', '<', '>', '>', '<'}, // /
    {'>', '>', '>', '>', '>', '<', '>', '>', '<'}, // ^
    {'<', '<', '<', '<', '<', '<', '=', '<', '<'}, // (
    {'>', '>', '>', '>', '>', ' ', '>', '>', '>'}, // )
    {'<', '<', '<', '<', '<', '<', '>', '=', '<'}, // #
    {'>', '>', '>', '>', '<', '<', '>', '>', '<'}, // ~
};

int operatorIndex(char c)
{
    const char* found = c != '\0' ? std::strchr(kOperatorChars, c) : nullptr;
    return found != nullptr ? static_cast<int>(found - kOperatorChars) : -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBinaryOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// Past the number that starts at text: digits with at most one '.' and at
// least one digit, then optionally an exponent letter, a sign and digits.
// Null when the text there is no such number.
const char* scanNumber(const char* text)
{
    int digits = 0;
    int dots = 0;
    const char* p = text;
    for (; isDigit(*p) || *p == '.'; ++p)
        (*p == '.' ? dots : digits) += 1;
    if (digits == 0 || dots > 1)
        return nullptr;
    if (*p == 'E' || *p == 'e') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (!isDigit(*p))
            return nullptr;
        while (isDigit(*p))
            ++p;
    }
    return p;
}

} // namespace formulaevaluator_detail

using namespace formulaevaluator_detail;

FormulaEvaluator::FormulaEvaluator()
{
    std::memcpy(m_table, kPrecedence, sizeof m_table);
}

decfloat FormulaEvaluator::evaluate(const char* text, std::size_t length)
{
    if (text == nullptr || length == 0 || length > kMaxTextLength ||
        std::memchr(text, '\0', length) != nullptr)
        return notANumber();
    std::memcpy(m_infix, text, length);
    m_infix[length] = '\0';
    if (!toPostfix())
        return notANumber();
    return evaluatePostfix();
}

bool FormulaEvaluator::toPostfix()
{
    std::size_t out = 0;
    // Applies the incoming operator against the stack: moves every operator
    // that binds tighter to the output, then pushes it or drops a matched
    // pair. A ')' or the end that reaches the bottom marker or an open '('
    // the wrong way is an unbalanced text.
    auto apply = [&](char incoming) {
        for (;;) {
            const char top = m_operators.items[m_operators.top];
            switch (precedence(top, incoming)) {
            case '<':
                return pushOperator(incoming);
            case '=':
                popOperator();
                return true;
            case '>':
                if (top == '#' || top == '(')
                    return false;
                m_postfix[out++] = popOperator();
                break;
            default:
                return false;
            }
        }
    };

    m_operators.top = -1;
    pushOperator('#');
    bool expectOperand = true;
    const char* p = m_infix;
    while (*p != '\0') {
        const char c = *p;
        if (expectOperand) {
            if (isDigit(c) || c == '.') {
                const char* end = scanNumber(p);
                if (end == nullptr)
                    return false;
                while (p != end)
                    m_postfix[out++] = *p++;
                m_postfix[out++] = '#';
                expectOperand = false;
                continue;
            }
            if (c == '(' || c == '-') {
                if (!apply(c == '-' ? '~' : '('))
                    return false;
            } else if (c != '+') {
                return false;
            }
        } else {
            if (isBinaryOperator(c)) {
                if (!apply(c))
                    return false;
                expectOperand = true;
            } else if (c != ')' || !apply(')')) {
                return false;
            }
        }
        ++p;
    }
    if (expectOperand)
        return false;
    while (m_operators.items[m_operators.top] != '#') {
        const char op = popOperator();
        if (op == '(')
            return false;
        m_postfix[out++] = op;
    }
    m_postfix[out] = '\0';
    return true;
}

decfloat FormulaEvaluator::evaluatePostfix()
{
    ScopedDecimalContext guard;
    m_operands.top = -1;
    const char* p = m_postfix;
    while (*p != '\0') {
        const char c = *p;
        if (c == '~') {
            pushOperand(-popOperand());
            ++p;
        } else if (isBinaryOperator(c)) {
            const decfloat right = popOperand();
            const decfloat left = popOperand();
            pushOperand(applyOperator(c, left, right));
            ++p;
        } else {
            std::size_t length = 0;
            while (*p != '\0' && *p != '#' && length < kMaxTextLength)
                m_number[length++] = *p++;
            m_number[length] = '\0';
            if (*p == '#')
                ++p;
            pushOperand(decfloat(m_number));
        }
    }
    if (m_operands.top < 0)
        return notANumber();
    return m_operands.items[m_operands.top].value;
}

decfloat FormulaEvaluator::applyOperator(char op, const decfloat& left, const decfloat& right)
{
    switch (op) {
    case '^':
        return pow(left, right);
    case '*':
        return left * right;
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '/':
        return left / right;
    default:
        return notANumber();
    }
}

bool FormulaEvaluator::isOperator(char c)
{
    return operatorIndex(c) >= 0;
}

char FormulaEvaluator::precedence(char top, char incoming) const
{
    const int row = operatorIndex(top);
    const int column = operatorIndex(incoming);
    if (row < 0 || column < 0)
        return ' ';
    return m_table[row][column];
}

bool FormulaEvaluator::pushOperator(char op)
{
    if (m_operators.top >= OperatorStack::kCapacity - 1)
        return false;
    m_operators.items[++m_operators.top] = op;
    return true;
}

char FormulaEvaluator::popOperator()
{
    if (m_operators.top < 0)
        return '#';
    return m_operators.items[m_operators.top--];
}

bool FormulaEvaluator::pushOperand(const decfloat& value)
{
    if (m_operands.top >= OperandStack::kCapacity - 1)
        return false;
    new (&m_operands.items[++m_operands.top].value) decfloat(value);
    return true;
}

decfloat FormulaEvaluator::popOperand()
{
    if (m_operands.top < 0) {
        std::puts("error:Overflow on stack!");
        return decfloat();
    }
    return m_operands.items[m_operands.top--].value;
}

} // namespace calc
} // namespace util
