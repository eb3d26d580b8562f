// What a host meets on its second day, played apart from the first.
#pragma once

#include <string>
#include <vector>

namespace qel::standin {
class Sample;
}

/// Plays it on the stand-in's host with the host's own clock and network, and tells what went wrong; nothing when all
/// went as it should.
std::vector<std::string> playDayTwo(const qel::standin::Sample& sample);
