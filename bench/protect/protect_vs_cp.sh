#!/bin/sh
# The protection engines without their delays (TARMELON_DELAY_SCALE=0):
# - the cipher on a file of CIPHER_BYTES (256 MiB unless set) against cp of the same file in
#   the same run, three runs, the destination checked byte by byte;
# - the decoder on a protected file of 1 GiB against cp of the same file, best of three, and
#   the peak memory of each engine; and against the same I/O done by plain calls: dd copies
#   the data into a file and commits it (fsync), then overwrites the protected file with as
#   many zeros as the wipe writes and commits them, and rm erases it.
# Usage: bench/protect/protect_vs_cp.sh [build folder] [scratch folder]
set -eu
export TARMELON_DELAY_SCALE=0
BUILD=${1:-build}
DIR=$(mktemp -d "${2:-/var/tmp}/tarmelon-protect-XXXXXX")
trap 'rm -rf "$DIR"' EXIT
PROGRAM="$BUILD/protect_speed"
CIPHER_BYTES=${CIPHER_BYTES:-268435456}

measure() {  # prints "<seconds> <peak KiB>" of a command; its output goes to out.txt
  /usr/bin/time -f "%e %M" -o "$DIR/time.txt" "$@" > "$DIR/out.txt"
  cat "$DIR/time.txt"
}
complement() {  # the bytes of $1 after the header, complemented, into $2
  python3 -c 'import sys
t = bytes(255 - b for b in range(256))
with open(sys.argv[1], "rb") as i, open(sys.argv[2], "wb") as o:
    i.seek(18)
    while (block := i.read(1 << 20)):
        o.write(block.translate(t))' "$1" "$2"
}

head -c "$CIPHER_BYTES" /dev/urandom > "$DIR/CLARO.BIN"
for run in 1 2 3; do
  rm -f "$DIR/CIFRADO.BIN" "$DIR/cp.bin"; sync
  cat "$DIR/CLARO.BIN" > /dev/null
  set -- $(measure cp "$DIR/CLARO.BIN" "$DIR/cp.bin"); cp_s=$1
  rm -f "$DIR/cp.bin"; sync
  set -- $(measure "$PROGRAM" cipher "$DIR" CLARO.BIN CIFRADO.BIN K)
  echo "cipher run $run, $CIPHER_BYTES bytes: cp ${cp_s} s, cipher $1 s ($(cat "$DIR/out.txt")), ratio $(echo "$1 $cp_s" | awk '{printf "%.2f", $1/$2}'), peak $2 KiB"
done
python3 -c 'import sys
t = bytes(b ^ 75 for b in range(256))
with open(sys.argv[1], "rb") as i, open(sys.argv[2], "rb") as o:
    while (block := i.read(1 << 20)):
        if block.translate(t) != o.read(len(block)): sys.exit("the cipher file differs")
    if o.read(1): sys.exit("the cipher file is longer")' "$DIR/CLARO.BIN" "$DIR/CIFRADO.BIN"
rm -f "$DIR/CLARO.BIN" "$DIR/CIFRADO.BIN"

# The header: the signature and "clave" extended with "#", complemented; then 1 GiB.
printf '88536029' > "$DIR/MAESTRO.DAT"
printf 'clave#####' | python3 -c 'import sys; sys.stdout.buffer.write(bytes(255 - b for b in sys.stdin.buffer.read()))' >> "$DIR/MAESTRO.DAT"
head -c 1073741824 /dev/urandom >> "$DIR/MAESTRO.DAT"

# The wipe's length: the protected file's, up to the next whole block of 10 000 bytes.
WIPE_BYTES=$(( ($(stat -c %s "$DIR/MAESTRO.DAT") + 9999) / 10000 * 10000 ))
fresh() {  # the protected file again, in the page cache, and nothing else of a run left
  cp "$DIR/MAESTRO.DAT" "$DIR/PROT.DAT"; rm -f "$DIR/CLARO.BIN" "$DIR/cp.bin"; sync
  cat "$DIR/PROT.DAT" > /dev/null
}
min() { echo "${1:-$2} $2" | awk '{print ($1<$2)?$1:$2}'; }

best_cp=; best_same=; best_decode=
for run in 1 2 3; do
  fresh
  set -- $(measure cp "$DIR/PROT.DAT" "$DIR/cp.bin"); cp_s=$1
  fresh
  set -- $(measure sh -c 'dd if="$1" of="$2" bs=1M iflag=skip_bytes skip=18 conv=fsync status=none &&
    dd if=/dev/zero of="$1" bs=1M count="$3" iflag=count_bytes conv=notrunc,fsync status=none &&
    rm "$1"' sh "$DIR/PROT.DAT" "$DIR/cp.bin" "$WIPE_BYTES"); same_s=$1
  fresh
  set -- $(measure "$PROGRAM" decode "$DIR" PROT.DAT CLARO.BIN clave)
  decode_s=$1; decode_kib=$2
  [ ! -e "$DIR/PROT.DAT" ] || { echo "the protected file was not erased"; exit 1; }
  echo "run $run: cp ${cp_s} s, the same I/O by plain calls ${same_s} s, decode ${decode_s} s ($(cat "$DIR/out.txt")), peak ${decode_kib} KiB"
  best_cp=$(min "$best_cp" "$cp_s")
  best_same=$(min "$best_same" "$same_s")
  best_decode=$(min "$best_decode" "$decode_s")
done
complement "$DIR/MAESTRO.DAT" "$DIR/esperado.bin"
cmp -s "$DIR/esperado.bin" "$DIR/CLARO.BIN" || { echo "the decoded file differs"; exit 1; }
echo "best: cp ${best_cp} s, the same I/O ${best_same} s, decode ${best_decode} s;" \
  "decode/same I/O $(echo "$best_decode $best_same" | awk '{printf "%.2f", $1/$2}')," \
  "decode/cp $(echo "$best_decode $best_cp" | awk '{printf "%.2f", $1/$2}')"
