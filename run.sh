#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps run
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# Paths relative to the checkout, so that clones in other folders share the cached objects.
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B build -G Ninja "${flags[@]}" >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/bin/vorlan ]; then
  exec build/bin/vorlan "$@"
fi
exec build/bin/vorlan-cli "${@:---help}"
