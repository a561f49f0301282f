/*
 * Backs BigInteger with GMP: text goes through a strict digit check before GMP reads it, and
 * conversion and division calls are guarded so that bad input ends in an empty result, a C++
 * exception or a saturated value. Parse builds on TryParse, and ToInt64 on FitsInt64.
 */
#include "game/common/BigInteger.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Catches both the empty text and a lone "-", which the digit loop below would let through
    // because it has nothing to look at.
    if (start == text.size()) return std::nullopt;
    // GMP's own reader skips white space, so without this loop "1 2" would be read as 12.
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    mpz_class v;
    if (v.set_str(std::string(text), 10) != 0) return std::nullopt;
    return BigInteger(std::move(v));
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto v = TryParse(text);
    if (!v) throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
    return *v;
}

BigInteger BigInteger::FromDouble(double v) {
    // Must come before the conversion: GMP has no value for infinity or NaN.
    if (!std::isfinite(v)) throw std::overflow_error("not a finite number");
    return BigInteger(mpz_class(std::trunc(v)));
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), base.value_.get_mpz_t(), exponent);
    return BigInteger(std::move(r));
}

bool BigInteger::FitsInt64() const {
    // GMP tests against long, so the build stops on a platform whose long is not 64 bits wide.
    static_assert(sizeof(long) == sizeof(int64_t));
    return value_.fits_slong_p();
}

int64_t BigInteger::ToInt64() const {
    // get_si yields only the low bits of a larger value, hence the range check first.
    if (FitsInt64()) return value_.get_si();
    return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
    // GMP would end the process on a zero divisor; thrown here, the exception leaves the value
    // unchanged.
    if (o.IsZero()) throw std::domain_error("division by zero");
    mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), o.value_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.IsZero()) throw std::domain_error("division by zero");
    // The remainder takes the sign of the dividend: -7 % 2 is -1, matching -7 / 2 = -3.
    mpz_tdiv_r(value_.get_mpz_t(), value_.get_mpz_t(), o.value_.get_mpz_t());
    return *this;
}

}  // namespace game
