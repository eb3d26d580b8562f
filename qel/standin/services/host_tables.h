// The tables that the host itself reads.
#pragma once

#include <memory>

#include "qel/host/game_tables.h"
#include "qel/standin/export.h"
#include "qel/standin/services/sample.h"

namespace qel::standin {

/// Read when it is made. A table that the sample lacks is empty.
class QEL_STANDIN_EXPORT HostTables {
 public:
  explicit HostTables(const Sample& sample);
  ~HostTables();

  GameTables all() const;

 private:
  struct Managers;

  std::unique_ptr<const Managers> managers_;
};

}  // namespace qel::standin
