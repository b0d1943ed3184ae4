# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry offers the pick from the screen as an action of the launcher's menu.
# -DDESKTOP=<the configured entry>
file(READ "${DESKTOP}" entry)
set(wanted
  "\nActions=pick;\n"
  "\n\\[Desktop Action pick\\]\n"
  "\nName\\[fr\\]=Prélever une couleur à l'écran\n"
  "\nExec=quillane --pick\n")
foreach(line IN LISTS wanted)
  if(NOT entry MATCHES "${line}")
    message(SEND_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# The action's own lines come after its group's title, not in the main group.
string(FIND "${entry}" "[Desktop Action pick]" group)
string(FIND "${entry}" "Exec=quillane --pick" exec)
if(group LESS 0 OR exec LESS group)
  message(SEND_ERROR "Exec=quillane --pick is not in the action's group")
endif()
