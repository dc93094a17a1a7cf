// Usage and error lines shared by the commands of both programs.
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "cli/commands.h"
#include "files/atomic_file.h"

namespace vexto::cli {

// Printed to stderr both for --help and after every usage error.
void printUsage() {
    std::cerr <<
        "uso:\n"
        "  vexto-cli info    SESSION.vxs|JOURNAL.vxj\n"
        "  vexto-cli ascii   SESSION.vxs OUT.txt\n"
        "  vexto-cli report  SESSION.vxs OUT.txt|OUT.html [--no-team] [--no-players] [--no-actions]\n"
        "  vexto-cli numbers SESSION.vxs [--player N | --action CODE]\n"
        "  vexto-cli import  IN.esf OUT.vxs\n"
        "  vexto-cli team    SESSION.vxs OUT.pse\n"
        "  vexto-cli analysis SESSION.vxs OUT.gif [--width W] [--players 7,10] [--actions 7000,7004]\n"
        "                    [--outcome correct|wrong|both] [--from P:MM:SS] [--to P:MM:SS]\n"
        "                    [--marker roster|SHAPE:0xBBGGRR] [--carries]\n"
        "  vexto-cli batch   SESSION.vxs --prefix P --width W [--attack left|right|none] [--dir D]\n"
        "  vexto-cli recover JOURNAL.vxj OUT.vxs\n"
        "  vexto-cli csv     SESSION.vxs OUT.csv [--sep ';']\n"
        "  vexto-cli season  OUT.txt|OUT.html|OUT.csv FILE.vxs... | --dir PASTA\n"
        "  vexto-cli heatmap SESSION.vxs OUT.gif [--width W] [--players 7,10] [--actions 7000,7004]\n"
        "                    [--outcome correct|wrong|both] [--from P:MM:SS] [--to P:MM:SS]\n"
        "  vexto-cli dashboard SESSION.vxs OUT.html\n";
}

// Exit status 2 marks a usage error, as distinct from 1, which inputError and the commands use for
// files that could not be read or written.
int usageError(const std::string& message) {
    std::cerr << "vexto-cli: " << message << "\n";
    printUsage();
    return 2;
}

// Returns 1 so a command can end with `return inputError(...)`.
int inputError(const std::string& file, const std::string& why) {
    // The readers' messages already name the file.
    if (why.find(file) != std::string::npos)
        std::cerr << "vexto-cli: " << why << "\n";
    else
        std::cerr << "vexto-cli: " << file << ": " << why << "\n";
    return 1;
}

int runCommandLine(int argc, char** argv, std::span<const Command> commands) {
    ignoreFileSizeSignal();
    // With argc below 2 there is no command word at all.
    if (argc < 2) return usageError("falta o comando");
    // Help is recognised only in the command position. After a command name, "--help" is passed on
    // to the command as an ordinary word.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage();
        return 0;
    }
    // Args holds only the words after the command name.
    const Args args(argv + 2, argv + argc);
    try {
        // The first command whose name matches runs, and its return value becomes the exit status.
        // An out-of-memory error from any command is turned into one line and status 1, while
        // other exceptions pass through.
        for (const Command& c : commands)
            if (std::strcmp(argv[1], c.name) == 0) return c.run(args);
    } catch (const std::bad_alloc&) {
        std::cerr << "vexto-cli: não há memória suficiente\n";
        return 1;
    }
    return usageError(std::string("comando desconhecido: ") + argv[1]);
}

}  // namespace vexto::cli
