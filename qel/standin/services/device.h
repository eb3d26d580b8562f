// The device: its system services, stored texts, sound, random numbers and log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "qel/host/lib_os.h"
#include "qel/host/log.h"
#include "qel/host/random.h"
#include "qel/host/sound_manager.h"
#include "qel/host/user_default.h"
#include "qel/standin/export.h"
#include "qel/standin/services/complaints.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

class QEL_STANDIN_EXPORT Device final : public LibOS {
 public:
  explicit Device(Journal& calls) : calls_(calls) {}

  void showInputbox(bool multiline) override;
  void analyticsLogEvent(std::string_view event) override { calls_.add("analyticsLogEvent " + std::string(event)); }
  std::string getClientChannel() const override { return channel; }
  void WeChatInit(std::string_view appId) override { calls_.add("WeChatInit " + std::string(appId)); }
  bool WeChatIsInstalled() const override { return weChatInstalled; }
  void WeChatOpen() override { calls_.add("WeChatOpen"); }
  void WeChatInstall() override { calls_.add("WeChatInstall"); }

  std::function<void(bool multiline)> onInputbox;  ///< The stage opens its text input.
  std::string channel = "sample";
  bool weChatInstalled = true;

 private:
  Journal& calls_;
};

class QEL_STANDIN_EXPORT Defaults final : public UserDefault {
 public:
  explicit Defaults(Journal& calls) : calls_(calls) {}

  std::string getString(std::string_view key) const override;
  void setString(std::string_view key, std::string_view text) override { texts_[std::string(key)] = text; }
  void flush() override { calls_.add("flush"); }

 private:
  Journal& calls_;
  std::map<std::string, std::string, std::less<>> texts_;
};

class QEL_STANDIN_EXPORT Sound final : public SoundManager {
 public:
  explicit Sound(Journal& calls) : calls_(calls) {}
  /// Out of line, so that the class's type information and virtual table live in qel's library alone.
  ~Sound() override;

  void playEffect(std::string_view file) override { calls_.add("playEffect " + std::string(file)); }

 private:
  Journal& calls_;
};

/// Draws the same numbers on every platform.
class QEL_STANDIN_EXPORT Dice final : public Random {
 public:
  void seed(std::uint32_t value) override { state_ = value; }
  int between(int low, int high) override;

 private:
  std::uint64_t state_ = 1;
};

/// A fault is a complaint too.
class QEL_STANDIN_EXPORT LogLines final : public Log {
 public:
  explicit LogLines(Complaints& complaints) : complaints_(complaints) {}

  void write(std::string_view line) override { lines.add(std::string(line)); }
  void fault(std::string_view line) override;

  Journal lines;

 private:
  Complaints& complaints_;
};

}  // namespace qel::standin
