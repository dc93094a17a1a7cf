// vexto-cli-render: the vexto-cli commands that draw, started by vexto-cli for them.
#include "cli/commands.h"

int main(int argc, char** argv) {
    using namespace vexto::cli;
    static const Command commands[] = {
        {"analysis", runAnalysis},
        {"batch", runBatch},
        {"heatmap", runHeatmap},
        {"dashboard", runDashboard},
    };
    return runCommandLine(argc, argv, commands);
}
