// The stand-in as the host that another engine starts from: its services, scene, pages and scripted server, ready for a
// layer that the engine makes itself, each service replaceable by the engine's own.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qel/host/host.h"
#include "qel/standin/export.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/scene.h"
#include "qel/standin/server/server.h"
#include "qel/standin/services/complaints.h"
#include "qel/standin/services/sample.h"
#include "qel/standin/services/services.h"

namespace qel {
class FeatureLayer;
}

namespace qel::standin {

using PageNames = std::set<std::string, std::less<>>;

/// The services that take the place of the stand-in's, named and ordered as `Host` names them. Null, or nothing, keeps
/// the stand-in's. The stand-in's own parts go on using its own: swapping `language` changes the texts that the pages
/// set, while the stand-in's scene still finds a layout's "@" keys in the sample. The clock is the exception, so that
/// there is one time: the stand-in's count-downs, server time and dates follow the clock that `host` was given last.
/// Every member has an initializer, so that `{.packets = &network}` leaves the others out without a warning.
struct Swaps {
  Engine* engine = nullptr;
  PtxManager* ptx = nullptr;
  AnimMgr* animations = nullptr;
  ShiftToManager* masks = nullptr;
  SoundManager* sound = nullptr;
  MainFrame* mainFrame = nullptr;
  MessageManager* messages = nullptr;
  MessageBoxPage* notices = nullptr;
  HostPopups* popups = nullptr;
  SceneMgr* scenes = nullptr;
  FightPage* fight = nullptr;
  BlackBoard* blackBoard = nullptr;
  PacketManager* packets = nullptr;
  ServerDateManager* serverData = nullptr;
  std::optional<DragonSouls> dragonSouls = std::nullopt;
  GamePrecedure* procedure = nullptr;
  ResManager* resources = nullptr;
  std::optional<GameTables> tables = std::nullopt;
  TableReaderManager* tableReaders = nullptr;
  Language* language = nullptr;
  VaribleManager* settings = nullptr;
  TimeCalculator* timers = nullptr;
  GameMaths* maths = nullptr;
  StringConverter* converter = nullptr;
  ScriptMathToQel* scriptMath = nullptr;
  RestrictedWord* wordFilter = nullptr;
  LibOS* libOS = nullptr;
  UserDefault* userDefault = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Log* log = nullptr;
};

/// Starts as after a login, with the sample's player and activities, and with its server on (`server.on`).
///
///   StandInHost standIn(sample);
///   FeatureLayer layer(standIn.host({.sound = &engineSound}));
///   standIn.attach(layer);
///   game::install(layer);
///   ...
///   standIn.clear();  // before the layer goes
class QEL_STANDIN_EXPORT StandInHost {
 public:
  /// The sample must outlive it.
  explicit StandInHost(const Sample& sample);
  StandInHost(const StandInHost&) = delete;
  StandInHost& operator=(const StandInHost&) = delete;
  ~StandInHost();

  /// The stand-in's services, with those of `swaps` in their place. Its own `timers`, `procedure` and `maths` read
  /// the swapped clock from now on, or its own clock again when none is swapped; a running count-down keeps its
  /// seconds. The clock must outlive them.
  Host host(const Swaps& swaps = {});
  /// The page stack, the hub and the host's pages make their pages through this layer from now on.
  void attach(FeatureLayer& layer);
  /// The layer attached; null before `attach`.
  FeatureLayer* layer() const { return stage.layer; }

  /// One frame: time passes, the server's replies arrive, actions run, the attached layer updates, the entered pages
  /// tick (the stack's, then those that the host opened itself), and what they queue is carried out.
  void frame(float seconds);
  /// Carries out the queued messages and destroys what was removed. Call it after a touch.
  void settle();
  /// Closes every page and destroys every node. Their page objects use the layer as they die, so call it before the
  /// layer goes.
  void clear();

  /// The layer's pages that the scene has made so far, embedded ones too.
  const PageNames& pagesMade() const { return pagesMade_; }

  const Sample& sample;
  Complaints complaints;
  Services services{sample, complaints};
  Server server{sample, complaints};
  Scene scene;
  Stage stage{sample, services, server, scene};

 private:
  SceneLinks links();
  /// Read once for each quality: the sample does not change once the stand-in runs.
  Color3B qualityColor(int quality);

  PageNames pagesMade_;
  std::vector<std::pair<int, Color3B>> qualityColors_;
};

}  // namespace qel::standin
