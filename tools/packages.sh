# shellcheck shell=bash
# The Debian packages that the project needs, and a function that installs the missing ones.

game_packages=(
  g++ cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libpugixml-dev libglm-dev libcli11-dev nlohmann-json3-dev
  default-jdk-headless fonts-play xdg-utils
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)
lint_packages=(clang-format clang-tidy)
asset_packages=(
  blender python3 python3-numpy python3-scipy python3-cairo python3-pil fonts-play
  sox libsox-fmt-base libsox-fmt-mp3
)

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that your system's equivalents are installed: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
