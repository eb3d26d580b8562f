// Acts as the player and as the server, for tests and tours.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/host/host.h"
#include "qel/standin/driver/stand_in.h"
#include "qel/standin/driver/target.h"
#include "qel/standin/pages/harshness.h"
#include "qel/standin/server/answer.h"

namespace qel::standin {

/// As a `Target` it is the page in front, with its embedded pages or hub sub page. The stand-in starts with the first
/// step that needs it. Its server is off until `serve`.
class Driver : public Target {
 public:
  using Lines = std::vector<std::string>;

  /// The sample must outlive the driver.
  Driver(const Sample& sample, Install install);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // Setting the stage. Change the sample first: the layer and the host read some of it only once.

  /// This driver's own view of the sample.
  Sample& sample();
  /// Rows end with a line feed and cells with a tab; row 0 is the header.
  void setTable(std::string_view file, std::string_view rows);
  /// Changes or adds rows of a table that the sample has. The header names some of its columns, the first of them the
  /// key: a row replaces the cells of those columns in each row of its key, or else is added with the rest empty.
  void setRows(std::string_view file, std::string_view rows);
  void setText(std::string_view key, std::string_view text);
  void setSetting(std::string_view key, std::string_view value);
  void setLayout(std::string_view name, std::string_view xml);
  /// A named value of the services, such as "level" or "tool.10046".
  void set(std::string_view name, std::string_view value);
  void set(std::string_view name, std::int64_t value);
  /// Reads a named value, such as "default.Key" for a user default.
  std::string get(std::string_view name);
  void setBlackBoard(std::string_view key, std::string_view value);
  /// What the word filter and the league password check accept, in place of the sample's rules.
  void acceptWords(std::function<bool(std::string_view text)> accepts);
  void acceptSecrets(std::function<bool(std::string_view text)> accepts);

  // The host's harshness.

  /// Kind unless set. It holds for the stand-in from its start, after the start-up's answers, or from now on.
  void setHarshness(const Harshness& harshness);
  const Harshness& harshness() const { return harshness_; }
  /// The answers on their way late, held back or waiting for their time.
  int lateAnswers();
  /// Delivers the oldest of them now, or all of them in order; it is an error when there is none.
  void releaseAnswer();
  void releaseAnswers();
  /// As when the host opens a page of its own over the page in front (in the hub, over its sub page) and closes it
  /// `seconds` later: the page is exited, and entered again without a load unless it has closed meanwhile. Requests on
  /// their way stay so.
  void leaveAndReturn(double seconds = 0);
  /// As when the app goes to the background and comes back `seconds` later: the layer hears both, and its pages are
  /// away meanwhile, which the harsh host's time-outs heed.
  void background(double seconds = 0);

  // The player.

  /// Pushes the page, changes to it, pops it.
  void open(std::string_view name);
  void show(std::string_view name);
  void close(std::string_view name);
  /// Changes to the hub, on the activity of that `adventureType`; switches to it when the hub is open.
  void openActivity(int type);
  /// Closes what is in front: the text input, a cover, a stacked page; else goes to the main page.
  void back();
  /// Confirms the open text input.
  void type(std::string_view text);
  void post(GameMessage message);
  /// Frames of a sixtieth of a second. A long wait takes longer frames, of a second at most.
  void frames(int count = 1);
  /// Frames in which no time passes: replies arrive, actions run and pages tick, but no clock moves.
  void stillFrames(int count = 1);
  void wait(double seconds);

  // The server.

  /// With the server on, the sample's rules answer each request on the next frame.
  void serve(bool on = true);
  void setServerState(std::string_view name, std::string_view value);
  /// Delivers a reply or push now, or late as the harshness says. The fields are in text format, of the type declared
  /// for the opcode.
  void reply(int opcode, std::string_view fields = {});
  void replyBytes(int opcode, std::string_view bytes);
  /// The request of that opcode fails; by default the newest sent that expects a reply.
  void fail(Failure failure, std::optional<int> request = std::nullopt);
  /// Plays a fight from its start, which follows its reply, to the rebuilding of the pages named to `SceneMgr`.
  void fight(Fight result = {});

  // What can be seen.

  /// From the bottom: the main page, the hub's sub page, the stacked pages, the covers.
  Lines pages();
  /// An open or embedded page; `nth` counts those of one name from 0.
  Target page(std::string_view name, int nth = 0);
  bool isOpen(std::string_view name);
  /// Whether the touch blocker is up, and whether the text input is.
  bool blocked();
  bool typing();
  /// The text of a key, with "#v1#", "#v2#"... replaced by the values.
  std::string tr(std::string_view key, const Lines& values = {});

  // What has happened. Each takes the lines since its last call.

  /// Requests, as "249 version: 1 id: 2".
  Lines sent();
  /// The same requests as the server receives them, taken apart from `sent`.
  std::vector<Packet> sentBytes();
  /// Notices, as they were given: a key stays a key.
  Lines notices();
  /// Posted messages, as "PushPage RechargePage" or "AdventureRemoveItem 3".
  Lines messages();
  /// Calls to the host, as "playEffect x.mp3" or "showResInfo 60000 10046".
  Lines calls();
  Lines log();
  Lines complaints();

  UserBasicInfo& player();
  const Host& host();
  FeatureLayer& layer();
  StandIn& standIn();

 private:
  std::unique_ptr<Sample> sample_;
  Install install_;
  std::unique_ptr<StandIn> standIn_;
  Harshness harshness_;
};

}  // namespace qel::standin
