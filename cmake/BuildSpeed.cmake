# What keeps a cold build short: the heavy standard, Qt and GoogleTest headers are compiled
# once per target (precompiled headers), and the libraries whose units share no file-local
# names are compiled in batches (unity builds). Both are switches, so that a unit's own
# includes can still be checked alone:
#   cmake -DTAVRIN_PCH=OFF -DTAVRIN_UNITY=OFF ...
# With a compiler cache the precompiled headers need CCACHE_SLOPPINESS=pch_defines,time_macros
# (tools/run-tests.sh and tools/run-fuzz.sh set it), or every unit misses.
option(TAVRIN_PCH "Precompile the heavy standard, Qt and GoogleTest headers of each target" ON)
option(TAVRIN_UNITY "Compile the units of the libraries that allow it in batches" ON)
set(TAVRIN_UNITY_BATCH 16 CACHE STRING "Units per batch of a unity build")

# Only headers that change with the tool chain, never one of ours: a change to a project
# header rebuilds what includes it and nothing more. <QApplication> brings X11's Display
# type into every unit: no function or class of ours takes that name.
set(TZ_PCH_STD
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <set> <span>
  <sstream> <stdexcept> <string> <string_view> <thread> <utility> <vector>)
set(TZ_PCH_QT_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QCoreApplication> <QDialog>
  <QDialogButtonBox> <QDir> <QFile> <QFileDialog> <QHBoxLayout> <QLabel> <QLineEdit>
  <QListWidget> <QMdiArea> <QMdiSubWindow> <QMenu> <QPointer> <QPushButton> <QTimer>
  <QTreeWidget> <QTreeWidgetItem> <QVBoxLayout> <QWidget>)
set(TZ_PCH_GTEST <gtest/gtest.h>)

# tz_precompile(target STD|WIDGETS): the header set of a library that sees the standard
# library only, or Qt Widgets as well.
function(tz_precompile target kind)
  if(NOT TAVRIN_PCH)
    return()
  endif()
  if(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} PRIVATE ${TZ_PCH_STD} ${TZ_PCH_QT_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${TZ_PCH_STD})
  endif()
endfunction()

# tz_unity(target...): batches the units of targets whose sources were checked to share no
# file-local name (two units' anonymous-namespace or static names must differ).
function(tz_unity)
  if(NOT TAVRIN_UNITY)
    return()
  endif()
  set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAVRIN_UNITY_BATCH})
endfunction()

# tz_count_blocks(target sources...): in the sanitizer build those units of the target call
# platform/CodeWork's counter at each block of code they run (they are compiled alone, and
# unoptimised, so that a block is a block of the source as written); the tests measure the
# work done in memory by the count. Other builds compile them as usual.
function(tz_count_blocks target)
  if(TAVRIN_SANITIZE AND NOT TAVRIN_FUZZ)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_OPTIONS "-fsanitize-coverage=trace-pc;-O0" SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# tz_count_every_block(targets...): in the sanitizer build every unit of the targets calls
# that counter at each block of code it runs too, compiled as the rest of the target is: a
# loop of the work a test counts is counted wherever in the program it stands.
function(tz_count_every_block)
  if(TAVRIN_SANITIZE AND NOT TAVRIN_FUZZ)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE -fsanitize-coverage=trace-pc)
    endforeach()
  endif()
endfunction()

# GCC collects its garbage whenever its heap has grown by some thirty percent since the last
# collection: in the big units of the sanitizer build (a batch of test files takes 2.5 GB, a
# batch of the libraries' units 0.6 to 1 GB) that was a tenth of their compile time.
# Collecting once the heap has doubled, and never below 1 GB, compiles a batch of the
# libraries in 5 to 15 % less time (for up to 0.2 GB more at its peak) and a batch of test
# files in a tenth to a sixth less (0.2 to 0.7 GB more); a small unit never reaches it.
# tests/CMakeLists.txt keeps the test batches' compiles within the machine's memory.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()

# lld links the big sanitizer binaries in a fraction of the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TZ_HAVE_LLD)
if(TZ_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# tz_unity_groups(file): batches the units a file names (cmake/...UnityGroups.cmake: one
# tz_unity_group(target name sources...) per batch, the sources from the repository root);
# every other unit of those targets is compiled alone. A batch holds units of one folder that
# were checked to give no file-local name twice, so none sees a function, constant or type of
# another in place of its own.
function(tz_unity_group target name)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${name})
endfunction()
function(tz_unity_groups file)
  if(TAVRIN_UNITY)
    include(${file})
  endif()
endfunction()
