# qm_add_qt_test(NAME source... LIBS lib...): one Qt Test executable, run
# offscreen, with the fixture folder as a compile definition.
function(qm_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE QM_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype")
  qm_give_test_own_home(${name})
endfunction()

# Qt's test mode puts every test's data and settings folders under $HOME/.qttest;
# tests running at once must not share them (one clearing its data folder while
# another writes there at close), so each test gets a home folder of its own.
function(qm_give_test_own_home name)
  set(home "${CMAKE_BINARY_DIR}/test-homes/${name}")
  file(MAKE_DIRECTORY "${home}")
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "HOME=${home}")
endfunction()
