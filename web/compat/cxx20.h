// C++20 library parts that emscripten 3.1.6's libc++ (13) lacks and the game uses:
// std::bit_cast, and std::from_chars / std::to_chars for float and double. Forced into every
// C++ file of the browser build only (the desktop's libstdc++ has them); the number
// conversions keep the standard's contract: no locale, no leading whitespace or '+', the
// shortest text that reads back exactly.
#pragma once

#ifdef __cplusplus
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
             is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace gw_web_compat {

// The longest prefix of [first, last) that is a number in from_chars' general format:
// sign, digits with an optional point, an optional exponent; or inf, infinity, nan.
inline size_t numberLength(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    auto word = [&](const char* w) {
        const size_t n = strlen(w);
        if (static_cast<size_t>(last - p) < n) return false;
        for (size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != w[i]) return false;
        p += n;
        return true;
    };
    if (word("infinity") || word("inf") || word("nan")) return static_cast<size_t>(p - first);
    const char* digits = p;
    while (p < last && *p >= '0' && *p <= '9') ++p;
    bool any = p > digits;
    if (p < last && *p == '.') {
        const char* frac = ++p;
        while (p < last && *p >= '0' && *p <= '9') ++p;
        any = any || p > frac;
        if (!any) return 0;
    }
    if (!any) return 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e < last && (*e == '+' || *e == '-')) ++e;
        const char* expDigits = e;
        while (e < last && *e >= '0' && *e <= '9') ++e;
        if (e > expDigits) p = e;
    }
    return static_cast<size_t>(p - first);
}

template <class T>
from_chars_result parse(const char* first, const char* last, T& value) {
    const size_t n = numberLength(first, last);
    if (n == 0) return {first, errc::invalid_argument};
    char small[64];
    char* text = n < sizeof small ? small : static_cast<char*>(malloc(n + 1));
    memcpy(text, first, n);
    text[n] = '\0';
    errno = 0;
    const T v = is_same_v<T, float> ? static_cast<T>(strtof(text, nullptr)) : strtod(text, nullptr);
    const bool range = errno == ERANGE && (std::isinf(v) || v == T(0));
    if (text != small) free(text);
    if (range) return {first + n, errc::result_out_of_range};
    value = v;
    return {first + n, errc{}};
}

// The shortest of the fixed and scientific forms of the fewest digits that read back as v.
template <class T>
to_chars_result format(char* first, char* last, T v) {
    char out[64];
    int len = 0;
    if (std::isnan(v)) {
        len = snprintf(out, sizeof out, "%s", signbit(v) ? "-nan" : "nan");
    } else if (std::isinf(v)) {
        len = snprintf(out, sizeof out, "%s", v < 0 ? "-inf" : "inf");
    } else if (v == T(0)) {
        len = snprintf(out, sizeof out, "%s", signbit(v) ? "-0" : "0");
    } else {
        const int maxDigits = is_same_v<T, float> ? 9 : 17;
        char sci[40];
        int digits = 1;
        for (; digits <= maxDigits; ++digits) {
            snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
            const T back = is_same_v<T, float> ? static_cast<T>(strtof(sci, nullptr))
                                               : strtod(sci, nullptr);
            if (back == v) break;
        }
        // sci is [-]d[.ddd]e(+|-)XX: the digits and the decimal exponent.
        const char* s = sci;
        const bool negative = *s == '-';
        if (negative) ++s;
        char mantissa[20];
        int m = 0;
        for (; *s != 'e'; ++s)
            if (*s != '.') mantissa[m++] = *s;
        const int exponent = atoi(s + 1);
        char fixed[400];
        int f = 0;
        if (negative) fixed[f++] = '-';
        if (exponent >= 0) {
            for (int i = 0; i <= exponent || i < m; ++i) {
                if (i == exponent + 1) fixed[f++] = '.';
                fixed[f++] = i < m ? mantissa[i] : '0';
            }
        } else {
            fixed[f++] = '0';
            fixed[f++] = '.';
            for (int i = 0; i < -exponent - 1; ++i) fixed[f++] = '0';
            for (int i = 0; i < m; ++i) fixed[f++] = mantissa[i];
        }
        char scientific[40];
        int e = 0;
        if (negative) scientific[e++] = '-';
        scientific[e++] = mantissa[0];
        if (m > 1) {
            scientific[e++] = '.';
            for (int i = 1; i < m; ++i) scientific[e++] = mantissa[i];
        }
        e += snprintf(scientific + e, sizeof scientific - e, "e%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        if (f <= e) {
            memcpy(out, fixed, static_cast<size_t>(f));
            len = f;
        } else {
            memcpy(out, scientific, static_cast<size_t>(e));
            len = e;
        }
    }
    if (len > last - first) return {last, errc::value_too_large};
    memcpy(first, out, static_cast<size_t>(len));
    return {first + len, errc{}};
}

}  // namespace gw_web_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return gw_web_compat::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return gw_web_compat::parse(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return gw_web_compat::format(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return gw_web_compat::format(first, last, value);
}

}  // namespace std
#endif
