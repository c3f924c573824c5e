#!/usr/bin/env bash
# Makes the README's screenshots of the real windows under Xvfb into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target vorlan_readme_screenshots
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/vorlan_readme_screenshots docs/screenshots
