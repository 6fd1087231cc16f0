// ChildProcess and runProgram: the programs an end-to-end test starts, stopped whatever happens.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Environment = std::map<std::string, std::string>;

// A program running beside the test. Its standard output and error go to a log file. The child
// dies with the test process (parent-death signal), and the destructor stops it, so neither a
// failed assertion nor a crash of the test leaves an X server or a game behind.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    // Starts argv[0] (looked up in PATH) with the test's environment plus `overrides`. When
    // `inheritFd` is not -1 that descriptor stays open in the child under the same number.
    bool start(const std::vector<std::string>& argv, const Environment& overrides,
               const std::string& logPath, int inheritFd = -1);

    pid_t pid() const { return childPid; }
    bool running();
    // Waits for the child to end; its exit status (128 + signal when killed), or nothing on
    // timeout.
    std::optional<int> waitFor(std::chrono::milliseconds timeout);
    // SIGTERM, a short grace period, then SIGKILL; reaps the child.
    void stop();

private:
    pid_t childPid = -1;
    std::optional<int> exitStatus;
};

struct RunResult {
    int status = -1; // exit status; -1 when the program could not be run or timed out
    std::string out;
    std::string err;
};

// Runs a short-lived program to its end, feeding `input` on standard input and collecting
// both outputs. A program that outlives `timeout` is killed and reported with status -1.
RunResult runProgram(const std::vector<std::string>& argv, const Environment& overrides,
                     const std::string& input = {},
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));
