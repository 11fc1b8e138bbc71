#!/usr/bin/env bash
# Debian packages of the app for amd64 and arm64 (CPack, DEB), each checked
# with lintian. ARCHES="amd64 arm64" chooses; the packages land in
# build-package-ARCH/. The fonts come from Debian's font packages.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
appstreamcli validate --no-net "$root/assets/org.teesky.TeeSky.metainfo.xml"
desktop-file-validate "$root/assets/org.teesky.TeeSky.desktop"
# Debian's hardening flags: stack protector, fortify, full RELRO with BIND_NOW.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
for arch in ${ARCHES:-amd64 arm64}; do
    build=$root/build-package-$arch
    args=(-DTEESKY_BUNDLE_FONTS=OFF -DBUILD_TESTING=OFF -DTEESKY_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release)
    if [[ $arch == arm64 ]]; then
        # Installs the cross tools and the :arm64 libraries when missing.
        SKIP_TESTS=1 BUILD_DIR=$build CMAKE_ARGS="${args[*]}" "$root/tools/cross-arm64.sh"
    else
        cmake -S "$root" -B "$build" -G Ninja "${args[@]}"
        cmake --build "$build" --parallel ${JOBS:-}
    fi
    if [[ $arch == amd64 ]] && command -v hardening-check >/dev/null; then
        hardening-check "$build/app/teesky"
    fi
    (cd "$build" && cpack -G DEB)
    deb=$(ls "$build"/teesky_*_"$arch".deb)
    echo "== $deb"
    dpkg-deb --contents "$deb"
    dpkg-deb --field "$deb" Depends
    lintian --fail-on error --suppress-tags no-manual-page "$deb"
done

# The amd64 package installed here, run from a clean folder, then removed.
if [[ " ${ARCHES:-amd64 arm64} " == *" amd64 "* && ${SKIP_INSTALL:-} != 1 ]]; then
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    deb=$(ls "$root"/build-package-amd64/teesky_*_amd64.deb)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb"
    clean=$(mktemp -d)
    service_out=$clean/service.out
    "$root/build-package-amd64/server/teesky-service" --port 0 >"$service_out" &
    service_pid=$!
    trap 'kill "$service_pid" 2>/dev/null || true; "${sudo[@]}" dpkg -r teesky >/dev/null || true; rm -rf "$clean"' EXIT
    address=""
    for _ in $(seq 1 100); do
        address=$(sed -n 's/^listening on //p' "$service_out")
        [[ -n $address ]] && break
        sleep 0.1
    done
    [[ -n $address ]] || { echo "The forecast service gave no address." >&2; exit 1; }
    # A home and a working folder of its own: no store, no fonts copied before.
    (cd "$clean" && env -i PATH=/usr/bin:/bin HOME="$clean/home" QT_QPA_PLATFORM=offscreen \
        /usr/bin/teesky --service "$address" --screenshot "$clean/installed.png" --search oak --pick 1)
    [[ -s $clean/installed.png ]] || { echo "The installed app wrote no screenshot." >&2; exit 1; }
    cp "$clean/installed.png" "$root/build-package-amd64/installed-screenshot.png"
    echo "The installed app's screenshot: build-package-amd64/installed-screenshot.png"
fi
