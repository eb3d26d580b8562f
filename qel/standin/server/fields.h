// One level of Protocol Buffers text format, read without a schema: a body's type depends on its opcode.
#pragma once

#include <string>
#include <vector>

#include "qel/standin/services/sample.h"

namespace qel::standin {

/// `name: value` or `name { value }`.
struct Field {
  std::string name;
  std::string value;  ///< What stands between the quotes or braces, as written but without comments.
  std::string path;
  int line = 1;

  /// The fields that the value holds. Throws `SampleError`.
  std::vector<Field> fields() const;
  [[noreturn]] void fail(const std::string& why) const { throw SampleError(path, line, why); }
};

}  // namespace qel::standin
