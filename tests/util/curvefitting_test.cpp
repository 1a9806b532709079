// Calibration-curve fits against independent oracles: the straight line
// against the same operations done with plain decNumber calls (16 digits,
// half even), the polynomials against exact rational least squares.

#include "util/calc/CurveFitting.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace util::calc;
using Rational = boost::multiprecision::cpp_rational;

namespace {

std::vector<decfloat> decimals(const std::vector<std::string>& texts)
{
    std::vector<decfloat> values;
    for (const std::string& t : texts)
        values.emplace_back(t);
    return values;
}

// ---------------------------------------------------------------- decimal oracle

// The line fit done with decNumber directly in a 16-digit, half-even context.
class RawLine
{
public:
    RawLine()
    {
        decContextDefault(&m_ctx, DEC_INIT_DECIMAL64);
        m_ctx.traps = 0;
    }

    std::string slope, intercept, r, r2;

    void fit(const std::vector<std::string>& xs, const std::vector<std::string>& ys, bool throughZero)
    {
        const std::size_t n = xs.size();
        std::vector<decNumber> x(n), y(n);
        for (std::size_t i = 0; i < n; ++i) {
            decNumberFromString(&x[i], xs[i].c_str(), &m_ctx);
            decNumberFromString(&y[i], ys[i].c_str(), &m_ctx);
        }
        decNumber sx = zero(), sy = zero(), count, xm = zero(), ym = zero(), d, t, sxx = zero(), sxy = zero();
        for (std::size_t i = 0; i < n; ++i) {
            decNumberAdd(&sx, &sx, &x[i], &m_ctx);
            decNumberAdd(&sy, &sy, &y[i], &m_ctx);
        }
        decNumberFromUInt32(&count, static_cast<uint32_t>(n));
        if (!throughZero) {
            decNumberDivide(&xm, &sx, &count, &m_ctx);
            decNumberDivide(&ym, &sy, &count, &m_ctx);
        }
        for (std::size_t i = 0; i < n; ++i) {
            decNumberSubtract(&d, &x[i], &xm, &m_ctx);
            decNumberMultiply(&t, &d, &d, &m_ctx);
            decNumberAdd(&sxx, &sxx, &t, &m_ctx);
            decNumberMultiply(&t, &d, &y[i], &m_ctx);
            decNumberAdd(&sxy, &sxy, &t, &m_ctx);
        }
        decNumber b, a = zero();
        decNumberDivide(&b, &sxy, &sxx, &m_ctx);
        if (!throughZero) {
            decNumberMultiply(&t, &sx, &b, &m_ctx);
            decNumberSubtract(&t, &sy, &t, &m_ctx);
            decNumberDivide(&a, &t, &count, &m_ctx);
        }
        decNumber res = zero(), tot = zero(), e;
        for (std::size_t i = 0; i < n; ++i) {
            decNumberSubtract(&e, &y[i], &a, &m_ctx);
            decNumberMultiply(&t, &b, &x[i], &m_ctx);
            decNumberSubtract(&e, &e, &t, &m_ctx);
            decNumberMultiply(&t, &e, &e, &m_ctx);
            decNumberAdd(&res, &res, &t, &m_ctx);
            decNumberSubtract(&d, &y[i], &ym, &m_ctx);
            decNumberMultiply(&t, &d, &d, &m_ctx);
            decNumberAdd(&tot, &tot, &t, &m_ctx);
        }
        decNumber one, q, rr2, rr;
        decNumberFromInt32(&one, 1);
        decNumberDivide(&q, &res, &tot, &m_ctx);
        decNumberSubtract(&rr2, &one, &q, &m_ctx);
        decNumberSquareRoot(&rr, &rr2, &m_ctx);
        if (decNumberIsNegative(&b))
            decNumberMinus(&rr, &rr, &m_ctx);
        slope = text(b);
        intercept = text(a);
        r2 = text(rr2);
        r = text(rr);
    }

private:
    static decNumber zero()
    {
        decNumber z;
        decNumberZero(&z);
        return z;
    }
    static std::string text(const decNumber& v)
    {
        char buffer[64];
        decNumberToString(&v, buffer);
        return buffer;
    }
    decContext m_ctx;
};

struct LineCase
{
    const char* name;
    std::vector<std::string> x, y;
};

const std::vector<LineCase> kLineCases = {
    {"calibration", {"0.000", "0.102", "0.198", "0.305", "0.401", "0.497"}, {"0", "1", "2", "3", "4", "5"}},
    {"falling", {"1.5", "2.25", "3.125", "4.0625", "7.3"}, {"10.01", "8.37", "6.02", "3.98", "-2.76"}},
    {"wide range", {"0.00012", "0.0031", "0.047", "0.51", "1.9"}, {"1.1E-3", "0.029", "0.52", "5.3", "19.7"}},
    {"sixteen digits",
     {"0.1234567890123456", "0.2345678901234567", "0.3456789012345678", "0.4567890123456789"},
     {"1.111111111111111", "2.222222222222223", "3.333333333333331", "4.444444444444449"}},
    {"thirty points",
     {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
      "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"},
     {"3.1",  "4.9",  "7.2",  "9.1",  "10.8", "13.3", "15.0", "16.9", "19.2", "21.1",
      "22.8", "25.0", "27.1", "29.2", "30.9", "33.1", "35.0", "36.8", "39.2", "41.0",
      "42.9", "45.1", "47.0", "49.1", "50.8", "53.2", "55.0", "56.9", "59.1", "61.0"}},
};

// ---------------------------------------------------------------- exact oracle

Rational exact(const std::string& text)
{
    // "d.dddE±x" as a fraction.
    std::string mantissa = text;
    int exponent = 0;
    const std::size_t mark = text.find_first_of("Ee");
    if (mark != std::string::npos) {
        mantissa = text.substr(0, mark);
        exponent = std::stoi(text.substr(mark + 1));
    }
    const std::size_t dot = mantissa.find('.');
    if (dot != std::string::npos) {
        exponent -= static_cast<int>(mantissa.size() - dot - 1);
        mantissa.erase(dot, 1);
    }
    // No leading zeros: the parser reads them as an octal prefix.
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    const std::size_t digits = mantissa.find_first_not_of('0', negative ? 1 : 0);
    mantissa =
        (negative ? "-" : "") + (digits == std::string::npos ? std::string("0") : mantissa.substr(digits));
    Rational value{boost::multiprecision::cpp_int(mantissa)};
    Rational ten(10);
    for (; exponent > 0; --exponent)
        value *= ten;
    for (; exponent < 0; ++exponent)
        value /= ten;
    return value;
}

// Exact least-squares coefficients (ascending) and R².
std::vector<Rational> exactFit(const std::vector<std::string>& xs, const std::vector<std::string>& ys,
                               unsigned degree, Rational& r2)
{
    const std::size_t size = degree + 1;
    std::vector<Rational> x, y;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        x.push_back(exact(xs[i]));
        y.push_back(exact(ys[i]));
    }
    std::vector<std::vector<Rational>> m(size, std::vector<Rational>(size + 1, Rational(0)));
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::vector<Rational> powers(2 * size, Rational(1));
        for (std::size_t k = 1; k < powers.size(); ++k)
            powers[k] = powers[k - 1] * x[i];
        for (std::size_t r = 0; r < size; ++r) {
            for (std::size_t c = 0; c < size; ++c)
                m[r][c] += powers[r + c];
            m[r][size] += powers[r] * y[i];
        }
    }
    for (std::size_t p = 0; p < size; ++p) {
        std::size_t pivot = p;
        while (m[pivot][p] == 0)
            ++pivot;
        std::swap(m[p], m[pivot]);
        for (std::size_t r = 0; r < size; ++r) {
            if (r == p || m[r][p] == 0)
                continue;
            const Rational f = m[r][p] / m[p][p];
            for (std::size_t c = p; c <= size; ++c)
                m[r][c] -= f * m[p][c];
        }
    }
    std::vector<Rational> c(size);
    for (std::size_t k = 0; k < size; ++k)
        c[k] = m[k][size] / m[k][k];
    Rational mean(0), res(0), tot(0);
    for (const Rational& v : y)
        mean += v;
    mean /= Rational(static_cast<long>(y.size()));
    for (std::size_t i = 0; i < x.size(); ++i) {
        Rational fit(0), power(1);
        for (std::size_t k = 0; k < size; ++k) {
            fit += c[k] * power;
            power *= x[i];
        }
        res += (y[i] - fit) * (y[i] - fit);
        tot += (y[i] - mean) * (y[i] - mean);
    }
    r2 = Rational(1) - res / tot;
    return c;
}

