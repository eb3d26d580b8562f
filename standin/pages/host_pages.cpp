/*
 * Fills each of the host's own pages from the rows of HostPages.txt that bear its name. Arguments
 * wait in `arguments_` under the page's name until `construct` takes them, and `draw` turns them
 * and the rows into text and buttons. Opening and leaving go through the message bus or the
 * fights, and do not touch the stack at once.
 */
#include "standin/pages/host_pages.h"

#include <fmt/core.h>

#include "standin/pages/helpers.h"
#include "standin/pages/stage.h"

namespace qel::standin {
namespace {

constexpr std::size_t kColumns = 3;

/// "$1" stands for the first word that the page was given.
void performAll(Stage& stage, std::string actions, std::string_view firstWord) {
  // Must precede the loop, whose views point into `actions`. Only the first "$1" is replaced.
  if (const std::size_t at = actions.find("$1"); at != std::string::npos) actions.replace(at, 2, firstWord);
  // An empty part ends the run: "a;;b" performs a alone.
  for (auto next = splitAt(actions, ';'); !next.first.empty(); next = splitAt(next.second, ';')) {
    stage.perform(next.first);
  }
}

/// The title and the text of the entry that the task page has chosen.
std::string chosenTaskHelp(Stage& stage) {
  const auto table = stage.sample.table("TaskHelpTable.txt");
  const int row = stage.services.blackBoard.SellectHelpID;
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
  // Extracting removes the entry, so arguments serve one construction.
  const auto given = arguments_.extract(page.name());
  draw(page, given ? given.mapped() : "");
}

// Redraws an open page that has the host's layout; otherwise the arguments wait, replacing earlier
// ones.
void HostPages::give(std::string_view name, std::string_view arguments) {
  for (const auto& page : stage_.scene.pages()) {
    if (page->name() == name && page->find("hostArguments")) return draw(*page, arguments);
  }
  arguments_[std::string(name)] = arguments;
}

void HostPages::open(std::string_view name, std::string arguments) {
  // Only a bus task may push. The name is copied because the view may be gone when the task runs.
  stage_.bus.defer([this, page = std::string(name), given = std::move(arguments)] {
    arguments_[page] = given;
    stage_.stack.push(page);
  });
}

void HostPages::leave(std::string_view name) {
  if (name == Fights::kName) return stage_.fights.end();
  stage_.bus.post(MsgMainFramePopPage{std::string(name)});
}

void HostPages::draw(ScenePage& page, std::string_view arguments) {
  const auto table = stage_.sample.table("HostPages.txt");
  bool known = false;
  std::string lines(arguments);
  std::vector<std::shared_ptr<SceneContainer>> buttons;
  // Row 0 holds the column names. A page may own several rows, and the last title that is not
  // empty wins.
  for (int row = 1; table && row < table->getLineCount(); ++row) {
    const auto cell = [&](std::string_view column) { return table->cell(row, column); };
    if (cell("page") != page.name()) continue;
    known = true;
    if (!cell("title").empty()) setText(page, "hostTitle", cell("title"));
    for (auto next = splitAt(cell("shows"), ' '); !next.first.empty(); next = splitAt(next.second, ' ')) {
      lines += fmt::format("\n{} = {}", next.first, stage_.services.blackBoard.getVarible(next.first));
    }
    if (cell("button").empty()) continue;
    buttons.push_back(
        makeButton(stage_.scene, "HostButton", cell("button"),
                   [this, actions = std::string(cell("actions")), word = std::string(splitAt(arguments, ' ').first)] {
                     // The button owns copies of both strings, as it outlives the views. With the
                     // arguments "4 7", "$1" becomes 4.
                     performAll(stage_, actions, word);
                   }));
  }
  if (!known) stage_.scene.complain("unknown page " + page.name());
  setText(page, "hostName", page.name());
  setText(page, "hostArguments", lines);
  // Replaces the old buttons, so drawing again does not double them.
  fillGrid(page, "hostButtons", buttons, kColumns);
}

}  // namespace qel::standin
