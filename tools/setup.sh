# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the checkout before they source it.

step() { printf '\n== %s\n' "$*"; }
fail() { echo "error: $*" >&2; exit 1; }

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed; tools/packages.txt lists what the build needs."
    return
  fi
  local package wanted missing=() as_root=()
  mapfile -t wanted < <(sed 's/#.*//' "${root:?}/tools/packages.txt" | xargs -n 1)
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  step "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; install those packages as root, then try again"
    as_root=(sudo)
  fi
  if [[ "${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${as_root[@]}" dpkg --add-architecture arm64
  fi
  # One unreachable source in the list is no reason to give up.
  "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are."
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# A job for each core, as far as there is a gigabyte of memory for it. JOBS overrides that.
job_count() {
  local gigabytes limit
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 30 < gigabytes)); then gigabytes=$((limit >> 30)); fi
  echo "${JOBS:-$((gigabytes < 1 ? 1 : gigabytes < $(nproc) ? gigabytes : $(nproc)))}"
}

# build PRESET [TARGET]
build() {
  step "Building ${2:-everything} ($1)"
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level WARNING
  cmake --build "$root/build/$1" --parallel "$(job_count)" --target "${2:-all}"
}
