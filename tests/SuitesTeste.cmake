# vx_testes_por_suite(<target> [TEMPO_LIMITE <seconds>] [AMBIENTE <VAR=value>...]): one CTest
# entry per GoogleTest suite of <target>, named "<target>:<suite>", which runs that suite's cases
# in one process. The suites are listed after each build of <target>; the program's start-up is
# paid once per suite instead of once per case, while ctest -j still spreads the suites.
function(vx_testes_por_suite alvo)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TEMPO_LIMITE" "AMBIENTE")
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${alvo}")
    set(ficheiro_suites "${base}_suites.cmake")
    add_custom_command(TARGET ${alvo} POST_BUILD
        BYPRODUCTS "${ficheiro_suites}"
        COMMAND "${CMAKE_COMMAND}" -D "PROGRAMA=$<TARGET_FILE:${alvo}>"
                -D "SAIDA=${ficheiro_suites}"
                -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/listar_suites.cmake"
        VERBATIM)
    set(propriedades WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    if(ARG_TEMPO_LIMITE)
        list(APPEND propriedades TIMEOUT ${ARG_TEMPO_LIMITE})
    endif()
    set(texto_propriedades "")
    foreach(p IN LISTS propriedades)
        string(APPEND texto_propriedades " [==[${p}]==]")
    endforeach()
    if(ARG_AMBIENTE)
        string(APPEND texto_propriedades " ENVIRONMENT [==[${ARG_AMBIENTE}]==]")
    endif()
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"if(EXISTS [==[${ficheiro_suites}]==])
  include([==[${ficheiro_suites}]==])
  foreach(suite IN LISTS VX_SUITES)
    add_test(\"${alvo}:\${suite}\" \"$<TARGET_FILE:${alvo}>\" \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"${alvo}:\${suite}\" PROPERTIES${texto_propriedades})
  endforeach()
else()
  add_test(${alvo}_NOT_BUILT ${alvo}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
