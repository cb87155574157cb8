#!/usr/bin/env bash
# Builds the .deb with cpack from a finished build and checks what a user would get:
#   - Depends names the SDL2 libraries (found by dpkg-shlibdeps), the video decoder's
#     libraries when the build plays videos, and the two font packages;
#   - the contents hold the program, its data (trail files, assets, sounds), the desktop
#     entry, the icon, the metainfo and the licence, and the typefaces only as links to
#     the font packages;
#   - desktop-file-validate and appstreamcli validate the files as packaged.
# Usage: check_deb.sh <build dir> <video: 1 when the build plays the travel videos>
set -euo pipefail
build="$(realpath "$1")"
video="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out") > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$work"/out/wayfarrow_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { ls -R "$work/out"; echo "FAIL: expected one wayfarrow_*.deb"; exit 1; }
deb="${debs[0]}"
echo "Package: $(basename "$deb")"

# Depends: "a (>= 1), b | c, ..." -> one package name per line.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
tr ',|' '\n\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/[[:space:]]//g' -e '/^$/d' > "$work/depends"
needs() {  # a package-name pattern (extended regex, whole name)
  grep -Eqx -- "$1" "$work/depends" || fail "Depends names no $1"
}
needs 'libsdl2-2\.0-0'
needs 'libsdl2-ttf-2\.0-0'
needs 'libsdl2-image-2\.0-0'
needs 'libsdl2-gfx-1\.0-0'
needs 'fonts-freefont-ttf'
needs 'fonts-symbola'
if [ "$video" = "1" ]; then
  needs 'libavcodec[0-9]+'
  needs 'libavformat[0-9]+'
fi
dpkg-deb -f "$deb" Description | grep -q "MIT" || fail "the description names no licence"

dpkg-deb -c "$deb" > "$work/contents"
holds() {  # a path in the package, as dpkg-deb -c lists it
  grep -qF -- " ./usr/$1" "$work/contents" || fail "the package holds no /usr/$1"
}
holds bin/wayfarrow
holds share/wayfarrow/assets/oregon_trail_map.png
holds share/wayfarrow/trail/landmarks.json
holds share/wayfarrow/trail/events/anywhere.json
for name in travel_day event_due choice_taken check_passed check_failed landmark victory defeat trail_tune; do
  holds "share/wayfarrow/sounds/$name.wav"
done
if [ "$video" = "1" ]; then
  for name in "eastern plains" "kansas crossings" "western plains" "rocky mountains" \
      "idaho valley" "blue mountains" "oregon"; do
    holds "share/wayfarrow/assets/wayfarrow loop - travel - $name.mp4"
  done
fi
holds share/applications/org.wayfarrow.Wayfarrow.desktop
holds share/metainfo/org.wayfarrow.Wayfarrow.metainfo.xml
for size in 64 128 256; do holds "share/icons/hicolor/${size}x${size}/apps/wayfarrow.png"; done
holds share/doc/wayfarrow/copyright
# The typefaces are links into the font packages, never copies.
grep -E '^l.* \./usr/share/wayfarrow/freesansbold\.ttf -> /usr/share/fonts/' "$work/contents" > /dev/null ||
  fail "freesansbold.ttf is not a link to the font package"
grep -E '^l.* \./usr/share/wayfarrow/symbola\.ttf -> /usr/share/fonts/' "$work/contents" > /dev/null ||
  fail "symbola.ttf is not a link to the font package"
if grep -E '^-.*\.(ttf|otf)$' "$work/contents"; then fail "the package copies a typeface"; fi
# Only the game goes to bin/: no tests, benchmarks or build tools.
if grep -E ' \./usr/bin/.+' "$work/contents" | grep -v ' ./usr/bin/wayfarrow$'; then
  fail "the package installs another program"
fi

dpkg-deb -x "$deb" "$work/root"
icon="$work/root/usr/share/icons/hicolor/256x256/apps/wayfarrow.png"
file "$icon" | grep -q "PNG image data, 256 x 256, 8-bit/color RGBA" || fail "icon: $(file -b "$icon")"
grep -q "^MIT License" "$work/root/usr/share/doc/wayfarrow/copyright" || fail "the copyright file is not the MIT licence"
desktop-file-validate "$work/root/usr/share/applications/org.wayfarrow.Wayfarrow.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.wayfarrow.Wayfarrow.metainfo.xml" ||
  fail "appstreamcli validate"
grep -q "<project_license>MIT</project_license>" "$work/root/usr/share/metainfo/org.wayfarrow.Wayfarrow.metainfo.xml" ||
  fail "the metainfo names no MIT licence"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "1 passed, 0 failed: debian package"
