#pragma once
// A strict RFC 4180 reader for the tests: records end in CR LF (the last one too), a field is
// either plain (no quote, no CR, no LF, no separator) or wholly quoted with its quotes doubled,
// and every record has as many fields as the first. Anything else throws.
#include <stdexcept>
#include <string>
#include <vector>

namespace vexto::test {

inline std::vector<std::vector<std::string>> readCsvStrict(const std::string& text, char sep) {
    auto fail = [](const std::string& why, std::size_t at) {
        throw std::runtime_error("bad CSV at byte " + std::to_string(at) + ": " + why);
    };
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::size_t i = 0;
    while (i < text.size()) {
        std::string value;
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) fail("unterminated quoted field", i);
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        value += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i];
            }
        } else {
            while (i < text.size() && text[i] != sep && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"') fail("quote inside a plain field", i);
                value += text[i++];
            }
        }
        record.push_back(std::move(value));
        if (i < text.size() && text[i] == sep) {
            ++i;
            if (i == text.size()) fail("separator at the end of the file", i);
            continue;
        }
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
            i += 2;
            if (!records.empty() && record.size() != records.front().size())
                fail("record of " + std::to_string(record.size()) + " fields", i);
            records.push_back(std::move(record));
            record.clear();
            continue;
        }
        fail(i < text.size() ? "stray character after a field" : "last record without CR LF", i);
    }
    if (!record.empty()) fail("last record without CR LF", i);
    return records;
}

}  // namespace vexto::test
