// A library to preload into the program. Its malloc refuses while one of these
// files stands in the program's folder:
//   refuse-routine      every call on the routine's thread
//   refuse-window-once  the next call of the program's own code on the window's thread
//   refuse-own-code     every call of the program's own code, on any thread
//   refuse-libraries    every other call (SDL, Xlib), from the window loop's next waking on
#include <dlfcn.h>
#include <poll.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" void* __libc_malloc(std::size_t size);

namespace {

std::atomic<bool> libraries_refused = false;

bool present(const char* name) { return access(name, F_OK) == 0; }

// The C++ runtime is linked into the program, so operator new calls from there.
bool is_own_code(const void* address) {
  Dl_info caller;
  Dl_info program;
  return dladdr(address, &caller) != 0 &&
         dladdr(reinterpret_cast<void*>(getauxval(AT_ENTRY)), &program) != 0 &&
         caller.dli_fbase == program.dli_fbase;
}

bool refuses(const void* caller) {
  const bool on_window_thread = gettid() == getpid();
  if (present("refuse-window-once") && on_window_thread && is_own_code(caller)) {
    return unlink("refuse-window-once") == 0;
  }
  if (present("refuse-routine") && !on_window_thread) return true;
  if (present("refuse-own-code") && is_own_code(caller)) return true;
  return libraries_refused && !is_own_code(caller);
}

}  // namespace

// Beginning here, and never in the middle of an Xlib call, makes every run alike.
extern "C" int poll(pollfd* sources, nfds_t count, int timeout) {
  static const auto real_poll = reinterpret_cast<decltype(&poll)>(dlsym(RTLD_NEXT, "poll"));
  const int ready = real_poll(sources, count, timeout);
  if (is_own_code(__builtin_return_address(0))) libraries_refused = present("refuse-libraries");
  return ready;
}

extern "C" void* malloc(std::size_t size) {
  const int errno_before = errno;
  const bool refused = refuses(__builtin_return_address(0));
  errno = refused ? ENOMEM : errno_before;
  return refused ? nullptr : __libc_malloc(size);
}
