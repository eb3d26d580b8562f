// The replies that the host itself takes.
#pragma once

#include <string_view>

#include "qel/standin/export.h"

namespace qel::standin {

class Stage;

/// Runs before any page hears of the reply: the stand-in's connection calls it, and so does a network of the host's own
/// that keeps the stand-in's services. Bytes that do not decode change nothing; a refresh that it posts waits for the
/// bus to settle.
QEL_STANDIN_EXPORT void applyHostReply(Stage& stage, int opcode, std::string_view bytes);

}  // namespace qel::standin
