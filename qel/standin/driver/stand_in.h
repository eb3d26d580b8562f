// The whole stand-in host with a feature layer on it, as the tests and the program use it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace qel {
class FeatureLayer;
struct Host;
}  // namespace qel

namespace qel::standin {

class Complaints;
class Sample;
class Scene;
class Server;
class Stage;
struct Services;
using PageNames = std::set<std::string, std::less<>>;

/// Hands the features to a new layer.
using Install = std::function<void(FeatureLayer&)>;

/// Starts on the main page, as after a login, with the server on.
class StandIn {
 public:
  /// The sample must outlive the stand-in.
  StandIn(const Sample& sample, const Install& install);
  ~StandIn();

  /// One frame: time passes, replies arrive, actions run, pages tick, and what they queue is carried out.
  void frame(float seconds);
  /// Carries out the queued messages and destroys what was removed. Call it after a touch.
  void settle();

  Complaints& complaints();
  Services& services();
  Server& server();
  Scene& scene();
  Stage& stage();
  const Host& host() const;
  FeatureLayer& layer();
  /// The layer's pages that have been made so far, embedded ones too.
  const PageNames& pagesMade() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace qel::standin
