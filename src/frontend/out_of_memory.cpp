/*
 * Puts the out-of-memory box in place of an open one, runs a small event loop until it is
 * answered, and leaves by std::_Exit, which runs no destructors or atexit handlers.
 */
#include "frontend/out_of_memory.h"

#include <cstdlib>
#include <new>

#include "console/out_of_memory_texts.h"
#include "frontend/event_window.h"

namespace frontend {

namespace {

void wait_for_answer(BoxWindow& box) {
  SDL_Event event;
  // SDL_WaitEvent returns 0 on an error, which ends the wait just as an answer does.
  while (SDL_WaitEvent(&event) != 0) {
    if (window_of(event) == box.id()) {
      // This tests the optional, not the index in it, so button 0 counts as an answer.
      if (box.handle(event)) return;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      // The console keeps showing its last picture.
      SDL_UpdateWindowSurface(SDL_GetWindowFromID(event.window.windowID));
    }
  }
}

}  // namespace

void end_out_of_memory(std::unique_ptr<BoxWindow> open_box) {
  try {
    open_box =
        BoxWindow::open({console::kWindowOutOfMemoryCaption, console::kOutOfMemoryText, kOkButton});
    if (open_box) wait_for_answer(*open_box);
  } catch (const std::bad_alloc&) {
    // Not even the box can be made.
  }
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace frontend
