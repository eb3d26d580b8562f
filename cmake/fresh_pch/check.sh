#!/usr/bin/env bash
# check.sh <compiler> <launcher, or ""> <folder>: builds a library with a precompiled header made by qel_precompile,
# which holds a system header of the folder's own. Then it moves that header's time back, as an upgrade of its package
# does, and forward, as a newer copy does, each time edits the source and builds again. Each build must succeed.
set -euo pipefail
qel=$(cd "$(dirname "$0")/../.." && pwd)
compiler=$1 launcher=$2 work=$3

rm -rf "$work"
mkdir -p "$work/system" "$work/source"
# A cache of its own, which hands back the first build's precompiled header as the shared one would.
export CCACHE_DIR=$work/ccache

cat >"$work/system/upgraded.h" <<'HEADER'
#pragma once
inline int upgraded() { return 1; }
HEADER
cat >"$work/source/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(fresh_pch LANGUAGES CXX)
include(${QEL}/cmake/qel.cmake)
add_library(probe STATIC probe.cpp)
target_include_directories(probe PRIVATE ${QEL})
target_include_directories(probe SYSTEM PRIVATE ${SYSTEM})
qel_precompile(probe <upgraded.h>)
PROJECT
edit() { echo "int probe$1() { return upgraded(); }" >"$work/source/probe.cpp"; }

edit 0
cmake -S "$work/source" -B "$work/build" -G Ninja --log-level=WARNING -DQEL="$qel" -DSYSTEM="$work/system" \
  -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
ninja -C "$work/build" >/dev/null


touch -d '2001-01-01' "$work/system/upgraded.h"
edit 1
ninja -C "$work/build" >/dev/null || { echo "The build failed after a system header's time went back." >&2; exit 1; }

touch -d '+1 minute' "$work/system/upgraded.h"
edit 2
ninja -C "$work/build" >/dev/null || { echo "The build failed after a system header's time went forward." >&2; exit 1; }
echo "A precompiled header survived a system header's time going back and forward."
