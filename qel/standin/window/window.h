// The stand-in on a display, under a mouse and a keyboard.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "qel/standin/driver/driver.h"
#include "qel/standin/scene/pointer.h"
#include "qel/standin/window/renderer.h"

namespace qel::standin {

class Window {
 public:
  /// Null when there is no display. The driver must outlive the window.
  static std::unique_ptr<Window> open(Driver& driver);

  /// Waits for input or for the next frame that is due, handles the input, lets the time since the last frame pass, and
  /// draws if anything looks different. False once the window has been closed.
  bool frame();
  /// How many times the scene has been drawn.
  int drawings() const { return drawings_; }
  /// Where a point of the scene lies on the desktop.
  SDL_Point onDesktop(Point point) const;

 private:
  struct Video {
    ~Video() { SDL_Quit(); }
  };

  explicit Window(Driver& driver);

  /// What was drawn last, node by node.
  class Sight {
   public:
    /// Takes in what the scene shows now; false when it is what was drawn last.
    bool update(const SceneNode& root);

   private:
    struct Seen {
      const SceneNode* node;
      std::size_t children;
      Look look;
    };
    void visit(const SceneNode& node);

    std::vector<Seen> seen_;
    std::size_t next_ = 0;
    bool changed_ = false;
  };

  /// A sixtieth of a second after the last frame while anything moves; else when the clock or a count-down reaches its
  /// next second, which is when a time's text can change.
  std::chrono::steady_clock::time_point nextFrame() const;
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
  std::chrono::steady_clock::time_point nextTick_ = lastFrame_;
  Sight sight_;
  bool moving_ = true;  ///< Something moved in the last frame, or may move in the next.
  bool touched_ = false;
  bool exposed_ = true;  ///< The window needs drawing whatever the scene shows.
  int drawings_ = 0;
};

}  // namespace qel::standin
