// Which visit of a page acts on a reply that every open visit hears.
#pragma once

namespace qel {

/// The same page may be open twice, pushed over itself, and each visit hears every reply that it subscribes to, one
/// after the other. What a reply changes beyond the visits (a reward granted, the player's totals) must happen once:
/// the first visit to hear the reply takes it. The visits share `taken`, kept in the layer's state; each has its own
/// watch on it, which it calls for every reply of that kind that it hears.
class FirstHearing {
 public:
  explicit FirstHearing(int& taken) : taken_(taken), heard_(taken) {}

  /// On entering: the replies taken before were for the visits open then.
  void enter() { heard_ = taken_; }
  /// Whether this visit is the first to hear the reply that it is handling.
  bool take() {
    const bool first = heard_ == taken_;
    if (first) ++taken_;
    heard_ = taken_;
    return first;
  }

 private:
  int& taken_;
  int heard_;
};

}  // namespace qel
