#!/usr/bin/env bash
# The bash completion of quillmark-cli, driven as bash drives it: for each
# command line typed so far, the words it offers.
# Usage: completion_test.sh COMPLETION_SCRIPT. Exits 77 without bash-completion.
set -uo pipefail
script=$1
library=/usr/share/bash-completion/bash_completion
[ -r "$library" ] || { echo "SKIP: bash-completion is not installed"; exit 77; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/term1"
touch "$folder/class.gbd" "$folder/OLD.GBD" "$folder/notes.txt" "$folder/out.svg"

# Prints the completions of a command line, sorted, on one line.
complete_line() {
  (
    # shellcheck source=/dev/null
    source "$library"
    # shellcheck source=/dev/null
    source "$script"
    cd "$folder" || exit 1
    COMP_LINE="quillmark-cli $1"
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _quillmark_cli quillmark-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' '
  )
}

failures=0
while IFS='|' read -r typed expected; do
  got=$(complete_line "$typed")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: 'quillmark-cli $typed' offers '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<'CASES'
|chart check convert export help import-scores import-students protect recover report show
s|show
--|--average-heading --charset --class-averages --data --entries-as-typed --grade --help --histogram --horizontal --id-column --id-heading --initials --key-column --letter-stats --letters --list --lossy --name-column --omit-empty-grades --omit-zeros --orientation --output --password --password-stdin --points-row --print-grade --print-student --remove --replace --school --score-column --single-letter --size --student --to-charset --type --values --verbose --whole
show --|--charset --help --omit-zeros --password --password-stdin --verbose
convert a.gbd --|--charset --help --lossy --omit-zeros --password --password-stdin --to-charset
report --o|--omit-empty-grades --omit-zeros --orientation --output
chart class.gbd --h|--help --histogram --horizontal
--charset windows-125|windows-1250 windows-1251 windows-1252 windows-1253 windows-1254 windows-1257
--charset u|utf-8
--charset windows-1250 c|chart check convert
convert --to-charset windows-1252 class.gbd |OLD.GBD class.gbd term1
--omit-zeros |off on
--omit-zeros o|off on
--password |
--password secret |chart check convert export help import-scores import-students protect recover report show
--password-stdin sh|show
help |chart check convert export help import-scores import-students protect recover report show
help show |
show |OLD.GBD class.gbd term1
show class.gbd |
check |OLD.GBD class.gbd term1
check class.gbd |
c|chart check convert
convert class.gbd |OLD.GBD class.gbd term1
convert class.gbd new.gbd |
protect --r|--remove
protect |OLD.GBD class.gbd term1
report |criteria gradebook progress
report --orientation |landscape portrait
report --print-grade l|letters
report --school Hill gradebook |OLD.GBD class.gbd term1
report -o out.pdf progress class.gbd |
chart --type |2d-bar 3d-bar area line
chart --data s|students
chart --size 400x300 |OLD.GBD class.gbd term1
chart class.gbd -o |out.svg term1
export --w|--whole
import-scores class.gbd |notes.txt term1
import-students --id-column ID |OLD.GBD class.gbd term1
CASES

[ "$failures" -eq 0 ] || exit 1
echo "completion: all cases passed"
