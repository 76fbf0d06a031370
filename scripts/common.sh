# Shared steps of scripts/run and scripts/test. Sourced, not run.

AKD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
AKD_BUILD=${AKD_BUILD:-$AKD_ROOT/build}

AKD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libqt6sql6-mysql libgl-dev
              mariadb-server mariadb-client libsodium-dev libxlsxwriter-dev fonts-liberation2
              poppler-utils qt6-translations-l10n qt6-l10n-tools openssl unzip dpkg-dev)

akd_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# akd_install_deps [PACKAGE...]: installs the Debian packages that are missing
# (those of every command, and the ones named).
akd_install_deps() {
  local missing=()
  for p in "${AKD_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    akd_as_root apt-get update -qq
    akd_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# Extra settings of the build folder (scripts/test: warnings as errors; --sanitize: the sanitizers).
AKD_CMAKE_ARGS=()

# akd_build [TARGET...]: configures and builds (every target when none is named).
akd_build() {
  cmake -S "$AKD_ROOT" -B "$AKD_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${AKD_CMAKE_ARGS[@]}" >/dev/null
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$AKD_BUILD" -j"$(nproc)" "${targets[@]}"
}

# A free TCP port on the loopback interface, starting the search at $1.
akd_free_port() {
  local p=$1
  while (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; do p=$((p + 1)); done
  echo "$p"
}

AKD_DB_PID=
# akd_start_mariadb DATADIR PORT: a private server on loopback for this user.
akd_start_mariadb() {
  local datadir=$1 port=$2
  local sock=$datadir/mysqld.sock
  local userarg=()
  [ "$(id -u)" -eq 0 ] && userarg=(--user=root)
  if [ ! -d "$datadir/mysql" ]; then
    mkdir -p "$datadir"
    mariadb-install-db --no-defaults --datadir="$datadir" "${userarg[@]}" \
      --auth-root-authentication-method=socket >"$datadir/install.log" 2>&1 \
      || { cat "$datadir/install.log"; return 1; }
  fi
  # Its own folder for temporary files: servers of other users on this machine may share /tmp.
  mkdir -p "$datadir/tmp"
  mariadbd --no-defaults --datadir="$datadir" "${userarg[@]}" --socket="$sock" \
    --port="$port" --bind-address=127.0.0.1 --skip-name-resolve --tmpdir="$datadir/tmp" \
    --pid-file="$datadir/mysqld.pid" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    --log-error="$datadir/error.log" &
  AKD_DB_PID=$!
  for _ in $(seq 1 100); do
    if mariadb-admin --no-defaults --socket="$sock" -u"$(id -un)" ping >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  echo "MariaDB did not start; its log:" >&2
  cat "$datadir/error.log" >&2
  return 1
}

# akd_sql DATADIR: runs standard input as the server's administrator.
akd_sql() {
  mariadb --no-defaults --socket="$1/mysqld.sock" -u"$(id -un)" "${@:2}"
}

akd_stop_mariadb() {
  local datadir=$1
  if [ -n "$AKD_DB_PID" ] && kill -0 "$AKD_DB_PID" 2>/dev/null; then
    mariadb-admin --no-defaults --socket="$datadir/mysqld.sock" -u"$(id -un)" shutdown >/dev/null 2>&1 \
      || kill "$AKD_DB_PID" 2>/dev/null || true
    wait "$AKD_DB_PID" 2>/dev/null || true
  fi
}

akd_random_secret() {
  head -c 18 /dev/urandom | base64 | tr -d '+/=' | cut -c1-16
}