// Agreement to 12 significant digits; an exact zero is compared against the
// largest coefficient.
void expectNear12(const decfloat& got, const Rational& want, double scale, const std::string& what)
{
    const double w = static_cast<double>(want);
    const double g = std::strtod(got.toString().c_str(), nullptr);
    const double tolerance = 1e-12 * (w != 0 ? std::fabs(w) : scale);
    EXPECT_NEAR(g, w, tolerance) << what << " = " << got.toString();
}

struct PolyCase
{
    const char* name;
    unsigned degree;
    std::vector<std::string> x, y;
};

std::vector<std::string> range25(double start, double step)
{
    std::vector<std::string> out;
    char buffer[32];
    for (int i = 0; i < 25; ++i) {
        std::snprintf(buffer, sizeof buffer, "%.3f", start + i * step);
        out.push_back(buffer);
    }
    return out;
}

std::vector<std::string> cubicOf(const std::vector<std::string>& x)
{
    // 2.5x³ - 1.25x² + 12x + 0.4 with a small deterministic wobble.
    std::vector<std::string> out;
    char buffer[40];
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double v = std::strtod(x[i].c_str(), nullptr);
        std::snprintf(buffer, sizeof buffer, "%.4f",
                      2.5 * v * v * v - 1.25 * v * v + 12 * v + 0.4 + 0.003 * ((i * 7) % 5 - 2.0));
        out.push_back(buffer);
    }
    return out;
}

