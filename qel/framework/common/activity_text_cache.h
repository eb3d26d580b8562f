// The long texts that the server owns for an activity, kept on the device so that a reply may leave them out.
#pragma once

#include <optional>
#include <string>

#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

/// What a page holds of them. It belongs in module state.
struct ActivityTexts {
  std::optional<std::string> help;  ///< An empty one from the server is a help text too.
  std::string head;
  std::string tail;
  int version = 1;
};

/// What a reply carries of them: `{.help = ifPresent(reply.has_help(), reply.help()), .version = reply.version()}`.
struct ReceivedTexts {
  std::optional<std::string> help;
  std::optional<std::string> head;
  std::optional<std::string> tail;
  std::optional<int> version;
};

enum class CachedNames { All, HelpAndVersion };

enum class SaveForm {
  Everything,   ///< Writes the texts, flushes, writes the version and flushes again.
  OnlyChanged,  ///< Writes what differs from the texts held, and flushes once if anything did.
  ChangedHelp,  ///< Writes the help if it differs and the rest as it comes, and flushes once.
};

/// Holds nothing but the host's store, so it is made wherever it is needed.
class QEL_FRAMEWORK_EXPORT ActivityTextCache {
 public:
  /// An empty key is a name that the page does not cache.
  struct Keys {
    std::string help;
    std::string head;
    std::string tail;
    std::string version;
  };

  explicit ActivityTextCache(const Host& host) : store_(host.userDefault) {}

  static Keys makeKeys(int adventureId, CachedNames names = CachedNames::All);
  /// Takes over what is stored, and gives the request's `bNeedUpdate`: 1 when anything is not, else 0.
  int loadTexts(const Keys& cachedKey, ActivityTexts& adventureInfo) const;
  /// What the reply leaves out stays as it is.
  void saveTexts(const Keys& cachedKey, ActivityTexts& adventureInfo, const ReceivedTexts& reply, SaveForm form) const;

 private:
  UserDefault& store_;
};

}  // namespace qel
