// SDL's events as a player's touches and typing.
#include "qel/standin/window/window.h"

#include <algorithm>
#include <utility>

#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/scene.h"
#include "qel/standin/services/services.h"

namespace qel::standin {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::int64_t kSecond = 1'000'000;  ///< Of the stand-in's clock, which counts microseconds.
constexpr std::chrono::microseconds kFrame{kSecond / 60};
/// After the next second of the clock or of a count-down, so that the frame surely passes it.
constexpr std::chrono::milliseconds kMargin{2};
/// In milliseconds: input is looked for at least this often.
constexpr std::int64_t kLongestWait = 1000;
constexpr float kWheelStep = 60;

Point inScene(int x, int y) { return {static_cast<float>(x), kScreen.height - static_cast<float>(y)}; }

/// As large as the screen, or as the desktop has room for.
SDL_Window* makeWindow() {
  SDL_Rect desktop{};
  const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
  const float scale = known ? std::clamp(static_cast<float>(desktop.h - 60) / kScreen.height, 0.25F, 1.F) : 1;
  return made(SDL_CreateWindow("qel stand-in", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(kScreen.width * scale), static_cast<int>(kScreen.height * scale),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

void eraseLastCharacter(std::string& text) {
  while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

std::unique_ptr<Window> Window::open(Driver& driver) {
  // Left to itself SDL would fall back on a driver that shows nothing.
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return std::unique_ptr<Window>(SDL_Init(SDL_INIT_VIDEO) == 0 ? new Window(driver) : nullptr);
}

Window::Window(Driver& driver)
    : driver_(driver),
      window_(makeWindow()),
      target_(made(SDL_CreateRenderer(window_.get(), -1, 0))),
      renderer_(*target_),
      pointer_(driver.standIn().scene().root()) {
  SDL_RenderSetLogicalSize(target_.get(), static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
}

bool Window::frame() {
  auto& standIn = driver_.standIn();
  for (SDL_Event event;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextFrame() - Steady::now()).count();
    const bool arrived =
        left > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(left, kLongestWait)))
                 : SDL_PollEvent(&event);
    if (!arrived && left <= 0) break;
    if (!arrived) continue;
    if (event.type == SDL_QUIT) return false;
    exposed_ = exposed_ || event.type == SDL_WINDOWEVENT;
    touched_ = true;
    handle(event);
    standIn.settle();
  }
  const auto now = Steady::now();
  standIn.frame(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
  followTextInput();
  const bool changed = sight_.update(standIn.scene().root());
  if (changed || std::exchange(exposed_, false)) {
    renderer_.draw(standIn.scene());
    SDL_RenderPresent(target_.get());
    ++drawings_;
  }
  moving_ = changed || standIn.scene().isMoving() || standIn.stage().connection.isAnswering();
  touched_ = false;
  // A count-down started when it was asked for, so its seconds need not fall on the clock's.
  const std::int64_t elapsed = standIn.services().clock.elapsed();
  std::int64_t wait = kSecond - elapsed % kSecond;
  if (const auto change = standIn.services().timers.nextChange()) {
    wait = std::min(wait, *change - standIn.services().time.elapsed());
  }
  nextTick_ = now + std::chrono::microseconds(wait) + kMargin;
  return true;
}

Steady::time_point Window::nextFrame() const {
  return moving_ || touched_ || exposed_ ? lastFrame_ + kFrame : nextTick_;
}

bool Window::Sight::update(const SceneNode& root) {
  next_ = 0;
  changed_ = false;
  visit(root);
  if (next_ != seen_.size()) {
    seen_.resize(next_, {nullptr, 0, {}});
    changed_ = true;
  }
  return changed_;
}

void Window::Sight::visit(const SceneNode& node) {
  const Look& look = node.look();
  const std::size_t children = node.children().size();
  if (next_ == seen_.size()) {
    seen_.push_back({&node, children, look});
    changed_ = true;
  } else if (Seen& before = seen_[next_]; before.node != &node || before.children != children || before.look != look) {
    before.node = &node;
    before.children = children;
    before.look = look;
    changed_ = true;
  }
  ++next_;
  // As the renderer, which draws nothing of a hidden node.
  if (!look.visible || look.opacity == 0) return;
  for (const auto& child : node.children()) visit(*child);
}

SDL_Point Window::onDesktop(Point point) const {
  SDL_Point corner{};
  SDL_Point inside{};
  SDL_GetWindowPosition(window_.get(), &corner.x, &corner.y);
  SDL_RenderLogicalToWindow(target_.get(), point.x, kScreen.height - point.y, &inside.x, &inside.y);
  return {corner.x + inside.x, corner.y + inside.y};
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = inScene(event.motion.x, event.motion.y);
      return pointer_.move(mouse_);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointer_.down(inScene(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointer_.up(inScene(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL:
      return pointer_.wheel(mouse_, (event.wheel.preciseX - event.wheel.preciseY) * kWheelStep);
    case SDL_KEYDOWN:
      if (composing_.empty()) press(event.key.keysym.sym);
      return;
    case SDL_TEXTEDITING:
      composing_ = event.edit.text;
      return;
    case SDL_TEXTINPUT:
      composing_.clear();
      if (driver_.typing()) typed_ += event.text.text;
      return;
    default:
      return;
  }
}

void Window::press(SDL_Keycode key) {
  if (key == SDLK_ESCAPE) {
    driver_.back();
  } else if (key == SDLK_BACKSPACE) {
    eraseLastCharacter(typed_);
  } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && driver_.typing()) {
    driver_.type(std::exchange(typed_, {}));
  }
}

void Window::followTextInput() {
  const bool typing = driver_.typing();
  auto& input = driver_.standIn().stage().input;
  if (typing && input.draft() != typed_ + composing_) input.setDraft(typed_ + composing_);
  if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  // An input method is called up only while there is something to type into.
  typing ? SDL_StartTextInput() : SDL_StopTextInput();
  typed_.clear();
  composing_.clear();
}

}  // namespace qel::standin

/// SDL never shuts D-Bus down, which is no leak of ours for the sanitizer to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
