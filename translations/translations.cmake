# The program's translations, compiled into the core library that every
# part of the program links. The .ts files are the translators' sources;
# `cmake --build <dir> --target update_translations` brings them up to date
# with the code (lupdate). Included from core/CMakeLists.txt.
set(shipped_languages hi es ta te bn mr)
# --language takes these and English; the manual page and the bash completion
# name them as the build carries them.
set(language_codes en ${shipped_languages})
list(SORT language_codes)
set_property(GLOBAL PROPERTY TAVRIN_LANGUAGE_CODES ${language_codes})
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

# English's plural forms ("1 line", "2 lines"): the sources say "%n line(s)"
# and only this plural-only translation spells the English forms out.
set(plurals_ts "${PROJECT_SOURCE_DIR}/translations/tavrin_en.ts")

# Translated() works before the application object exists, and Mark() keeps a
# text's context with it; lupdate reads both like QCoreApplication::translate.
set(lupdate_options -tr-function-alias translate+=Translated,translate+=Mark -locations none)

qt_add_lupdate(tavrin_core
  TS_FILES ${ts_files}
  SOURCES ${translated_sources}
  INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}"
  OPTIONS ${lupdate_options} -no-obsolete)

# What lupdate reads, for the completeness check and its tests.
list(JOIN translated_sources "\n" sources_list)
set(sources_file "${CMAKE_CURRENT_BINARY_DIR}/translated-sources.lst")
file(GENERATE OUTPUT "${sources_file}" CONTENT "${sources_list}\n")

add_custom_target(tavrin_core_plurals_lupdate
  COMMAND Qt6::lupdate ${lupdate_options} -no-obsolete -pluralonly
          -I "${PROJECT_SOURCE_DIR}" "@${sources_file}" -ts "${plurals_ts}"
  VERBATIM)
add_dependencies(update_translations tavrin_core_plurals_lupdate)

qt_add_lrelease(tavrin_core
  TS_FILES ${ts_files} ${plurals_ts}
  QM_FILES_OUTPUT_VARIABLE qm_files)
# Stored as they are: a start reads them in place rather than decompressing
# them first.
qt_add_resources(tavrin_core tavrin_core_translations
  PREFIX /i18n
  BASE "${CMAKE_CURRENT_BINARY_DIR}"
  FILES ${qm_files}
  OPTIONS --no-compress)

# Qt's own texts for the shipped languages that the Qt built against carries
# (Debian's qt6-translations-l10n: Spanish among ours): a start loads exactly
# that file, and looks for none for the others.
set(qt_translations_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
set(qt_translated)
foreach(language IN LISTS shipped_languages)
  if(EXISTS "${qt_translations_dir}/qtbase_${language}.qm")
    list(APPEND qt_translated ${language})
  endif()
endforeach()
list(JOIN qt_translated " " qt_translated)
list(JOIN shipped_languages " " shipped_list)
target_compile_definitions(tavrin_core PRIVATE
  TAVRIN_SHIPPED_LANGUAGES="${shipped_list}"
  TAVRIN_QT_TRANSLATIONS_DIR="${qt_translations_dir}"
  TAVRIN_QT_TRANSLATED="${qt_translated}")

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
          "-DPLURALS_TS=${plurals_ts}"
          "-DSOURCES_LIST=${CMAKE_CURRENT_BINARY_DIR}/translated-sources.lst"
          "-DINCLUDE_DIR=${PROJECT_SOURCE_DIR}"
          "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/check"
          "-DSTAMP=${check_stamp}"
          -P "${PROJECT_SOURCE_DIR}/translations/check-complete.cmake"
  DEPENDS ${ts_files} ${plurals_ts} ${translated_sources} "${PROJECT_SOURCE_DIR}/translations/check-complete.cmake"
  COMMENT "Checking that every shipped translation is complete"
  VERBATIM)
add_custom_target(tavrin_translations_complete DEPENDS "${check_stamp}")
add_dependencies(tavrin_core tavrin_translations_complete)
