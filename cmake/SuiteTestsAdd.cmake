# Run by CTest (cmake/SuiteTests.cmake): lists the suites of a GoogleTest program and writes
# one test per suite into a file CTest includes. A disabled suite or case is left out, as
# GoogleTest leaves it out of a run.
# tz_suite_test(name filter cost): appends to `script` the test of that name running the
# suites of the GoogleTest filter in one process (the caller's program, environment, serial
# flag and list of the suites that mostly wait).
macro(tz_suite_test name filter cost)
  string(APPEND script
    "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==] COST ${cost})\n")
  # A suite that keeps a processor busy takes two job slots where the run asks for it
  # (TAVRIN_SUITE_SLOTS=2, tools/run-tests.sh), one that mostly waits (tests/SuiteWaits.txt) one.
  list(FIND waiting_suites "${name}" waiting)
  if(waiting EQUAL -1)
    string(APPEND script
      "if(\"\$ENV{TAVRIN_SUITE_SLOTS}\" STREQUAL \"2\")\n"
      "  set_tests_properties([==[${name}]==] PROPERTIES PROCESSORS 2)\n"
      "endif()\n")
  endif()
  if(serial)
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES RUN_SERIAL TRUE)\n")
  endif()
endmacro()

function(tz_write_suite_tests program prefix environment ctest_file serial costs alone waits)
  # The suites that mostly wait, a name a line ("#" starts a comment).
  set(waiting_suites "")
  if(EXISTS "${waits}")
    file(STRINGS "${waits}" waiting_suites REGEX "^[^#]")
  endif()
  # The suites' run times, "<test name> <seconds>" a line ("#" starts a comment).
  set(new_suite_cost 10)
  if(EXISTS "${costs}")
    file(STRINGS "${costs}" cost_lines REGEX "^[^#]")
    foreach(line IN LISTS cost_lines)
      if(line MATCHES "^([^ ]+) +([0-9.]+)$")
        set("cost_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endif()
  execute_process(COMMAND "${program}" --gtest_list_tests
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${program} failed (${result}):\n${listing}")
  endif()
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "gtest_main")
      continue()
    endif()
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      if(suite MATCHES "^DISABLED_")
        set(suite "")
      else()
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
      endif()
    elseif(suite AND line MATCHES "^  ([^ ]+)")
      if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
      endif()
    endif()
  endforeach()
  # A suite that runs in under six seconds alone (in the table: a suite it does not name is
  # taken as long) shares its process with the short suites listed after it in its program,
  # up to fifteen seconds of them: the sanitizer runtime, the libraries' start and the leak
  # check at exit cost a short suite about as much processor time as its cases, and a
  # program's start with its windows' libraries about a quarter of a processor second. With
  # TAVRIN_SUITES_ALONE set in CTest's environment every suite runs alone, as the table is
  # best measured (tools/suite-costs.sh).
  set(short_tenths 60)
  set(group_tenths 150)
  set(script "")
  set(group "")
  set(group_sum 0)
  set(group_count 0)
  # The empty entry after the last suite writes the last group.
  list(APPEND suites "")
  foreach(suite IN LISTS suites)
    set(tenths -1)
    if(NOT suite STREQUAL "" AND DEFINED "cost_${prefix}${suite}")
      set(cost "${cost_${prefix}${suite}}")
      if(cost MATCHES "^([0-9]+)(\\.([0-9]))?")
        set(tenths "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
        if(CMAKE_MATCH_3 STREQUAL "")
          set(tenths "${CMAKE_MATCH_1}0")
        endif()
        math(EXPR tenths "${tenths}")
      endif()
    endif()
    set(short FALSE)
    if(NOT alone AND tenths GREATER_EQUAL 0 AND tenths LESS short_tenths)
      set(short TRUE)
    endif()
    if(group AND (suite STREQUAL "" OR (short AND group_sum GREATER_EQUAL group_tenths)))
      math(EXPR group_count "${group_count} + 1")
      list(JOIN group ":" filter)
      math(EXPR whole "${group_sum} / 10")
      math(EXPR tenth "${group_sum} % 10")
      tz_suite_test("${prefix}ShortSuites.${group_count}" "${filter}" "${whole}.${tenth}")
      set(group "")
      set(group_sum 0)
    endif()
    if(suite STREQUAL "" OR cases_${suite} EQUAL 0)
      continue()
    endif()
    if(short)
      list(APPEND group "${suite}.*")
      math(EXPR group_sum "${group_sum} + ${tenths}")
      continue()
    endif()
    set(cost "${new_suite_cost}")
    if(DEFINED "cost_${prefix}${suite}")
      set(cost "${cost_${prefix}${suite}}")
    endif()
    tz_suite_test("${prefix}${suite}" "${suite}.*" "${cost}")
  endforeach()
  file(WRITE "${ctest_file}" "${script}")
endfunction()
