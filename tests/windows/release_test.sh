#!/usr/bin/env bash
# The Windows release as a player gets it, under Wine on virtual X servers:
# the zip holds the game and what it needs and nothing of the build machine;
# the unpacked zorvane.exe plays a two-player game to a win and a game
# against the computer through X input, read back from pixels (the Linux
# end-to-end scripts, under IceWM, since Wine's windows take the keyboard
# only under a window manager); the installer installs for the user alone,
# with a Start menu entry and an uninstall entry, and the uninstaller takes
# all of it away again.
#
#   release_test.sh ZIP SETUP_EXE
#
# Runs with ZORVANE_WINEPREFIX set (scripts/windows/release sets it) and
# ZORVANE_WINE_DLLS empty, so that the game finds only its own DLLs. Wine
# hands no QT_* variable to a Windows program, and none is needed here.
set -euo pipefail
zip="$1"
setup="$2"
here="$(cd "$(dirname "$0")/../.." && pwd)"
wine_run="$here/scripts/windows/wine-run"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "-- the zip's contents"
listing="$(unzip -Z1 "$zip")"
for expected in zorvane.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
                imageformats/qjpeg.dll imageformats/qico.dll libstdc++-6.dll libgcc_s_seh-1.dll \
                libwinpthread-1.dll LICENSE.txt NOTICES.txt licenses/LGPL-3.0-only.txt; do
  grep -qx "[^/]*/$expected" <<<"$listing" || fail "the zip has no $expected"
done
! grep -E '^/|\.\./|\.(pdb|debug|a|lib|prl|cmake|h)$' <<<"$listing" || fail "the zip holds build files or absolute paths"
[ "$(cut -d/ -f1 <<<"$listing" | sort -u | wc -l)" -eq 1 ] || fail "the zip unpacks into more than one folder"
unzip -q "$zip" -d "$work/unpacked"
game="$(ls -d "$work"/unpacked/*/)zorvane.exe"
for f in $(find "$work/unpacked" -type f \( -name '*.exe' -o -name '*.dll' \)); do
  ! grep -qaF -e "$here" -e "${ZORVANE_CACHE:-$HOME/.cache/zorvane}" "$f" || fail "$(basename "$f") names a folder of the build machine"
  sections="$(x86_64-w64-mingw32-objdump -h "$f")"
  ! grep -q '\.debug_' <<<"$sections" || fail "$(basename "$f") holds debug sections"
done
headers="$(x86_64-w64-mingw32-objdump -p "$game")"
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "zorvane.exe opens a console window"

echo "-- the unpacked game under Wine: two players, and against the computer"
cat >"$work/game" <<LAUNCH
#!/usr/bin/env bash
exec "$wine_run" "$game"
LAUNCH
chmod +x "$work/game"
for script in two_player_e2e computer_e2e; do
  WINEPREFIX="$ZORVANE_WINEPREFIX" wineserver -k 2>/dev/null || true
  ZORVANE_E2E_WINDOW_MANAGER=icewm ZORVANE_E2E_SLOWNESS=4 /usr/bin/python3 "$here/tests/e2e/$script.py" "$work/game" || fail "$script under Wine"
done

echo "-- the installer, for this user only, and the uninstaller"
WINEPREFIX="$ZORVANE_WINEPREFIX" wineserver -k 2>/dev/null || true
"$wine_run" "$setup" /S || fail "the installer failed"
WINEPREFIX="$ZORVANE_WINEPREFIX" wineserver -w
user_dir="$(ls -d "$ZORVANE_WINEPREFIX"/drive_c/users/*/ | grep -v /Public/ | head -1)"
installed="$user_dir/AppData/Local/Programs/Zorvane"
[ -f "$installed/zorvane.exe" ] && [ -f "$installed/platforms/qwindows.dll" ] || fail "nothing installed in $installed"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zorvane.lnk"
[ -f "$menu" ] || fail "no Start menu entry"
"$wine_run" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvane' /v DisplayName >/dev/null 2>&1 ||
  fail "Windows does not list the game among its installed programs"
# In place (_?=), so that the uninstaller does not copy itself away and return at once.
"$wine_run" "$installed/uninstall.exe" /S "_?=$(sed 's|^|Z:|; s|/|\\|g' <<<"${installed%/}")" || fail "the uninstaller failed"
WINEPREFIX="$ZORVANE_WINEPREFIX" wineserver -w
# An in-place run cannot delete the running uninstaller nor so its folder;
# a player's run, which copies it away first, removes both.
left="$(ls -A "$installed" 2>/dev/null || true)"
[ -z "$left" ] || [ "$left" = uninstall.exe ] || fail "the uninstaller left $left"
[ ! -e "$menu" ] || fail "the uninstaller left the Start menu entry"
! "$wine_run" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvane' >/dev/null 2>&1 ||
  fail "the uninstall entry is still there"
echo "the Windows release passes"
