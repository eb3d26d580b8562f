# Shared by the scripts: the packages, and the build of a preset. Source it from bash.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

packages=(
  g++ clang-16 clang-format-16 clang-tidy-16 libclang-rt-16-dev llvm-16 cmake ninja-build ccache mold pkg-config
  protobuf-compiler libprotobuf-dev python3-protobuf nlohmann-json3-dev libfmt-dev libutfcpp-dev
  libpugixml-dev libcli11-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
)

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here, so nothing is installed. The build needs what Debian 12 calls: ${packages[*]}" >&2
    return
  fi
  local installed missing=() sudo=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
  for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build <preset> [<target>...]
build() {
  local preset=$1
  shift
  install_packages
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  ninja -C "$root/build/$preset" -j "$jobs" "$@" >&2
}
