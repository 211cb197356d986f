#!/usr/bin/env bash
# Installs the missing Debian packages among those of scripts/packages.txt and those given as arguments.
# Without root it asks sudo, and where that is impossible it says what to install and stops.
set -euo pipefail

missing=()
for package in $(grep -v '^#' "$(dirname "$0")/packages.txt") "$@"; do
  dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

give_up() {
  echo "These Debian 12 packages are missing: ${missing[*]}" >&2
  if ((EUID != 0)); then
    echo "Install them as root, then run this again:" >&2
  else
    echo "apt-get could not install them. Once it can, run this again, or install them yourself:" >&2
  fi
  echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
}

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || give_up
  as_root=(sudo)
  echo "Installing with sudo: ${missing[*]}" >&2
else
  echo "Installing: ${missing[*]}" >&2
fi
"${as_root[@]}" apt-get update -qq >&2 || give_up
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
  give_up
