#include "util/calc/CurveFitting.h"

#include "util/DecimalConstants.h"
#include "util/calc/DecimalDigits.h"
#include "util/calc/ScopedDecimalContext.h"

namespace util {
namespace calc {

namespace curvefitting_detail {

// The decimal error conditions; Inexact, Rounded, Clamped and Subnormal are
// the normal companions of rounded arithmetic and do not count.
constexpr std::uint32_t kErrorMask = 0x22DF;

bool errorRaised(const ScopedDecimalContext& guard)
{
    return (guard.status() & kErrorMask) != 0;
}

decfloat decimalCount(std::size_t n)
{
    return decfloat(static_cast<unsigned long long>(n));
}

// The number of distinct values, counted up to limit (the search stops
// there). A NaN is never equal to anything and so counts as distinct; it
// poisons the sums later on.
std::size_t distinctValues(const std::vector<decfloat>& values, std::size_t limit)
{
    std::vector<const decfloat*> found;
    found.reserve(limit);
    for (const decfloat& value : values) {
        if (found.size() >= limit)
            break;
        bool seen = false;
        for (const decfloat* other : found)
            if (*other == value) {
                seen = true;
                break;
            }
        if (!seen)
            found.push_back(&value);
    }
    return found.size();
}

// The sums behind R²: of y, of y² and the part of sum(y²) the curve explains
// (the solution times the right-hand side of the normal equations).
struct FitSums
{
    decfloat sumY;
    decfloat sumYY;
    decfloat explained;
};

// Solves the normal equations of least squares of the given degree for
// u = (x - mean) / 10^e, where 10^e is the order of magnitude of the
// largest |x - mean|, by Gaussian elimination with partial pivoting; then
// expands the polynomial in u back into powers of x. coefficients (ascending)
// are all NaN and the answer false when the points cannot determine the
// curve: fewer distinct x values than coefficients, a zero or NaN pivot, or
// a result that is not finite.
bool solveLeastSquares(const std::vector<decfloat>& x, const std::vector<decfloat>& y, unsigned degree,
                       std::vector<decfloat>& coefficients, FitSums& sums)
{
    const std::size_t size = degree + 1;
    const std::size_t n = x.size();
    coefficients.assign(size, notANumber());
    if (distinctValues(x, size) < size)
        return false;

    decfloat mean = decimalZero();
    for (const decfloat& value : x)
        mean += value;
    mean = mean / decimalCount(n);

    std::vector<decfloat> u(n);
    int scaleExponent = 0;
    bool scaleSet = false;
    for (std::size_t i = 0; i < n; ++i) {
        u[i] = x[i] - mean;
        if (u[i].isSpecial() || u[i].isZero())
            continue;
        const int e = adjustedExponent(u[i]);
        if (!scaleSet || e > scaleExponent)
            scaleExponent = e;
        scaleSet = true;
    }
    const decfloat inverseScale = powerOfTen(-scaleExponent);
    for (decfloat& value : u)
        scaleByPowerOfTen(value, -scaleExponent);

    // Augmented matrix of the normal equations: row r holds sum(u^(r+c)) for
    // c = 0 … degree, then sum(u^r·y).
    std::vector<decfloat> powerSums(2 * degree + 1, decimalZero());
    std::vector<decfloat> momentSums(size, decimalZero());
    powerSums[0] = decimalCount(n);
    sums.sumYY = decimalZero();
    for (std::size_t i = 0; i < n; ++i) {
        momentSums[0] += y[i];
        sums.sumYY += y[i] * y[i];
        decfloat power = u[i];
        for (std::size_t k = 1; k < powerSums.size(); ++k) {
            if (k > 1)
                power = power * u[i];
            powerSums[k] += power;
            if (k < size)
                momentSums[k] += power * y[i];
        }
    }
    const std::size_t columns = size + 1;
    std::vector<decfloat> m(size * columns);
    for (std::size_t r = 0; r < size; ++r) {
        for (std::size_t c = 0; c < size; ++c)
            m[r * columns + c] = powerSums[r + c];
        m[r * columns + size] = momentSums[r];
    }

    // Fraction-free (Bareiss) elimination: every division is exact in exact
    // arithmetic, so data with few digits solve without a rounding error
    // (x = -1, 0, 1 gives exactly 1, 0, 1), and rounded data lose no more
    // than with plain elimination.
    decfloat previous = decimalOne();
    for (std::size_t p = 0; p < size; ++p) {
        std::size_t best = p;
        decfloat bestMagnitude = abs(m[p * columns + p]);
        for (std::size_t r = p + 1; r < size; ++r) {
            const decfloat magnitude = abs(m[r * columns + p]);
            if (bestMagnitude < magnitude) {
                best = r;
                bestMagnitude = magnitude;
            }
        }
        if (bestMagnitude.isZero() || bestMagnitude.isSpecial())
            return false;
        if (best != p)
            for (std::size_t c = p; c < columns; ++c)
                std::swap(m[p * columns + c], m[best * columns + c]);
        const decfloat& pivot = m[p * columns + p];
        for (std::size_t r = p + 1; r < size; ++r) {
            const decfloat lead = m[r * columns + p];
            for (std::size_t c = p + 1; c < columns; ++c) {
                m[r * columns + c] = pivot * m[r * columns + c] - lead * m[p * columns + c];
                if (p > 0)
                    m[r * columns + c] /= previous;
            }
            m[r * columns + p] = decimalZero();
        }
        previous = pivot;
    }
    std::vector<decfloat> centred(size);
    for (std::size_t k = size; k-- > 0;) {
        decfloat sum = m[k * columns + size];
        for (std::size_t j = k + 1; j < size; ++j)
            sum = sum - m[k * columns + j] * centred[j];
        centred[k] = sum / m[k * columns + k];
    }
    sums.sumY = momentSums[0];
    sums.explained = decimalZero();
    for (std::size_t k = 0; k < size; ++k)
        sums.explained += centred[k] * momentSums[k];

    // p(x) = sum(b_k·(s·x + t)^k) with s = 10^-e and t = -mean·s, by Horner's
    // rule over polynomials in x.
    const decfloat shift = -(mean * inverseScale);
    std::vector<decfloat> expanded{centred[degree]};
    for (std::size_t k = degree; k-- > 0;) {
        std::vector<decfloat> next(expanded.size() + 1, decimalZero());
        for (std::size_t j = 0; j < expanded.size(); ++j) {
            next[j] += expanded[j] * shift;
            next[j + 1] += expanded[j] * inverseScale;
        }
        next[0] += centred[k];
        expanded.swap(next);
    }
    for (const decfloat& value : expanded)
        if (value.isSpecial())
            return false;
    coefficients = expanded;
    return true;
}

// R² = 1 - SSres/SStot of the curve through the points, and r = √R². Both
// NaN when the curve is undetermined or all y are equal.
void goodnessOfFit(const std::vector<decfloat>& y, const FitSums& sums, bool determined, decfloat& r,
                   decfloat& r2)
{
    // SSres = sum(y²) - explained and SStot = sum(y²) - (sum y)²/n hold for
    // the least-squares solution; they cost no pass over the points with
    // full-length coefficients and lose only digits far below the four that
    // R² is shown with.
    const decfloat total = sums.sumYY - sums.sumY * sums.sumY / decimalCount(y.size());
    if (!determined || distinctValues(y, 2) < 2 || !(decimalZero() < total)) {
        r2.setNaN();
        r.setNaN();
        return;
    }
    decfloat residuals = sums.sumYY - sums.explained;
    if (residuals.isNegative())
        residuals = decimalZero();
    r2 = decimalOne() - residuals / total;
    r = sqrt(r2);
}

// A polynomial fit with its R² and r under the guard; false, nothing
// written, for lists of different lengths.
bool fitCurve(const std::vector<decfloat>& x, const std::vector<decfloat>& y, unsigned degree,
              std::vector<decfloat>& coefficients, decfloat& r, decfloat& r2)
{
    ScopedDecimalContext guard;
    if (x.size() != y.size())
        return false;
    FitSums sums;
    const bool determined = solveLeastSquares(x, y, degree, coefficients, sums);
    goodnessOfFit(y, sums, determined, r, r2);
    return true;
}

} // namespace curvefitting_detail

using namespace curvefitting_detail;

bool fitLinear(const std::vector<decfloat>& x, const std::vector<decfloat>& y, decfloat& slope,
               decfloat& intercept, decfloat& r, decfloat& r2, bool throughZero)
{
    ScopedDecimalContext guard;
    if (x.size() != y.size())
        return false;
    const std::size_t n = x.size();

    decfloat sx = decimalZero();
    decfloat sy = decimalZero();
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
    }
    const decfloat count = decimalCount(n);
    decfloat xMean = decimalZero();
    decfloat yMean = decimalZero();
    if (!throughZero) {
        xMean = sx / count;
        yMean = sy / count;
    }
    decfloat sxx = decimalZero();
    decfloat sxy = decimalZero();
    for (std::size_t i = 0; i < n; ++i) {
        const decfloat d = x[i] - xMean;
        sxx += d * d;
        sxy += d * y[i];
    }
    // All x equal (or all zero through the origin): no line is determined,
    // even where rounding of the mean leaves Sxx a little above zero.
    const bool singular = throughZero ? sxx.isZero() : distinctValues(x, 2) < 2;

