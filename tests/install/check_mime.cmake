# SPDX-License-Identifier: GPL-3.0-or-later
# The type of composition files, compiled by update-mime-database as the desktop does:
# the XML must be taken, the glob must match in any letter case, and a composition under
# a name without .cmp must be told by its content alone, as a file manager reading the
# compiled database tells it (GLib's gio), while a plain text file stays plain text.
# -DMIME_XML=<file> -DWORK=<scratch folder> -DTYPE=<mime type> -DCOMPOSITION=<a .cmp file>
find_program(update update-mime-database)
if(NOT update)
  message("update-mime-database is not installed: skipped")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")
file(COPY "${MIME_XML}" DESTINATION "${WORK}/mime/packages")
execute_process(COMMAND "${update}" -V "${WORK}/mime" RESULT_VARIABLE failed ERROR_VARIABLE said OUTPUT_VARIABLE said)
if(failed OR said MATCHES "[Ee]rror|[Ww]arning|[Uu]nknown")
  message(FATAL_ERROR "update-mime-database refused ${MIME_XML}:\n${said}")
endif()
file(STRINGS "${WORK}/mime/globs2" globs)
if(NOT globs MATCHES "[0-9]+:${TYPE}:\\*\\.cmp" OR globs MATCHES ":cs")
  message(FATAL_ERROR "no case-insensitive *.cmp glob for ${TYPE}:\n${globs}")
endif()
find_program(gio gio)
if(NOT gio)
  message("gio is not installed: skipped")
  return()
endif()
# The compiled database of this type beside the system's, where text/plain comes from.
file(COPY_FILE "${COMPOSITION}" "${WORK}/composition-without-extension")
file(WRITE "${WORK}/plain-text" "Ce modèle de lettre n'est pas une composition.\n")
foreach(pair IN ITEMS "composition-without-extension=${TYPE}" "plain-text=text/plain")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_DIRS=${WORK}:/usr/share"
                          "XDG_DATA_HOME=${WORK}/no-user-data"
                          "${gio}" info -a standard::content-type "${WORK}/${name}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed OR NOT said MATCHES "standard::content-type: ([^\n]+)")
    message(FATAL_ERROR "gio could not tell the type of ${name}:\n${said}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL expected)
    message(FATAL_ERROR "${name} is read as ${CMAKE_MATCH_1}, not ${expected}")
  endif()
endforeach()
message(STATUS "${TYPE}: *.cmp in any case, and a composition told by its content")
