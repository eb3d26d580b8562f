/*
 * Keeps an activity's texts and their version in the device's store. A page makes its keys, loads
 * what is stored, asks the server with the resulting flag and saves what the reply brings. Loading
 * and saving both update the page's held texts, which later replies are compared with.
 */
#include "qel/framework/common/activity_text_cache.h"

#include "qel/framework/common/text.h"

namespace qel {

ActivityTextCache::Keys ActivityTextCache::makeKeys(int adventureId, CachedNames names) {
  const bool all = names == CachedNames::All;
  return {.help = numbered("AdventureHelp_", adventureId),
          .head = all ? numbered("AdventureHead_", adventureId) : "",
          .tail = all ? numbered("AdventureTail_", adventureId) : "",
          .version = numbered("AdventureVersion_", adventureId)};
}

int ActivityTextCache::loadTexts(const Keys& cachedKey, ActivityTexts& adventureInfo) const {
  const auto version = toInt(store_.getString(cachedKey.version));
  // A version that is missing or not a number leaves the held one in place and makes the result 1.
  adventureInfo.version = version.value_or(adventureInfo.version);
  bool complete = version.has_value();
  const auto load = [&](const std::string& key, auto& held) {
    if (key.empty()) return;
    if (auto stored = store_.getString(key); stored.empty()) {
      complete = false;
    } else {
      held = std::move(stored);
    }
  };
  load(cachedKey.help, adventureInfo.help);
  load(cachedKey.head, adventureInfo.head);
  load(cachedKey.tail, adventureInfo.tail);
  return complete ? 0 : 1;
}

void ActivityTextCache::saveTexts(const Keys& cachedKey, ActivityTexts& adventureInfo, const ReceivedTexts& reply,
                                  SaveForm form) const {
  const bool onlyChanged = form == SaveForm::OnlyChanged;
  bool written = false;
  const auto save = [&](const std::string& key, auto& held, const auto& received, bool skipUnchanged) {
    // Compares with the text held by the page, not with the store, so loadTexts should come first.
    if (key.empty() || !received || (skipUnchanged && *received == held)) return;
    held = *received;
    store_.setString(key, TextArg(*received).view());
    written = true;
  };
  save(cachedKey.head, adventureInfo.head, reply.head, onlyChanged);
  save(cachedKey.tail, adventureInfo.tail, reply.tail, onlyChanged);
  save(cachedKey.help, adventureInfo.help, reply.help, form != SaveForm::Everything);
  // Puts the texts on the device before the version, so an interruption in between cannot leave a
  // new version beside old texts.
  if (form == SaveForm::Everything) store_.flush();
  save(cachedKey.version, adventureInfo.version, reply.version, onlyChanged);
  if (written || !onlyChanged) store_.flush();
}

}  // namespace qel
