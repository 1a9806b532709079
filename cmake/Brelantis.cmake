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

# brelantis_area(<area> [SOURCES_DIR <dir>] [INCLUDE_DIR <dir>])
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
  add_library(area_${name} STATIC ${srcs} ${hdrs})
  brelantis_apply_common(area_${name})
  if(BRELANTIS_FAST_BUILD)
    target_precompile_headers(area_${name} REUSE_FROM brelantis_pch)
    set_target_properties(area_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRELANTIS_AREAS area_${name})
endfunction()

# Links every area library into <target>; the group lets areas call each other
# in either direction without link-order trouble.
function(brelantis_link_areas target)
  get_property(areas GLOBAL PROPERTY BRELANTIS_AREAS)
  string(REPLACE ";" "," group "${areas}")
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>" brelantis::deps)
  target_include_directories(${target} PRIVATE ${BRELANTIS_APP_INCLUDE})
endfunction()

# brelantis_program(<name> SOURCES ...): a program linked with every area.
function(brelantis_program name)
  cmake_parse_arguments(P "" "" "SOURCES" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE brelantis_warnings)
  brelantis_link_areas(${name})
endfunction()
