#!/usr/bin/env bash
# Layers run one way: platform <- sdk <- game <- scene <- app, and inside
# platform/ its wings run one way too: base <- core <- physics <- draw <-
# sound <- native <- ads <- window. Reports every #include in one of those
# folders that names a folder further up, as FILE:LINE, and exits 1 when
# there is any. Usage: check-layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers=(platform sdk game scene app)
wings=(base core physics draw sound native ads window)
bad=0

# report DIR NAME PATTERN WHAT: every include under DIR matching PATTERN, with
# the folder it names (the first capture group of the pattern's sed form).
report() {
  local dir="$1" name="$2" pattern="$3" order="$4" strip="$5"
  while IFS= read -r hit; do
    local file="${hit%%:*}" rest="${hit#*:}"
    local line="${rest%%:*}" text="${rest#*:}"
    local up
    up="$(sed -E "$strip" <<<"$text")"
    echo "${file#"$root"/}:$line: $name/ may not include $up/ ($order): ${text#"${text%%[![:space:]]*}"}"
    bad=1
  done < <(grep -rnE --include='*.hpp' --include='*.cpp' --include='*.h' --include='*.cc' "$pattern" "$dir" | sort || true)
}

inc='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
# check PREFIX ORDER NAME...: each folder PREFIX/NAME may include none of
# the folders named after it.
check() {
  local prefix="$1" order="$2"
  shift 2
  local names=("$@") i
  for ((i = 0; i < ${#names[@]}; ++i)); do
    local dir="$root/$prefix${names[i]}"
    [[ -d "$dir" ]] || continue
    local above=("${names[@]:i+1}")
    ((${#above[@]})) || continue
    report "$dir" "$prefix${names[i]}" "$inc$prefix($(IFS='|'; echo "${above[*]}"))/" "$order" \
      "s/^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${prefix//\//\\/}[a-z]+)\/.*/\1/"
  done
}
check "" "layers run platform <- sdk <- game <- scene <- app" "${layers[@]}"
check "platform/" "wings run base <- core <- physics <- draw <- sound <- native <- ads <- window" "${wings[@]}"
# A source straight in platform/ belongs to no wing.
while IFS= read -r loose; do
  echo "${loose#"$root"/}: every engine source lives in a wing (platform/<wing>/)"
  bad=1
done < <(find "$root/platform" -maxdepth 1 -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' -o -name '*.cc' \) 2>/dev/null | sort)
if ((bad)); then exit 1; fi
echo "check-layers: every include runs down the layers and the wings"
