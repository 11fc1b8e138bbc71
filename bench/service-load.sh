#!/usr/bin/env bash
# End-to-end load on the service binary with wrk, beside nginx serving the
# very same answer bytes as static files in the same run: nginx is the limit
# we compare with. Loopback only, each run bounded by DURATION.
#   bench/service-load.sh SERVICE_BINARY [service options…]
# CONNECTIONS (100), THREADS (4), DURATION (5s), NGINX_WORKERS (4) choose the load.
set -euo pipefail
service_bin=${1:?usage: service-load.sh SERVICE_BINARY [options]}
shift
connections=${CONNECTIONS:-100}
threads=${THREADS:-4}
duration=${DURATION:-5s}
workers=${NGINX_WORKERS:-4}
for tool in wrk nginx curl; do
    command -v "$tool" >/dev/null || { echo "service-load: $tool is missing (apt-get install wrk nginx-light curl)" >&2; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
service_pid=
nginx_pid=
cleanup() {
    [[ -n $service_pid ]] && kill "$service_pid" 2>/dev/null || true
    [[ -n $nginx_pid ]] && kill "$nginx_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$service_bin" --port 0 "$@" >"$work/service.out" 2>"$work/service.err" &
service_pid=$!
address=
for _ in $(seq 200); do
    address=$(sed -n 's/^listening on //p' "$work/service.out")
    [[ -n $address ]] && break
    sleep 0.05
done
[[ -n $address ]] || { echo "service-load: the service gave no address" >&2; cat "$work/service.err" >&2; exit 1; }

# The answers under test, fetched once; nginx serves these bytes.
mkdir -p "$work/root"
curl -sf "$address/golf/getCourseList.php" >"$work/root/list"
field() { # key, file: the first value of that key
    python3 -c 'import json, sys; v = json.load(open(sys.argv[2])); v = v[0] if isinstance(v, list) else v; print(v[sys.argv[1]])' "$1" "$2"
}
first_id=$(field ID "$work/root/list")
curl -sf "$address/golf/getCourse.php?n=$first_id" >"$work/root/course"
lat=$(field lat "$work/root/course")
lon=$(field lon "$work/root/course")
curl -sf "$address/golf/getNearbyCourses.php?lat=$lat&lon=$lon" >"$work/root/nearby"
curl -sf "$address/golf/cacheForecast.php?lat=$lat&lon=$lon" >"$work/root/forecast"
for f in list course nearby forecast; do
    [[ -s $work/root/$f ]] || { echo "service-load: empty answer for $f" >&2; exit 1; }
done

nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
mkdir -p "$work/nginx"
cat >"$work/nginx.conf" <<CONF
worker_processes $workers;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log warn;
user root;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/root;
        location / { try_files \$uri =404; }
    }
}
CONF
nginx -c "$work/nginx.conf" -p "$work/nginx" 2>"$work/nginx.err" &
nginx_pid=$!
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nginx_port/list" >/dev/null && break; sleep 0.05; done

# "name: requests/s, p99" from one wrk run.
load() {
    local url=$1 out
    out=$(wrk -t"$threads" -c"$connections" -d"$duration" --latency "$url")
    local rate p99
    rate=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
    p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
    echo "$rate $p99"
}
echo "service load: $connections connections, $threads wrk threads, $duration each, nginx $workers workers; machine $(nproc) cores"
printf '%-10s %10s %14s %10s %14s %10s %8s\n' answer bytes "service req/s" "p99" "nginx req/s" "p99" ratio
for name in list course nearby forecast; do
    case $name in
        list) path="/golf/getCourseList.php" ;;
        course) path="/golf/getCourse.php?n=$first_id" ;;
        nearby) path="/golf/getNearbyCourses.php?lat=$lat&lon=$lon" ;;
        forecast) path="/golf/cacheForecast.php?lat=$lat&lon=$lon" ;;
    esac
    read -r s_rate s_p99 < <(load "$address$path")
    read -r n_rate n_p99 < <(load "http://127.0.0.1:$nginx_port/$name")
    printf '%-10s %10s %14s %10s %14s %10s %8s\n' "$name" "$(stat -c %s "$work/root/$name")" "$s_rate" "$s_p99" \
        "$n_rate" "$n_p99" "$(awk -v a="$s_rate" -v b="$n_rate" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
done
