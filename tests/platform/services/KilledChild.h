#pragma once

// KilledChild: a crash on demand. Start(work) forks; the child calls work(ready), which calls
// ready() once it is under way and then goes on until it is killed. The parent returns from Start
// when the child has called ready(); Kill() sends SIGKILL, waiting `delay` first, and reaps it.
// The child never returns into the test program: it ends with _exit.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Platform::Services::Testing {

class KilledChild final {
public:
    using Ready = std::function<void()>;

    // False when the child could not start or ended before it was ready.
    bool Start(const std::function<void(const Ready&)>& work) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return false;
        _pid = ::fork();
        if (_pid < 0) return false;
        if (_pid == 0) {
            ::close(pipeFds[0]);
            const int out = pipeFds[1];
            work([out] {
                const char byte = 1;
                if (::write(out, &byte, 1) != 1) _exit(3);
            });
            _exit(0);
        }
        ::close(pipeFds[1]);
        char byte = 0;
        const bool ready = ::read(pipeFds[0], &byte, 1) == 1;
        ::close(pipeFds[0]);
        return ready;
    }

    // True when the signal was what ended the child (it had not ended on its own).
    bool Kill(std::chrono::microseconds delay = {}) {
        if (_pid <= 0) return false;
        std::this_thread::sleep_for(delay);
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    ~KilledChild() { Kill(); }

private:
    pid_t _pid = -1;
};

}  // namespace Platform::Services::Testing
