/*
 * Builds the names and paths of a batch's GIF files from the typed prefix and checks them all
 * before anything is written. planBatchFiles first asks batchPrefixProblem about the prefix, then
 * joins each action name and each player name to the folder. It refuses the whole plan at the
 * first path that is too long or is the open session's file.
 */
#include "analysis/batch_names.h"

#include <climits>
#include <string_view>

#include "files/same_file.h"

namespace vexto {

namespace {

// Characters no file name may hold here or on the systems files are shared with.
bool isForbidden(unsigned char c) {
    // Control bytes below 0x20, DEL and the listed punctuation; bytes from 0x80 up pass, so UTF-8
    // letters are allowed.
    return c < 0x20 || c == 0x7F || std::string_view(":*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

// Counts characters, not bytes: each byte that is not a continuation byte (10xxxxxx) starts one,
// so "ção" (5 bytes) counts 3.
std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string batchActionFileName(const std::string& prefix, std::size_t actionIndex) {
    // The index is not padded, only preceded by "00": index 5 gives "JOGO005.gif", index 12 gives
    // "JOGO0012.gif".
    return prefix + "00" + std::to_string(actionIndex) + ".gif";
}

std::string batchPlayerFileName(const std::string& prefix, std::int32_t shirtNumber) {
    // Shirt 10 gives "JOGO1000.gif"; nothing here keeps these apart from action names, so shirt 0
    // and action 0 both give "JOGO000.gif".
    return prefix + std::to_string(shirtNumber) + "00.gif";
}

std::string batchPrefixProblem(const std::string& prefix) {
    const std::string quoted = "O prefixo \"" + prefix + "\" ";
    if (prefix.find_first_of("/\\") != std::string::npos)
        return quoted + "não pode conter separadores de pasta (/ ou \\): é só o começo do nome dos arquivos.";
    if (prefix.find("..") != std::string::npos) return quoted + "não pode conter \"..\".";
    for (unsigned char c : prefix)
        if (isForbidden(c))
            return quoted + "contém caracteres que um nome de arquivo não pode ter (: * ? \" < > | ou de controle).";
    if (characters(prefix) > kBatchPrefixMax)
        return quoted + "tem mais de " + std::to_string(kBatchPrefixMax) + " caracteres.";
    return {};
}

std::string batchFilePath(const std::string& folder, const std::string& name) {
    // An empty folder leaves the name relative to the current folder; a folder already ending in
    // '/' gets no second separator.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool planBatchFiles(const std::string& prefix, const std::string& folder, std::size_t actionCount,
                    const std::vector<std::int32_t>& shirtNumbers, const std::string& sessionFile,
                    std::vector<std::string>& paths, std::string& error) {
    if (std::string problem = batchPrefixProblem(prefix); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    std::vector<std::string> planned;
    planned.reserve(actionCount + shirtNumbers.size());
    auto add = [&](const std::string& name) {
        std::string path = batchFilePath(folder, name);
        // The name is measured in bytes against NAME_MAX; the path needs room for its terminating
        // zero, hence >= PATH_MAX.
        if (name.size() > NAME_MAX || path.size() >= PATH_MAX) {
            error = "O nome \"" + path + "\" é longo demais para um arquivo; nada foi gravado.";
            return false;
        }
        if (sameFile(path, sessionFile)) {
            error = "\"" + path + "\" é o arquivo da sessão aberta; gravá-lo destruiria a sessão. "
                    "Nada foi gravado.";
            return false;
        }
        planned.push_back(std::move(path));
        return true;
    };
    for (std::size_t i = 0; i < actionCount; ++i)
        if (!add(batchActionFileName(prefix, i))) return false;
    for (const std::int32_t number : shirtNumbers)
        if (!add(batchPlayerFileName(prefix, number))) return false;
    // Assigned only here, so on any refusal the caller's vector keeps its old contents; duplicate
    // paths are not refused.
    paths = std::move(planned);
    return true;
}

}  // namespace vexto
