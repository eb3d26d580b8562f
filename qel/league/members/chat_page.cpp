// The league's own chat page. Nothing opens it: the bottom bar leads to the host's chat.
#include "qel/league/common/league_page.h"
#include "qel/league/members/install.h"

namespace qel::league {
namespace {

class LeagueChatPage final : public LeaguePage {
 public:
  explicit LeagueChatPage(const PageContext& context) : LeaguePage(context, "LeagueChatPage.ptxi") {}
};

}  // namespace

void installChatPage(FeatureLayer& layer) { layer.definePage<LeagueChatPage>("LeagueChatPage"); }

}  // namespace qel::league
