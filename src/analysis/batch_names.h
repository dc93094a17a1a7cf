#pragma once
// The files of a batch output: their names, made from the prefix the user types, and the
// checks that keep every one of them a plain file in the chosen folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vexto {

// Narrower pictures have no row at all (h = trunc((w - 110) x 0.6364) is 0 up to 111).
constexpr int kBatchMinWidth = 112;
// GIF sizes are 16-bit and a picture this wide is already 10 megapixels.
constexpr int kBatchMaxWidth = 4000;

// The batch dialog's prefix field takes at most 19 characters.
constexpr std::size_t kBatchPrefixMax = 19;

// File names: prefix + "00" + action index, and prefix + shirt number + "00".
std::string batchActionFileName(const std::string& prefix, std::size_t actionIndex);
std::string batchPlayerFileName(const std::string& prefix, std::int32_t shirtNumber);

// Why `prefix` (UTF-8) cannot start the names of batch files, in Portuguese; empty when it
// can. A prefix is part of a file name: no folder separators, no "..", no character a file
// name may not hold, at most kBatchPrefixMax characters.
std::string batchPrefixProblem(const std::string& prefix);

// `name` in `folder` (empty: the current folder).
std::string batchFilePath(const std::string& folder, const std::string& name);

// Every path a batch writes, in order: one per action, then one per roster player. All are
// checked before the first file is written, so a batch is never left half done by a name:
// the prefix, each name's length, and that no name is the session's own file. False with the
// reason (Portuguese, UTF-8) in `error`.
bool planBatchFiles(const std::string& prefix, const std::string& folder, std::size_t actionCount,
                    const std::vector<std::int32_t>& shirtNumbers, const std::string& sessionFile,
                    std::vector<std::string>& paths, std::string& error);

}  // namespace vexto
