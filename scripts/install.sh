# Sourced by ./play and ./check: installs the Debian packages that are missing.

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config npm ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libraqm-dev libutf8proc-dev libcurl4-openssl-dev libssl-dev libzip-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libcpp-httplib-dev libasio-dev
  libcairo2-dev libpng-dev libjpeg-dev libmp3lame-dev fonts-paratype fonts-noto-core
)
# A virtual display, for a machine that has none.
display_packages=(xvfb xauth)
check_packages=(libgtest-dev libgmock-dev clang-format-14 xdotool "${display_packages[@]}")
# The fuzzers' compiler and its libFuzzer.
fuzz_packages=(clang libclang-rt-14-dev)

# installing_message COUNT LOG: what is said before COUNT packages are installed.
installing_message() {
  if (($1 == 1)); then
    echo "Installing 1 Debian package and what it needs, which takes up to a minute or two (the details go to $2)."
  else
    echo "Installing $1 Debian packages and what they need, which takes up to a minute or two (the details go to $2)."
  fi
}

# install_packages LOG PACKAGE...: installs those that are missing, saying how many and about how long it takes, with
# apt's own lines in LOG. On failure it shows the end of LOG, unless `install_quietly` is set.
install_packages() {
  local log=$1 missing=() package
  shift
  for package in "$@"; do
    # Node.js often comes from elsewhere, and Debian's npm would then replace it.
    [[ $package == npm ]] && command -v npm >/dev/null && continue
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  mkdir -p "$(dirname "$log")"
  installing_message "${#missing[@]}" "$log"
  if ! { "${as_root[@]}" apt-get update && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    if [[ -z ${install_quietly:-} ]]; then
      tail -n 20 "$log" >&2
      echo "The packages could not be installed; $log has the whole story." >&2
    fi
    return 1
  fi
}
