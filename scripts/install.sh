# Sourced by ./play and ./check: installs the Debian packages that are missing.

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config npm ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libraqm-dev libutf8proc-dev libcurl4-openssl-dev libssl-dev libzip-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libcpp-httplib-dev libasio-dev
  libcairo2-dev libpng-dev libjpeg-dev libmp3lame-dev fonts-paratype fonts-noto-core
)
check_packages=(libgtest-dev libgmock-dev clang-format-14 xvfb xauth xdotool)

install_packages() {
  local missing=() package
  for package in "$@"; do
    # Node.js often comes from elsewhere, and Debian's npm would then replace it.
    [[ $package == npm ]] && command -v npm >/dev/null && continue
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=() log
  ((EUID == 0)) || as_root=(sudo)
  mkdir -p build
  log=build/install.log
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  echo "On a fresh machine that takes a few minutes; the details go to $log."
  if ! { "${as_root[@]}" apt-get update && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "The packages could not be installed; $log has the whole story." >&2
    return 1
  fi
  echo "Installed. $(grep -m 1 -o 'After this operation.*' "$log" || true)"
}
