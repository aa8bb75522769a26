#include "frontend/window_loop.h"

#include <poll.h>

#include <new>

#include "frontend/event_window.h"
#include "frontend/key_translation.h"
#include "frontend/out_of_memory.h"
#include "frontend/quit_signals.h"

namespace frontend {

namespace {

// Half the cursor's blink period: on for this long, then off. The usual
// desktop caret rate; each flip costs a wake-up and a round trip to the X
// server, so a faster blink would cost an idle program more.
constexpr std::chrono::milliseconds kBlinkPhase{530};

// How long the window's first events may wait for the routine's first screen.
constexpr std::chrono::milliseconds kFirstScreenPatience{200};

bool is_ctrl_break(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN &&
         translate_key_down(event.key.keysym.sym, event.key.keysym.mod).kind ==
             KeyCommand::Kind::break_run;
}

}  // namespace

void WindowLoop::run() {
  try {
    serve_routine();
  } catch (const std::bad_alloc&) {
    session_.run_control().request_end();  // the routine goes no further behind the box
    end_out_of_memory(std::move(box_));
  }
}

void WindowLoop::serve_routine() {
  // Until the routine first waits for the user, there is nothing to show:
  // the window's first events, which take SDL a while, wait until the first
  // frame is out (for a moment at most).
  session_.run_control().wait_until_idle(kFirstScreenPatience);
  for (;;) {
    // Taken before the run's state is read, so that a later change wakes
    // the wait below.
    frontend_.take_wakes();
    if (quit_signal_caught()) session_.run_control().request_end();
    serve_box_request();
    draw();
    if (session_.run_control().routine_has_stopped()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    wait();
  }
}

void WindowLoop::wait() {
  // Drawing can leave events read from the X connection in SDL's queues,
  // where poll() would not see them.
  SDL_PumpEvents();
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
  pollfd sources[] = {{x11_.connection, POLLIN, 0}, {frontend_.wake_descriptor(), POLLIN, 0}};
  poll(sources, 2, blink_timeout());
}

void WindowLoop::handle(const SDL_Event& event) {
  console::RunControl& run = session_.run_control();
  // The break key counts whichever window has the keyboard.
  if (event.type == SDL_QUIT || is_ctrl_break(event)) {
    run.request_end();
    return;
  }
  if (event.type == SDL_SYSWMEVENT) {
    if (const auto key = x11_key(*event.syswm.msg)) handle_x11_key(*key);
    return;
  }
  const Uint32 window = window_of(event);
  if (box_ && window == box_->id()) {
    handle_box_event(event);
    return;
  }
  if (window != console_.id()) return;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) run.request_end();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED && drawn_version_ != 0) {
        console_.present();
      }
      break;
    case SDL_TEXTINPUT:
      keyboard_.text(event.text.text);
      break;
    case SDL_KEYDOWN:
      keyboard_.key_down(event.key);
      break;
    case SDL_KEYUP:
      keyboard_.key_up();
      break;
    default:
      break;
  }
}

void WindowLoop::handle_x11_key(const X11Key& key) {
  if (key.kind == X11Key::Kind::break_press) {
    session_.run_control().request_end();
  } else if (key.window == x11_.window) {
    keyboard_.x11_event(key.kind);
  }
}

void WindowLoop::handle_box_event(const SDL_Event& event) {
  const auto chosen = box_->handle(event);
  if (!chosen) return;
  box_.reset();
  console_.raise_and_focus();
  frontend_.boxes().answer(chosen);
}

void WindowLoop::serve_box_request() {
  if (box_) return;
  const auto request = frontend_.boxes().take_request();
  if (!request) return;
  box_ = BoxWindow::open(*request);
  if (!box_) frontend_.boxes().answer(std::nullopt);
}

void WindowLoop::draw() {
  const console::DisplaySnapshot snapshot = session_.display().snapshot();
  const auto now = Clock::now();
  // Version 0 is the screen before the routine has shown anything.
  const bool changed = snapshot.version != drawn_version_;
  if (changed) blink_start_ = now;
  input_cursor_ = snapshot.input_cursor;
  const bool cursor_on = input_cursor_ && ((now - blink_start_) / kBlinkPhase) % 2 == 0;
  if (changed || cursor_on != drawn_cursor_) {
    console_.present(painter_.paint(snapshot.screen, cursor_on));
    drawn_version_ = snapshot.version;
    drawn_cursor_ = cursor_on;
  }
  if (snapshot.title != title_) {
    title_ = snapshot.title;
    console_.set_title(title_);
  }
}

int WindowLoop::blink_timeout() const {
  if (!input_cursor_) return -1;
  const auto into_phase = (Clock::now() - blink_start_) % kBlinkPhase;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(kBlinkPhase - into_phase);
  return static_cast<int>(left.count());
}

}  // namespace frontend
