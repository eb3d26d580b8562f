// The loading popup, "CommonLoadingPage": a bar that fills over the frames that the host names in "FrameLoadingFrame".
#include "qel/framework/page/common_page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr std::string_view kFramesVariable = "FrameLoadingFrame";
constexpr float fExpbarInitScale = 1;

/// Kept for an opening before which the host names no number of frames.
struct LoadingState {
  std::int64_t mTotalFrames = 0;
};

/// Rounded up, in whole numbers, so that the last frame shows exactly 100.
std::int64_t percentOf(std::int64_t frames, std::int64_t total) {
  return total > 0 ? (100 * frames + total - 1) / total : 0;
}

class CommonLoadingPage final : public CommonPage {
 public:
  explicit CommonLoadingPage(const PageContext& context) : CommonPage(context, {.ptxiFile = "BattleLoadingAni.ptxi"}) {}

 private:
  void onEnter() override {
    if (blackBoard().hasVarible(kFramesVariable)) state_.mTotalFrames = blackBoard().getVaribleAsUint(kFramesVariable);
    mFrames_ = 0;
    view().setVisible("mPersentageNode", true);
    show(0);
  }

  void onExecute() override {
    if (mFrames_ > state_.mTotalFrames) return;
    const auto percent = percentOf(mFrames_++, state_.mTotalFrames);
    if (percent != shown_ && view().node("mPersentage")) show(percent);
  }

  void show(std::int64_t percent) {
    shown_ = percent;
    view().setText("mPersentageTxt", fmt::format("{}%", percent));
    view().setScaleX("mPersentage", static_cast<float>(percent) / 100 * fExpbarInitScale);
  }

  LoadingState& state_ = layer().state<LoadingState>();
  std::int64_t mFrames_ = 0;
  std::int64_t shown_ = 0;
};

}  // namespace

void installCommonLoadingPage(FeatureLayer& layer) { layer.definePage<CommonLoadingPage>("CommonLoadingPage"); }

}  // namespace qel
