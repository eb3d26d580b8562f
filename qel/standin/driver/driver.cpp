// The steps of a player and of the server.
#include "qel/standin/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "qel/framework/feature_layer.h"
#include "qel/standin/pages/stage.h"

namespace qel::standin {
namespace {

constexpr double kFrame = 1.0 / 60;
/// A wait takes at most this many frames.
constexpr double kMaxFrames = 600;

}  // namespace

Driver::Driver(const Sample& sample, Install install)
    : Target(*this), sample_(std::make_unique<Sample>(sample)), install_(std::move(install)) {}

Driver::~Driver() = default;

Sample& Driver::sample() { return *sample_; }
void Driver::setTable(std::string_view file, std::string_view rows) { sample_->setTable(file, rows); }
void Driver::setRows(std::string_view file, std::string_view rows) {
  try {
    sample_->setRows(file, rows);
  } catch (const std::invalid_argument& error) {
    throw DriverError(fmt::format("cannot change {}: {}", file, error.what()));
  }
}

void Driver::setText(std::string_view key, std::string_view text) { sample_->setText(key, text); }
void Driver::setSetting(std::string_view key, std::string_view value) { sample_->setSetting(key, value); }
void Driver::setLayout(std::string_view name, std::string_view xml) { sample_->setLayout(name, xml); }

void Driver::set(std::string_view name, std::string_view value) {
  if (!standIn().services().set(name, value)) throw DriverError(fmt::format("cannot set {} to '{}'", name, value));
}

void Driver::set(std::string_view name, std::int64_t value) { set(name, std::to_string(value)); }

std::string Driver::get(std::string_view name) {
  auto value = standIn().services().get(name);
  if (!value) throw DriverError(fmt::format("there is no value {}", name));
  return std::move(*value);
}

void Driver::setBlackBoard(std::string_view key, std::string_view value) {
  standIn().services().blackBoard.put(key, value);
}

void Driver::acceptWords(std::function<bool(std::string_view text)> accepts) {
  standIn().services().wordFilter.acceptsText = std::move(accepts);
}

void Driver::acceptSecrets(std::function<bool(std::string_view text)> accepts) {
  standIn().services().wordFilter.acceptsSecret = std::move(accepts);
}

void Driver::setHarshness(const Harshness& harshness) {
  harshness_ = harshness;
  if (standIn_) standIn_->stage().setHarshness(harshness);
}

int Driver::lateAnswers() { return static_cast<int>(standIn().stage().late.count()); }

void Driver::releaseAnswer() {
  standIn().settle();
  if (standIn().stage().late.release(1) == 0) throw DriverError("no answer is on its way");
}

void Driver::releaseAnswers() {
  standIn().settle();
  // The number to release is read after settling and before the release begins.
  if (standIn().stage().late.release(standIn().stage().late.count()) == 0) {
    throw DriverError("no answer is on its way");
  }
}

void Driver::leaveAndReturn(double seconds) {
  standIn().settle();
  const Stage& stage = standIn().stage();
  ScenePage* front = stage.stack.front();
  // The hub itself is never the page that leaves while it shows a sub page: the sub page goes in
  // its place.
  if (front && front->name() == Hub::kName && stage.hub.subPage()) front = stage.hub.subPage().get();
  if (!front) throw DriverError("no page is open");
  // Shared ownership keeps the page object alive through the wait, during which the page may
  // close.
  const auto page = front->shared<ScenePage>();
  page->send("qelExit");
  standIn().settle();
  wait(seconds);
  // A page that closed meanwhile is no longer attached and stays away; one that was entered again
  // during the wait must not be entered twice.
  if (page->isAttached() && !page->isEntered()) page->send("qelEnter");
  standIn().settle();
}

void Driver::background(double seconds) {
  standIn().settle();
  Stage& stage = standIn().stage();
  // The layer hears of the background before the flag is set, and the flag is cleared before it
  // hears of the return. The wait in between runs wholly with the flag up.
  layer().GamePrecedure_enterBackGround();
  stage.inBackground = true;
  standIn().settle();
  wait(seconds);
  stage.inBackground = false;
  layer().GamePrecedure_enterForeground();
  standIn().settle();
}

void Driver::open(std::string_view name) { post(MsgMainFramePushPage{std::string(name)}); }
void Driver::show(std::string_view name) { post(MsgMainFrameChangePage{std::string(name)}); }
void Driver::close(std::string_view name) { post(MsgMainFramePopPage{std::string(name)}); }

void Driver::openActivity(int type) {
  standIn().stage().hub.open(type);
  standIn().settle();
}

void Driver::back() {
  standIn().stage().back();
  standIn().settle();
}

void Driver::type(std::string_view text) {
  if (!typing()) throw DriverError("the text input is not open");
  TextInput& input = standIn().stage().input;
  input.setDraft(std::string(text));
  input.confirm();
  standIn().settle();
}

void Driver::post(GameMessage message) {
  standIn().stage().bus.post(std::move(message));
  standIn().settle();
}

void Driver::frames(int count) {
  for (; count > 0; --count) standIn().frame(static_cast<float>(kFrame));
}

void Driver::stillFrames(int count) {
  for (; count > 0; --count) standIn().frame(0);
}

void Driver::wait(double seconds) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused along with
  // negative and huge values.
  if (!(seconds >= 0 && seconds < 1e9)) throw DriverError(fmt::format("cannot wait {} seconds", seconds));
  // A power of two adds up without error, so whole seconds pass exactly. No frame is longer than a second, so a page
  // that polls a count-down sees every whole second of it.
  const double step = std::exp2(std::ceil(std::log2(std::clamp(seconds / kMaxFrames, 1.0 / 64, 1.0))));
  // The last frame takes what is left. Waiting 60 seconds gives 60 / 600 = 0.1, rounded up to a
  // step of 0.125, so 480 frames. Waiting 0.1 seconds uses the smallest step, 1/64: six full
  // frames and a seventh of 0.00625. Zero seconds run no frame.
  for (; seconds > 0; seconds -= step) standIn().frame(static_cast<float>(std::min(step, seconds)));
}

