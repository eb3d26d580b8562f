// Pages that only tell what happens to them, for the tests of the stage and the driver.
#pragma once

#include <fmt/core.h>

#include "qel/framework/page/page.h"
#include "tests/support/page_test.h"

namespace qel {

/// The pages "A", "B" and "C"; the activities 1 to 3, of the types 11 to 13, are theirs, and "C" is a pushed one.
class ProbeTest : public PageTest {
 protected:
  class Probe final : public Page {
   public:
    Probe(const PageContext& context, ProbeTest* test) : Page(context, "Probe"), test_(*test) {
      container().registerPacket(106);
      for (const GMsg id : {GMsg::MSG_MAINFRAME_POPPAGE, GMsg::MSG_ADVENTUREPAGE_HASCHANGE, GMsg::MSG_FIGHT_END}) {
        container().registerMessage(id);
      }
      keepSubscriptionsOnExit();
      onButton("onPress", [this] { note("press"); });
      onButton("onType", [this] { showInputbox(); });
      onInput([this](const std::string& typed) { note("typed " + typed); });
    }

   private:
    void note(std::string_view what) {
      test_.events_.push_back(fmt::format("{} {}", name(), what));
      if (test_.react) test_.react(test_.events_.back());
    }
    void onEnter() override { note("enter"); }
    void onExecute() override { ++test_.ticks; }
    void onExit() override { note("exit"); }
    void onUnload() override { note("unload"); }
    void onPacketError() override { note("error"); }
    void onReceivePacket(int opcode) override { note(std::to_string(opcode)); }
    void onReceiveMessage(const GameMessage& message) override {
      if (const auto* closed = getTrueType<MsgMainFramePopPage>(message)) return note("closed " + closed->pageName);
      note(getTrueType<MsgFightEnd>(message) ? "fight end" : "hub change");
    }

    ProbeTest& test_;
  };

  ProbeTest()
      : PageTest([this](FeatureLayer& made) {
          for (const auto* name : {"A", "B", "C"}) made.definePage<Probe>(name, this);
        }) {
    setLayout("Probe", R"(<HubFrame><button on="onPress" var="mPress"/><button on="onType" text="Type"/>
                          <scroll var="mContent"/></HubFrame>)");
    setTable("AdventureConfig.txt",
             "index\tname\tadventureType\ticonPic\tptxi\tcheckVersion\torderNo\tmusic\tmainType\n"
             "1\tFirst\t11\ta\tA\t0\t0\t0\t1\n2\tSecond\t12\tb\tB\t0\t0\t0\t2\n3\tThird\t13\tc\tC\t0\t0\t0\t3\n");
  }

  /// Takes the events since the last call, as "A enter".
  Lines events() { return std::exchange(events_, {}); }

  std::function<void(const std::string& event)> react;  ///< Runs inside the page's handler.
  int ticks = 0;

 private:
  Lines events_;
};

}  // namespace qel
