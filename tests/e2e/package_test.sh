#!/bin/bash
# The Debian package: packed by CPack from the build tree in a scratch
# directory, checked by lintian (no error, no warning), then unpacked into an
# empty root, where the program, its manual page, completions and documents
# are and work. Skipped where lintian or a packaging tool is absent.
source "$(dirname "$0")/shell_lib.sh"
BUILD=$(dirname "$BINARY")

for tool in lintian dpkg-deb dpkg-shlibdeps cpack man; do
  if ! command -v "$tool" >/dev/null; then
    echo "package test skipped: $tool is not installed (Debian packages lintian, dpkg-dev, cmake, man-db)"
    exit 0
  fi
done
[[ -f $BUILD/CPackConfig.cmake ]] || fail "$BUILD holds no CPackConfig.cmake: not a build tree"

VERSION=$("$BINARY" --version | sed 's/^bestiary //')
ARCH=$(dpkg --print-architecture)
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >cpack.log 2>&1 || fail "cpack: $(tail -20 cpack.log)"
DEB=$WORK/package/bestiary_${VERSION}_${ARCH}.deb
[[ -f $DEB ]] || fail "no $DEB; cpack made: $(ls "$WORK/package")"

# Lintian as Debian's archive runs it: any error or warning fails.
lintian --fail-on error,warning --tag-display-limit 0 "$DEB" >lintian.log 2>&1 ||
  fail "lintian: $(cat lintian.log)"
grep -E '^[EW]: ' lintian.log && fail "lintian reports errors or warnings"

# The control fields: dependencies worked out from the binaries' libraries.
dpkg-deb --field "$DEB" Package Version Architecture Depends >control
grep -qx "Package: bestiary" control || fail "package name: $(cat control)"
grep -qx "Version: $VERSION" control || fail "version: $(cat control)"
grep -qx "Architecture: $ARCH" control || fail "architecture: $(cat control)"
grep -Eq '^Depends: .*libc6 \(>= [0-9.]+\)' control || fail "no libc6 dependency: $(cat control)"
grep -Eq '^Depends: .*libncursesw6' control || fail "no ncurses dependency: $(cat control)"

# Every file is root's and under /usr.
dpkg-deb --contents "$DEB" >contents
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' contents || fail "files not owned by root"
awk '{ print $6 }' contents | grep -v '^\./$' | grep -v '^\./usr/' && fail "files outside /usr"

mkdir root
dpkg-deb -x "$DEB" root || fail "dpkg-deb -x"
for file in usr/bin/bestiary usr/share/man/man1/bestiary.1.gz \
  usr/share/bash-completion/completions/bestiary usr/share/zsh/vendor-completions/_bestiary \
  usr/share/fish/vendor_completions.d/bestiary.fish \
  usr/share/doc/bestiary/copyright usr/share/doc/bestiary/changelog.gz usr/share/doc/bestiary/README.md \
  usr/share/doc/bestiary/creature-sets.md; do
  [[ -f root/$file ]] || fail "the package lacks /$file"
done

# The unpacked program runs as the built one does.
[[ $(root/usr/bin/bestiary --version) == "bestiary $VERSION" ]] || fail "--version from the package"
run sheet 2 1 --seed 1
expect_status 0 "the built sheet 2 1"
mv out built.txt
"$WORK/root/usr/bin/bestiary" sheet 2 1 --seed 1 </dev/null >packaged.txt 2>err || fail "sheet 2 1 from the package: $(cat err)"
cmp -s built.txt packaged.txt || fail "the packaged program's sheet 2 1 --seed 1 differs from the built one's"
root/usr/bin/bestiary completion bash | cmp -s - root/usr/share/bash-completion/completions/bestiary ||
  fail "the packaged bash completion is not what the packaged program prints"

# The compressed manual page reads, without a complaint from man.
MANWIDTH=80 MANPAGER=cat man --warnings -l root/usr/share/man/man1/bestiary.1.gz >page.txt 2>man.err ||
  fail "man: $(cat man.err)"
[[ -s man.err ]] && fail "man warns: $(cat man.err)"
grep -q "creature generator for the game master" page.txt || fail "the manual page reads [$(head -5 page.txt)]"
zcat root/usr/share/doc/bestiary/changelog.gz | head -1 | grep -q "^bestiary ($VERSION)" || fail "changelog version"
echo "package $(basename "$DEB") passes lintian and works unpacked"
