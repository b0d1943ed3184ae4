#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exports read back by the tools that use them: Tailwind CSS's own command line builds a
# page's classes from the theme, Dart Sass compiles the partial, the Android resources are
# well-formed XML naming valid resources, the asset catalog's JSON parses with a light and a
# dark colour per set, and the design tokens keep the format's shape.
#   bash tests/read_back_exports.sh QUILLANE COMPOSITION.cmp TEST_TOOLS_DIR WORK_DIR
# Exits 77 (skipped) where the test tools are not installed (scripts/setup installs them).
set -euo pipefail
quillane=$1 composition=$2 tools=$3 work=$4
if [ ! -x "$tools/node_modules/.bin/tailwindcss" ] || [ ! -x "$tools/node_modules/.bin/sass" ] ||
   ! command -v node >/dev/null || ! command -v tidy >/dev/null; then
  echo "skipped: the test tools are not installed (bash scripts/setup installs them)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }
export_to() { env -u DISPLAY -u WAYLAND_DISPLAY "$quillane" --export "$@" "$composition"; }

# Tailwind: the theme and a page that uses the dominante and one of the tonique's steps.
export_to tailwind > theme.css
printf '@import "%s";\n@source "./page.html";\n' "$tools/node_modules/tailwindcss/index.css" > input.css
cat theme.css >> input.css
echo '<div class="bg-dominante text-tonique-700">Quillane</div>' > page.html
"$tools/node_modules/.bin/tailwindcss" -i input.css -o built.css 2> tailwind.log || { cat tailwind.log; fail "tailwindcss"; }
for name in dominante tonique-700; do
  code=$(sed -n "s/^  --color-$name: \(#[0-9A-F]\{6\}\);\$/\1/p" theme.css)
  [ -n "$code" ] || fail "theme.css has no --color-$name"
  grep -qi -- "--color-$name: $code;" built.css || fail "built.css lacks --color-$name: $code"
done
grep -q '^  \.bg-dominante {' built.css || fail "built.css has no .bg-dominante rule"
grep -A1 '^  \.bg-dominante {' built.css | grep -q 'background-color: var(--color-dominante)' ||
  fail ".bg-dominante does not paint the dominante"
grep -A1 '^  \.text-tonique-700 {' built.css | grep -q 'color: var(--color-tonique-700)' ||
  fail ".text-tonique-700 does not use the step"

# Sass: the partial through @use, a colour, a dark one and a step of the map.
export_to scss > _quillane.scss
cat > main.scss <<'SCSS'
@use "sass:map";
@use "quillane" as q;
.a { color: q.$tonique; background: q.$fond-sombre; border-color: map.get(q.$nuances, "dominante", 950); }
SCSS
"$tools/node_modules/.bin/sass" --no-source-map main.scss main.css || fail "sass"
for name in tonique fond-sombre; do
  code=$(grep "^\\\$$name: " _quillane.scss | grep -o '#[0-9A-F]\{6\}' || true)
  [ -n "$code" ] || fail "_quillane.scss has no \$$name"
  grep -qi "$code" main.css || fail "main.css lacks \$$name ($code)"
done
step=$(sed -n 's/^  "dominante": (.*950: \(#[0-9A-F]\{6\}\)).*$/\1/p' _quillane.scss)
grep -qi "border-color: $step" main.css || fail "main.css lacks the dominante's step 950 ($step)"

# Android: well-formed XML, valid resource names, the same names day and night.
export_to android --output res
for f in res/values/colors.xml res/values-night/colors.xml; do
  tidy -xml -q -e "$f" || fail "$f is not well-formed"
done
names() { sed -n 's/^ *<color name="\([^"]*\)">#[0-9A-F]\{6\}<\/color>$/\1/p' "$1"; }
[ "$(names res/values/colors.xml | grep -cv '^[a-z][a-z0-9_]*$')" -eq 0 ] || fail "an invalid resource name"
[ "$(names res/values/colors.xml | wc -l)" -eq 60 ] || fail "values/colors.xml does not name 60 colours"
[ "$(names res/values-night/colors.xml)" = "$(names res/values/colors.xml | head -5)" ] ||
  fail "values-night/colors.xml does not name the five roles"

# iOS and the design tokens: the JSON as a program reads it.
export_to ios --output Couleurs.xcassets
export_to tokens > tokens.json
node - Couleurs.xcassets tokens.json <<'JS' || fail "asset catalog or design tokens"
const fs = require("fs");
const [catalog, tokensFile] = process.argv.slice(2);
const check = (ok, what) => { if (!ok) { console.error(what); process.exit(1); } };
JSON.parse(fs.readFileSync(`${catalog}/Contents.json`, "utf8"));
for (const role of ["fond", "dominante", "tonique", "troisieme", "typo"]) {
  const set = JSON.parse(fs.readFileSync(`${catalog}/${role}.colorset/Contents.json`, "utf8"));
  check(set.colors.length === 2, `${role}: two colours`);
  check(set.colors[1].appearances[0].appearance === "luminosity" && set.colors[1].appearances[0].value === "dark",
        `${role}: a dark appearance`);
  for (const c of set.colors)
    for (const k of ["red", "green", "blue"]) check(/^0x[0-9A-F]{2}$/.test(c.color.components[k]), `${role}: ${k}`);
}
// A token has $type and $value, a group neither; names hold no "{", "}" or "." and start with no "$".
const tokens = JSON.parse(fs.readFileSync(tokensFile, "utf8"));
let count = 0;
const walk = (node, path) => {
  for (const [name, child] of Object.entries(node)) {
    check(!/[{}.]/.test(name) && !name.startsWith("$"), `name ${path}${name}`);
    if ("$value" in child) {
      const v = child.$value;
      check(child.$type === "color" && v.colorSpace === "srgb" && v.components.length === 3 &&
            v.components.every((x) => x >= 0 && x <= 1) && /^#[0-9a-f]{6}$/.test(v.hex), `token ${path}${name}`);
      check(v.components.every((x, k) => Math.round(x * 255) === parseInt(v.hex.substr(1 + 2 * k, 2), 16)),
            `token ${path}${name}: components and hex agree`);
      ++count;
    } else walk(child, `${path}${name}.`);
  }
};
walk(tokens, "");
check(count === 5 + 5 + 5 * 11, `65 tokens, not ${count}`);
JS
echo "every export read back"