const std::vector<PolyCase> kPolyCases = {
    {"parabola symmetric about zero", 2, {"-1", "0", "1"}, {"2", "1", "2"}},
    {"curved calibration",
     2,
     {"0.000", "0.121", "0.247", "0.362", "0.498", "0.611", "0.742", "0.866"},
     {"0", "2", "4", "6", "8.5", "10.5", "13", "15.5"}},
    {"off-centre parabola",
     2,
     {"10", "11", "12", "13", "14", "15", "16", "17"},
     {"3.2", "4.1", "5.9", "8.2", "11.1", "14.9", "19.2", "24.1"}},
    {"cubic calibration",
     3,
     {"0.05", "0.18", "0.33", "0.47", "0.62", "0.79", "0.95", "1.13", "1.30"},
     {"0.5", "2", "4", "6", "8", "10.5", "13", "16", "19.5"}},
    {"cubic through four points", 3, {"-2", "-1", "1", "3"}, {"-7", "0", "2", "28"}},
    {"cubic on 25 points", 3, range25(0.02, 0.05), cubicOf(range25(0.02, 0.05))},
    {"quartic",
     4,
     {"0", "0.5", "1", "1.5", "2", "2.5", "3"},
     {"1", "1.3", "2.2", "4.9", "11", "22.4", "42.1"}},
};

} // namespace

TEST(CurveFitting, LinearMatchesTheDecimalOracleDigitForDigit)
{
    for (const LineCase& c : kLineCases) {
        for (bool throughZero : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (throughZero ? " through zero" : ""));
            RawLine oracle;
            oracle.fit(c.x, c.y, throughZero);
            decfloat slope, intercept, r, r2;
            ASSERT_TRUE(fitLinear(decimals(c.x), decimals(c.y), slope, intercept, r, r2, throughZero));
            EXPECT_EQ(slope.toString(), oracle.slope);
            EXPECT_EQ(intercept.toString(), oracle.intercept);
            EXPECT_EQ(r2.toString(), oracle.r2);
            EXPECT_EQ(r.toString(), oracle.r);
        }
    }
}

