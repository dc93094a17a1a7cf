/*
 * Appends counts, two-decimal shares and printf-formatted text to a report string, formatting into
 * a stack buffer and copying only the written bytes.
 */
#include "numbers/report_common.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace vexto::report {

void appendCount(std::string& out, std::uint32_t value) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void appendShare(std::string& out, double value) {
    // to_chars with a precision prints as printf does, without parsing a format each time.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    out.append(buf, r.ptr);
}

void appendf(std::string& out, const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // vsnprintf returns the full length the text needs, so text of 256 bytes or more is formatted
    // again straight into out, with the copied list because args is spent; out grows by one for
    // the terminating null and is then trimmed.
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buf) {
        out.append(buf, static_cast<std::size_t>(n));
    } else if (n > 0) {
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
        out.resize(at + static_cast<std::size_t>(n));
    }
    va_end(again);
}

}  // namespace vexto::report
