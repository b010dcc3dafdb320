#!/usr/bin/env bash
# Checks the Debian package as a player's machine gets it, unpacked into a throwaway root.
# Usage: check-package.sh unpack|files|desktop|metainfo|version|depends|start|manual DEB ROOT VERSION
#        APP_ID ICON_SIZES (comma-separated)
set -euo pipefail
check=$1 deb=$2 root=$3 version=$4 app_id=$5 sizes=$6

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

field() { dpkg-deb --field "$deb" "$1"; }

case "$check" in
  unpack)
    rm -rf "$root"
    mkdir -p "$root"
    dpkg-deb --extract "$deb" "$root"
    ;;

  files)
    # Exactly these files, nothing from the build tree besides.
    expected=(
      usr/bin/ludo
      usr/libexec/ludo/ludo-window
      "usr/share/applications/$app_id.desktop"
      "usr/share/metainfo/$app_id.metainfo.xml"
      usr/share/man/man6/ludo.6.gz
    )
    for language in ar bn es fr hi ja ru zh; do
      expected+=("usr/share/ludo/locale/$language.po")
    done
    for size in ${sizes//,/ }; do
      expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
    done
    diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
      fail "the package's files differ from the list above (< expected, > packed)"
    for program in usr/bin/ludo usr/libexec/ludo/ludo-window; do
      [ -x "$root/$program" ] || fail "$program is not executable"
      if readelf -S "$root/$program" | grep -qE '\.(debug_info|symtab)'; then
        fail "$program is not stripped"
      fi
    done
    # Each icon is an RGBA PNG of its folder's size.
    for size in ${sizes//,/ }; do
      png="$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
      mapfile -t header < <(od -An -tu1 -v -w1 -j16 -N10 "$png" | tr -d ' ')
      width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
      height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
      [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
      [ "${header[9]}" = 6 ] || fail "$png has no alpha channel (colour type ${header[9]})"
    done
    ;;

  desktop)
    entry="$root/usr/share/applications/$app_id.desktop"
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not in /usr/bin"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named $icon"
    ;;

  metainfo)
    metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
    appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
      fail "the metadata launches no $app_id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metadata"
    ;;

  version)
    shown=$("$root/usr/bin/ludo" --version)
    [ "$shown" = "ludo $version" ] || fail "ludo --version says '$shown', the build says $version"
    [ "$(field Package)" = ludo ] || fail "the package is called $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
    [ "$(basename "$deb")" = "ludo_${version}_$(field Architecture).deb" ] ||
      fail "the package's file is called $(basename "$deb")"
    ;;

  depends)
    depends=$(field Depends)
    echo "Depends: $depends"
    names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/:.*//; s/ //g' | sed '/^$/d')
    if grep -- '-dev$' <<<"$names"; then fail "the package depends on development packages"; fi
    grep -qx fonts-dejavu-core <<<"$names" || fail "no dependency on the font package"
    # Every library the two programs load comes from a package it depends on.
    for library in $(readelf -d "$root/usr/bin/ludo" "$root/usr/libexec/ludo/ludo-window" |
      sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u); do
      # awk reads to the end: leaving early would end ldconfig by SIGPIPE, which pipefail turns
      # into a silent exit of this script when the machine is busy.
      path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64|x86_64|64bit/ && !found { print $NF; found = 1 }')
      [ -n "$path" ] || path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found { print $NF; found = 1 }')
      [ -n "$path" ] || fail "$library is not on this machine"
      owner=$(dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null) ||
        fail "no package owns $path"
      owner=${owner%%:*}
      # The dependency may name the package or a name it provides.
      provided=$(dpkg-query -W -f='${Provides}' "$owner" | tr ',' '\n' | sed 's/(.*)//; s/ //g')
      grep -qxF -f <(printf '%s\n' "$owner" $provided) <<<"$names" ||
        fail "$library comes from $owner, which is not a dependency"
    done
    ;;

  start)
    # The menu, as the desktop entry starts it (`ludo` from the path), on SDL's dummy display:
    # it finds its fonts and keeps the save in the XDG data folder.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    log=$(env -u LUDO_DATA_DIR PATH="$root/usr/bin:$PATH" HOME="$scratch/home" \
      XDG_DATA_HOME="$scratch/data" LUDO_SAVE_SETTINGS="$scratch/none.json" \
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ludo menu --frames 30 2>&1) ||
      fail "the menu did not run: $log"
    if grep -i "font" <<<"$log"; then fail "the menu did not find its fonts"; fi
    [ -f "$scratch/data/ludo/GameData.QVSF" ] || fail "no save in \$XDG_DATA_HOME/ludo: $log"
    ;;

  manual)
    page="$root/usr/share/man/man6/ludo.6.gz"
    cmp <(gzip -dc "$page") <("$root/usr/bin/ludo" manual) ||
      fail "the packed manual page is not the one the packed program writes"
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns: $warnings"
    ;;

  *)
    fail "unknown check $check"
    ;;
esac
