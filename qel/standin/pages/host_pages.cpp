// The plain panel that stands for each of the host's other pages.
#include "qel/standin/pages/host_pages.h"

#include <fmt/core.h>

#include "qel/framework/common/text.h"
#include "qel/standin/pages/drawing.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/services/words.h"

namespace qel::standin {
namespace {

// Turns table rows into plain panels, one layout serving many pages. Arguments wait in a map under
// the page's name until the page is constructed, or are drawn at once into a panel already open.
// Drawing gathers the rows of that page into a title, lines of text and buttons, and a pressed
// button performs its row's actions on the stage. Opening and leaving go through the bus instead
// of touching the stack directly.
constexpr std::size_t kColumns = 3;

/// "$1" stands for the first word that the page was given.
void performAll(Stage& stage, std::string actions, std::string_view firstWord) {
  // Only the first "$1" is replaced, and before the split, so it may stand in whichever action
  // needs it.
  if (const std::size_t at = actions.find("$1"); at != std::string::npos) actions.replace(at, 2, firstWord);
  for (const auto action : Split(actions, ";")) {
    if (!trim(action).empty()) stage.perform(action);
  }
}

/// The title and the text of the entry that the task page has chosen.
std::string chosenTaskHelp(Stage& stage) {
  const auto table = stage.sample.table("TaskHelpTable.txt");
  const int row = stage.services.blackBoard.SellectHelpID;
  // With 5 lines the valid rows are 1 to 4; another choice gives an empty text.
  if (!table || row < 1 || row >= table->getLineCount()) return {};
  return fmt::format("{}\n{}", table->cell(row, "name"), table->cell(row, "text"));
}

}  // namespace

void HostPages::construct(ScenePage& page, bool popup) {
  page.loadPtxiFile(popup ? "HostPanel" : "HostArea");
  page.registerFunctionHandler([this, &page](std::string_view event) {
    if (event == "onClose") leave(page.name());
  });
  if (page.name() == "TaskSystemHelpPopPage") return draw(page, chosenTaskHelp(stage_));
  // Taking the entry out makes the arguments serve one construction: a page opened again without
  // new ones shows none.
  const auto given = arguments_.extract(page.name());
  draw(page, given ? given.mapped() : "");
}

void HostPages::give(std::string_view name, std::string_view arguments) {
  // Kept also when the page is open, as a push makes it anew.
  arguments_[std::string(name)] = arguments;
  for (const auto& page : stage_.scene.pages()) {
    // A page whose layout has no such variable is not redrawn, but still has its arguments stored.
    if (page->name() == name && page->find("hostArguments")) draw(*page, arguments);
  }
}

void HostPages::open(std::string_view name, std::string arguments) {
  stage_.bus.defer([this, page = std::string(name), given = std::move(arguments)] {
    // Stored in the same deferred step as the push, so that the page finds them when it is
    // constructed.
    arguments_[page] = given;
    stage_.stack.push(page);
  });
}

void HostPages::leave(std::string_view name) {
  if (name == Fights::kName) return stage_.fights.end();
  stage_.bus.post(MsgMainFramePopPage{std::string(name)});
}

void HostPages::draw(ScenePage& page, std::string_view arguments) {
  bool known = false;
  std::string lines(arguments);
  std::vector<std::shared_ptr<SceneContainer>> buttons;
  stage_.sample.forEachRow("HostPages.txt", [&](TableRow row) {
    if (row.cell("page") != page.name()) return;
    known = true;
    if (!row.cell("title").empty()) setText(page, "hostTitle", row.cell("title"));
    for (const auto& variable : splitWords(row.cell("shows"))) {
      const Board& board = stage_.services.blackBoard;
      if (!board.hasVarible(variable)) continue;
      // Given the argument "7" and a variable X of 3, the text becomes "7", then "X = 3" on a line
      // of its own.
      lines += fmt::format("{}{} = {}", lines.empty() ? "" : "\n", variable, board.getVarible(variable));
    }
    if (row.cell("button").empty()) return;
    // The handler keeps copies, as the row and the view of the arguments may be gone by the time
    // of a press.
    auto press = [this, actions = row.text("actions"), word = std::string(splitFirstWord(arguments).first)] {
      performAll(stage_, actions, word);
    };
    buttons.push_back(makeButton(stage_.scene, "HostButton", row.cell("button"), std::move(press)));
  });
  if (!known) stage_.scene.complain("unknown page " + page.name());
  if (Sprite* picture = page.getVarSprite("hostPicture")) picture->setTexture(page.name());
  setText(page, "hostName", page.name());
  setText(page, "hostArguments", lines);
  setVisible(page, "hostGiven", !lines.empty());
  // Fewer than three buttons get that many columns, so two are centred as a pair.
  fillGrid(page, "hostButtons", buttons, std::min(buttons.size(), kColumns));
}

}  // namespace qel::standin
