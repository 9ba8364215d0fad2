#!/usr/bin/env bash
# The browser edition's figures in headless Chromium: transferred size, navigation to first frame,
# main-thread cost of a frame idle and while walking. Builds the page first (scripts/web).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/web" --build-only >/dev/null
cd "$root/web/test"
[ -d node_modules/playwright-core ] || PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
exec node bench.mjs "$@"