TEST(CurveFitting, LinearSpecialCases)
{
    decfloat slope, intercept, r, r2;

    // r carries the sign of a falling line.
    ASSERT_TRUE(
        fitLinear(decimals({"1", "2", "3"}), decimals({"6", "4", "2"}), slope, intercept, r, r2, false));
    EXPECT_EQ(slope, decfloat(-2));
    EXPECT_EQ(intercept, decfloat(8));
    EXPECT_EQ(r2, decfloat(1));
    EXPECT_EQ(r, decfloat(-1));

    ASSERT_TRUE(
        fitLinear(decimals({"1", "2", "3"}), decimals({"2", "4", "6"}), slope, intercept, r, r2, false));
    EXPECT_EQ(slope, decfloat(2));
    EXPECT_TRUE(intercept.isZero());
    EXPECT_EQ(r, decfloat(1));

    ASSERT_TRUE(fitLinear(decimals({"2"}), decimals({"4"}), slope, intercept, r, r2, true));
    EXPECT_EQ(slope, decfloat(2));
    EXPECT_TRUE(intercept.isZero());
    EXPECT_EQ(r2, decfloat(1));
    EXPECT_EQ(r, decfloat(1));

    // All y equal: nothing to explain, R² and r NaN (never -infinity).
    ASSERT_TRUE(fitLinear(decimals({"0.1", "0.2", "0.3"}), decimals({"0.7", "0.7", "0.7"}), slope, intercept,
                          r, r2, false));
    EXPECT_TRUE(slope.isZero());
    EXPECT_TRUE(r2.isNaN());
    EXPECT_TRUE(r.isNaN());

    // All x equal, also where the mean of them does not come out exact.
    for (const char* x : {"0.5", "0.3333333333333333"}) {
        ASSERT_TRUE(
            fitLinear(decimals({x, x, x}), decimals({"1", "2", "4"}), slope, intercept, r, r2, false));
        EXPECT_TRUE(slope.isNaN()) << x;
        EXPECT_TRUE(intercept.isNaN()) << x;
        EXPECT_TRUE(r2.isNaN()) << x;
        EXPECT_TRUE(r.isNaN()) << x;
    }

    // Empty lists are equally long: a fit of nothing.
    ASSERT_TRUE(fitLinear({}, {}, slope, intercept, r, r2, false));
    EXPECT_TRUE(slope.isNaN());
    EXPECT_TRUE(intercept.isNaN());
    EXPECT_TRUE(r2.isNaN());
    ASSERT_TRUE(fitLinear({}, {}, slope, intercept, r, r2, true));
    EXPECT_TRUE(intercept.isZero());
    EXPECT_TRUE(r.isNaN());
}

TEST(CurveFitting, PolynomialsMatchExactLeastSquares)
{
    for (const PolyCase& c : kPolyCases) {
        SCOPED_TRACE(c.name);
        Rational wantR2;
        const std::vector<Rational> want = exactFit(c.x, c.y, c.degree, wantR2);
        double scale = 0;
        for (const Rational& w : want)
            scale = std::max(scale, std::fabs(static_cast<double>(w)));

        std::vector<decfloat> got;
        decfloat r, r2;
        if (c.degree == 2) {
            got.resize(3);
            ASSERT_TRUE(fitQuadratic(decimals(c.x), decimals(c.y), got[2], got[1], got[0], r, r2));
        } else if (c.degree == 3) {
            got.resize(4);
            ASSERT_TRUE(fitCubic(decimals(c.x), decimals(c.y), got[3], got[2], got[1], got[0], r, r2));
        }
        if (!got.empty()) {
            for (std::size_t k = 0; k < want.size(); ++k)
                expectNear12(got[k], want[k], scale, "c" + std::to_string(k));
            expectNear12(r2, wantR2, 1, "R2");
            EXPECT_NEAR(std::strtod(r.toString().c_str(), nullptr), std::sqrt(static_cast<double>(wantR2)),
                        1e-12);
        }

        std::vector<DecimalPair> points;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            points.emplace_back(decfloat(c.x[i]), decfloat(c.y[i]));
        std::vector<decfloat> coefficients;
        fitPolynomial(points, c.degree, coefficients);
        ASSERT_EQ(coefficients.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k)
            expectNear12(coefficients[k], want[k], scale, "polynomial c" + std::to_string(k));
    }
}

