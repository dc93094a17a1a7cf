/*
 * Runs the vexto-cli binary in a child process and returns its exit status and output. The child
 * redirects stdout and stderr into files in a fresh TempDir, applies the optional file-size limit
 * and the alarm, then execs VEXTO_CLI with the arguments. The parent waits and reads both files
 * back before the folder is removed.
 */
#include "cli/cli_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include "support/fakes.h"

namespace vexto::test {

CliResult runCli(const std::vector<std::string>& args, const CliLimits& limits) {
    TempDir dir;
    std::string outPath = dir.path("out"), errPath = dir.path("err");
    CliResult r;
    pid_t pid = fork();
    if (pid == 0) {
        int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        if (limits.fileSizeBytes >= 0) {
            rlimit l{};
            getrlimit(RLIMIT_FSIZE, &l);
            l.rlim_cur = static_cast<rlim_t>(limits.fileSizeBytes);
            setrlimit(RLIMIT_FSIZE, &l);
        }
        // A program that hangs (a FIFO without a writer) ends the test instead of blocking it.
        alarm(limits.seconds);
        std::vector<char*> argv;
        std::string exe = VEXTO_CLI;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails, so a binary that cannot start shows as status 127.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal maps to 128 plus its number; for example, the alarm's SIGALRM
    // (14) gives 142.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
}

std::string examplePath(const std::string& name) { return std::string(VEXTO_EXAMPLES) + "/" + name; }

}  // namespace vexto::test
