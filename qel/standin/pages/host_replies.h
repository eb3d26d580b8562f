// The replies that the host itself takes.
#pragma once

#include <string_view>

namespace qel::standin {

class Stage;

/// Runs before any page hears of the reply. Bytes that do not decode change nothing.
void applyHostReply(Stage& stage, int opcode, std::string_view bytes);

}  // namespace qel::standin
