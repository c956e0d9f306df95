#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves that prefix, and runs it
# headless from there; also runs a moved copy of the build tree's game. Neither
# may read anything from the build tree. Usage: install_run.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset FRIZZLE_ASSETS
fail() { echo "install_run: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in bin/frizzle share/applications/frizzle.desktop share/icons/hicolor/scalable/apps/frizzle.svg \
         share/frizzle/assets/art/menu_room.svg share/frizzle/assets/Saund/BG.wav; do
  [[ -e "$tmp/prefix/$f" ]] || fail "the install has no $f"
done
grep -q '^Exec=frizzle$' "$tmp/prefix/share/applications/frizzle.desktop" || fail "the desktop entry runs something else"

# The installed copy, moved elsewhere, run from another folder.
mv "$tmp/prefix" "$tmp/moved"
(cd / && "$tmp/moved/bin/frizzle" --headless --frames 120 --dump "120:$tmp/d.json") || fail "the installed game did not run"
grep -q '"path": "Meny"' "$tmp/d.json" || fail "the installed game's dump has no menu"

# A spoiled install ends with status 1 and names the file.
rm "$tmp/moved/share/frizzle/assets/Saund/BG.wav"
set +e
err="$("$tmp/moved/bin/frizzle" --headless --frames 30 2>&1 >/dev/null)"
rc=$?
set -e
# The services' log lines ("[warning] Create _KiroManager ...") come first.
err="$(grep -v '^\[\(info\|warning\|error\)\] ' <<<"$err" || true)"
[[ $rc -eq 1 ]] || fail "a missing clip gave status $rc"
[[ "$err" == "Saund/BG: no sound file $tmp/moved/share/frizzle/assets/Saund/BG.wav" ]] || fail "unexpected message: $err"

# A copy of the build tree's game and assets runs where it is put; without
# its assets folder it finds none (it never falls back to the build tree).
mkdir "$tmp/tree"
cp "$build/frizzle" "$tmp/tree/"
cp -r "$build/assets" "$tmp/tree/assets"
"$tmp/tree/frizzle" --headless --frames 60 || fail "the moved build copy did not run"
mv "$tmp/tree/assets" "$tmp/tree/elsewhere"
set +e
err="$("$tmp/tree/frizzle" --headless --frames 10 2>&1 >/dev/null)"
rc=$?
set -e
[[ $rc -eq 1 && "$err" == "assets: no asset folder with art/ in it"* ]] || fail "without assets: status $rc, $err"
