#!/bin/sh
# The package's postinst makes the locale id_ID.UTF-8 when the machine lacks it,
# and leaves a machine that has it alone. Run against a copy of locale.gen, with
# stand-ins of locale and locale-gen that record what they were asked.
set -eu
postinst=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\necho made >>"%s/made"\n' "$work" >"$work/bin/locale-gen"
chmod +x "$work/bin/locale-gen"
sed "s|^LOCALE_GEN=.*|LOCALE_GEN=$work/locale.gen|" "$postinst" >"$work/postinst"
fail() { echo "FAIL: $*" >&2; exit 1; }

# case LOCALES_ON_MACHINE LOCALE_GEN_BEFORE -> expected line in locale.gen, and whether locale-gen ran
run() {
  printf '#!/bin/sh\nprintf "%%s\\n" %s\n' "$1" >"$work/bin/locale"
  chmod +x "$work/bin/locale"
  printf '%b' "$2" >"$work/locale.gen"
  rm -f "$work/made"
  PATH="$work/bin:$PATH" sh "$work/postinst" configure
}

run "C C.utf8" "# en_US.UTF-8 UTF-8\n# id_ID ISO-8859-1\n# id_ID.UTF-8 UTF-8\n"
grep -qx 'id_ID.UTF-8 UTF-8' "$work/locale.gen" || fail "commented line not enabled"
grep -qx '# id_ID ISO-8859-1' "$work/locale.gen" || fail "another locale was touched"
[ "$(grep -c 'id_ID.UTF-8' "$work/locale.gen")" = 1 ] || fail "line doubled"
[ -f "$work/made" ] || fail "locale-gen did not run"

run "C" "# nothing here\n"
grep -qx 'id_ID.UTF-8 UTF-8' "$work/locale.gen" || fail "missing line not added"
[ -f "$work/made" ] || fail "locale-gen did not run"

run "C id_ID.utf8" "# id_ID.UTF-8 UTF-8\n"
grep -qx '# id_ID.UTF-8 UTF-8' "$work/locale.gen" || fail "a machine with the locale was changed"
[ ! -f "$work/made" ] || fail "locale-gen ran although the locale exists"
echo "postinst: all cases passed"
