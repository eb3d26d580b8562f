// A sample written to a temporary folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "qel/standin/services/sample.h"

namespace qel::standin {

using SampleTexts = std::map<std::string, std::string>;  ///< By path.

// The folder is removed on every way out, also when the sample throws, so a Sample must have read
// all it needs by the end of its constructor.
inline Sample sampleOf(const SampleTexts& files) {
  struct Folder {
    ~Folder() { std::filesystem::remove_all(path); }
    // The process id keeps test programs that run side by side apart.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("qel_sample_" + std::to_string(getpid()));
  } const root;
  for (const auto& [path, text] : files) {
    std::filesystem::create_directories((root.path / path).parent_path());
    // The temporary stream is closed at the end of this statement, before the sample reads the
    // file.
    std::ofstream(root.path / path) << text;
  }
  return Sample(root.path);
}

/// Empty when the files are accepted.
inline std::string errorOf(const SampleTexts& files) {
  try {
    sampleOf(files);
    return {};
  } catch (const SampleError& error) {
    return error.what();
  }
}

}  // namespace qel::standin
