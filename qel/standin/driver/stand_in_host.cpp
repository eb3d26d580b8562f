// Puts the stand-in's parts together as a host, and runs its frames.
#include "qel/standin/driver/stand_in_host.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "qel/framework/feature_layer.h"

namespace qel::standin {
namespace {

template <class Service, class Own>
Service& either(Service* swapped, Own& own) {
  return swapped ? *swapped : own;
}

}  // namespace

// The scene is built before `stage` and the private members, which the callbacks of `links` use,
// so none of those callbacks may run until construction is complete.
StandInHost::StandInHost(const Sample& data) : sample(data), scene(complaints, links()) {}

// Clears while all members are still alive, since dying pages may use them.
StandInHost::~StandInHost() { clear(); }

SceneLinks StandInHost::links() {
  return {
      .layout = [this](std::string_view name) -> std::optional<LayoutSource> {
        const SampleFile* file = sample.layout(name);
        if (!file) return std::nullopt;
        return LayoutSource{file->path, file->text};
      },
      .text = [this](std::string_view key) { return services.language.getString(key); },
      .qualityColor = [this](int quality) { return qualityColor(quality); },
      .construct =
          [this](std::string_view name, PtxScriptContainer& page) {
            // Returns false without a layer, or when the layer does not make the page. For
            // "RechargePage" the layer is asked for "qelCreat_RechargePage", and only a success is
            // recorded in `pagesMade_`.
            if (!stage.layer || !stage.layer->construct(fmt::format("qelCreat_{}", name), page)) return false;
            pagesMade_.emplace(name);
            return true;
          },
      .buttonPressed = [this](const MsgButtonPressed& message) { stage.bus.post(message); },
      // The activity list shows nothing but each activity's banner.
      .lettering = [this](std::string_view banner) -> std::string_view {
        const auto row = sample.findRow("AdventureConfig.txt", "navPic", banner);
        return row ? row->cell("name") : "";
      },
      .imageSize = [this](std::string_view file) -> std::optional<Size> {
        const auto row = sample.findRow("ImageSizes.txt", "image", file);
        if (!row) return std::nullopt;
        return Size{static_cast<float>(row->number("width")), static_cast<float>(row->number("height"))};
      },
  };
}

Color3B StandInHost::qualityColor(int quality) {
  const auto known = std::ranges::find(qualityColors_, quality, &std::pair<int, Color3B>::first);
  if (known != qualityColors_.end()) return known->second;
  constexpr std::size_t kMostKept = 32;  // Qualities can come from a server.
  const std::string* setting = sample.setting(fmt::format("FrameColor_Quality{}", quality));
  const Color3B color = setting ? services.converter.parseColor3B(*setting) : Color3B{};
  // A missing setting is remembered too, as the default colour. Once 32 qualities are kept,
  // further ones still get their colour but are read from the sample each time.
  if (qualityColors_.size() < kMostKept) qualityColors_.emplace_back(quality, color);
  return color;
}

Host StandInHost::host(const Swaps& swaps) {
  services.time.follow(swaps.clock);
  // Designated initializers must follow the order in which `Host` declares its members. The scene
  // stands in for three services and `stage.fights` for two; each can be swapped alone.
  return Host{
      .engine = either(swaps.engine, scene),
      .ptx = either(swaps.ptx, stage.ptx),
      .animations = either(swaps.animations, scene),
      .masks = either(swaps.masks, scene),
      .sound = either(swaps.sound, services.sound),
      .mainFrame = either(swaps.mainFrame, stage.stack),
      .messages = either(swaps.messages, stage.bus),
      .notices = either(swaps.notices, stage.notices),
      .popups = either(swaps.popups, stage.popups),
      .scenes = either(swaps.scenes, stage.fights),
      .fight = either(swaps.fight, stage.fights),
      .blackBoard = either(swaps.blackBoard, services.blackBoard),
      .packets = either(swaps.packets, stage.connection),
      .serverData = either(swaps.serverData, services.serverData),
      .dragonSouls = swaps.dragonSouls ? *swaps.dragonSouls : services.dragonSouls.all(),
      .procedure = either(swaps.procedure, services.procedure),
      .resources = either(swaps.resources, services.resources),
      .tables = swaps.tables ? *swaps.tables : services.tables.all(),
      .tableReaders = either(swaps.tableReaders, services.tableReaders),
      .language = either(swaps.language, services.language),
      .settings = either(swaps.settings, services.settings),
      .timers = either(swaps.timers, services.timers),
      .maths = either(swaps.maths, services.maths),
      .converter = either(swaps.converter, services.converter),
      .scriptMath = either(swaps.scriptMath, services.scriptMath),
      .wordFilter = either(swaps.wordFilter, services.wordFilter),
      .libOS = either(swaps.libOS, services.libOS),
      .userDefault = either(swaps.userDefault, services.userDefault),
      .clock = either(swaps.clock, services.clock),
      .random = either(swaps.random, services.random),
      .log = either(swaps.log, services.log),
  };
}

void StandInHost::attach(FeatureLayer& layer) { stage.layer = &layer; }

void StandInHost::frame(float seconds) {
  // A NaN, infinite or negative time becomes zero: the frame still runs, but no time passes.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  settle();
  // The clock moves before the replies arrive, so their handlers already read the new time.
  services.clock.advance(seconds);
  stage.connection.tick();
  scene.advance(seconds);
  // Carries out what replies and actions have queued before the layer updates and the pages tick,
  // so that both see the outcome within the same frame.
  settle();
  if (stage.layer) stage.layer->GamePrecedure_update();
  stage.stack.tick();
  settle();
}

void StandInHost::settle() { stage.bus.settle(); }

void StandInHost::clear() {
  // The pages leave the stack before the scene destroys the nodes.
  stage.stack.clear();
  scene.clear();
}

}  // namespace qel::standin
