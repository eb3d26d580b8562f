// Plays a tour, whose language docs/tours.md describes.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "qel/standin/driver/driver.h"
#include "qel/standin/services/sample.h"

namespace qel::standin {

/// What passes after each step of the player or the server, so that replies arrive and lists move in.
inline constexpr double kPauseSeconds = 0.5;

/// By name: code that fills the parameters of a page, which a text file cannot.
using Setups = std::map<std::string, std::function<void(Driver&)>, std::less<>>;
/// Answers whether the picture is the same as the one that it took before in this tour.
using TakePicture = std::function<bool(std::string_view caption)>;

/// "file:line: why".
struct TourError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Turns the driver's server on. Throws `TourError` at the first step that fails or draws a complaint, and at a picture
/// that repeats the one before it unless the tour says that nothing changes. It ends early when `stopsBefore` answers
/// true for the number of the next step's line.
void playTour(const SampleFile& tour, Driver& driver, const Setups& setups, const TakePicture& takePicture = {},
              const std::function<bool(int line)>& stopsBefore = {});

}  // namespace qel::standin
