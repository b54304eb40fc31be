#!/bin/sh
# The listing of folders of 10 000 and 100 000 long-named entries (first page, whole
# listing, peak memory; alone and as the program on a pseudo-terminal shows it), the
# viewer's pages of a text file, and the viewer skipping a 1 GiB file without line ends
# against cat reading it, in the same run from the same warm cache.
# Usage: bench/files/listing_viewer.sh [build folder] [scratch folder]
# LISTING_SIZES="1000 5000" lists folders of other sizes.
set -eu
export TARMELON_DELAY_SCALE=0  # no pauses or tones: the work alone
BUILD=${1:-build}
DIR=$(mktemp -d "${2:-/var/tmp}/tarmelon-listing-XXXXXX")
trap 'rm -rf "$DIR"' EXIT
PROGRAM="$BUILD/listing_speed"

measure() {  # prints "<seconds> <peak KiB>" of a command; its output goes to out.txt
  /usr/bin/time -f "%e %M" -o "$DIR/time.txt" "$@" > "$DIR/out.txt"
  cat "$DIR/time.txt"
}

for n in ${LISTING_SIZES:-10000 100000}; do
  mkdir "$DIR/n$n"
  (cd "$DIR/n$n" && seq 1 "$n" | sed 's/^/archivo de prueba /; s/$/.texto/' | xargs -d '\n' touch)
  measure "$PROGRAM" list "$DIR/n$n" 'C:\*.*' > /dev/null  # a warm directory cache
  set -- $(measure "$PROGRAM" list "$DIR/n$n" 'C:\*.*')
  echo "listing $n entries: $(cat "$DIR/out.txt"), peak $2 KiB"
  echo "the program on a terminal, $n entries: $("$BUILD/listing_pty" "$DIR/n$n" 5 | tail -1)"
  rm -rf "$DIR/n$n"
done

mkdir "$DIR/v"
seq 1 22000 | sed 's/^/linea de texto numero /; s/$/\r/' > "$DIR/v/texto.txt"
measure "$PROGRAM" view "$DIR/v" TEXTO.TXT 1001 > /dev/null  # 1000 pages and the end
echo "viewer, text of 22000 lines: $(cat "$DIR/out.txt")"

head -c 1073741824 /dev/zero > "$DIR/v/imagen.img"
cat "$DIR/v/imagen.img" > /dev/null   # both read from the same warm cache
best_cat=; best_view=
for run in 1 2 3; do
  /usr/bin/time -f "%e" -o "$DIR/time.txt" cat "$DIR/v/imagen.img" > /dev/null
  cat_s=$(cat "$DIR/time.txt")
  set -- $(measure "$PROGRAM" view "$DIR/v" IMAGEN.IMG 1)
  view_s=$1; view_kib=$2
  echo "run $run: cat ${cat_s} s, viewer ${view_s} s ($(cat "$DIR/out.txt")), peak ${view_kib} KiB"
  best_cat=$(echo "${best_cat:-$cat_s} $cat_s" | awk '{print ($1<$2)?$1:$2}')
  best_view=$(echo "${best_view:-$view_s} $view_s" | awk '{print ($1<$2)?$1:$2}')
done
echo "best: cat ${best_cat} s, viewer ${best_view} s, ratio $(echo "$best_view $best_cat" | awk '{printf "%.2f", $1/$2}')"