void Driver::serve(bool on) { standIn().server().on = on; }
void Driver::setServerState(std::string_view name, std::string_view value) { standIn().server().setState(name, value); }

void Driver::reply(int opcode, std::string_view fields) {
  // Empty fields mean an empty body, which needs no encoding.
  if (fields.empty()) return replyBytes(opcode, {});
  const auto bytes = standIn().server().encode(opcode, fields);
  // The complaints are taken here to explain the error, so a later call of `complaints()` does not
  // return them again.
  if (!bytes) throw DriverError(fmt::format("cannot reply {}: {}", opcode, fmt::join(complaints(), "; ")));
  replyBytes(opcode, *bytes);
}

void Driver::replyBytes(int opcode, std::string_view bytes) {
  standIn().settle();
  Stage& stage = standIn().stage();
  // A kind host with nothing on its way delivers the bytes as they are, without a copy to hold.
  const bool mayHold = stage.harshness().holdsBack() || stage.late.count() > 0;
  // With answers already on their way, even a kind host asks `keep` first. When `keep` declines,
  // the bytes are delivered at once.
  if (mayHold && stage.late.keep({.packets = {{opcode, std::string(bytes)}}})) return;
  stage.connection.deliver(opcode, bytes);
}

void Driver::fail(Failure failure, std::optional<int> request) {
  standIn().settle();
  Connection& connection = standIn().stage().connection;
  // The request is chosen now, even if the failure is then kept for later, so a request sent in
  // the meantime does not become the one that fails.
  const int opcode = request.value_or(connection.newestAwaited());
  if (standIn().stage().late.keep({.failure = failure, .request = opcode})) return;
  connection.fail(failure, opcode);
}

