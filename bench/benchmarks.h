// What scripts/bench measures. Drawing and the scripted server are never in the timed part.
#pragma once

#include "qel/standin/services/sample.h"

namespace qel::bench {

// The sample must outlive the run.

/// "page/<name>" for every page, "reward_list" and "start_up".
void registerPages(const standin::Sample& sample);
/// "list/parse/<rows>", "list/parse_into_kept/<rows>", "list/open/<rows>", "list/fill/<rows>", "list/idle/<rows>",
/// "list/scroll/<rows>" and "list/heap/<rows>".
void registerLists(const standin::Sample& sample);
/// "memory/visits/<name>" for every page: the heap that a first visit and a second leave behind; "memory/every_page":
/// what a round of every page leaves, and a second round.
void registerMemory(const standin::Sample& sample);

}  // namespace qel::bench
