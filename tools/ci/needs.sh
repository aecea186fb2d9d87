# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Sourced by the suites in suites/: a suite that cannot run on this machine
# says why and exits 77, which CTest reports as skipped. .ci/run installs
# everything first, so there the same exit fails the stage.
#   needs COMMAND[:PACKAGE]...   each command on PATH (PACKAGE: Debian's, to say)
#   needs_root WHY               root, for WHY
skip() {
  echo "skipped: $*"
  exit 77
}

needs() {
  for need in "$@"; do
    tool=${need%%:*}
    package=${need#*:}
    [ "$package" != "$need" ] || package=""
    command -v "$tool" >/dev/null 2>&1 || skip "needs $tool${package:+ (apt-get install $package)}"
  done
}

needs_root() {
  [ "$(id -u)" -eq 0 ] || skip "needs root, $1"
}

needs_python() {
  for need in "$@"; do
    /usr/bin/python3 -c "import ${need%%:*}" 2>/dev/null ||
      skip "needs Debian's python3 with ${need%%:*} (apt-get install ${need#*:})"
  done
}
