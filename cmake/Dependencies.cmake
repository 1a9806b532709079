# Every external library, found once; areas link brelantis::deps.
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Qml Quick Svg QuickControls2 QuickTest Test LinguistTools)
# Qt's test module defines QFINDTESTDATA's folder, the absolute build folder,
# on every test's command line; nothing here uses it, and it would keep a clone
# in another folder from reusing any ccache result of the tests.
get_target_property(qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")
# The QML compiler (Debian: qtdeclarative5-dev-tools) compiles the screens
# ahead of time.
find_program(BRELANTIS_QMLCACHEGEN qmlcachegen PATHS ${_qt5Core_install_prefix}/lib/qt5/bin /usr/lib/qt5/bin
             NO_DEFAULT_PATH REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS filesystem system)
find_package(SQLite3 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(DECNUMBER REQUIRED IMPORTED_TARGET libdecnumber)
pkg_check_modules(SDBUSCPP REQUIRED IMPORTED_TARGET sdbus-c++)
pkg_check_modules(GPIOD REQUIRED IMPORTED_TARGET libgpiod)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
pkg_check_modules(USBGX REQUIRED IMPORTED_TARGET libusbgx)

add_library(brelantis_deps INTERFACE)
add_library(brelantis::deps ALIAS brelantis_deps)
target_link_libraries(brelantis_deps INTERFACE
  Threads::Threads
  Qt5::Core Qt5::Gui Qt5::Qml Qt5::Quick Qt5::Svg Qt5::QuickControls2
  Boost::filesystem Boost::system
  SQLite::SQLite3
  protobuf::libprotobuf
  fmt::fmt
  pugixml::pugixml
  PkgConfig::DECNUMBER PkgConfig::SDBUSCPP PkgConfig::GPIOD PkgConfig::UDEV PkgConfig::USBGX)
target_compile_definitions(brelantis_deps INTERFACE
  QT_NO_KEYWORDS
  $<IF:$<BOOL:${BRELANTIS_TARGET_BUILD}>,BRELANTIS_TARGET_BUILD=1,BRELANTIS_TARGET_BUILD=0>)

add_library(brelantis_warnings INTERFACE)
target_compile_options(brelantis_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter
  $<$<BOOL:${BRELANTIS_WERROR}>:-Werror>)

# Relative relocations packed (DT_RELR): every test is a process of its own, and
# applying millions of unpacked ones took most of a test program's start.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" BRELANTIS_HAVE_RELR)
if(BRELANTIS_HAVE_RELR)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

if(BRELANTIS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# ThreadSanitizer cannot share a process with AddressSanitizer.
if(BRELANTIS_SANITIZE_THREAD)
  if(BRELANTIS_SANITIZE OR BRELANTIS_FUZZ)
    message(FATAL_ERROR "BRELANTIS_SANITIZE_THREAD excludes BRELANTIS_SANITIZE and BRELANTIS_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# Coverage for libFuzzer in every library; the fuzz targets link libFuzzer itself.
if(BRELANTIS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
