#!/bin/sh
# Formats the C++ sources with the project's .clang-format, or with --check
# only reports (and fails on) every place that the format would change.
#
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; exit 1 when a file is not formatted
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

# The sources the repository holds; a tree without git (an unpacked source
# archive) is walked instead, leaving build folders out.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi

case "${1:-}" in
--check)
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
    ;;
"")
    # shellcheck disable=SC2086
    clang-format -i $files
    ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
