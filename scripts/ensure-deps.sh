#!/usr/bin/env bash
# Makes sure the packages the build and the tests need are on this Debian machine: installs the
# missing ones when run as root, otherwise names them and stops. Extra package names may be given
# as arguments (scripts/test.sh adds what only the tests need).
set -euo pipefail

packages=(cmake ninja-build g++ libncurses-dev libgtest-dev libcli11-dev nlohmann-json3-dev libtomlplusplus-dev pkg-config libcairo2-dev libpango1.0-dev fonts-dejavu-core tmux python3 "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# A fresh machine may still be running its own package jobs: wait for the lock, not fail on it.
apt_options=(-o DPkg::Lock::Timeout=300 -o Acquire::Retries=3)

# A mirror that stumbles once should not stop the build: one more try after a pause.
twice() {
  "$@" && return 0
  echo "'$*' failed; trying once more in 10 s" >&2
  sleep 10
  "$@"
}

echo "Installing: ${missing[*]}"
twice apt-get "${apt_options[@]}" update -qq
twice apt-get "${apt_options[@]}" install -y -qq "${missing[@]}" >/dev/null