TEST(CurveFitting, SymmetricParabolaComesOutExact)
{
    decfloat a2, a1, a0, r, r2;
    ASSERT_TRUE(fitQuadratic(decimals({"-1", "0", "1"}), decimals({"2", "1", "2"}), a2, a1, a0, r, r2));
    EXPECT_EQ(a2, decfloat(1));
    EXPECT_TRUE(a1.isZero());
    EXPECT_EQ(a0, decfloat(1));
    EXPECT_EQ(r2, decfloat(1));
    EXPECT_EQ(r, decfloat(1));
}

TEST(CurveFitting, UndeterminedSystemsGiveNaNThroughout)
{
    struct Case
    {
        const char* name;
        unsigned degree;
        std::vector<std::string> x, y;
    };
    const Case cases[] = {
        {"parabola through two distinct x", 2, {"1", "1", "2", "2"}, {"1", "2", "3", "4"}},
        {"cubic through three distinct x", 3, {"0", "1", "2", "2", "1"}, {"1", "2", "3", "4", "5"}},
        {"cubic with all x zero", 3, {"0", "0", "0", "0"}, {"1", "2", "3", "4"}},
        {"parabola of nothing", 2, {}, {}},
        {"cubic with a NaN x", 3, {"1", "NaN", "3", "4", "5"}, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<decfloat> got(c.degree + 1, decfloat(7));
        decfloat r(7), r2(7);
        if (c.degree == 2)
            ASSERT_TRUE(fitQuadratic(decimals(c.x), decimals(c.y), got[2], got[1], got[0], r, r2));
        else
            ASSERT_TRUE(fitCubic(decimals(c.x), decimals(c.y), got[3], got[2], got[1], got[0], r, r2));
        for (const decfloat& v : got)
            EXPECT_TRUE(v.isNaN()) << v.toString();
        EXPECT_TRUE(r.isNaN());
        EXPECT_TRUE(r2.isNaN());
    }

    // All y equal on a determined parabola: exact coefficients, R² NaN.
    decfloat a2, a1, a0, r, r2;
    ASSERT_TRUE(fitQuadratic(decimals({"1", "2", "3"}), decimals({"5", "5", "5"}), a2, a1, a0, r, r2));
    EXPECT_TRUE(a2.isZero());
    EXPECT_TRUE(a1.isZero());
    EXPECT_EQ(a0, decfloat(5));
    EXPECT_TRUE(r2.isNaN());
}

TEST(CurveFitting, UnequalListsLeaveOutputsAndTheCallersContextAlone)
{
    decfloat_context& context = decfloat_context::threadContext();
    const decfloat_context saved = context;
    context.status = DEC_Inexact;

    const std::vector<decfloat> three = decimals({"1", "2", "3"});
    const std::vector<decfloat> two = decimals({"1", "2"});
    decfloat a(7), b(7), c(7), d(7), r(7), r2(7);
    EXPECT_FALSE(fitLinear(three, two, a, b, r, r2, false));
    EXPECT_FALSE(fitQuadratic(three, two, a, b, c, r, r2));
    EXPECT_FALSE(fitCubic(two, three, a, b, c, d, r, r2));
    for (const decfloat* v : {&a, &b, &c, &d, &r, &r2})
        EXPECT_EQ(*v, decfloat(7));
    std::vector<decfloat> coefficients(2, decfloat(7));
    fitPolynomial({DecimalPair(decfloat(1), decfloat(2)), DecimalPair(decfloat(2), decfloat(3))}, 2,
                  coefficients);
    EXPECT_EQ(coefficients, std::vector<decfloat>(2, decfloat(7)));

    // Divisions by zero inside the fits reach neither the status nor a trap.
    const std::vector<decfloat> same = decimals({"1", "1", "1", "1"});
    fitLinear(same, same, a, b, r, r2, false);
    fitLinear(decimals({"0", "0"}), two, a, b, r, r2, true);
    fitQuadratic(same, same, a, b, c, r, r2);
    fitCubic(same, same, a, b, c, d, r, r2);
    EXPECT_EQ(context.status, static_cast<uint32_t>(DEC_Inexact));
    EXPECT_EQ(context.traps, saved.traps);
    EXPECT_EQ(context.round, saved.round);
    context = saved;
}
