#!/bin/sh
# Copies a 1 GiB file with cp and with the engine (no delays) on the same disk and prints
# both times, their ratio, and the peak memory of the engine for 1 GiB and for 64 MiB. For
# scale it also times dd with the paced engine's block of 10000 bytes: without delays the
# engine, like cp, lets the kernel copy (copy_file_range), a read and write loop cannot.
# Usage: bench/files/copy_vs_cp.sh [build folder] [scratch folder]
set -eu
export TARMELON_DELAY_SCALE=0  # the engine without its pacing; cp ignores it
BUILD=${1:-build/files}
DIR=$(mktemp -d "${2:-/var/tmp}/tarmelon-copy-XXXXXX")
trap 'rm -rf "$DIR"' EXIT
PROGRAM="$BUILD/copy_speed"

head -c 1073741824 /dev/urandom > "$DIR/fuente.bin"
head -c 67108864 "$DIR/fuente.bin" > "$DIR/chico.bin"
cat "$DIR/fuente.bin" > /dev/null   # both copies read from the same warm cache

measure() {  # prints "<seconds> <peak KiB>" of a command
  /usr/bin/time -f "%e %M" -o "$DIR/time.txt" "$@" > "$DIR/out.txt"
  cat "$DIR/time.txt"
}

best_cp=; best_engine=
for run in 1 2 3; do
  rm -f "$DIR/cp.bin" "$DIR/COPIA.BIN"; sync
  set -- $(measure cp "$DIR/fuente.bin" "$DIR/cp.bin"); cp_s=$1
  rm -f "$DIR/cp.bin"; sync
  set -- $(measure dd if="$DIR/fuente.bin" of="$DIR/cp.bin" bs=10000 status=none); dd_s=$1
  rm -f "$DIR/cp.bin"; sync
  set -- $(measure "$PROGRAM" "$DIR" FUENTE.BIN COPIA.BIN)
  engine_s=$1; engine_kib=$2
  cmp -s "$DIR/fuente.bin" "$DIR/COPIA.BIN" || { echo "copy differs"; exit 1; }
  echo "run $run: cp ${cp_s} s, dd bs=10000 ${dd_s} s, engine ${engine_s} s ($(cat "$DIR/out.txt")), peak ${engine_kib} KiB"
  best_cp=$(echo "${best_cp:-$cp_s} $cp_s" | awk '{print ($1<$2)?$1:$2}')
  best_engine=$(echo "${best_engine:-$engine_s} $engine_s" | awk '{print ($1<$2)?$1:$2}')
done
echo "best: cp ${best_cp} s, engine ${best_engine} s, ratio $(echo "$best_engine $best_cp" | awk '{printf "%.2f", $1/$2}')"

rm -f "$DIR/COPIA.BIN"
set -- $(measure "$PROGRAM" "$DIR" CHICO.BIN COPIA.BIN)
echo "peak memory: ${engine_kib} KiB for 1 GiB, $2 KiB for 64 MiB"
