#!/usr/bin/env bash
# Cuts the product one block of lines at a time and names every cut that no test notices.
#   scripts/cuts.sh [--list FILE] [--only TEXT] [--tests REGEX] [--no-baseline] [--check]
# Each cut of the list (scripts/cuts.txt: a file, lines as they stand there, what replaces them)
# is applied alone to a scratch copy of the tree (build/cuts/tree), which is built (build/cuts/
# build, Debug, warnings not fatal; -j$CUTS_BUILD_JOBS, 3 unless set) and tested with the whole
# suite (ctest -j$CUTS_TEST_JOBS, 4 unless set, under xvfb-run where it is installed, stopping at
# the first failing test); then the file is put back. A cut that makes a test fail is noticed;
# one that leaves every test passing is reported and makes the script exit 1, as does a cut whose
# lines are no longer in their file (the list is stale) or that does not build. The copy and its
# build folder are kept between runs, so a run rebuilds only what changed. --only runs the cuts
# whose name contains TEXT; --tests runs only the tests ctest -R REGEX picks (which cuts do they
# notice on their own?); --no-baseline skips the first run of the suite without any cut (which
# must pass, or no failure would mean anything); --check only looks that every cut's lines are in
# their file, once, and builds nothing.
# A tool for developers, not a stage of CI: run it after changing tests or wiring, and add a cut
# for every wiring fault found.
set -euo pipefail
cd "$(dirname "$0")/.."
source_tree=$PWD
list=$source_tree/scripts/cuts.txt
only=""
tests=()
baseline=1
check_only=0
work=$source_tree/build/cuts
tree=$work/tree
build=$work/build
log=$work/log
build_jobs=${CUTS_BUILD_JOBS:-3}
test_jobs=${CUTS_TEST_JOBS:-4}
display=()
if command -v xvfb-run >/dev/null 2>&1; then
  display=(xvfb-run -a -s "-screen 0 1280x720x24")
fi

# The scratch copy follows the working tree (tracked files and new ones not ignored). A file is
# copied only when its content differs, so the build folder keeps whatever is still current.
sync_tree() {
  local files
  files=$(git ls-files -co --exclude-standard)
  while IFS= read -r file; do
    [ -f "$file" ] || continue
    if ! cmp -s "$file" "$tree/$file"; then
      mkdir -p "$tree/$(dirname "$file")"
      cp "$file" "$tree/$file"
    fi
  done <<<"$files"
  # Files gone from the working tree go from the copy too (a test source left behind would
  # still be built).
  local copied
  copied=$(cd "$tree" && find . -type f | sed 's|^\./||' | sort)
  comm -13 <(sort <<<"$files") <(cat <<<"$copied") | while IFS= read -r gone; do
    [ -n "$gone" ] && rm -f "$tree/$gone"
  done
}

build_tree() {
  cmake --build "$build" -j"$build_jobs" >"$log/build.txt" 2>&1
}

# Runs the suite; prints the failing tests (ctest's own record of them), nothing when all pass.
run_suite() {
  rm -f "$build/Testing/Temporary/LastTestsFailed.log"
  (cd "$build" && "${display[@]}" ctest -j"$test_jobs" --timeout 300 --stop-on-failure \
      "${tests[@]}" >"$log/ctest.txt" 2>&1) || true
  if [ -f "$build/Testing/Temporary/LastTestsFailed.log" ]; then
    # A parameterised test's name ends with its parameter printed; the name says enough.
    sed 's/^[0-9]*://; s/  # GetParam() = .*//' "$build/Testing/Temporary/LastTestsFailed.log"
  elif ! grep -q '100% tests passed' "$log/ctest.txt"; then
    echo "(ctest ended without a result; see $log/ctest.txt)"
  fi
}

# The cuts of the list, one record a cut: "name: ...", "file: ...", then one "line: ..." for each
# line of the block cut (consecutive lines of the file) and one "with: ..." for each line put in
# its place; blank lines and lines starting with # between records. Lines of a block are kept
# joined by newlines.
names=() files=() lines=() withs=()
name="" file="" line="" with="" have_with=0
flush() {
  if [ -n "$name$file$line" ]; then
    if [ -z "$name" ] || [ -z "$file" ] || [ -z "$line" ] || [ $have_with = 0 ]; then
      echo "$list: the cut \"$name\" needs name, file, line and with" >&2
      exit 2
    fi
    names+=("$name") files+=("$file") lines+=("$line") withs+=("$with")
  fi
  name="" file="" line="" with="" have_with=0
}
trim() {
  local text=$1
  text=${text#"${text%%[![:space:]]*}"}
  printf '%s' "${text%"${text##*[![:space:]]}"}"
}
read_list() {
  local key value
  while IFS= read -r raw || [ -n "$raw" ]; do
    case "$raw" in
      ''|'#'*) flush; continue ;;
    esac
    key=${raw%%:*}
    value=${raw#*:}
    value=${value# }
    case "$key" in
      name) flush; name=$value ;;
      file) file=$value ;;
      line) line=${line:+$line$'\n'}$(trim "$value") ;;
      with)
        if [ $have_with = 1 ]; then with=$with$'\n'$value; else with=$value; fi
        have_with=1 ;;
      *) echo "$list: unknown field in \"$raw\"" >&2; exit 2 ;;
    esac
  done <"$list"
  flush
}

