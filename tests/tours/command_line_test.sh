#!/usr/bin/env bash
# The program's answers and exit codes. Takes the program and the sample folder.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

cp -r "$2" "$work/sample"
find "$work/sample" -name '*.tour' -delete
echo 'picture a <caption>' >"$work/sample/host/tours/good.tour"

# expect <exit code> <text> [<argument>...]
expect() {
  local output
  output=$("$program" --sample "$work/sample" --out "$work/out" "${@:3}" 2>&1)
  [[ $? == "$1" && $output == *"$2"* ]] && return
  printf 'With "%s" the exit code should be %s and the output hold "%s":\n%s\n' "${*:3}" "$1" "$2" "$output"
  exit 1
}

expect 0 AccumulationLogin --list
expect 1 "no page 'Nowhere'" --page Nowhere
expect 1 "no tour 'nowhere'" --tour good nowhere
expect 0 out/AccumulationLogin.png --page AccumulationLogin
expect 0 'There is no display'
ls "$work"/out/host/good.{01.MainPage,sheet}.png || exit 1
grep -F 'a &#60;caption&#62;' "$work/out/index.html" || exit 1
grep -F 'href="host/good.sheet.png"' "$work/out/index.html" || exit 1

printf 'back\ntap onNothing\n' >"$work/sample/host/tours/bad.tour"
expect 1 'bad.tour:2: onNothing' --tour
expect 0 '1 played' --tour host/good
expect 0 '1 played' --tour host/good --harsh --late 0.5
expect 105 '--late: Value -1 not in range' --tour host/good --late -1
printf 'picture\npicture\n' >"$work/sample/host/tours/twice.tour"
expect 1 'twice.tour:2: the picture is the same as the one before' --tour host/twice

printf '<column>\n<lable/>\n</column>' >"$work/sample/host/layouts/HostMainPage.xml"
expect 1 'HostMainPage.xml:2: <lable>' --page AddCountPage

printf '# A comment.\nid\tname\n1\tone\t\n2\ttwo\tthree\n' >"$work/sample/common/tables/Broken.txt"
expect 1 'Broken.txt:4: the row has more cells' --list
