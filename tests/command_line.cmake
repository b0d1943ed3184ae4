# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on the command line, without any display: what it prints, where,
# and its exit code, and the exports it writes.
# -DPROGRAM=<quillane> -DFIXTURES=<tests/fixtures> -DWORK=<an empty folder of its own>
# -DMAN_PAGES=<the folder of the manual pages' sources>
set(failures "")

# run(<name> <exit code> <stdout regex> <stderr regex> <stderr lines> <env...> -- <args...>)
function(run name code out_regex err_regex err_lines)
  cmake_parse_arguments(R "" "" "ENV;ARGS" ${ARGN})
  execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES
            LANG=C.UTF-8 ${R_ENV} "${PROGRAM}" ${R_ARGS}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(last_out "${out}" PARENT_SCOPE)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT got STREQUAL code OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}"
     OR NOT lines EQUAL err_lines)
    string(APPEND failures "\n${name}: exit ${got} (wanted ${code}), ${lines} line(s) on stderr (wanted ${err_lines})"
                           "\n  stdout: ${out}\n  stderr: ${err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

run("--version" 0 "^Quillane [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" 0 ARGS --version)
run("-v in French" 0 "^Quillane [0-9.]+\n$" "^$" 0 ENV LANGUAGE=fr ARGS -v)
run("--help" 0 "Usage: [^ ]*quillane \\[options\\] \\[file\\].*--version +Show the version and exit" "^$" 0 ARGS --help)
run("--help in French" 0 "quillane \\[options\\] \\[fichier\\].*-h, --help +Afficher cette aide et quitter" "^$" 0
    ENV LANGUAGE=fr ARGS --help)
run("no display" 1 "^$" "^quillane: no graphical display \\(neither X11 nor Wayland\\)" 1 ARGS essai.cmp)
run("no display in French" 1 "^$" "^quillane : aucun affichage graphique" 1 ENV LANGUAGE=fr ARGS)
run("a display that does not answer" 1 "^$" "^quillane: the graphical display \":4093\" does not answer" 1
    ENV DISPLAY=:4093 ARGS)
run("a display named by -display" 1 "^$" "^quillane: the graphical display \":4093\" does not answer" 1
    ARGS -display :4093)
run("an unknown option in French" 1 "^$" "^quillane : Option inconnue « couleur »\\.\n$" 1 ENV LANGUAGE=fr ARGS --couleur)
run("a value missing in French" 1 "^$" "^quillane : Valeur manquante après « --from-image »\\.\n$" 1
    ENV LANGUAGE=fr ARGS --from-image)
run("an unknown option" 1 "^$" "^quillane: .*couleur" 1 ARGS --couleur)
run("two files" 1 "^$" "^quillane: One file at a time: a.cmp b.cmp\n$" 1 ARGS a.cmp b.cmp)
# --pick: its options refused before any display is sought, and no display said as for the window.
run("--help names --pick" 0 "--pick +Pick a colour from the screen.*--format <format> +With --pick: .*hex,[ \n]+rgb,[ \n]+hsl,[ \n]+oklch"
    "^$" 0 ARGS --help)
if(last_out MATCHES "hold-clipboard")
  string(APPEND failures "\n--help shows the clipboard holder's hidden mode")
endif()
run("--format without --pick" 1 "^$" "^quillane : --format ne s'emploie qu'avec --pick\n$" 1
    ENV LANGUAGE=fr ARGS --format rgb)
run("--pick, an unknown format" 1 "^$" "^quillane : Format inconnu : cmyk \\(formats : hex, rgb, hsl, oklch\\)\n$" 1
    ENV LANGUAGE=fr ARGS --pick --format cmyk)
run("--pick and a file" 1 "^$" "^quillane: --pick opens no file: a.cmp\n$" 1 ARGS --pick a.cmp)
run("--pick with no display" 1 "^$" "^quillane : aucun affichage graphique" 1 ENV LANGUAGE=fr ARGS --pick --format hsl)

# --from-image: a picture the test draws (an SVG: white half, navy three tenths, orange two
# tenths) gives its colours, the base colour and the roles (fond the white, typo the navy;
# the other three are proposed apart from those, as the model's tests check); files that
# are no picture give one French line.
file(MAKE_DIRECTORY "${SCRATCH}")
set(logo [[<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">]]
         [[<rect x="0" y="0" width="5" height="10" fill="#FFFFFF"/><rect x="5" y="0" width="3" height="10" fill="#142A6E"/>]]
         [[<rect x="8" y="0" width="2" height="10" fill="#F08214"/></svg>]])
string(JOIN "" logo ${logo})
file(WRITE "${SCRATCH}/logo.svg" "${logo}")
string(SUBSTRING "${logo}" 0 120 cut)
file(WRITE "${SCRATCH}/cut.svg" "${cut}")
file(WRITE "${SCRATCH}/empty.png" "")
file(WRITE "${SCRATCH}/words.jpg" "Ce n'est pas une image.\n")
set(hex "\"#[0-9A-F]+\"")
run("--from-image --json" 0
    "^{\"colours\": \\[{\"hex\": \"#FFFFFF\", \"share\": 0\\.(49|50)[0-9]+}, {\"hex\": \"#142A6E\", \"share\": 0\\.(29|30)[0-9]+}, {\"hex\": \"#F08214\", \"share\": 0\\.(19|20)[0-9]+}.*\\], \"base\": {\"hue\": [0-9]+, \"saturation\": [0-9]+, \"luminosity\": [0-9]+}, \"roles\": {\"fond\": \"#FFFFFF\", \"dominante\": ${hex}, \"tonique\": ${hex}, \"troisieme\": ${hex}, \"typo\": \"#142A6E\"}}\n$"
    "^$" 0 ARGS --from-image "${SCRATCH}/logo.svg" --json)
run("--from-image as text" 0
    "^Ce modèle de composition utilise les couleurs suivantes:\nFond de page: #FFFFFF\nDominante   : #[0-9A-F]+\nTonique     : #[0-9A-F]+\n3ème couleur: #[0-9A-F]+\nTypographie : #142A6E\n$"
    "^$" 0 ARGS --from-image "${SCRATCH}/logo.svg")
run("--from-image, a missing file" 1 "^$" "^quillane : Le fichier « absent.png » est introuvable\\.\n$" 1
    ARGS --from-image "${SCRATCH}/absent.png" --json)
run("--from-image, an empty file" 1 "^$" "^quillane : Le fichier « empty.png » est vide\\.\n$" 1
    ARGS --from-image "${SCRATCH}/empty.png")
run("--from-image, a truncated picture" 1 "^$" "^quillane : Le fichier « cut.svg » n'est pas une image lisible" 1
    ARGS --from-image "${SCRATCH}/cut.svg" --json)
# A cut PNG or JPEG: the decoders' own complaints (libpng's on the standard error, libjpeg's
# through Qt) stay unsaid, only Quillane's line is printed.
run("--from-image, a cut PNG" 1 "^$" "^quillane : Le fichier « cut.png » n'est pas une image lisible[^\n]*\n$" 1
    ARGS --from-image "${FIXTURES}/cut.png")
run("--from-image, a cut JPEG" 1 "^$" "^quillane : Le fichier « cut.jpg » n'est pas une image lisible[^\n]*\n$" 1
    ARGS --from-image "${FIXTURES}/cut.jpg" --json)
run("--from-image, no picture" 1 "^$" "^quillane : Le fichier « words.jpg » n'est pas une image lisible" 1
    ARGS --from-image "${SCRATCH}/words.jpg")
run("--json alone" 1 "^$" "^quillane[^:]*: --json" 1 ARGS --json)

# Exports without a display: text to standard output, files and folders where --output says.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(cmp "${FIXTURES}/initial.cmp")
run("css to standard output" 0 "^:root { color-scheme: light dark; }\n\n:root {\n  --fond: light-dark\\(#FFFFFF, #[0-9A-F]+\\);\n.*  --typo-950: #[0-9A-F]+;\n}\n$" "^$" 0
    ARGS --export css "${cmp}")
run("tailwind names the dominante's steps" 0 "^@theme {\n.*  --color-dominante: #C3FFFF;\n  --color-dominante-50: #" "^$" 0
    ARGS --export tailwind "${cmp}")
run("scss" 0 "\\$tonique: #FF0000;.*\\$tonique-sombre: #.*\\$nuances: \\(" "^$" 0 ARGS --export scss "${cmp}")
run("--pin puts the tonique on 600" 0 "  --tonique-600: #FF0000;\n" "^$" 0
    ARGS --export css --pin tonique=600 "${cmp}")
run("--scales contrast gives each step a light and a dark colour" 0
    "  --tonique-600: light-dark\\(#[0-9A-F]+, #[0-9A-F]+\\);\n" "^$" 0 ARGS --export css --scales contrast "${cmp}")
run("html follows the reader's dark mode" 0
    "^<!DOCTYPE html>.*  --fond: #FFFFFF;.*@media \\(prefers-color-scheme: dark\\) {\n      :root {\n        --fond: #"
    "^$" 0 ARGS --export html "${cmp}")
file(READ "${FIXTURES}/composition.gpl" gpl)
run("gpl" 0 "" "^$" 0 ARGS --export gpl "${cmp}")
if(NOT last_out STREQUAL gpl)
  string(APPEND failures "\ngpl: standard output differs from composition.gpl:\n${last_out}")
endif()
run("tokens" 0 "" "^$" 0 ARGS --export tokens "${cmp}")
string(JSON hex ERROR_VARIABLE json_error GET "${last_out}" nuances dominante 50 "$value" hex)
string(JSON type ERROR_VARIABLE json_error2 GET "${last_out}" sombre fond "$type")
if(json_error OR json_error2 OR NOT hex MATCHES "^#[0-9a-f]+$" OR NOT type STREQUAL "color")
  string(APPEND failures "\ntokens: not the expected JSON (${json_error}${json_error2}):\n${last_out}")
endif()

run("ase to a file" 0 "^$" "^$" 0 ARGS --export ase --output "${WORK}/c.ase" "${cmp}")
file(SHA256 "${WORK}/c.ase" got_ase)
file(SHA256 "${FIXTURES}/composition.ase" want_ase)
if(NOT got_ase STREQUAL want_ase)
  string(APPEND failures "\nase: ${WORK}/c.ase differs from composition.ase")
endif()
run("pdf to a file" 0 "^$" "^$" 0 ARGS --export pdf --output "${WORK}/c.pdf" "${cmp}")
file(READ "${WORK}/c.pdf" pdf LIMIT 5)
if(NOT pdf MATCHES "^%PDF-")
  string(APPEND failures "\npdf: ${WORK}/c.pdf is not a PDF")
endif()
# The client sheet names its project and client on its first page; with neither, it leaves
# lines to write them by hand.
run("pdf with a project and a client" 0 "^$" "^$" 0
    ARGS --export pdf --output "${WORK}/named.pdf" --projet "Refonte du site" --client "Atelier Lévêque" "${cmp}")
find_program(PDFTOTEXT pdftotext)
if(PDFTOTEXT)
  foreach(sheet named c)
    execute_process(COMMAND "${PDFTOTEXT}" -f 1 -l 1 -layout "${WORK}/${sheet}.pdf" - OUTPUT_VARIABLE page1)
    set(named_${sheet} "${page1}")
  endforeach()
  if(NOT named_named MATCHES "Projet :[ ]+Refonte du site" OR NOT named_named MATCHES "Client :[ ]+Atelier Lévêque")
    string(APPEND failures "\npdf with names: page 1 does not name them:\n${named_named}")
  endif()
  if(NOT named_c MATCHES "Projet :" OR named_c MATCHES "Projet :[ ]+[A-Za-z]")
    string(APPEND failures "\npdf without names: page 1 names a project:\n${named_c}")
  endif()
endif()
run("android into a folder" 0 "^$" "^$" 0 ARGS --export android --output "${WORK}/res" "${cmp}")
run("ios into a folder" 0 "^$" "^$" 0 ARGS --export ios --output "${WORK}/Couleurs.xcassets" "${cmp}")
foreach(made res/values/colors.xml res/values-night/colors.xml Couleurs.xcassets/Contents.json
        Couleurs.xcassets/fond.colorset/Contents.json Couleurs.xcassets/typo.colorset/Contents.json)
  if(NOT EXISTS "${WORK}/${made}")
    string(APPEND failures "\n${made} was not written")
  endif()
endforeach()
file(READ "${WORK}/Couleurs.xcassets/tonique.colorset/Contents.json" colorset)
string(JSON red ERROR_VARIABLE json_error GET "${colorset}" colors 0 color components red)
string(JSON appearance ERROR_VARIABLE json_error2 GET "${colorset}" colors 1 appearances 0 value)
if(json_error OR json_error2 OR NOT red STREQUAL "0xFF" OR NOT appearance STREQUAL "dark")
  string(APPEND failures "\nios: tonique.colorset is not the expected JSON (${json_error}${json_error2})")
endif()

# What was exported comes back: --import of each export writes the composition file it
# came from, byte for byte; --share gives the composition's code, which --import and
# --export take as they take a file.
file(READ "${cmp}" initial_cmp HEX)
set(exported "${WORK}/c.ase" "${WORK}/res" "${WORK}/Couleurs.xcassets")
foreach(format css tailwind scss tokens gpl html)
  run("${format} to a file" 0 "^$" "^$" 0 ARGS --export ${format} --output "${WORK}/c.${format}" "${cmp}")
  list(APPEND exported "${WORK}/c.${format}")
endforeach()
foreach(source IN LISTS exported)
  file(REMOVE "${WORK}/back.cmp")
  run("--import ${source}" 0 "^$" "^$" 0 ARGS --import "${source}" --output "${WORK}/back.cmp")
  file(READ "${WORK}/back.cmp" back HEX)
  if(NOT back STREQUAL initial_cmp)
    string(APPEND failures "\n--import ${source}: the composition file differs from initial.cmp")
  endif()
endforeach()
run("--share" 0 "^quillane:1-[A-Za-z0-9_-]+\n$" "^$" 0 ARGS --share "${cmp}")
string(STRIP "${last_out}" code)
string(LENGTH "${code}" code_length)
if(code_length GREATER 40)
  string(APPEND failures "\n--share: ${code} is longer than 40 characters")
endif()
run("--import a code to standard output" 0 "^Ce mod.+le de composition utilise les couleurs suivantes:\r?\nFond de page: #FFFFFF\r?\n" "^$" 0
    ARGS --import "${code}")
run("--export css of a code" 0 "--dominante: light-dark\\(#C3FFFF, " "^$" 0 ARGS --export css "${code}")
run("--share of a palette file" 0 "^quillane:1-" "^$" 0 ARGS --share "${FIXTURES}/palettes/brand.gpl")
run("--import a mistyped code" 1 "^$" "^quillane : Ce code de composition est mal recopié" 1
    ARGS --import "${code}x" --output "${WORK}/f4")
file(WRITE "${WORK}/empty.gpl" "GIMP Palette\nName: vide\n")
run("--import a palette with no colour" 1 "^$" "^quillane : Aucune couleur dans ce fichier" 1
    ARGS --import "${WORK}/empty.gpl" --output "${WORK}/f5")
# A huge file is refused by its size, before it is read.
file(WRITE "${WORK}/huge.css" "")
execute_process(COMMAND truncate -s 64M "${WORK}/huge.css")
run("--import a huge file" 1 "^$" "^quillane : Fichier trop gros pour une palette" 1
    ARGS --import "${WORK}/huge.css" --output "${WORK}/f6")
file(REMOVE "${WORK}/huge.css")
run("--output alone" 1 "^$" "^quillane: --output goes only with --export or --import\n$" 1 ARGS --output "${WORK}/f7" "${cmp}")

# Faults: one French line, exit 1, nothing written.
file(WRITE "${WORK}/not-a-composition.cmp" "Bonjour\n")
run("an unknown format" 1 "^$" "^quillane : format d'export inconnu « png »" 1
    ARGS --export png --output "${WORK}/f1" "${cmp}")
run("a missing file" 1 "^$" "^quillane : Fichier introuvable : .*absent.cmp\n$" 1
    ARGS --export css --output "${WORK}/f2" "${WORK}/absent.cmp")
run("a file with no composition" 1 "^$" "^quillane : Ce fichier ne contient aucune information de composition" 1
    ARGS --export css --output "${WORK}/f3" "${WORK}/not-a-composition.cmp")
run("a folder format with no --output" 1 "^$" "^quillane : le format ios écrit un dossier" 1 ARGS --export ios "${cmp}")
run("--projet with another format" 1 "^$" "^quillane: --projet and --client go only with --export pdf\n$" 1
    ARGS --export css --projet "Site" "${cmp}")
run("--client in French, with no export" 1 "^$" "^quillane[^:]*: --projet et --client ne s'emploient qu'avec --export pdf\n$" 1
    ENV LANGUAGE=fr ARGS --client "Atelier" "${cmp}")
run("pdf with no --output" 1 "^$" "^quillane : le format pdf n'est pas du texte" 1 ARGS --export pdf "${cmp}")
foreach(never f1 f2 f3 f4 f5 f6 f7)
  if(EXISTS "${WORK}/${never}")
    string(APPEND failures "\n${never} was written after a fault")
  endif()
endforeach()
run("--help lists the export" 0 "--export <format>.*css,[ \n]+tailwind,[ \n]+scss,[ \n]+android,[ \n]+ios,[ \n]+tokens,[ \n]+gpl,.*--output <path>.*--projet <name>.*--client <name>" "^$" 0
    ARGS --help)

# --help names the formats that need --output; its French lines put a no-break space before
# « ; : » and after «, Qt's own words ("Utilisation", "Options") included.
run("--help names the formats --output needs" 0 "--output <path> +Where to write the export, required for[ \n]+android,[ \n]+ios,[ \n]+ase[ \n]+and[ \n]+pdf[ \n]+\\(a[ \n]+folder[ \n]+for[ \n]+android[ \n]+and[ \n]+ios\\)" "^$" 0
    ARGS --help)
run("--help in French" 0 "^Utilisation : [^\n]*quillane \\[options\\] \\[fichier\\]\n.*Options :\n.*exigé[ \n]+pour[ \n]+android,[ \n]+ios,[ \n]+ase[ \n]+et[ \n]+pdf[ \n]+\\(un[ \n]+dossier[ \n]+pour[ \n]+android[ \n]+et[ \n]+ios\\).*Arguments :\n" "^$" 0
    ENV LANGUAGE=fr ARGS --help)
string(REGEX MATCHALL "[ \n](;|:|»)|« " loose "${last_out}")
if(loose)
  string(APPEND failures "\n--help in French: a plain space at French punctuation (${loose}):\n${last_out}")
endif()
# Every option --help lists is in both manual pages.
string(REGEX MATCHALL "--[a-z-]+" options "${last_out}")
list(REMOVE_DUPLICATES options)
foreach(page quillane.1.in quillane.fr.1.in)
  file(READ "${MAN_PAGES}/${page}" man)
  string(REPLACE "\\-" "-" man "${man}")
  foreach(option IN LISTS options)
    string(FIND "${man}" "${option}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n${page} does not document ${option}")
    endif()
  endforeach()
  if(NOT man MATCHES "LC_PAPER")
    string(APPEND failures "\n${page} does not say the paper follows the locale")
  endif()
endforeach()

# A place that takes no file is refused as such, not said missing.
run("an output the system refuses" 1 "^$" "^quillane : Accès au fichier refusé : /proc/quillane-c\\.css\n$" 1
    ARGS --export css --output /proc/quillane-c.css "${cmp}")

if(failures)
  message(FATAL_ERROR "quillane on the command line:${failures}")
endif()
