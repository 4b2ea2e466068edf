# Shared by the Windows scripts: the Debian packages each step needs, and
# the deb-src line that Qt's source comes through. Sourced, not run.

# The packages of each step, by what they are for.
declare -A windows_packages=(
  [mingw]="g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils"
  [wine]="wine wine64 xvfb xauth xdotool x11-utils imagemagick python3-xlib python3-pil fonts-liberation fonts-dejavu-core icewm"
  [package]="nsis zip unzip"
)

# Installs what the named steps need and is missing; says which package
# failed to install when one does.
windows_require_packages() {
  local missing=() step p
  for step in "$@"; do
    for p in ${windows_packages[$step]}; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
    for p in "${missing[@]}"; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        echo "error: the Debian package $p is missing and could not be installed" >&2
    done
    return 1
  fi
}

# apt-get source needs a deb-src line for the archive the binaries come from.
ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    "${sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/zorvane-src.list >/dev/null
  fi
  "${sudo[@]}" apt-get update -qq
}
