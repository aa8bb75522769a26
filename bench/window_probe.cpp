// Measures a window program from the outside, on the X display in DISPLAY:
//   window_probe [--idle SECONDS] [--keys N] -- PROGRAM [ARGS...]
// and prints one "name value" line per figure:
//   first_frame_ms  start of the process to its window showing the console
//                   blue at (4, 4)
//   idle_cpu_ms     CPU time of all its threads over SECONDS while the first
//                   input ("  Caso: ") waits
//   echo_ms         for each of N typed keys, key press to its glyph on screen
//   vmhwm_kb        its peak resident memory at the end
// The input figures assume torvex318's screen: the prompt in row 15, the
// typed text from column 9.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kBlue = 0x0000AA;
constexpr unsigned long kWhite = 0xFFFFFF;
constexpr auto kGiveUp = std::chrono::seconds(20);

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "window_probe: %s\n", what);
  std::exit(1);
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Window window_of(Display* display, pid_t pid) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = 0, parent = 0, found = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count && found == 0; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
      XWindowAttributes attributes;
      if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid &&
          XGetWindowAttributes(display, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
      XFree(data);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Whether any pixel of the area has the colour.
bool area_has(Display* display, Window window, int x, int y, int width, int height,
              unsigned long colour) {
  XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool found = false;
  for (int py = 0; py < height && !found; ++py) {
    for (int px = 0; px < width && !found; ++px) {
      found = (XGetPixel(image, px, py) & 0xFFFFFF) == colour;
    }
  }
  XDestroyImage(image);
  return found;
}

template <class Done>
void wait_until(Done done, const char* what) {
  const auto start = Clock::now();
  while (!done()) {
    if (Clock::now() - start > kGiveUp) fail(what);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// CPU time of all the process's threads, in nanoseconds.
long long cpu_ns(pid_t pid) {
  long long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    long long on_cpu = 0;
    if (stat >> on_cpu) total += on_cpu;
  }
  closedir(dir);
  return total;
}

long vmhwm_kb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

void send_key(Display* display, Window window, KeyCode keycode) {
  XEvent event{};
  event.xkey.type = KeyPress;
  event.xkey.display = display;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.time = CurrentTime;
  event.xkey.same_screen = True;
  event.xkey.keycode = keycode;
  XSendEvent(display, window, True, KeyPressMask, &event);
  event.xkey.type = KeyRelease;
  XSendEvent(display, window, True, KeyReleaseMask, &event);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  int idle_seconds = 0;
  int keys = 0;
  int first = 1;
  for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
    const bool has_value = first + 1 < argc;
    if (std::strcmp(argv[first], "--idle") == 0 && has_value) {
      idle_seconds = std::atoi(argv[++first]);
    } else if (std::strcmp(argv[first], "--keys") == 0 && has_value) {
      keys = std::atoi(argv[++first]);
    } else {
      fail("usage: window_probe [--idle SECONDS] [--keys N] -- PROGRAM [ARGS...]");
    }
  }
  if (first + 1 >= argc) fail("no program given");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("cannot open the display");

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[first + 1], argv + first + 1);
    _exit(127);
  }
  Window window = 0;
  wait_until([&] { return (window = window_of(display, pid)) != 0; }, "no window appeared");
  wait_until([&] { return area_has(display, window, 4, 4, 1, 1, kBlue); }, "no blue frame");
  std::printf("first_frame_ms %.1f\n", ms_since(start));

  if (idle_seconds > 0 || keys > 0) {
    // The "C" of "  Caso: " in row 15, column 3: the first input waits.
    wait_until([&] { return area_has(display, window, 16, 14 * 16, 8, 16, kWhite); },
               "the first prompt did not appear");
  }
  if (idle_seconds > 0) {
    const long long before = cpu_ns(pid);
    std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
    std::printf("idle_cpu_ms %.2f\n", static_cast<double>(cpu_ns(pid) - before) / 1e6);
  }
  if (keys > 0) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    const KeyCode keycode = XKeysymToKeycode(display, XStringToKeysym("a"));
    std::printf("echo_ms");
    for (int i = 0; i < keys; ++i) {
      const int x = (8 + i) * 8;  // column 9 + i
      const auto pressed = Clock::now();
      send_key(display, window, keycode);
      // The glyph's rows above the cursor's underline.
      wait_until([&] { return area_has(display, window, x, 14 * 16, 8, 14, kWhite); },
                 "a typed key was not echoed");
      std::printf(" %.2f", ms_since(pressed));
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::printf("\n");
  }
  std::printf("vmhwm_kb %ld\n", vmhwm_kb(pid));
  // A program that sleeps through SIGTERM (SDL's own handler can) is killed.
  kill(pid, SIGTERM);
  const auto asked = Clock::now();
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() - asked > std::chrono::seconds(2)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  XCloseDisplay(display);
  return 0;
}
