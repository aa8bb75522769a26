/*
 * Starts an Xvfb server for a test and drives it through one Xlib connection that the other
 * methods share. The constructor has to learn the display number from the server before it can set
 * DISPLAY and connect. Queries on a window turn a failed request into an empty or false result.
 * The actions end in XSync, so the server has processed their requests on return, but the program
 * under test may not have reacted yet.
 */
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace e2e {

namespace {

// Requests on a window that has just gone fail; the test looks at the
// outcome, so an X error must not end the test process.
int ignore_x_error(::Display*, XErrorEvent*) { return 0; }

// Reads byte by byte up to the newline. End of file or a read error before the first digit gives
// an empty string, which the constructor takes as a failed start.
std::string read_display_number(int descriptor) {
  std::string number;
  char c = 0;
  while (read(descriptor, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

XDisplay::XDisplay() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  // -displayfd: the server picks a free display number and writes it there.
  server_ = std::make_unique<Process>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0",
                               "1024x768x24", "-nolisten", "tcp", "-noreset"},
      Process::Options{.keep_descriptor = pipe_ends[1], .quiet = true});
  // Our copy of the write end must go before the read: a pipe reports end of file only when no
  // write end is left open, so a server that dies without writing would otherwise leave the read
  // waiting forever.
  close(pipe_ends[1]);
  const std::string number = read_display_number(pipe_ends[0]);
  close(pipe_ends[0]);
  if (number.empty()) {
    throw std::runtime_error("Xvfb did not start (is the package xvfb installed?)");
  }
  // The server writes the bare number, so 99 becomes ":99".
  const std::string name = ":" + number;
  // This changes the whole test process, and programs started later inherit it. A second XDisplay
  // would redirect them to its own server.
  setenv("DISPLAY", name.c_str(), 1);
  XSetErrorHandler(ignore_x_error);
  connection_ = XOpenDisplay(name.c_str());
  if (connection_ == nullptr) throw std::runtime_error("cannot connect to Xvfb on " + name);
}

// Members are destroyed after this body, so the connection is closed while server_ still exists.
XDisplay::~XDisplay() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
}

// Only direct children of the root are searched. That is enough here because no window manager
// puts frames around top-level windows.
std::vector<Window> XDisplay::windows_of(pid_t pid) {
  std::vector<Window> found;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count) ==
      0) {
    return found;
  }
  const Atom pid_atom = XInternAtom(connection_, "_NET_WM_PID", False);
  for (unsigned i = 0; i < count; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(connection_, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr) {
      XWindowAttributes attributes;
      // Xlib returns 32-bit property items as an array of longs, hence the cast. A missing
      // property or one of another type gives no items, and a window that vanished since the query
      // fails the attributes call; both are skipped.
      if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid &&
          XGetWindowAttributes(connection_, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        found.push_back(children[i]);
      }
      XFree(data);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// IsViewable requires the window and all its ancestors to be mapped; being mapped alone is not
// enough.
bool XDisplay::shown(Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(connection_, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

std::string XDisplay::property_text(Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string text;
  // The length counts 32-bit units, so 1024 reads at most 4096 bytes. AnyPropertyType lets the
  // same call serve WM_NAME and the UTF-8 _NET_WM_NAME, whose types differ.
  if (XGetWindowProperty(connection_, window, XInternAtom(connection_, name, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    // The item count equals the byte count only for format 8; other formats leave the text empty.
    if (format == 8) text.assign(reinterpret_cast<char*>(data), items);
    XFree(data);
  }
  return text;
}

std::string XDisplay::wm_name(Window window) { return property_text(window, "WM_NAME"); }
std::string XDisplay::net_wm_name(Window window) { return property_text(window, "_NET_WM_NAME"); }

std::vector<std::string> XDisplay::net_wm_state(Window window) {
  std::vector<std::string> names;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(connection_, window, XInternAtom(connection_, "_NET_WM_STATE", False), 0,
                         64, False, XA_ATOM, &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    // Atoms arrive as longs too, so items can index them directly. Each name is a separate Xlib
    // allocation, freed apart from the list.
    const auto* atoms = reinterpret_cast<Atom*>(data);
    for (unsigned long i = 0; i < items; ++i) {
      char* name = XGetAtomName(connection_, atoms[i]);
      if (name != nullptr) {
        names.emplace_back(name);
        XFree(name);
      }
    }
    XFree(data);
  }
  return names;
}

Image XDisplay::capture(Window window) {
  Image image;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(connection_, window, &attributes) == 0) return image;
  XImage* picture = XGetImage(connection_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (picture == nullptr) return image;
  // The size is set only once the picture is in hand, so a failed capture stays 0 by 0 with no
  // pixels.
  image.width = attributes.width;
  image.height = attributes.height;
  image.pixels.reserve(static_cast<std::size_t>(image.width) *
                       static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Keeps the low 24 bits as Image promises: 0xFF0000AA would become 0x0000AA.
      image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(picture, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(picture);
  return image;
}

void XDisplay::focus(Window window) {
  XSetInputFocus(connection_, window, RevertToParent, CurrentTime);
  XSync(connection_, False);
}

// With no window focused, X reports None (0) or PointerRoot (1) here instead of a window's id.
Window XDisplay::focused() {
  Window window = 0;
  int revert = 0;
  XGetInputFocus(connection_, &window, &revert);
  return window;
}

// The server handles one connection's requests in order, so the cover is drawn and gone before the
// window returns, and a single XSync at the end is enough. The cover's size must match the screen
// size given to Xvfb.
void XDisplay::hide_and_show(Window window) {
  XUnmapWindow(connection_, window);
  // A black window over the whole screen wipes out the pixels that it left.
  const Window cover =
      XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 1024, 768, 0, 0, 0);
  XMapRaised(connection_, cover);
  XDestroyWindow(connection_, cover);
  XMapWindow(connection_, window);
  XSync(connection_, False);
}

void XDisplay::click_close_button(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events it selected.
  XSendEvent(connection_, window, False, NoEventMask, &event);
  XSync(connection_, False);
}

// The grab lasts until this connection closes, as nothing here releases it. Requests on this
// connection are still served.
void XDisplay::stop_serving_others() {
  XGrabServer(connection_);
  XSync(connection_, False);
}

void XDisplay::press_break_key(Window window) {
  // The server's keyboard has Break only as Ctrl+Pause; give a free keycode
  // a Break of its own, as keyboards with a Break key have.
  int first = 0;
  int last = 0;
  XDisplayKeycodes(connection_, &first, &last);
  int per_keycode = 0;
  KeySym* map =
      XGetKeyboardMapping(connection_, static_cast<KeyCode>(first), last - first + 1, &per_keycode);
  int free_keycode = 0;
  // Searches from the top down for a keycode without any keysym. X keycodes start at 8 or above,
  // so 0 can mean that none was found.
  for (int keycode = last; keycode >= first && free_keycode == 0; --keycode) {
    bool empty = true;
    for (int i = 0; i < per_keycode; ++i) {
      // The map holds per_keycode entries for each keycode: with first 8 and 7 entries each,
      // keycode 10 owns entries 14 to 20.
      if (map[(keycode - first) * per_keycode + i] != NoSymbol) empty = false;
    }
    if (empty) free_keycode = keycode;
  }
  XFree(map);
  if (free_keycode == 0) throw std::runtime_error("no free keycode for a Break key");
  KeySym break_keysym = XK_Break;
  XChangeKeyboardMapping(connection_, free_keycode, 1, &break_keysym, 1);
  // The server tells every client of the change before the key press below.
  XSync(connection_, False);

  XEvent event{};
  event.xkey.type = KeyPress;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(connection_);
  event.xkey.time = CurrentTime;
  event.xkey.same_screen = True;
  event.xkey.keycode = static_cast<unsigned>(free_keycode);
  // Propagation is on, so if no client selects key presses on the window itself, the event climbs
  // to an ancestor where one does.
  XSendEvent(connection_, window, True, KeyPressMask, &event);
  event.xkey.type = KeyRelease;
  XSendEvent(connection_, window, True, KeyReleaseMask, &event);
  XSync(connection_, False);
}

}  // namespace e2e
