#!/usr/bin/env bash
# Fetches the three fonts again from their packages on the npm registry and checks that the copies
# in assets/fonts are the same files. Needs npm; prints what differs and exits 1 if anything does.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent @expo-google-fonts/saira-condensed@0.4.1 @expo-google-fonts/press-start-2p@0.4.1 \
  @expo-google-fonts/fira-sans-extra-condensed@0.4.1 >/dev/null)
mkdir -p "$work/saira" "$work/press" "$work/fira"
tar xzf "$work"/expo-google-fonts-saira-condensed-0.4.1.tgz -C "$work/saira"
tar xzf "$work"/expo-google-fonts-press-start-2p-0.4.1.tgz -C "$work/press"
tar xzf "$work"/expo-google-fonts-fira-sans-extra-condensed-0.4.1.tgz -C "$work/fira"
status=0
compare() {
  if cmp -s "$1" "$2"; then echo "same: $2"; else echo "differs: $2"; status=1; fi
}
compare "$work/saira/package/700Bold/SairaCondensed_700Bold.ttf" assets/fonts/contb.ttf
compare "$work/saira/package/LICENSE_FONT" assets/fonts/contb.ttf.LICENSE.txt
compare "$work/press/package/400Regular/PressStart2P_400Regular.ttf" assets/fonts/PressStart2P.ttf
compare "$work/press/package/LICENSE_FONT" assets/fonts/PressStart2P.ttf.LICENSE.txt
compare "$work/fira/package/700Bold/FiraSansExtraCondensed_700Bold.ttf" assets/fonts/FiraSansExtraCondensed-Bold.ttf
compare "$work/fira/package/LICENSE_FONT" assets/fonts/FiraSansExtraCondensed-Bold.ttf.LICENSE.txt
exit $status
