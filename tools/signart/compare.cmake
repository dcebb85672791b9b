# Draws every picture afresh and compares it with the committed one, so the
# files in resources/ stay what the drawing program makes.
# cmake -DSIGNART=<tavrin-signart> -DCOMPARE=<tavrin-signart-compare>
#       -DRESOURCES=<resources folder> -DOUT=<scratch> -P compare.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${SIGNART}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tavrin-signart failed: ${rc}")
endif()
file(GLOB_RECURSE drawn RELATIVE "${OUT}" "${OUT}/*")
file(GLOB_RECURSE committed RELATIVE "${RESOURCES}" "${RESOURCES}/signs/*" "${RESOURCES}/icons/*")
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "drawn files differ from resources/:\n${drawn}\n${committed}")
endif()
execute_process(COMMAND "${COMPARE}" "${RESOURCES}" "${OUT}" ${drawn} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pictures differ from what tavrin-signart draws")
endif()
