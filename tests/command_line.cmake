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

if(failures)
  message(FATAL_ERROR "quillane on the command line:${failures}")
endif()
