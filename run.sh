#!/usr/bin/env bash
# Builds everything and starts VORTELIAN in the course folder course-run/,
# with the course programs found on PATH. course-run/ is copied from demo/
# the first time; later starts only add the samples it lacks, so that what a
# student wrote or changed there stays. Nothing in it is ever deleted.
# VORTELIAN_COURSE_ONLY=1 only prepares course-run/: no build, no start.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="$top/build"
course="$top/course-run"

# Prints the entry of folder $1 named $2 in any case, if there is one: the
# course programs find their files in any case, so a student's "somme.alg"
# is the sample "SOMME.ALG".
same_name() {
  local entry name wanted=${2,,}
  for entry in "$1"/* "$1"/.[!.]* "$1"/..?*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue  # an unmatched pattern
    name=${entry##*/}
    if [ "${name,,}" = "$wanted" ]; then
      printf '%s\n' "$entry"
      return
    fi
  done
}

# Copies into folder $2 what folder $1 holds and $2 lacks, folder by folder;
# nothing in $2 is replaced.
add_missing() {
  local entry there
  for entry in "$1"/* "$1"/.[!.]* "$1"/..?*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue
    there=$(same_name "$2" "${entry##*/}")
    if [ -z "$there" ]; then
      cp -r -- "$entry" "$2/"
    elif [ -d "$entry" ] && [ -d "$there" ] && [ ! -L "$there" ]; then
      add_missing "$entry" "$there"
    fi
  done
}

prepare_course() {
  if [ ! -e "$course" ] && [ ! -L "$course" ]; then
    cp -r "$top/demo" "$course"
  elif [ -d "$course" ]; then
    add_missing "$top/demo" "$course"
  else
    echo "run.sh: $course is there but is not a folder; move it away first" >&2
    exit 1
  fi
}

if [ "${VORTELIAN_COURSE_ONLY:-}" = 1 ]; then
  prepare_course
  exit 0
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
prepare_course
cd "$course"
PATH="$build/bin:$PATH" exec "$build/bin/vortelian"
