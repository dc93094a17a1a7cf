/*
 * Prints one numbers page as tab-separated text. The page is for the team, for the player with a
 * given shirt number, or for the action with a given code. The words are checked before the
 * session is read, and a number that matches nothing is reported as an input error with status 1.
 */
#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "model/cp1252.h"
#include "numbers/numeric_views.h"

namespace vexto::cli {

int runNumbers(const Args& args) {
    const char* use = "numbers: use vexto-cli numbers SESSION.vxs [--player N | --action CODE]";
    // Only two forms are valid: the session alone, or the session plus an option and its value.
    if (args.empty() || (args.size() != 1 && args.size() != 3)) return usageError(use);
    long long value = 0;
    // The option and its number are checked before any file is read.
    if (args.size() == 3 && ((args[1] != "--player" && args[1] != "--action") || !parseNumber(args[2], value)))
        return usageError(use);
    Session s;
    if (!loadSessionForCommand(args[0], s)) return 1;

    NumericPage page;
    if (args.size() == 1) {
        page = teamNumbersPage(s);
    } else if (args[1] == "--player") {
        int found = -1;
        // The first roster entry with that number wins, and the loop stops as soon as it is found.
        for (std::size_t i = 0; i < s.roster.size() && found < 0; ++i)
            if (s.roster[i].number == value) found = static_cast<int>(i);
        if (found < 0) return inputError(args[0], "nenhum jogador com o número " + args[2]);
        page = playerNumbersPage(s, found);
    } else {
        int found = -1;
        for (std::size_t i = 0; i < s.actions.size() && found < 0; ++i)
            if (s.actions[i].code == value) found = static_cast<int>(i);
        if (found < 0) return inputError(args[0], "nenhum fundamento com o código " + args[2]);
        page = actionNumbersPage(s, found);
    }
    std::cout << page.title << "\n";
    // Each row is printed as label, total, correct and wrong, separated by tabs.
    for (const NumericRow& r : page.rows)
        std::cout << r.label << '\t' << r.total << '\t' << r.correct << '\t' << r.wrong << "\n";
    return 0;
}

}  // namespace vexto::cli
