/*
 * Fuzzes the batch command's word parser and file planner. The input splits into NUL-separated
 * words and an optional run of 32-bit roster numbers after the first 0xFF byte. The words go
 * through parseBatchArgs, and an accepted batch is planned with planBatchFiles. Every refusal must
 * carry a reason, and every planned path must be a plain .gif name directly inside the chosen
 * folder; a broken rule aborts through broken.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/batch_names.h"
#include "cli/batch_args.h"
#include "fuzz_entries.h"

namespace vexto {

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// Whether `path` is a plain file name inside `folder`: nothing to climb out with, nothing
// to reach another folder with.
bool staysInside(const std::string& path, const std::string& folder) {
    // With an empty folder the whole path must itself be the plain name.
    std::string_view name = path;
    if (!folder.empty()) {
        // The added slash keeps folder "out" from accepting "outside/x.gif", since "out/" is not a
        // prefix of it.
        const std::string base = folder.back() == '/' ? folder : folder + "/";
        if (path.compare(0, base.size(), base) != 0) return false;
        name.remove_prefix(base.size());
    }
    // At least four bytes ending in ".gif", at most 255, with no slash and no ".." anywhere, so
    // "..gif" is refused too.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.size() <= 255 && name.size() >= 4 &&
           name.substr(name.size() - 4) == ".gif";
}

}  // namespace

int fuzzBatchArgs(const std::uint8_t* data, std::size_t size) {
    // The words, then the shirt numbers of a roster, after a 0xFF byte.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // With no 0xFF byte, split is npos, so the whole input is words and there are no numbers.
    const std::size_t split = input.find('\xFF');
    const std::string_view words = input.substr(0, split);
    std::vector<std::int32_t> numbers;
    if (split != std::string_view::npos)
        for (std::size_t i = split + 1; i + 4 <= input.size() && numbers.size() < 23; i += 4) {
            std::uint32_t n = 0;
            for (std::size_t b = 0; b < 4; ++b) n |= std::uint32_t{static_cast<std::uint8_t>(input[i + b])} << (8 * b);
            numbers.push_back(static_cast<std::int32_t>(n));
        }
    cli::Args args;
    // The loop runs while start <= size, so an empty input gives one empty word and "a\0" gives
    // "a" and "".
    for (std::size_t start = 0; start <= words.size();) {
        const std::size_t end = std::min(words.find('\0', start), words.size());
        args.emplace_back(words.substr(start, end - start));
        start = end + 1;
    }

    cli::BatchArgs batch;
    std::string error;
    if (!cli::parseBatchArgs(args, batch, error)) {
        if (error.empty()) broken("batch words refused without a reason");
        return 0;
    }
    if (!batchPrefixProblem(batch.prefix).empty()) broken("a refused prefix was accepted");
    if (batch.width < kBatchMinWidth || batch.width > kBatchMaxWidth) broken("a width out of range was accepted");
    std::vector<std::string> paths;
    if (!planBatchFiles(batch.prefix, batch.folder, 18, numbers, "", paths, error)) {
        if (error.empty()) broken("a batch refused without a reason");
        return 0;
    }
    // One path is expected for each of the 18 given to the planner plus one per roster number.
    if (paths.size() != 18 + numbers.size()) broken("a batch file is missing");
    for (const std::string& path : paths)
        if (!staysInside(path, batch.folder)) broken("a batch file leaves its folder");
    return 1;
}

}  // namespace vexto
