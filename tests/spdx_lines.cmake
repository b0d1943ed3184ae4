# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and CMake file names its licence in an SPDX line near its top
# (JSON files, exact-byte fixtures and the installed npm test tools are not looked at; the Debian copyright
# file states the licence in its own fields). -DSOURCE_DIR=<root>
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cmake"
     "${SOURCE_DIR}/tests/*.sh" "${SOURCE_DIR}/tests/*CMakeLists.txt" "${SOURCE_DIR}/bench/*" "${SOURCE_DIR}/tools/*"
     "${SOURCE_DIR}/cmake/*" "${SOURCE_DIR}/scripts/*" "${SOURCE_DIR}/data/*.in")
list(APPEND files CMakeLists.txt .ci/run)
set(missing "")
foreach(file IN LISTS files)
  if(file MATCHES "^tests/fixtures/|^tests/fuzz/corpus/|^tests/test-tools/node_modules/|\\.json$|^data/copyright\\.in$")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: [A-Za-z0-9.+-]+")
    string(APPEND missing "\n  ${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "files without an SPDX-License-Identifier line near their top:${missing}")
endif()
