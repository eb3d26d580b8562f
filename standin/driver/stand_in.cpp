// Puts the stand-in's parts together as a host, and runs its frames.
#include "standin/driver/stand_in.h"

#include <cmath>

#include <fmt/core.h>

#include "framework/feature_layer.h"
#include "standin/pages/stage.h"

namespace qel::standin {

// The members are built in the order they are declared, and later ones take references to earlier
// ones, so that order must be kept. The callbacks from `links` reach the stage and the layer,
// which do not exist yet when the scene receives them; they must not be called before construction
// is over.
struct StandIn::Parts {
  // The layer is built last and needs the stage for its host, so the stage can learn of the layer
  // only here.
  explicit Parts(const Sample& data) : sample(data) { stage.layer = &layer; }
  /// The pages go first: they use the layer and the host as they die.
  ~Parts() {
    // Without these calls the layer, being the last member, would be destroyed before the stage
    // and the scene.
    stage.stack.clear();
    scene.clear();
  }

  SceneLinks links() {
    return {
        .layout = [this](std::string_view name) -> std::optional<LayoutSource> {
          const SampleFile* file = sample.layout(name);
          if (!file) return std::nullopt;
          return LayoutSource{file->path, file->text};
        },
        .text = [this](std::string_view key) { return services.language.getString(key); },
        .qualityColor =
            [this](int quality) {
              const std::string* color = sample.setting(fmt::format("FrameColor_Quality{}", quality));
              // A quality without a setting gets the default colour.
              return color ? services.converter.parseColor3B(*color) : Color3B{};
            },
        .construct = [this](std::string_view name, PtxScriptContainer& page) { return construct(name, page); },
        .buttonPressed = [this](const MsgButtonPressed& message) { stage.bus.post(message); },
        .lettering = [this](std::string_view image) { return activityNamedBy(image); },
        .imageSize = [this](std::string_view file) { return imageSize(file); },
    };
  }

  std::optional<Size> imageSize(std::string_view file) const {
    const auto row = sample.findRow("ImageSizes.txt", "image", file);
    if (!row) return std::nullopt;
    return Size{static_cast<float>(row->number("width")), static_cast<float>(row->number("height"))};
  }

  bool construct(std::string_view name, PtxScriptContainer& page) {
    // A page "Shop" is built by the layer's "qelCreat_Shop". Its name is recorded only when that
    // succeeds.
    if (!layer.construct(fmt::format("qelCreat_{}", name), page)) return false;
    pagesMade.emplace(name);
    return true;
  }

  /// The activity list shows nothing but each activity's banner.
  std::string_view activityNamedBy(std::string_view banner) const {
    const auto row = sample.findRow("AdventureConfig.txt", "navPic", banner);
    // Without a row for the banner the name is empty.
    return row ? row->cell("name") : "";
  }

  const Sample& sample;
  PageNames pagesMade;
  Complaints complaints;
  Services services{sample, complaints};
  Server server{sample, complaints};
  Scene scene{complaints, links()};
  Stage stage{sample, services, server, scene};
  // One object may fill several of the host's places: the scene serves as engine, animations and
  // masks, and the fights as both scenes and fight.
  FeatureLayer layer{Host{
      .engine = scene,
      .ptx = stage.ptx,
      .animations = scene,
      .masks = scene,
      .sound = services.sound,
      .mainFrame = stage.stack,
      .messages = stage.bus,
      .notices = stage.notices,
      .popups = stage.popups,
      .scenes = stage.fights,
      .fight = stage.fights,
      .blackBoard = services.blackBoard,
      .packets = stage.connection,
      .serverData = services.serverData,
      .dragonSouls = services.dragonSouls.all(),
      .procedure = services.procedure,
      .resources = services.resources,
      .tables = services.tables.all(),
      .tableReaders = services.tableReaders,
      .language = services.language,
      .settings = services.settings,
      .timers = services.timers,
      .maths = services.maths,
      .converter = services.converter,
      .scriptMath = services.scriptMath,
      .wordFilter = services.wordFilter,
      .libOS = services.libOS,
      .userDefault = services.userDefault,
      .clock = services.clock,
      .random = services.random,
      .log = services.log,
  }};
};

StandIn::StandIn(const Sample& sample, const Install& install) : parts_(std::make_unique<Parts>(sample)) {
  // Features go onto the layer before the main page opens, because building a page asks the layer
  // for it by name. An empty `install` is skipped.
  if (install) install(layer());
  layer().GamePrecedure_preEnterMainMenu();
  stage().stack.change(MainPage::kName);
  settle();
}

// Defined here, where Parts is complete, as the unique_ptr needs that to delete it.
StandIn::~StandIn() = default;

void StandIn::frame(float seconds) {
  // A step that is negative, infinite or not a number becomes 0: the frame still runs, but no time
  // passes.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // Messages already waiting are delivered before time moves. The clock then goes ahead of the
  // connection and the scene, and what those two post is delivered before the layer's update and
  // the page stack's tick, whose own messages go out at the end.
  settle();
  services().clock.advance(seconds);
  stage().connection.tick();
  scene().advance(seconds);
  settle();
  layer().GamePrecedure_update();
  stage().stack.tick();
  settle();
}

void StandIn::settle() { stage().bus.settle(); }

Complaints& StandIn::complaints() { return parts_->complaints; }
Services& StandIn::services() { return parts_->services; }
Server& StandIn::server() { return parts_->server; }
Scene& StandIn::scene() { return parts_->scene; }
Stage& StandIn::stage() { return parts_->stage; }
const Host& StandIn::host() const { return parts_->layer.host(); }
FeatureLayer& StandIn::layer() { return parts_->layer; }
const PageNames& StandIn::pagesMade() const { return parts_->pagesMade; }

}  // namespace qel::standin
