#!/usr/bin/env bash
# The desktop .deb as a player's machine meets it: CPack builds it from the
# build's install rules, its control data names the libraries and the GL
# driver and fonts the game loads (and apt can resolve them, simulated), it holds the programs, content, launcher
# entry, icons and AppStream metadata (both validated), and the tree it
# installs, unpacked into a temporary root, plays a stage from there and
# starts from its launcher entry's Exec line, then ends cleanly on SIGTERM.
#   tests/package/check_deb.sh BUILD_DIR WORK_DIR
# Needs xvfb-run (a virtual X server), dpkg-dev, desktop-file-utils, appstream.
set -euo pipefail
build=$(realpath "$1")
work=$2
here=$(dirname "$(realpath "$0")")
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
fail() { echo "check_deb: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/cpack/pawdo_*_amd64.deb 2>/dev/null | head -1)
[[ -f $deb ]] || fail "cpack made no .deb (see $work/cpack.log)"
echo "check_deb: $(basename "$deb"), $(du -k "$deb" | cut -f1) kB"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libpng16-16 libx11-6 libstdc++6 libgl1-mesa-dri fonts-dejavu-core fonts-noto-cjk; do
  [[ ",$depends," == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

# apt can resolve every dependency from Debian's archive (a simulated install).
apt-get install -s --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { tail "$work/apt.log" >&2; fail "apt cannot install the package's dependencies"; }

contents=$(dpkg --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/pawdo ./usr/bin/pawdo-sim ./usr/share/pawdo/scenes/Home.json \
  ./usr/share/applications/org.pawdo.Pawdo.desktop ./usr/share/metainfo/org.pawdo.Pawdo.metainfo.xml \
  ./usr/share/doc/pawdo/screenshots/home.png ./usr/share/doc/pawdo/screenshots/stage.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
for size in 16 24 32 48 64 128 256 512; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/org.pawdo.Pawdo.png" <<<"$contents" ||
    fail "the package lacks the ${size}x${size} icon"
done
if grep -q -e '^\./usr/include' -e '^\./usr/lib/.*\.a$' <<<"$contents"; then fail "the package holds build files"; fi

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.pawdo.Pawdo.desktop" || fail "the launcher entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.pawdo.Pawdo.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the AppStream metadata is not valid"; }

# The unpacked tree finds its content beside its programs, not in the source tree.
"$root/usr/bin/pawdo-sim" validate >"$work/validate.log" 2>&1 || { tail "$work/validate.log" >&2; fail "pawdo-sim validate failed"; }
export SDL_AUDIODRIVER=dummy
# No session bus to launch (a fork that can hang a threaded process).
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/pawdo-no-session-bus
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/usr/bin/pawdo" --script "$here/installed_stage.txt" \
  --data-dir "$work/stage-data" >"$work/stage.out" 2>"$work/stage.err" || { tail "$work/stage.err" >&2; fail "the installed game cannot play a stage"; }
grep -q 'SampleScene' "$work/stage.out" ||
  fail "the installed game never reached the stage (see $work/stage.out)"

# The launcher's Exec line, as the desktop runs it, opens the game; SIGTERM ends it with exit 0.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.pawdo.Pawdo.desktop")
read -r -a command <<<"$exec_line"
data=$work/launch-data
PATH="$root/usr/bin:$PATH" PAWDO_DATA_DIR="$data" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "${command[@]}" >"$work/launch.out" 2>"$work/launch.err" &
launcher=$!
for _ in $(seq 600); do
  grep -q ' started: ' "$data/pawdo.log" 2>/dev/null && break
  kill -0 "$launcher" 2>/dev/null || break
  sleep 0.1
done
grep -q " started: content [0-9a-f]* in $root/usr/share/pawdo, " "$data/pawdo.log" 2>/dev/null ||
  { kill "$launcher" 2>/dev/null || true; cat "$work/launch.err" >&2; fail "the launcher's \"$exec_line\" did not start the installed game"; }
game=$(pgrep -P "$launcher" -x pawdo || true)  # xvfb-run's child
[[ -n $game ]] || fail "cannot find the game's process under xvfb-run"
kill -TERM "$game"
status=0
wait "$launcher" || status=$?
[[ $status -eq 0 ]] || { cat "$work/launch.err" >&2; fail "the game exited $status on SIGTERM"; }
grep -q "exit: the save is committed" "$data/pawdo.log" || fail "the log does not say the save was committed"
echo "check_deb: the package installs, plays a stage and starts from its launcher entry"
