#pragma once
// An X server of the test's own: Xvfb on a display no other server on the machine holds,
// started in the constructor and stopped in the destructor. The constructor returns once
// the server accepts clients (Xvfb reports its display number on a pipe when it is
// ready), so no test waits by the clock. available() is false when Xvfb cannot be
// started (not installed); tests then skip. Main thread only.
//
// The display is claimed the way X servers claim one, with /tmp/.X{N}-lock holding the
// claimant's process id, before Xvfb starts on it: Xvfb's own choice (-displayfd) writes
// no lock and tests only its sockets, which a server in another network namespace does
// not share, so two test runs on one machine could otherwise take the same display.

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace wayfarrow::testing {

class XvfbServer {
 public:
  XvfbServer(int width, int height) {
    const int first = 100 + static_cast<int>(getpid() % 400);
    for (int n = first, tries = 0; n < first + 200 && tries < 5; ++n) {
      if (!claim(n)) continue;
      ++tries;
      if (start(n, width, height)) return;
      release();
    }
  }
  ~XvfbServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    release();
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool available() const { return !display_.empty(); }
  // ":N", the value for DISPLAY.
  const std::string& display() const { return display_; }

 private:
  // Takes display n's lock file, or clears it when the process it names is gone.
  bool claim(int n) {
    const std::string path = "/tmp/.X" + std::to_string(n) + "-lock";
    for (int attempt = 0; attempt < 2; ++attempt) {
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
      if (fd >= 0) {
        char text[16];
        const int length = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(getpid()));
        const bool written = write(fd, text, static_cast<std::size_t>(length)) == length;
        close(fd);
        if (!written) {
          unlink(path.c_str());
          return false;
        }
        lock_path_ = path;
        return true;
      }
      if (errno != EEXIST || !stale(path)) return false;
      unlink(path.c_str());
    }
    return false;
  }

  static bool stale(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    char text[16] = {};
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0) return false;
    const long holder = std::strtol(text, nullptr, 10);
    return holder > 0 && kill(static_cast<pid_t>(holder), 0) != 0 && errno == ESRCH;
  }

  void release() {
    if (!lock_path_.empty()) unlink(lock_path_.c_str());
    lock_path_.clear();
  }

  bool start(int n, int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
      close(ready[0]);
      close(ready[1]);
      return false;
    }
    if (child == 0) {
      close(ready[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string display = ":" + std::to_string(n);
      const std::string fd = std::to_string(ready[1]);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number != std::to_string(n)) {
      // Not installed, or the display's sockets were taken after all: Xvfb has ended.
      kill(child, SIGTERM);
      waitpid(child, nullptr, 0);
      return false;
    }
    pid_ = child;
    display_ = ":" + number;
    return true;
  }

  pid_t pid_ = -1;
  std::string display_;
  std::string lock_path_;
};

}  // namespace wayfarrow::testing
