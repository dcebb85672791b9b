# Runs the completeness check on a copy of a shipped .ts file made wrong on
# purpose: FAULT=unfinished empties one translation, FAULT=vanished adds a
# message the code does not have. The check must refuse either.
file(READ "${TS}" content)
if(FAULT STREQUAL "unfinished")
  # The first finished translation only.
  string(FIND "${content}" "<translation>" at)
  string(SUBSTRING "${content}" 0 ${at} head)
  string(SUBSTRING "${content}" ${at} -1 tail)
  string(FIND "${tail}" "</translation>" end)
  math(EXPR end "${end} + 14")
  string(SUBSTRING "${tail}" ${end} -1 rest)
  set(doctored "${head}<translation type=\"unfinished\"></translation>${rest}")
elseif(FAULT STREQUAL "vanished")
  string(REPLACE "</context>"
         "    <message>\n        <source>A text no code has</source>\n        <translation>x</translation>\n    </message>\n</context>"
         doctored "${content}")
else()
  set(doctored "${content}")
endif()
get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK_DIR}/in")
file(WRITE "${WORK_DIR}/in/${name}" "${doctored}")
set(TS_FILES "${WORK_DIR}/in/${name}")
set(WORK_DIR "${WORK_DIR}/out")
set(STAMP "${WORK_DIR}/stamp")
include("${CHECK}")
message(STATUS "translations complete")
