// Names the picture files and writes the page that shows them.
#include "qel/standin/program/gallery.h"

#include <fstream>

#include <fmt/core.h>

namespace qel::standin {
namespace {

// Saves the pictures of tours and builds an HTML index of them. For each tour the calls run
// `begin`, then `add` for a picture at a time, then `end`; `writeIndex` comes after the last tour.
// Pictures reach the disk at once, while the links and the body of the index gather in two strings
// until then. The thumbnails belong to one tour, number its pictures and make up its contact
// sheet.
constexpr std::string_view kHead = R"(<!doctype html>
<meta charset="utf-8">
<title>Tours</title>
<style>
  body { margin: 2em; background: #12142b; color: #e8e6f0; font-family: sans-serif }
  h1, h2, a { color: #e9be62 }
  nav a { margin-right: 1em }
  figure { display: inline-block; width: 320px; margin: 0 12px 16px 0; vertical-align: top }
  img { width: 320px; height: 480px; border-radius: 6px }
  pre { color: #ff7466 }
</style>
<h1>Tours</h1>
)";

std::string escaped(std::string_view text) {
  std::string html;
  for (const char letter : text) {
    // The four letters that HTML treats specially become numeric references, `<` turning into
    // `&#60;`. The bytes of UTF-8 text pass through unchanged.
    html += std::string_view("<>&\"").find(letter) == std::string_view::npos ? std::string(1, letter)
                                                                             : fmt::format("&#{};", int{letter});
  }
  return html;
}

}  // namespace

std::string nameOf(const SampleFile& tour) { return (std::filesystem::path(tour.folder) / tour.name).string(); }

void Gallery::begin(const SampleFile& tour) {
  tour_ = nameOf(tour);
  thumbnails_.clear();
  // The feature is the first folder, `shop` for `shop/gems/buy`. A heading is written only when it
  // changes, so tours of one feature must come one after another to share it.
  if (const auto feature = escaped(tour_.substr(0, tour_.find('/'))); feature != feature_) {
    feature_ = feature;
    contents_ += fmt::format("<a href=\"#{0}\">{0}</a>\n", feature);
    body_ += fmt::format("<h2 id=\"{0}\">{0}</h2>\n", feature);
  }
  body_ += fmt::format("<h3>{}</h3>\n", escaped(tour_));

  std::filesystem::create_directories(folder_ / tour.folder);
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder_ / tour.folder)) {
    // The dot belongs to the match: clearing the tour `buy` removes `buy.01.ShopPage.png` but
    // leaves `buyall.01.ShopPage.png` alone.
    if (file.extension() == ".png" && file.filename().string().starts_with(tour.name + '.')) remove(file);
  }
}

bool Gallery::add(const Scene& scene, std::string_view page, std::string_view caption) {
  const auto file = fmt::format("{}.{:02}.{}.png", tour_, thumbnails_.size() + 1, page);
  auto& picture = camera_.shoot(scene);
  savePng(picture, folder_ / file);
  std::string pixels(static_cast<const char*>(picture.pixels), static_cast<std::size_t>(picture.pitch) * picture.h);
  // The pixels of the tour before are still held here, so the first picture of a tour is never
  // called the same.
  const bool same = !thumbnails_.empty() && pixels == lastPixels_;
  lastPixels_ = std::move(pixels);
  thumbnails_.push_back(halved(picture));
  body_ += fmt::format(
      "<figure><a href=\"{0}\"><img src=\"{0}\" loading=\"lazy\" alt=\"{1}\"></a>"
      "<figcaption><b>{1}</b> {2}</figcaption></figure>\n",
      escaped(file), escaped(page), escaped(caption));
  return same;
}

void Gallery::end(std::string_view error) {
  if (!error.empty()) body_ += fmt::format("<pre>{}</pre>\n", escaped(error));
  if (thumbnails_.empty()) return;
  const auto sheet = tour_ + ".sheet.png";
  savePng(*contactSheet(thumbnails_), folder_ / sheet);
  body_ += fmt::format("<p><a href=\"{}\">All of {} on one sheet</a></p>\n", escaped(sheet), escaped(tour_));
}

std::filesystem::path Gallery::writeIndex() const {
  std::filesystem::create_directories(folder_);
  const auto path = folder_ / "index.html";
  std::ofstream file(path);
  // The flush forces the buffered text out, so that a failed write shows in the check below.
  file << kHead << "<nav>\n" << contents_ << "</nav>\n" << body_ << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.string());
  return path;
}

}  // namespace qel::standin
