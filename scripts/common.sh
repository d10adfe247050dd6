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

# Runs a command with its progress kept aside, and shown only when the command fails. What it says
# on standard error is shown in any case, less the line that says debconf has no front end to ask
# with. It needs no temporary file, so that it works whatever TMPDIR names.
quietly() {
  local log status=0
  { log=$("$@" 2>&3 3>&-) || status=$?; } 3> >(grep -v '^debconf: delaying package configuration' >&2)
  wait $! || true # For the last of what it said, which grep may find empty.
  if ((status)); then
    printf '%s\n' "$log" >&2
    echo "Failed ($status): $*" >&2
  fi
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
