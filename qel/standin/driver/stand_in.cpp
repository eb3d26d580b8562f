// The stand-in's host with a layer of its own on it.
#include "qel/standin/driver/stand_in.h"

#include "qel/framework/feature_layer.h"
#include "qel/standin/driver/stand_in_host.h"

namespace qel::standin {

struct StandIn::Parts {
  explicit Parts(const Sample& sample) : host(sample) { host.attach(layer); }
  /// The pages go first: they use the layer and the host as they die.
  ~Parts() { host.clear(); }

  StandInHost host;
  FeatureLayer layer{host.host()};
};

StandIn::StandIn(const Sample& sample, const Install& install) : parts_(std::make_unique<Parts>(sample)) {
  if (install) install(layer());
  layer().GamePrecedure_preEnterMainMenu();
  stage().stack.change(MainPage::kName);
  settle();
}

StandIn::~StandIn() = default;

void StandIn::frame(float seconds) { parts_->host.frame(seconds); }
void StandIn::settle() { parts_->host.settle(); }

Complaints& StandIn::complaints() { return parts_->host.complaints; }
Services& StandIn::services() { return parts_->host.services; }
Server& StandIn::server() { return parts_->host.server; }
Scene& StandIn::scene() { return parts_->host.scene; }
Stage& StandIn::stage() { return parts_->host.stage; }
const Host& StandIn::host() const { return parts_->layer.host(); }
FeatureLayer& StandIn::layer() { return parts_->layer; }
const PageNames& StandIn::pagesMade() const { return parts_->host.pagesMade(); }

}  // namespace qel::standin
