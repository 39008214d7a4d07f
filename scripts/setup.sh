#!/usr/bin/env bash
# Installs the Debian packages that are missing: always those that building and running the
# player need, and, when asked, those that the tests or the benchmarks add.
#
#   scripts/setup.sh            build and run
#   scripts/setup.sh test       ... and the tests
#   scripts/setup.sh bench      ... and the benchmarks
set -euo pipefail

build_packages=(
  cmake g++ make ninja-build pkg-config
  libturbojpeg0-dev libjpeg62-turbo-dev libx11-dev libxext-dev
)
test_packages=(
  libgtest-dev
  xvfb xdotool x11-utils x11-apps x11-xkb-utils imagemagick valgrind
  openbox metacity wmctrl
)
bench_packages=(
  libbenchmark-dev libsdl2-dev libxdamage-dev libxtst-dev
  xvfb xdotool x11-utils feh
)

packages=("${build_packages[@]}")
for extra in "$@"; do
  case $extra in
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${bench_packages[@]}") ;;
    *) echo "setup: unknown package list '$extra' (test or bench)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing Debian packages: ${missing[*]}" >&2
  echo "setup: run as root, or install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
