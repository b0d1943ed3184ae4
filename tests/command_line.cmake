# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on the command line, without any display: what it prints, where,
# and its exit code. -DPROGRAM=<quillane>
set(failures "")

# run(<name> <exit code> <stdout regex> <stderr regex> <stderr lines> <env...> -- <args...>)
function(run name code out_regex err_regex err_lines)
  cmake_parse_arguments(R "" "" "ENV;ARGS" ${ARGN})
  execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES
            LANG=C.UTF-8 ${R_ENV} "${PROGRAM}" ${R_ARGS}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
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
run("an unknown option in French" 1 "^$" "^quillane : .*couleur" 1 ENV LANGUAGE=fr ARGS --couleur)
run("an unknown option" 1 "^$" "^quillane: .*couleur" 1 ARGS --couleur)
run("two files" 1 "^$" "^quillane: One file at a time: a.cmp b.cmp\n$" 1 ARGS a.cmp b.cmp)

# --from-image: a picture the test draws (an SVG: white half, navy three tenths, orange two
# tenths) gives its colours, the base colour and the roles; files that are no picture
# give one French line.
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
    "^{\"colours\": \\[{\"hex\": \"#FFFFFF\", \"share\": 0\\.(49|50)[0-9]+}, {\"hex\": \"#142A6E\", \"share\": 0\\.(29|30)[0-9]+}, {\"hex\": \"#F08214\", \"share\": 0\\.(19|20)[0-9]+}.*\\], \"base\": {\"hue\": [0-9]+, \"saturation\": [0-9]+, \"luminosity\": [0-9]+}, \"roles\": {\"fond\": \"#FFFFFF\", \"dominante\": \"#F08214\", \"tonique\": \"#142A6E\", \"troisieme\": ${hex}, \"typo\": \"#142A6E\"}}\n$"
    "^$" 0 ARGS --from-image "${SCRATCH}/logo.svg" --json)
run("--from-image as text" 0
    "^Ce modèle de composition utilise les couleurs suivantes:\nFond de page: #FFFFFF\nDominante   : #F08214\nTonique     : #142A6E\n3ème couleur: #[0-9A-F]+\nTypographie : #142A6E\n$"
    "^$" 0 ARGS --from-image "${SCRATCH}/logo.svg")
run("--from-image, a missing file" 1 "^$" "^quillane : Le fichier « absent.png » est introuvable\\.\n$" 1
    ARGS --from-image "${SCRATCH}/absent.png" --json)
run("--from-image, an empty file" 1 "^$" "^quillane : Le fichier « empty.png » est vide\\.\n$" 1
    ARGS --from-image "${SCRATCH}/empty.png")
run("--from-image, a truncated picture" 1 "^$" "^quillane : Le fichier « cut.svg » n'est pas une image lisible" 1
    ARGS --from-image "${SCRATCH}/cut.svg" --json)
run("--from-image, no picture" 1 "^$" "^quillane : Le fichier « words.jpg » n'est pas une image lisible" 1
    ARGS --from-image "${SCRATCH}/words.jpg")
run("--json alone" 1 "^$" "^quillane: --json" 1 ARGS --json)

if(failures)
  message(FATAL_ERROR "quillane on the command line:${failures}")
endif()
