// Short ways to the layer and its host: the base of pages, and of modules that work without a page.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "qel/framework/common/common.h"
#include "qel/framework/common/page_manager.h"
#include "qel/framework/export.h"
#include "qel/framework/feature_layer.h"
#include "qel/framework/popups/common_popups.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/codec.h"

namespace qel {

using protocol::Reply;
using protocol::Request;
using protocol::Unread;
using protocol::versioned;

/// What a page shows in place of a purchase that the player's gold does not cover.
enum class GoldPrompt { Popup, NoticeAndRecharge, Recharge };

/// Holds nothing but the layer, so it may be copied into any callback.
class QEL_FRAMEWORK_EXPORT Services {
 public:
  explicit Services(FeatureLayer& layer) : layer_(&layer) {}

  FeatureLayer& layer() const { return *layer_; }
  const Host& host() const { return layer_->host(); }
  ServerDateManager& serverData() const { return host().serverData; }
  UserBasicInfo& player() const { return serverData().getUserBasicInfo(); }
  BlackBoard& blackBoard() const { return host().blackBoard; }
  MainFrame& mainFrame() const { return host().mainFrame; }
  Common common() const { return Common(host()); }
  PageManager pages() const { return PageManager(host()); }
  CommonPopups popups() const { return CommonPopups(layer()); }
  RewardManagerLogic rewards() const { return RewardManagerLogic(layer()); }

  /// The text of a key, with its placeholders filled.
  template <class... Values>
  std::string text(std::string_view key, const Values&... values) const {
    return common().getLanguageString(key, values...);
  }
  std::string setting(std::string_view key) const { return common().getSettingVar(key); }
  /// Null for one that the table lacks.
  const DiscipleItem* findDisciple(int id) const { return host().tables.disciples.getDiscipleItemByID(id); }
  /// The player's silver as the game writes it.
  std::string silverText() const { return host().converter.toString(player().silvercoins); }

  /// A notice by key (`Msg_Box_Lan`), and by finished text or key (`Msg_Box`).
  void notice(std::string_view key) const { host().notices.Msg_Box_Lan(key); }
  void noticeText(std::string_view text) const { host().notices.Msg_Box(text); }
  void promptNotEnoughGold(GoldPrompt form = GoldPrompt::Popup) const;

  template <class... Values>
  void log(fmt::format_string<const Values&...> format, const Values&... values) const {
    host().log.write(fmt::format(format, values...));
  }
  void post(GameMessage message) const { host().messages.sendMessageForScript(std::move(message)); }

  template <class M>
  void send(Request<M> request, const std::type_identity_t<M>& message, bool expectReply = true) const {
    host().packets.sendPakcet(request.opcode, protocol::serialize(message), expectReply);
  }

  /// Calls the handler with every arrival of the reply, whatever page is open, for as long as the layer lives.
  template <class M, class Handler>
  void listen(Reply<M> reply, Handler handler) const {
    listenToBytes(reply.opcode, decoding<M>(std::move(handler)));
  }
  /// Calls the handler with the opcode of every request that fails, whatever page is open, for as long as the layer
  /// lives, before any page hears of the failure.
  void listenToFailures(std::function<void(int opcode)> handler) const;
  /// The same for a game message, for as long as the layer lives.
  template <class M, class Handler>
  void listen(Handler handler) const {
    host().messages.regisiterMessageHandler(
        M::id, [alive = layer_->lifetime(), layer = layer_, handler](const GameMessage& message) {
          const M* typed = getTrueType<M>(message);
          if (typed && !alive.expired()) layer->contain("a message listener", [&] { handler(*typed); });
        });
  }

 protected:
  /// The longest reply whose storage a handler that keeps it leaves for the next to reuse, when nothing closes to let
  /// go of it: a listener lives as long as the layer. Past it, two sets of rows kept for good cost more than decoding
  /// anew. A page's reply keeps its storage at any length while the page is open, and lets go of it as it leaves.
  static constexpr std::size_t kMostReusedReplyBytes = 128 * 1024;

  /// Empty when the handler has run; else why the bytes do not decode, which `logUndecodable` takes.
  using BytesHandler = std::function<std::string(std::string_view bytes)>;
  /// Frees the storage that the handler keeps for the next reply, once it has returned.
  using LetGo = std::function<void()>;

