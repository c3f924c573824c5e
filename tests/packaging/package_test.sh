#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary root and runs the
# programs from there as they run after installation: data under usr/share/vorlan, read-only,
# and a home of their own. Validates the desktop file, the metainfo and the package with the
# Debian tools that are installed.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
deb=$(ls "$work"/out/vorlan_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation2 qt6-image-formats-plugins libc6 libftdi1-2; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
for file in \
    usr/bin/vorlan-cli \
    usr/share/vorlan/INI/CONFIG.INI usr/share/vorlan/INI/English/STRINGS.TXT \
    usr/share/vorlan/CKG/QUIN_4.ckg \
    usr/share/vorlan/PIC/bmp1.bmp usr/share/vorlan/PIC/Splash1.bmp \
    usr/share/vorlan/PIC/English/Splash5.bmp \
    usr/share/vorlan/PIC/English/Splash7.bmp \
    "usr/share/vorlan/ICO/Projekt öffnen.ico" usr/share/vorlan/ICO/Zyklus_deaktiviert.ico \
    usr/share/vorlan/hlp/Benutzerhandbuch.pdf usr/share/vorlan/hlp/English/Benutzerhandbuch.pdf \
    usr/share/vorlan/examples/Quin_4_Buero.cld \
    usr/share/applications/org.vorlan.Vorlan.desktop \
    usr/share/metainfo/org.vorlan.Vorlan.metainfo.xml \
    usr/share/mime/packages/vorlan.xml \
    usr/share/icons/hicolor/48x48/apps/vorlan.png usr/share/icons/hicolor/scalable/apps/vorlan.svg \
    usr/share/man/man1/vorlan.1.gz usr/share/man/man1/vorlan-cli.1.gz \
    usr/lib/udev/rules.d/60-vorlan-ftdi.rules \
    usr/share/doc/vorlan/copyright; do
  [ -f "$root/$file" ] || fail "the package lacks $file"
done

# The programs find their data beside them in ../share/vorlan, which they may not write.
chmod -R a-w "$share/vorlan"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
unset VORLAN_HOME
catalogue=$("$root/usr/bin/vorlan-cli" catalogue) || fail "vorlan-cli catalogue failed"
grep -q '"Quin 4"' <<<"$catalogue" || fail "the catalogue lacks Quin 4: $catalogue"
"$root/usr/bin/vorlan-cli" project show "$share/vorlan/examples/Tala_A2_Beleuchtung.cld" >/dev/null ||
  fail "the installed example does not open"

# The program waits in its clock type choice; ending on its own before that is a failure.
if [ -x "$root/usr/bin/vorlan" ]; then
  status=0
  QT_QPA_PLATFORM=offscreen VORLAN_ADAPTER="sim:$work/key.bin" \
    timeout 15 "$root/usr/bin/vorlan" >"$work/vorlan.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || { cat "$work/vorlan.log" >&2; fail "vorlan ended with $status before the clock type choice"; }
fi

# The file type as the desktop's database holds it after installation (the trigger runs
# update-mime-database); the file manager then opens a project with the desktop entry.
grep -q '^MimeType=application/x-vorlan-project;$' "$share/applications/org.vorlan.Vorlan.desktop" ||
  fail "the desktop entry does not name the project file type"
grep -q '^Exec=vorlan %f$' "$share/applications/org.vorlan.Vorlan.desktop" ||
  fail "the desktop entry does not pass the file to vorlan"
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
  cp -r "$share/mime" "$work/mime"
  update-mime-database "$work/mime" || fail "update-mime-database refused the package file"
  mkdir -p "$work/data" && mv "$work/mime" "$work/data/mime"
  type=$(XDG_DATA_DIRS="$work/data" XDG_CURRENT_DESKTOP=GNOME \
           xdg-mime query filetype "$share/vorlan/examples/Quin_4_Buero.cld")
  [ "$type" = application/x-vorlan-project ] || fail "xdg-mime answers '$type' for a project file"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/org.vorlan.Vorlan.desktop" || fail "desktop file"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$share/metainfo/org.vorlan.Vorlan.metainfo.xml" || fail "metainfo"
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi
echo "package test: $(basename "$deb") passed"
