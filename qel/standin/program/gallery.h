// The pictures of tours, as files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "qel/standin/services/sample.h"
#include "qel/standin/window/camera.h"

namespace qel::standin {

/// "<folder>/<name>".
std::string nameOf(const SampleFile& tour);

class Gallery {
 public:
  explicit Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Removes the pictures that the tour left on an earlier run.
  void begin(const SampleFile& tour);
  /// Answers whether the picture is the same as the tour's one before.
  bool add(const Scene& scene, std::string_view page, std::string_view caption);
  /// Writes the tour's contact sheet. `error` is empty unless the tour failed.
  void end(std::string_view error);
  /// Gives the path of index.html.
  std::filesystem::path writeIndex() const;

 private:
  std::filesystem::path folder_;
  Camera camera_;
  std::string feature_;
  std::string tour_;
  std::vector<Surface> thumbnails_;  ///< Of the present tour.
  std::string lastPixels_;           ///< Of its last picture.
  std::string contents_;
  std::string body_;
};

}  // namespace qel::standin
