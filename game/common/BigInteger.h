#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Arbitrary-precision signed integer for coin amounts. Written and read as plain decimal text with a
// leading '-' when negative (the stored form of coins).
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral I>
    BigInteger(I v) {
        if constexpr (std::is_signed_v<I>) {
            value_ = static_cast<long>(v);
        } else {
            value_ = static_cast<unsigned long>(v);
        }
    }
    explicit BigInteger(mpz_class v) : value_(std::move(v)) {}

    // Decimal text: an optional '-' then digits, nothing else. None for anything else.
    static std::optional<BigInteger> TryParse(std::string_view text);
    // As TryParse; throws std::invalid_argument naming the text.
    static BigInteger Parse(std::string_view text);
    // Truncates toward zero; throws std::overflow_error for a value that is not finite.
    static BigInteger FromDouble(double v);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    std::string ToString() const { return value_.get_str(10); }
    double ToDouble() const { return value_.get_d(); }
    bool FitsInt64() const;
    int64_t ToInt64() const;  // saturates outside the 64-bit range
    int Sign() const { return sgn(value_); }
    bool IsZero() const { return Sign() == 0; }
    const mpz_class& Value() const { return value_; }

    BigInteger operator-() const { return BigInteger(mpz_class(-value_)); }
    BigInteger& operator+=(const BigInteger& o) {
        value_ += o.value_;
        return *this;
    }
    BigInteger& operator-=(const BigInteger& o) {
        value_ -= o.value_;
        return *this;
    }
    BigInteger& operator*=(const BigInteger& o) {
        value_ *= o.value_;
        return *this;
    }
    // Truncating division, as for built-in integers; throws std::domain_error on division by zero.
    BigInteger& operator/=(const BigInteger& o);
    BigInteger& operator%=(const BigInteger& o);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        int c = cmp(a.value_, b.value_);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    mpz_class value_;
};

}  // namespace game
