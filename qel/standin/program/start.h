// Starts the game on any one of its pages.
#pragma once

#include <memory>
#include <string>

#include "qel/standin/driver/driver.h"

namespace qel::standin {

/// A fresh game, its server on, with the page in front and filled. That is the work of the page's set-up, or else of a
/// tour, played as far as the page; a page that has neither is simply opened. Throws for an unknown page, and
/// `TourError` when a tour that names the page breaks before it. The host is as harsh as `harshness` says from the
/// start.
std::unique_ptr<Driver> startOn(const Sample& sample, const std::string& page, const Harshness& harshness = {});

/// Whether the page is the one in front, or is shown inside it.
bool isInFront(Driver& driver, const std::string& page);

}  // namespace qel::standin
