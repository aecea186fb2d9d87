// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Starts a program under X11 and tells how long it took from exec to the map of
// its first top-level window, and the program's peak resident set size.
//   map_timer SETTLE_MS PROGRAM [ARG...]
// prints "MILLISECONDS KILOBYTES CPU_MILLISECONDS PAGE_FAULTS": the time to the
// map, the peak resident set size, and the processor time and page faults of
// the whole run. After the map it waits SETTLE_MS (so that
// the first paint is counted in the peak), ends the program with SIGTERM and
// takes the peak from the kernel's accounting of the reaped child.

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kMapTimeoutMs = 20000;

double Milliseconds(const timespec& from, const timespec& to) {
  return (to.tv_sec - from.tv_sec) * 1e3 + (to.tv_nsec - from.tv_nsec) / 1e6;
}

// Waits for a MapNotify of a child of the root (under a reparenting window
// manager, the frame of the new window). Returns false on timeout.
bool WaitForTopLevelMap(Display* display, timespec& mapped) {
  const int fd = ConnectionNumber(display);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        clock_gettime(CLOCK_MONOTONIC, &mapped);
        return true;
      }
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int left = kMapTimeoutMs - static_cast<int>(Milliseconds(start, now));
    if (left <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    poll(&wait, 1, left);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_timer: cannot open the display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  timespec started{};
  clock_gettime(CLOCK_MONOTONIC, &started);
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    std::perror("map_timer: exec");
    _exit(127);
  }
  timespec mapped{};
  const bool seen = WaitForTopLevelMap(display, mapped);
  if (seen) usleep(static_cast<useconds_t>(settleMs) * 1000);
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  XCloseDisplay(display);
  if (!seen) {
    std::fprintf(stderr, "map_timer: %s mapped no window\n", argv[2]);
    return 1;
  }
  const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  std::printf("%.3f %ld %.3f %ld\n", Milliseconds(started, mapped), usage.ru_maxrss, cpuMs,
              usage.ru_minflt + usage.ru_majflt);
  return 0;
}
