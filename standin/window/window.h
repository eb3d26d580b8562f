// The stand-in on a display, under a mouse and a keyboard.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "standin/driver/driver.h"
#include "standin/scene/pointer.h"
#include "standin/window/renderer.h"

namespace qel::standin {

class Window {
 public:
  /// Null when there is no display. The driver must outlive the window.
  static std::unique_ptr<Window> open(Driver& driver);

  /// Handles the input, lets the time since the last frame pass, and draws. False once the window has been closed.
  bool frame();
  /// Where a point of the scene lies on the desktop.
  SDL_Point onDesktop(Point point) const;

 private:
  struct Video {
    ~Video() { SDL_Quit(); }
  };

  explicit Window(Driver& driver);

  void handle(const SDL_Event& event);
  void press(SDL_Keycode key);
  void followTextInput();

  Video video_;
  Driver& driver_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  Renderer renderer_;
  Pointer pointer_;
  Point mouse_;
  std::string typed_;
  std::string composing_;  ///< What an input method has not yet committed.
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace qel::standin