# Replaces the one block of consecutive lines of $1 whose texts (leading and trailing spaces
# aside) are the lines of $2 by the lines of $3 (none when $3 is empty), at the indentation of the
# block's first line; with a fourth argument it only looks. Fails when the block is not there
# exactly once. The texts reach awk through its environment, where backslashes stay as they are.
apply_cut() {
  local path=$1 mode=cut
  [ -z "${4:-}" ] || mode=count
  W=$2 R=$3 MODE=$mode awk '
    { text[NR] = $0; t = $0; gsub(/^[ \t]+|[ \t]+$/, "", t); trimmed[NR] = t }
    END {
      n = split(ENVIRON["W"], want, "\n")
      m = ENVIRON["R"] == "" ? 0 : split(ENVIRON["R"], put, "\n")
      found = 0
      for (i = 1; i + n - 1 <= NR; i++) {
        same = 1
        for (k = 1; k <= n && same; k++) same = trimmed[i + k - 1] == want[k]
        if (same) { found++; at = i }
      }
      if (found != 1) exit 1
      if (ENVIRON["MODE"] == "count") exit 0
      for (i = 1; i <= NR; i++) {
        if (i != at) { print text[i]; continue }
        match(text[i], /^[ \t]*/)
        for (k = 1; k <= m; k++) print substr(text[i], 1, RLENGTH) put[k]
        i += n - 1
      }
    }' "$path" >"$path.cut" || { rm -f "$path.cut"; return 1; }
  [ $mode = count ] && { rm -f "$path.cut"; return 0; }
  mv "$path.cut" "$path"
}

parse_options() {
  while [ $# -gt 0 ]; do
    case "$1" in
      --list) list=$(realpath "$2"); shift 2 ;;
      --only) only=$2; shift 2 ;;
      --tests) tests=(-R "$2"); shift 2 ;;
      --no-baseline) baseline=0; shift ;;
      --check) check_only=1; shift ;;
      *) echo "usage: scripts/cuts.sh [--list FILE] [--only TEXT] [--tests REGEX] [--no-baseline]" \
           "[--check]" >&2
         exit 2 ;;
    esac
  done
  [ -f "$list" ] || { echo "no cut list at $list" >&2; exit 2; }
}

check_list() {
  local stale=0
  for i in "${!names[@]}"; do
    if [ ! -f "${files[$i]}" ] || ! apply_cut "${files[$i]}" "${lines[$i]}" "" look; then
      echo "STALE       ${names[$i]}: \"${lines[$i]}\" is not once in ${files[$i]}"
      stale=$((stale + 1))
    fi
  done
  echo "${#names[@]} cuts, $stale stale"
  [ $stale = 0 ]
}

prepare_copy() {
  mkdir -p "$tree" "$log"
  echo "Copying the tree to $tree"
  sync_tree
  cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAQ_WERROR=OFF -DAQ_BENCH=OFF \
      >"$log/configure.txt"
  echo "Building the copy"
  build_tree || { tail -n 30 "$log/build.txt"; echo "the tree does not build without any cut" >&2; exit 2; }
  [ $baseline = 1 ] || return 0
  echo "The suite without any cut"
  local failing
  failing=$(run_suite)
  if [ -n "$failing" ]; then
    echo "$failing"
    echo "the suite fails without any cut; fix that first" >&2
    exit 2
  fi
}

# Applies cut $1, builds and tests, puts the file back from the copy as it was (whatever happens to
# the working tree meanwhile); prints the outcome; fails unless some test noticed the cut.
try_cut() {
  local i=$1 name=${names[$1]} file=${files[$1]} path=$tree/${files[$1]} failing
  [ -f "$path" ] && cp "$path" "$work/original"
  if [ ! -f "$path" ] || ! apply_cut "$path" "${lines[$i]}" "${withs[$i]}"; then
    echo "STALE       $name: \"${lines[$i]}\" is not once in $file"
    return 1
  fi
  if ! build_tree; then
    cp "$log/build.txt" "$log/no-build-$i.txt"
    echo "NO BUILD    $name (see $log/no-build-$i.txt)"
    cp "$work/original" "$path"
    return 1
  fi
  failing=$(run_suite)
  cp "$work/original" "$path"
  if [ -z "$failing" ]; then
    echo "UNNOTICED   $name"
    return 1
  fi
  echo "noticed     $name: $(tr '\n' ' ' <<<"$failing")"
}

main() {
  parse_options "$@"
  read_list
  if [ $check_only = 1 ]; then
    check_list
    return
  fi
  local started=$SECONDS count=0 missed=()
  prepare_copy
  for i in "${!names[@]}"; do
    [ -z "$only" ] || [[ ${names[$i]} == *"$only"* ]] || continue
    count=$((count + 1))
    try_cut "$i" || missed+=("${names[$i]}")
  done
  # The copy is built as it stands, so that the next run starts from a build of the tree.
  build_tree || true
  echo "$count cuts in $(((SECONDS - started + 30) / 60)) min: $((count - ${#missed[@]})) noticed," \
    "${#missed[@]} unnoticed, stale or not building"
  [ ${#missed[@]} = 0 ]
}

# On one line: bash reads a script as it runs it, so nothing after this line is read, and an
# edit of this file during a run cannot change the run.
main "$@"; exit $?
