// ChildProcess and runProgram: fork and exec with pipes, timeouts and clean-up.
#include "tests/e2e/childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

// Starts programs for the tests in two ways over one fork and exec path: ChildProcess keeps a
// long-running child whose output is appended to a log, and runProgram runs one to its end over
// three pipes. Both build an ExecArgs before the fork, so the child only rewires its descriptors
// and enters execChild. A failed exec shows up later as exit status 127, not as a failed start. In
// ChildProcess, running() notices the child's end and records its status; waitFor() and stop()
// build on it.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The strings of argv and of the environment, kept alive until exec.
struct ExecArgs {
    std::vector<std::string> strings;
    std::vector<char*> argv;
    std::vector<std::string> envStrings;
    std::vector<char*> envp;

    ExecArgs(const std::vector<std::string>& args, const Environment& overrides) : strings(args) {
        for (auto& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);

        Environment merged;
        // Merging through a map lets an override replace an inherited variable instead of adding a
        // second entry. The split is at the first '=', so "A=b=c" gives key A and value "b=c".
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        for (const auto& [key, value] : overrides)
            merged[key] = value;
        for (const auto& [key, value] : merged)
            envStrings.push_back(key + "=" + value);
        // Pointers are taken only once the vector is complete, because growing it could move the
        // strings.
        for (auto& s : envStrings)
            envp.push_back(s.data());
        envp.push_back(nullptr);
    }
};

// In the child, between fork and exec: die with the parent, run in a process group of its
// own (so stopping it also stops what it starts), then exec. Only async-signal-safe calls.
[[noreturn]] void execChild(ExecArgs& args, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come; the changed parent
    // pid reveals that.
    if (getppid() != parent) _exit(127);
    setpgid(0, 0);
    execvpe(args.argv[0], args.argv.data(), args.envp.data());
    _exit(127);
}

// A child killed by SIGKILL (9) gives 128 + 9 = 137.
int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

} // namespace

bool ChildProcess::start(const std::vector<std::string>& argv, const Environment& overrides,
                         const std::string& logPath, int inheritFd) {
    stop();
    exitStatus.reset();
    ExecArgs args(argv, overrides);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0) return false;
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // dup2 leaves close-on-exec off on the copies, so 0, 1 and 2 survive exec while the
        // originals close.
        dup2(devNull, 0);
        dup2(log, 1);
        dup2(log, 2);
        if (inheritFd >= 0) fcntl(inheritFd, F_SETFD, 0); // keep it across exec
        execChild(args, parent);
    }
    close(log);
    close(devNull);
    if (pid < 0) return false;
    childPid = pid;
    return true;
}

bool ChildProcess::running() {
    if (childPid < 0) return false;
    int waitStatus = 0;
    const pid_t r = waitpid(childPid, &waitStatus, WNOHANG);
    if (r == childPid) {
        exitStatus = statusOf(waitStatus);
        // Once reaped, the pid may be reused by the system, so it must be forgotten before
        // anything signals it again.
        childPid = -1;
        return false;
    }
    return r == 0;
}

// Polls every 10 ms. A child that already ended yields its stored status; one never started yields
// nothing, just like a timeout.
std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (running()) {
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitStatus;
}

void ChildProcess::stop() {
    if (!running()) return;
    // A negative pid addresses the whole group. The second kill reaches a child that has not yet
    // got as far as setpgid.
    kill(-childPid, SIGTERM);
    kill(childPid, SIGTERM);
    if (waitFor(std::chrono::seconds(3))) return;
    kill(-childPid, SIGKILL);
    kill(childPid, SIGKILL);
    int waitStatus = 0;
    if (waitpid(childPid, &waitStatus, 0) == childPid) exitStatus = statusOf(waitStatus);
    childPid = -1;
}

RunResult runProgram(const std::vector<std::string>& argv, const Environment& overrides,
                     const std::string& input, std::chrono::milliseconds timeout) {
    RunResult result;
    ExecArgs args(argv, overrides);
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0) return result;
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return result;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        execChild(args, parent);
    }
    // The parent must drop the child's ends, or its own write ends would keep the outputs from
    // ever reaching end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return result;
    }

    // Feed the input and drain both outputs together, so neither side can block the other.
    signal(SIGPIPE, SIG_IGN);
    int inFd = in[1];
    size_t written = 0;
    // Closing at once gives the child end of file on its input.
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    int openOutputs = 2;
    const auto deadline = Clock::now() + timeout;
    bool timedOut = false;
    char buffer[65536];
    while (openOutputs > 0 || inFd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        // poll skips negative descriptors and leaves their revents at 0, so closed streams can
        // keep their slots.
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                (i == 0 ? out[0] : err[0]) = -1;
                --openOutputs;
            }
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // With SIGPIPE ignored, a child that closed its input makes this return -1; feeding
            // stops but the outputs are still drained.
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            if (n < 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    for (int fd : {inFd, out[0], err[0]})
        if (fd >= 0) close(fd);

    int waitStatus = 0;
    if (timedOut) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
    }
    waitpid(pid, &waitStatus, 0);
    // A timeout reports -1 rather than the 137 its SIGKILL would give.
    result.status = timedOut ? -1 : statusOf(waitStatus);
    return result;
}
