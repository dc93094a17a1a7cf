// vexto-cli season: counts added up over many sessions.
#include <algorithm>
#include <cctype>
#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "numbers/season_reading.h"
#include "numbers/season_report.h"

namespace vexto::cli {

namespace {

// Unknown marks an output name whose extension matches none of the three writers, and runSeason
// turns it into a usage error.
enum class SeasonFormat { Text, Html, Csv, Unknown };

SeasonFormat formatOf(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    auto endsWith = [&](const std::string& tail) {
        // The strict '>' means a name that is only the extension, such as ".csv", gives Unknown.
        // Because the path was lowercased first, "Out.HTM" becomes "out.htm" and matches ".htm".
        return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(".txt")) return SeasonFormat::Text;
    if (endsWith(".html") || endsWith(".htm")) return SeasonFormat::Html;
    if (endsWith(".csv")) return SeasonFormat::Csv;
    return SeasonFormat::Unknown;
}

}  // namespace

int runSeason(const Args& args) {
    const char* use = "season: use vexto-cli season OUT.txt|OUT.html|OUT.csv FILE.vxs... | --dir PASTA";
    std::vector<std::string> words;
    std::string folder;
    bool fromFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dir") {
            if (i + 1 >= args.size() || fromFolder) return usageError(use);
            folder = args[++i];
            fromFolder = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return usageError("season: opção desconhecida: " + args[i]);
        } else {
            words.push_back(args[i]);
        }
    }
    // Either session files follow the output, or --dir is given and the output is the only word.
    // For example, "season out.csv --dir x" leaves one word with fromFolder set and is accepted,
    // while "season out.csv" on its own leaves one word without a folder and is rejected.
    if (words.empty() || (words.size() == 1) != fromFolder) return usageError(use);
    const std::string out = words[0];
    const SeasonFormat format = formatOf(out);
    if (format == SeasonFormat::Unknown) return usageError("season: a saída deve terminar em .txt, .html ou .csv");

    std::vector<std::string> paths(words.begin() + 1, words.end());
    if (fromFolder) {
        std::string error;
        if (!listSessionFiles(folder, paths, error)) return inputError(folder, error);
        if (paths.empty()) return inputError(folder, "a pasta não tem sessões (.vxs)");
    }

    for (const std::string& in : paths)
        if (outputIsInput(out, in)) return 1;  // never write over a session being counted
    const Season season = readSeason(paths, format == SeasonFormat::Csv);
    for (const SeasonFile& f : season.files)
        if (!f.ok) inputError(f.path, f.error);
    const std::string bytes = format == SeasonFormat::Text   ? formatSeasonText(season)
                              : format == SeasonFormat::Html ? formatSeasonHtml(season)
                                                             : formatSeasonCsv(season);
    // paths is never empty here: the word check leaves at least one file, and an empty folder has
    // already returned.
    if (!writeOutput(out, bytes, paths.front())) return 1;
    // A report written while some files failed still ends with status 1.
    return season.allRead() ? 0 : 1;
}

}  // namespace vexto::cli
