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
    echo "run.sh : $course existe mais n'est pas un dossier ; déplacez-le d'abord." >&2
    exit 1
  fi
}

if [ "${VORTELIAN_COURSE_ONLY:-}" = 1 ]; then
  prepare_course
  exit 0
fi
# Builds into $build, saying so: the first build takes a while, and a screen
# that stays silent looks stuck. The compiler's output goes to a log, shown
# when the build fails; a terminal sees cmake's progress on one line.
show_progress() {
  local line percent started=$1
  while IFS= read -r line; do
    [ -t 1 ] || continue
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      percent=${BASH_REMATCH[1]}
      printf '\r  %s %% (%s s) ' "$percent" "$((SECONDS - started))"
    fi
  done
  [ -z "${percent:-}" ] || printf '\r%*s\r' 20 ''
}

build_all() {
  local log="$build/compilation.log" started=$SECONDS
  mkdir -p "$build"
  echo "Compilation de VORTELIAN... (la première fois, une à deux minutes)"
  if ! {
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF &&
      cmake --build "$build" -j"$(nproc)"
  } 2>&1 | tee "$log" | show_progress "$started"; then
    tail -n 30 "$log" >&2
    echo "run.sh : la compilation a échoué (tout le journal est dans $log)." >&2
    exit 1
  fi
  echo "Compilation terminée en $((SECONDS - started)) s."
}

build_all
prepare_course
cd "$course"
PATH="$build/bin:$PATH" exec "$build/bin/vortelian"