    slope = sxy / sxx;
    if (singular || errorRaised(guard))
        slope.setNaN();
    if (throughZero) {
        intercept = decimalZero();
    } else {
        intercept = (sy - sx * slope) / count;
        if (singular || errorRaised(guard))
            intercept.setNaN();
    }

    decfloat residuals = decimalZero();
    decfloat total = decimalZero();
    for (std::size_t i = 0; i < n; ++i) {
        const decfloat e = (y[i] - intercept) - slope * x[i];
        residuals += e * e;
        const decfloat d = y[i] - yMean;
        total += d * d;
    }
    if (singular || total.isZero() || total.isNaN()) {
        r2.setNaN();
        r.setNaN();
        return true;
    }
    r2 = decimalOne() - residuals / total;
    r = sqrt(r2);
    if (slope.isNegative())
        r = -r;
    if (errorRaised(guard) || slope.isNaN())
        r.setNaN();
    return true;
}

bool fitQuadratic(const std::vector<decfloat>& x, const std::vector<decfloat>& y, decfloat& a2, decfloat& a1,
                  decfloat& a0, decfloat& r, decfloat& r2)
{
    std::vector<decfloat> c;
    if (!fitCurve(x, y, 2, c, r, r2))
        return false;
    a2 = c[2];
    a1 = c[1];
    a0 = c[0];
    return true;
}

bool fitCubic(const std::vector<decfloat>& x, const std::vector<decfloat>& y, decfloat& a3, decfloat& a2,
              decfloat& a1, decfloat& a0, decfloat& r, decfloat& r2)
{
    std::vector<decfloat> c;
    if (!fitCurve(x, y, 3, c, r, r2))
        return false;
    a3 = c[3];
    a2 = c[2];
    a1 = c[1];
    a0 = c[0];
    return true;
}

void fitPolynomial(const std::vector<DecimalPair>& points, unsigned degree,
                   std::vector<decfloat>& coefficients)
{
    ScopedDecimalContext guard;
    if (points.size() <= degree)
        return;
    std::vector<decfloat> x, y;
    splitPairs(points, x, y);
    FitSums sums;
    solveLeastSquares(x, y, degree, coefficients, sums);
}

} // namespace calc
} // namespace util
