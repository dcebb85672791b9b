# The program's translations, compiled into the core library that every
# part of the program links. The .ts files are the translators' sources;
# `cmake --build <dir> --target update_translations` brings them up to date
# with the code (lupdate). Included from core/CMakeLists.txt.
set(shipped_languages hi es)
set(ts_files)
foreach(language IN LISTS shipped_languages)
  list(APPEND ts_files "${PROJECT_SOURCE_DIR}/translations/tavrin_${language}.ts")
endforeach()

# Every folder whose code shows text to a person.
set(translated_sources)
foreach(folder core files web print ui shell cli translations)
  file(GLOB folder_sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h"
       "${PROJECT_SOURCE_DIR}/${folder}/*.inc")
  list(APPEND translated_sources ${folder_sources})
endforeach()
list(APPEND translated_sources "${PROJECT_SOURCE_DIR}/main.cpp")

# Translated() works before the application object exists; lupdate reads it
# like QCoreApplication::translate.
set(lupdate_options -tr-function-alias translate+=Translated -locations none)

qt_add_translations(tavrin_core
  TS_FILES ${ts_files}
  SOURCES ${translated_sources}
  INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}"
  LUPDATE_OPTIONS ${lupdate_options} -no-obsolete
  RESOURCE_PREFIX /i18n)

# What lupdate reads, for the completeness check and its tests.
list(JOIN translated_sources "\n" sources_list)
file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/translated-sources.lst" CONTENT "${sources_list}\n")

option(TAVRIN_CHECK_TRANSLATIONS "Fail the build on an unfinished shipped translation" ON)
if(NOT TAVRIN_CHECK_TRANSLATIONS)
  return()
endif()

# A shipped language must be complete: a new English text, or one that is
# gone from the code, fails the build until the .ts files follow.
set(check_stamp "${CMAKE_CURRENT_BINARY_DIR}/translations-complete.stamp")
add_custom_command(
  OUTPUT "${check_stamp}"
  COMMAND ${CMAKE_COMMAND}
          -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
          "-DTS_FILES=${ts_files}"
          "-DSOURCES_LIST=${CMAKE_CURRENT_BINARY_DIR}/translated-sources.lst"
          "-DINCLUDE_DIR=${PROJECT_SOURCE_DIR}"
          "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/check"
          "-DSTAMP=${check_stamp}"
          -P "${PROJECT_SOURCE_DIR}/translations/check-complete.cmake"
  DEPENDS ${ts_files} ${translated_sources} "${PROJECT_SOURCE_DIR}/translations/check-complete.cmake"
  COMMENT "Checking that every shipped translation is complete"
  VERBATIM)
add_custom_target(tavrin_translations_complete DEPENDS "${check_stamp}")
add_dependencies(tavrin_core tavrin_translations_complete)
