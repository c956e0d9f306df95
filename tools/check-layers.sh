#!/usr/bin/env bash
# Layers run one way: platform <- sdk <- game <- scene <- app. Reports every
# #include in one of those folders that names a folder further up, as
# FILE:LINE, and exits 1 when there is any. Usage: check-layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers=(platform sdk game scene app)
bad=0
for ((i = 0; i < ${#layers[@]}; ++i)); do
  dir="$root/${layers[i]}"
  [[ -d "$dir" ]] || continue
  above=("${layers[@]:i+1}")
  ((${#above[@]})) || continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${above[*]}"))/"
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    up="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([a-z]+)\/.*/\1/' <<<"$text")"
    echo "${file#"$root"/}:$line: ${layers[i]}/ may not include $up/ (layers run platform <- sdk <- game <- scene <- app): ${text#"${text%%[![:space:]]*}"}"
    bad=1
  done < <(grep -rnE --include='*.hpp' --include='*.cpp' --include='*.h' --include='*.cc' "$pattern" "$dir" | sort || true)
done
if ((bad)); then exit 1; fi
echo "check-layers: every include runs down the layers"
