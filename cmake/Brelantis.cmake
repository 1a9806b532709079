# Shared build machinery: one static library per namespace area, test and
# benchmark programs, tools. Adding an area is one brelantis_area() line.

set(BRELANTIS_APP_INCLUDE ${CMAKE_SOURCE_DIR}/app/include)

# One precompiled header shared by every area library.
add_library(brelantis_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(brelantis_pch PUBLIC brelantis::deps)
if(BRELANTIS_FAST_BUILD)
  target_precompile_headers(brelantis_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
endif()

function(brelantis_apply_common target)
  target_include_directories(${target} PUBLIC ${BRELANTIS_APP_INCLUDE})
  target_link_libraries(${target} PUBLIC brelantis::deps PRIVATE brelantis_warnings)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# brelantis_area(<area>)
# Collects app/src/<area>/**.cpp and app/include/<area>/**.h into area_<name>
# (slashes become underscores: device/component -> area_device_component).
function(brelantis_area area)
  string(REPLACE "/" "_" name "${area}")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/app/src/${area}/*.cpp
    ${CMAKE_SOURCE_DIR}/app/src/${area}/*.h)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${BRELANTIS_APP_INCLUDE}/${area}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_library(area_${name} STATIC ${hdrs})
  brelantis_apply_common(area_${name})
  if(BRELANTIS_FAST_BUILD)
    target_precompile_headers(area_${name} REUSE_FROM brelantis_pch)
    brelantis_unity_sources(area_${name} ${srcs})
  else()
    target_sources(area_${name} PRIVATE ${srcs})
  endif()
  set_property(GLOBAL APPEND PROPERTY BRELANTIS_AREAS area_${name})
endfunction()

# brelantis_unity_sources(<target> [BATCH <n>] <source>...): the sources
# compiled in batches of at most <n> (default sixteen), each batch a generated
# file that includes its sources by paths relative to itself. A batch holds
# the sources of one folder only: the files of a folder share their headers,
# and a file moved or added elsewhere leaves the other folders' batches (and
# their ccache results) as they were. As a folder's last batch is mostly
# short, the batches are larger than the eight of one flat folder, so that
# the build reads the headers no more often than before. CMake's own unity files name absolute
# paths, so no clone in another folder could reuse their ccache results.
# Headers and sources marked SKIP_UNITY_BUILD_INCLUSION (set before the target
# is declared) stay as they are. The batched sources stay in the target as
# header-only files, so that AUTOMOC still reads them (a source with a
# Q_OBJECT class includes its "<name>.moc").
function(brelantis_unity_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BATCH" "")
  if(NOT arg_BATCH)
    set(arg_BATCH 16)
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${target})
  # The batched sources by folder, in the order given.
  set(folders "")
  foreach(src ${arg_UNPARSED_ARGUMENTS})
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    if(skip OR NOT src MATCHES "\\.cpp$")
      target_sources(${target} PRIVATE ${src})
      continue()
    endif()
    set_source_files_properties(${src} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${src})
    get_filename_component(folder ${src} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED sources_${key})
      list(APPEND folders ${folder})
      set(sources_${key} "")
    endif()
    list(APPEND sources_${key} ${src})
  endforeach()
  set(index 0)
  set(batch "")
  set(count 0)
  foreach(folder ${folders})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    brelantis_unity_flush()
    foreach(src ${sources_${key}})
      file(RELATIVE_PATH rel ${dir} ${src})
      string(APPEND batch "#include \"${rel}\"\n")
      math(EXPR count "${count} + 1")
      if(count EQUAL arg_BATCH)
        brelantis_unity_flush()
      endif()
    endforeach()
  endforeach()
  brelantis_unity_flush()
endfunction()

# brelantis_unity_flush(): in brelantis_unity_sources, writes the batch
# gathered so far (<batch>, <count> sources) as unity_<index>.cpp of <target>
# and starts the next one.
macro(brelantis_unity_flush)
  if(count GREATER 0)
    file(CONFIGURE OUTPUT ${dir}/unity_${index}.cpp CONTENT "${batch}")
    target_sources(${target} PRIVATE ${dir}/unity_${index}.cpp)
    math(EXPR index "${index} + 1")
  endif()
  set(batch "")
  set(count 0)
endmacro()

# Links every area library into <target>; the group lets areas call each other
# in either direction without link-order trouble. With BRELANTIS_SHARED_APP the
# areas are one shared library (brelantis_app_library) that every program links.
function(brelantis_link_areas target)
  if(BRELANTIS_SHARED_APP)
    target_link_libraries(${target} PRIVATE brelantis_app brelantis::deps)
  else()
    get_property(areas GLOBAL PROPERTY BRELANTIS_AREAS)
    string(REPLACE ";" "," group "${areas}")
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>" brelantis::deps)
  endif()
  target_include_directories(${target} PRIVATE ${BRELANTIS_APP_INCLUDE})
endfunction()

# brelantis_app_library(<static library>...): with BRELANTIS_SHARED_APP, the
# shared library brelantis_app holding every area library whole (and the
# static libraries given), so that the dozens of test and tool programs link
# one copy of the application instead of each its own.
function(brelantis_app_library)
  if(NOT BRELANTIS_SHARED_APP)
    return()
  endif()
  get_property(areas GLOBAL PROPERTY BRELANTIS_AREAS)
  list(APPEND areas ${ARGN})
  add_library(brelantis_app SHARED ${CMAKE_SOURCE_DIR}/cmake/app_library.cpp)
  set(files "")
  foreach(area ${areas})
    list(APPEND files $<TARGET_FILE:${area}>)
    target_include_directories(brelantis_app PUBLIC $<TARGET_PROPERTY:${area},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  add_dependencies(brelantis_app ${areas})
  # Whole archives: the areas call each other in both directions, and a static
  # library given twice with and without a link feature is refused by CMake.
  target_link_options(brelantis_app PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive)
  set_property(TARGET brelantis_app PROPERTY LINK_DEPENDS ${files})
  target_link_libraries(brelantis_app PUBLIC brelantis::deps)
endfunction()

# brelantis_program(<name> SOURCES ...): a program linked with every area.
function(brelantis_program name)
  cmake_parse_arguments(P "" "" "SOURCES" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE brelantis_warnings)
  brelantis_link_areas(${name})
endfunction()

# brelantis_embed(<target> <resource> [BIG] <alias>=<file> ...): the files
# compiled into <target> as the Qt resource <resource>, each at ":/<alias>".
# Code in a static library registers it once with Q_INIT_RESOURCE(<resource>).
# BIG writes the data uncompressed straight into an object file instead of a
# C++ array, so that a reader takes it where it lies in the program instead of
# a heap copy (fonts, the translation catalogues).
function(brelantis_embed target resource)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BIG" "" "")
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${resource}.qrc)
  brelantis_write_qrc(${qrc} ${arg_UNPARSED_ARGUMENTS})
  if(arg_BIG)
    qt5_add_big_resources(rcc_obj ${qrc} OPTIONS -no-compress)
    target_sources(${target} PRIVATE ${rcc_obj})
    return()
  endif()
  qt5_add_resources(rcc_src ${qrc})
  set_source_files_properties(${rcc_src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${rcc_src})
endfunction()

# brelantis_write_qrc(<qrc file> <alias>=<file> ...): the resource list.
function(brelantis_write_qrc qrc)
  set(entries "")
  foreach(pair ${ARGN})
    string(FIND "${pair}" "=" split)
    string(SUBSTRING "${pair}" 0 ${split} alias)
    math(EXPR start "${split} + 1")
    string(SUBSTRING "${pair}" ${start} -1 file)
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
endfunction()

# brelantis_fonts(<target>): the user interface's fonts, from the Debian
# packages fonts-noto-core, fonts-noto-extra and fonts-noto-cjk, embedded in
# <target> as the resource "brelantis_fonts": ":/NotoSansDisplay-Regular.ttf"
# (the plug-in interface's default), ":/NotoSans-Regular.ttf",
# ":/NotoSans-SemiCondensed.ttf" and its bold face (the narrow places),
# ":/NotoSansThai-Regular.ttf" and ":/NotoSansCJKsc-Regular.otf" (the CJK
# collection, whose simplified Chinese face serves Chinese, Japanese and Korean).
function(brelantis_fonts target)
  set(entries "")
  foreach(font NotoSansDisplay-Regular.ttf NotoSans-Regular.ttf NotoSans-SemiCondensed.ttf
               NotoSans-SemiCondensedBold.ttf NotoSansThai-Regular.ttf
               NotoSansCJKsc-Regular.otf=NotoSansCJK-Regular.ttc)
    string(REPLACE "=" ";" names "${font}")
    list(GET names 0 alias)
    list(GET names -1 file)
    find_file(font_${alias} ${file} PATHS /usr/share/fonts/truetype/noto /usr/share/fonts/opentype/noto
              NO_DEFAULT_PATH)
    if(NOT font_${alias})
      message(FATAL_ERROR "${file} not found: install fonts-noto-core, fonts-noto-extra and fonts-noto-cjk (scripts/setup)")
    endif()
    list(APPEND entries "${alias}=${font_${alias}}")
  endforeach()
  brelantis_embed(${target} brelantis_fonts BIG ${entries})
endfunction()

# brelantis_qml_resources(<target>): every file below qml/ (pages, modules and
# their qmldir files, scripts, images) compiled into <target> as the resource
# "brelantis_qml", at the path it has below qml/: qml/main.qml is
# "qrc:/main.qml", qml/ORV/Popups/qmldir "qrc:/ORV/Popups/qmldir". The
# translation sources in qml/translations/ are left out (see
# brelantis_translations), and so are the text places declared beside the
# pages (<Page>.places, read by the page tests).
function(brelantis_qml_resources target)
  set(root ${CMAKE_SOURCE_DIR}/qml)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  list(FILTER files EXCLUDE REGEX "^translations/|(^|/)\\.|\\.places$")
  # Screen pages lie in one folder per family, Context/<family>/, and appear
  # flat as "qrc:/Context/<page>.qml", so that bare page names resolve.
  set(entries "")
  foreach(file ${files})
    string(REGEX REPLACE "^Context/[^/]+/([^/]+)$" "Context/\\1" alias "${file}")
    list(APPEND entries "${alias}=${root}/${file}")
  endforeach()
  # The QML documents and scripts are compiled ahead of time (qmlcachegen):
  # the engine takes each compiled unit by its resource path instead of
  # parsing and compiling the text at start. The texts stay in the resource
  # too, under the name "brelantis_qml_sources" that the loader registers,
  # so that every file lookup still finds them.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/brelantis_qml.qrc)
  set(sources_qrc ${CMAKE_CURRENT_BINARY_DIR}/brelantis_qml_sources.qrc)
  brelantis_write_qrc(${qrc} ${entries})
  brelantis_write_qrc(${sources_qrc} ${entries})
  qt5_add_resources(rcc_src ${sources_qrc})
  # qmlcachegen writes into the folder but makes none (Ninja makes an
  # output's folder, the Makefile generators do not).
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qmlcache)
  set(compiled "")
  foreach(pair ${entries})
    string(REGEX REPLACE "^[^=]*=" "" file "${pair}")
    if(NOT file MATCHES "\\.(qml|js|mjs)$")
      continue()
    endif()
    string(REGEX REPLACE "=.*$" "" alias "${pair}")
    string(MAKE_C_IDENTIFIER "${alias}" unit)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${unit}.cpp)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${BRELANTIS_QMLCACHEGEN} --resource=${qrc} ${file} -o ${out}
                       DEPENDS ${file} ${qrc} VERBATIM)
    list(APPEND compiled ${out})
  endforeach()
  # qmlcachegen writes a loader when the output is named "*qmlcache_loader.cpp".
  set(loader ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/brelantis_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
                     COMMAND ${BRELANTIS_QMLCACHEGEN} --resource-file-mapping=${qrc}=${sources_qrc} ${qrc}
                             -o ${loader}
                     DEPENDS ${qrc} ${sources_qrc} VERBATIM)
  set_source_files_properties(${rcc_src} ${compiled} ${loader} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                              SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${rcc_src} ${compiled} ${loader})
endfunction()

# brelantis_translations(<target>): the catalogue sources
# qml/translations/yex_<code>.ts, compiled by lrelease into the build folder and
# embedded in <target> as ":/yex_<code>.qm" (resource "brelantis_translations").
function(brelantis_translations target)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/qml/translations/*.ts)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  file(MAKE_DIRECTORY ${qm_dir})
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
  qt5_add_translation(qm_files ${ts_files} OPTIONS -silent)
  set(entries "")
  foreach(qm ${qm_files})
    get_filename_component(name ${qm} NAME)
    list(APPEND entries "${name}=${qm}")
  endforeach()
  brelantis_embed(${target} brelantis_translations BIG ${entries})
endfunction()

# brelantis_icons(<target>): the images of the user interface, drawn at build
# time by tools/icon-gen from the SVG glyphs in resources/icons/glyphs/ as
# resources/icons/manifest.txt names them, embedded in <target> as the
# resource "brelantis_icons": every image at ":/icons/<file>" and the style
# singleton `Images` at ":/Style/Images.qml".
function(brelantis_icons target)
  set(src ${CMAKE_SOURCE_DIR}/resources/icons)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/icons)
  file(GLOB glyphs CONFIGURE_DEPENDS ${src}/glyphs/*.svg)
  add_custom_command(
    OUTPUT ${out}/brelantis_icons.cpp
    COMMAND icon-gen ${src}/manifest.txt ${src}/glyphs ${out}
    COMMAND Qt5::rcc -name brelantis_icons -o ${out}/brelantis_icons.cpp ${out}/icons.qrc
    DEPENDS icon-gen ${src}/manifest.txt ${glyphs}
    COMMENT "Drawing the icons"
    VERBATIM)
  set_source_files_properties(${out}/brelantis_icons.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${out}/brelantis_icons.cpp)
endfunction()
