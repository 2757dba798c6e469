// A service in another process. It gives each operation its sample reply, except that:
//   PCAT_getAllPCATTrayInfo and PCAT_getPCColumnAttributes are not available;
//   PCAT_cloneRow is never answered;
//   PCAT_assignTrayInTable first publishes a catalog event and a tray event.
#pragma once

#include <csignal>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pcat::test {

class ServiceProcess {
public:
    explicit ServiceProcess(const std::string &socket_path) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0)
            throw std::system_error(errno, std::generic_category());
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            execl(TEST_SERVICE_PATH, TEST_SERVICE_PATH, socket_path.c_str(), nullptr);
            _exit(1);
        }
        close(ends[1]);
        log_ = ends[0];
        fcntl(log_, F_SETPIPE_SZ, 1 << 20); // room for the calls that nobody asks about
        if (next_call() != "ready")
            throw std::runtime_error("the test service did not start");
    }
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    ~ServiceProcess() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(log_);
    }

    // Waits for the name of the next call that reached it.
    std::string next_call() const {
        std::string line;
        for (char letter = 0; read(log_, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        return line;
    }

    void stall() const {
        kill(pid_, SIGSTOP);
        waitpid(pid_, nullptr, WUNTRACED);
    }
    void resume() const { kill(pid_, SIGCONT); }

private:
    pid_t pid_ = -1;
    int log_ = -1;
};

} // namespace pcat::test
