#!/usr/bin/env bash
# Debian packages of the app (teesky) and the service (teesky-service) for
# amd64 and arm64 (CPack, DEB), each checked with lintian. ARCHES="amd64 arm64"
# chooses; the packages land in build-package-ARCH/. The fonts come from
# Debian's font packages. The amd64 packages are then installed here and run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
appstreamcli validate --no-net "$root/assets/org.teesky.TeeSky.metainfo.xml"
desktop-file-validate "$root/assets/org.teesky.TeeSky.desktop"
# Debian's hardening flags: stack protector, fortify, full RELRO with BIND_NOW.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
for arch in ${ARCHES:-amd64 arm64}; do
    build=$root/build-package-$arch
    args=(-DTEESKY_BUNDLE_FONTS=OFF -DBUILD_TESTING=OFF -DTEESKY_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_INSTALL_PREFIX=/usr)
    command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # The time zone file is the same for every architecture: made once by
    # the amd64 build (node on the host), reused by the arm64 one.
    tzdata=$root/build-package-amd64/tzdata/timezones.tstz
    [[ $arch != amd64 && -s $tzdata ]] && args+=(-DTEESKY_TZDATA_FILE="$tzdata")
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
    for deb in "$build"/teesky_*_"$arch".deb "$build"/teesky-service_*_"$arch".deb; do
        echo "== $deb"
        dpkg-deb --contents "$deb"
        dpkg-deb --field "$deb" Depends Recommends
        lintian --fail-on error --suppress-tags no-manual-page "$deb"
    done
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
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    "${sudo[@]}" dpkg -r teesky >/dev/null
    rm -rf "$clean"
    trap - EXIT
fi

# The amd64 service package as an operator runs it: installed, courses
# imported as its user into a store of its own, served from a config file on
# a free loopback port, asked for the list and a detail, stopped, purged.
if [[ " ${ARCHES:-amd64 arm64} " == *" amd64 "* && ${SKIP_INSTALL:-} != 1 ]]; then
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    deb=$(ls "$root"/build-package-amd64/teesky-service_*_amd64.deb)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb"
    work=$(mktemp -d)
    service_pid=
    trap '[[ -n $service_pid ]] && "${sudo[@]}" kill "$service_pid" 2>/dev/null; "${sudo[@]}" dpkg -P teesky-service >/dev/null || true; "${sudo[@]}" rm -rf "$work"' EXIT
    as_teesky=("${sudo[@]}" runuser -u teesky --)
    getent passwd teesky >/dev/null || { echo "The package made no teesky user." >&2; exit 1; }
    grep -q '^contact=$' /etc/teesky/service.conf || { echo "The installed config has no empty contact." >&2; exit 1; }
    /usr/bin/teesky-service --help >/dev/null
    # A real-format extract and a course list (the folder also holds damaged files for the import tests).
    cp "$root"/tests/server/import/data/courses.osm "$root"/tests/server/import/data/quirks.csv "$work/"
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    cat >"$work/service.conf" <<CONF
[service]
listen=127.0.0.1
port=$port
database=$work/courses.db
courses=store
forecasts=generated
CONF
    "${sudo[@]}" chown -R teesky:teesky "$work"
    "${as_teesky[@]}" /usr/bin/teesky-service --config "$work/service.conf" import --country GB "$work"/courses.osm "$work"/quirks.csv
    "${as_teesky[@]}" /usr/bin/teesky-service --config "$work/service.conf" >"$work/service.out" 2>&1 &
    service_pid=$!
    for _ in $(seq 100); do grep -q '^listening on' "$work/service.out" && break; sleep 0.1; done
    grep -q "^listening on http://127.0.0.1:$port" "$work/service.out" \
        || { echo "The installed service did not start:" >&2; cat "$work/service.out" >&2; exit 1; }
    list=$(curl -sf "http://127.0.0.1:$port/golf/getCourseList.php")
    id=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])[0]["ID"])' "$list")
    detail=$(curl -sf "http://127.0.0.1:$port/golf/getCourse.php?n=$id")
    echo "The installed service: $(python3 -c 'import json, sys; print(len(json.loads(sys.argv[1])))' "$list") courses; course $id: $detail"
    "${sudo[@]}" kill "$service_pid"
    wait "$service_pid" 2>/dev/null || true
    service_pid=
    "${sudo[@]}" dpkg -P teesky-service
    trap - EXIT
    "${sudo[@]}" rm -rf "$work"
    [[ ! -e /usr/bin/teesky-service && ! -e /etc/teesky/service.conf ]] || { echo "The purge left files behind." >&2; exit 1; }
fi
