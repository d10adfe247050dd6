# Shared by the scripts in this folder. Everything here prints to standard error, so that a
# script's standard output belongs to the program that it runs.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages in the given sections of packages.txt.
packages_of() {
  local section
  for section in "$@"; do
    awk -v wanted="[$section]" '/^\[/ { inside = $0 == wanted; next } inside && /^[a-z]/' \
      "$root/packages.txt"
  done
}

# Installs whatever is missing from the given sections of packages.txt.
install_packages() {
  local package missing=() as_root=()
  for package in $(packages_of "$@"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing${as_root:+ with sudo}: ${missing[*]}" >&2
  quietly "${as_root[@]}" apt-get update -qq
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command with its progress kept in a log, which is shown only when the command fails.
# What it says on standard error is shown in any case, less the line that says debconf has no
# front end to ask with.
quietly() {
  local log errors status=0
  log=$(mktemp)
  errors=$(mktemp)
  "$@" >"$log" 2>"$errors" || status=$?
  grep -v '^debconf: delaying package configuration' "$errors" >&2 || true
  if ((status)); then
    cat "$log" >&2
    echo "Failed ($status): $*" >&2
  fi
  rm -f "$log" "$errors"
  return "$status"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  local folder=$1
  shift
  quietly cmake -S "$root" -B "$root/$folder" -G Ninja --log-level=WARNING "$@"
}

# build FOLDER [TARGET...]: says nothing unless the build fails, and then what failed.
build() {
  local folder=$1
  shift
  quietly ninja -C "$root/$folder" "$@"
}
