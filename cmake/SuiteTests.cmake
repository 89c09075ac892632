# tz_discover_suites(target [RUN_SERIAL] PREFIX prefix ENVIRONMENT vars...): one CTest test per
# GoogleTest suite of a test program, named <prefix><suite> and running the suite's cases in one
# process (--gtest_filter=<suite>.*), but for the short suites, which run a few to a process
# (<prefix>ShortSuites.<n>, cmake/SuiteTestsAdd.cmake); with RUN_SERIAL each runs while no
# other test runs. The suites are listed when CTest starts, from the program as built
# (cmake/SuiteTestsAdd.cmake), so a new suite needs no change here.
#
# A suite's cases share a process as they share a fixture; a process per case would start the
# sanitizer runtime, the Qt libraries and the leak check at exit once per case, which cost more
# processor time than most cases themselves.
#
# Each suite's COST is its run time in tests/SuiteCosts.txt (tools/suite-costs.sh writes it
# from a run), so that a parallel run of a clean build, which has no times of its own yet,
# starts the long suites first and ends with the short ones: a long suite started last would
# run on alone while the other processors idle. A suite the table does not name yet (a new
# one) costs ten seconds, ahead of the many short ones.
set(TZ_SUITE_COSTS "${CMAKE_SOURCE_DIR}/tests/SuiteCosts.txt")
set(TZ_SUITE_WAITS "${CMAKE_SOURCE_DIR}/tests/SuiteWaits.txt")
function(tz_discover_suites target)
  cmake_parse_arguments(S "RUN_SERIAL" "PREFIX" "ENVIRONMENT" ${ARGN})
  string(MAKE_C_IDENTIFIER "${S_PREFIX}" key)
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${key}suites.cmake")
  set(alone_file "${CMAKE_CURRENT_BINARY_DIR}/${key}suites_alone.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${key}suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program \"$<TARGET_FILE:${target}>\")
set(alone \"\$ENV{TAVRIN_SUITES_ALONE}\")
set(ctest_file \"${ctest_file}\")
if(alone)
  set(ctest_file \"${alone_file}\")
endif()
if(EXISTS \"\${program}\")
  if(NOT EXISTS \"\${ctest_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${ctest_file}\"
     OR \"${TZ_SUITE_COSTS}\" IS_NEWER_THAN \"\${ctest_file}\"
     OR \"${TZ_SUITE_WAITS}\" IS_NEWER_THAN \"\${ctest_file}\"
     OR \"${CMAKE_SOURCE_DIR}/cmake/SuiteTestsAdd.cmake\" IS_NEWER_THAN \"\${ctest_file}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/SuiteTestsAdd.cmake\")
    tz_write_suite_tests(\"\${program}\" \"${S_PREFIX}\" \"${S_ENVIRONMENT}\" \"\${ctest_file}\" \"${S_RUN_SERIAL}\"
      \"${TZ_SUITE_COSTS}\" \"\${alone}\" \"${TZ_SUITE_WAITS}\")
  endif()
  include(\"\${ctest_file}\")
else()
  add_test(${S_PREFIX}NOT_BUILT ${S_PREFIX}NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
