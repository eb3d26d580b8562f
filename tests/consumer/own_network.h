// What a host meets once it brings its own network and keeps the stand-in's services.
#pragma once

#include <string>
#include <vector>

namespace qel::standin {
class Sample;
}

/// Upgrades a dragon soul over the host's own network, whose replies come from the server's bytes in the folder, and
/// tells what went wrong; nothing when all went as it should.
std::vector<std::string> playOwnNetwork(const qel::standin::Sample& sample, const std::string& replies);
