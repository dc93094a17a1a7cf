#pragma once
// Pieces shared by the two report writers.
#include <cstdint>
#include <string>

#include "model/session.h"
#include "numbers/outcome_counts.h"

namespace vexto::report {

// Reports count only the first event-count records of the list.
inline OutcomeTally tallyFor(const Session& s) {
    return OutcomeTally(s.events, s.actions, s.roster, s.events.size());
}

// Share in percent, dividing first: the reports' own rounding (23 of 160 gives 14.37).
inline double percent(std::uint32_t count, std::uint32_t total) {
    return total == 0 ? 0.0 : (static_cast<double>(count) / total) * 100.0;
}

// Appends a count in decimal.
void appendCount(std::string& out, std::uint32_t value);
// Appends a share with two decimals, rounded exactly as printf's "%.2f".
void appendShare(std::string& out, double value);

// Appends printf-formatted text.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace vexto::report
