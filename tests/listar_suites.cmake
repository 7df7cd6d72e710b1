# Run after a test program is built: writes to SAIDA the GoogleTest suites PROGRAMA holds, as
# set(VX_SUITES ...) for the CTest include file of vx_testes_por_suite.
execute_process(COMMAND "${PROGRAMA}" --gtest_list_tests
    OUTPUT_VARIABLE lista RESULT_VARIABLE codigo ERROR_VARIABLE erros TIMEOUT 120)
if(NOT codigo EQUAL 0)
    file(REMOVE "${SAIDA}")
    message(FATAL_ERROR "${PROGRAMA} --gtest_list_tests failed (${codigo}):\n${erros}")
endif()
string(REPLACE "\n" ";" linhas "${lista}")
set(suites "")
foreach(linha IN LISTS linhas)
    # A suite line starts in the first column and ends its name with "." (then, for typed
    # suites, a comment); the case lines under it are indented.
    if(linha MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(JOIN suites "\n    " texto)
file(WRITE "${SAIDA}" "set(VX_SUITES\n    ${texto})\n")