  /// The handler takes the message, by reference or to keep, or takes nothing, and then nothing is parsed. The message
  /// lives in storage that outlives the handler and that the next reply of the opcode is decoded into, reusing what
  /// it has allocated. A handler that keeps the message (`M&&`) swaps it out rather than copying it, and leaves its
  /// own old data there, which is all that is kept for it: the page's rows and one spare set. With `letGo`, that
  /// storage is kept until `*letGo` is called; without, once that reply or the one before is longer than
  /// `kMostReusedReplyBytes`, what it leaves is let go when it returns, so that a long list holds one set of rows.
  template <class M, class Handler>
  static BytesHandler decoding(Handler handler, LetGo* letGo = nullptr) {
    std::shared_ptr<KeptReply<M>> kept;
    if constexpr (!std::is_invocable_v<const Handler&>) {
      if (letGo) {
        kept = std::make_shared<KeptReply<M>>();
        kept->letGoByCall = true;
        *letGo = [kept] { kept->letGo(); };
      }
    }
    return [handler = std::move(handler),
            kept = std::move(kept)]([[maybe_unused]] std::string_view bytes) mutable -> std::string {
      if constexpr (std::is_invocable_v<const Handler&>) {
        handler();
      } else {
        if (!kept) kept = std::make_shared<KeptReply<M>>();
        if (kept->busy) return decodeAlone<M>(bytes, handler);  // The handler has let a reply of its opcode in.
        constexpr bool keeps = !std::is_invocable_v<Handler&, M&>;
        M* message = keeps ? kept->decodeToKeep(bytes) : kept->decode(bytes);
        if (!message) return protocol::whyUndecodable(bytes, M::default_instance());
        {
          const KeepBusy busy(kept->busy);
          handler(std::move(*message));
        }
        if (std::exchange(kept->letGoOnReturn, false)) kept->forget();  // The page left in its handler.
        if constexpr (keeps) {
          // What the handler leaves came from the reply before this one, and is about as long as that was.
          const std::size_t before = std::exchange(kept->lastBytes, bytes.size());
          if (!kept->letGoByCall && std::max(before, bytes.size()) > kMostReusedReplyBytes) kept->forget();
        }
      }
      return {};
    };
  }

  void logUndecodable(int opcode, std::string_view why) const {
    log("The reply {} does not decode as {}", opcode, forLog(why));
  }

 private:
  /// The last reply of an opcode, and the storage that the next is decoded into, so that bytes that do not decode
  /// change nothing.
  template <class M>
  struct KeptReply {
    /// Null when the bytes do not decode.
    M* decode(std::string_view bytes) {
      if (!protocol::parse(bytes, scratch)) return nullptr;
      last.Swap(&scratch);
      return &last;
    }

    /// For a handler that keeps the message: decoded into the spare alone, where the handler then leaves its old
    /// data, the next reply's to reuse. A last reply would be a third set of rows, as nothing reads it. Null when the
    /// bytes do not decode, which spoils only the spare.
    M* decodeToKeep(std::string_view bytes) { return protocol::parse(bytes, scratch) ? &scratch : nullptr; }

    /// Frees what both hold.
    void forget() {
      last = M();
      scratch = M();
    }

    /// Frees it now, or when the handler that has the last reply returns.
    void letGo() {
      if (busy) {
        letGoOnReturn = true;
      } else {
        forget();
      }
    }

    M last;
    M scratch;
    std::size_t lastBytes = 0;   ///< The length of the last reply, for a handler that keeps it.
    bool busy = false;           ///< While a handler has the last reply.
    bool letGoOnReturn = false;  ///< Asked to let go while busy.
    bool letGoByCall = false;    ///< Kept at any length until `letGo`.
  };

  class KeepBusy {
   public:
    explicit KeepBusy(bool& busy) : busy_(busy) { busy_ = true; }
    KeepBusy(const KeepBusy&) = delete;
    KeepBusy& operator=(const KeepBusy&) = delete;
    ~KeepBusy() { busy_ = false; }

   private:
    bool& busy_;
  };

  template <class M, class Handler>
  static std::string decodeAlone(std::string_view bytes, Handler& handler) {
    M message;
    if (!protocol::parse(bytes, message)) return protocol::whyUndecodable(bytes, message);
    handler(std::move(message));
    return {};
  }

  void listenToBytes(int opcode, BytesHandler handler) const;

  FeatureLayer* layer_;
};

}  // namespace qel
