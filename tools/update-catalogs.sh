#!/usr/bin/env bash
# Makes po/korvane.pot again from the sources and merges it into every catalog of po/LINGUAS
# (new texts come in untranslated, texts no source shows leave). Then translate what msgfmt
# --statistics says is untranslated or fuzzy.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.hpp' | sort)
python3 tools/extract-texts.py --source-dir . --output po/korvane.pot "${sources[@]}"
while read -r language; do
  [[ -z "$language" || "$language" == \#* ]] && continue
  if [[ -e "po/$language.po" ]]; then
    msgmerge --quiet --no-wrap --no-fuzzy-matching --update --backup=none "po/$language.po" po/korvane.pot
    msgattrib --no-wrap --no-obsolete -o "po/$language.po" "po/$language.po"
  else
    msginit --no-translator --no-wrap -i po/korvane.pot -l "$language.UTF-8" -o "po/$language.po"
  fi
  echo "po/$language.po: $(msgfmt --statistics -o /dev/null "po/$language.po" 2>&1)"
done <po/LINGUAS
