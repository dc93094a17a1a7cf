// vexto-cli: the headless jobs on the desktop program's own code.
#include "cli/commands.h"

int main(int argc, char** argv) {
    using namespace vexto::cli;
    // The drawing commands are lambdas that pass their words to runInRenderer, which replaces this
    // process with vexto-cli-render through execvp. Only that program loads Qt; every other entry
    // runs here.
    static const Command commands[] = {
        {"info", runInfo},
        {"ascii", runAscii},
        {"report", runReport},
        {"numbers", runNumbers},
        {"import", runImport},
        {"team", runTeam},
        {"analysis", [](const Args& args) { return runInRenderer("analysis", args); }},
        {"batch", [](const Args& args) { return runInRenderer("batch", args); }},
        {"csv", runCsv},
        {"season", runSeason},
        {"recover", runRecover},
        {"heatmap", [](const Args& args) { return runInRenderer("heatmap", args); }},
        {"dashboard", [](const Args& args) { return runInRenderer("dashboard", args); }},
    };
    return runCommandLine(argc, argv, commands);
}
