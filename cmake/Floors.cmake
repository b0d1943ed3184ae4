# SPDX-License-Identifier: GPL-3.0-or-later
# The floors as the compiler sees them. Each floor's library exposes one include folder
# of the build tree holding a single link, named after the floor's folder of src/, so an
# include keeps its spelling ("model/palette.h") while the folders of the other floors
# stay out of reach: a floor sees only its own headers and those of the floors it links,
# and an include running up a floor fails with "No such file or directory".
# A floor links PUBLIC the floors its own headers include, PRIVATE the others; whoever
# includes a floor's headers links that floor.
function(quillane_floor target folder)
  set(root "${CMAKE_BINARY_DIR}/floors/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
