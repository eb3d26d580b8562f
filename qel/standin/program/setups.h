// The named set-ups of tours and of `--page`; see docs/tours.md.
#pragma once

#include "qel/standin/driver/tour.h"

namespace qel::standin {

Setups allSetups();

}  // namespace qel::standin