void Driver::fight(Fight result) {
  Fights& fights = standIn().stage().fights;
  // Start and end follow each other without a frame or a settle between them; what both have
  // queued is carried out afterwards.
  fights.start(std::move(result));
  fights.end();
  standIn().settle();
}

Driver::Lines Driver::pages() {
  standIn().settle();
  Lines names;
  for (const auto& each : standIn().stage().stack.pages()) names.push_back(each->name());
  return names;
}

Target Driver::page(std::string_view name, int nth) {
  standIn().settle();
  for (const auto& each : standIn().scene().pages()) {
    // `nth` counts down only on pages of that name, since the name is compared first. With `nth` 1
    // the first match lowers it to 0 and the second is returned.
    if (each->name() == name && nth-- == 0) return Target(*this, *each);
  }
  throw DriverError(fmt::format("the page {} is not open; open are {}", name, fmt::join(pages(), ", ")));
}

bool Driver::isOpen(std::string_view name) {
  standIn().settle();
  return std::ranges::count(standIn().scene().pages(), name, &ScenePage::name) > 0;
}

bool Driver::blocked() { return standIn().stage().stack.isBlocked(); }
bool Driver::typing() { return standIn().stage().input.isOpen(); }

std::string Driver::tr(std::string_view key, const Lines& values) {
  const std::string* found = sample_->text(key);
  if (!found) throw DriverError(fmt::format("there is no text {}", key));
  // Character by character: a value is copied and never looked at again.
  std::string result;
  for (std::size_t at = 0; at < found->size();) {
    const std::string_view rest = std::string_view(*found).substr(at);
    std::size_t place = 0;
    while (place < values.size() && !rest.starts_with(fmt::format("#v{}#", place + 1))) ++place;
    // No value fits at this position, so one character is copied. A placeholder beyond the given
    // values therefore stays in the text: "#v1# of #v3#" with the values "2" and "5" becomes "2 of
    // #v3#".
    if (place == values.size()) {
      result += rest.front();
      ++at;
    } else {
      result += values[place];
      at += fmt::format("#v{}#", place + 1).size();
    }
  }
  return result;
}

Driver::Lines Driver::sent() { return standIn().stage().connection.sent.take(); }
std::vector<Packet> Driver::sentBytes() { return standIn().stage().connection.sentBytes.take(); }
Driver::Lines Driver::notices() { return standIn().stage().notices.shown.take(); }
Driver::Lines Driver::messages() { return standIn().stage().bus.posted.take(); }
Driver::Lines Driver::calls() { return standIn().services().calls.take(); }
Driver::Lines Driver::log() { return standIn().services().log.lines.take(); }
Driver::Lines Driver::complaints() { return standIn_ ? standIn_->complaints().take() : Lines{}; }

UserBasicInfo& Driver::player() { return standIn().services().serverData.player; }
const Host& Driver::host() { return standIn().host(); }
FeatureLayer& Driver::layer() { return standIn().layer(); }

// Nearly every step comes through here. Should the construction throw, the pointer stays null and
// the next step tries again.
StandIn& Driver::standIn() {
  if (!standIn_) {
    standIn_ = std::make_unique<StandIn>(*sample_, install_);
    // The story begins after the start-up, which the server has answered.
    standIn_->stage().connection.tick();
    // The server must still be on during the tick above, or the start-up's requests would go
    // unanswered. `serve` calls `standIn()` again, which is harmless because the pointer is
    // already set.
    serve(false);
    // Set only after that tick, so that the start-up's answers are not held back.
    standIn_->stage().setHarshness(harshness_);
    // Drops what the start-up has recorded, so that a test sees only its own requests, messages,
    // calls and log lines. Notices and complaints are not dropped.
    for (const auto take : {&Driver::sent, &Driver::messages, &Driver::calls, &Driver::log}) (this->*take)();
    sentBytes();
  }
  return *standIn_;
}

}  // namespace qel::standin
