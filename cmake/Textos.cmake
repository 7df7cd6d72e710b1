# vx_catalogo_textos(<target> <catalogue.tsv>...): enciphers each catalogue into
# gerado/textos/<name>.h and makes <target> depend on the generated headers.
function(vx_catalogo_textos alvo)
    set(cabecalhos)
    foreach(catalogo IN LISTS ARGN)
        get_filename_component(nome ${catalogo} NAME_WE)
        set(cabecalho ${CMAKE_BINARY_DIR}/gerado/textos/${nome}.h)
        add_custom_command(
            OUTPUT ${cabecalho}
            COMMAND cifrar_textos ${CMAKE_SOURCE_DIR}/${catalogo} ${cabecalho}
            DEPENDS cifrar_textos ${CMAKE_SOURCE_DIR}/${catalogo}
            COMMENT "Enciphering ${catalogo}"
            VERBATIM)
        list(APPEND cabecalhos ${cabecalho})
    endforeach()
    target_sources(${alvo} PRIVATE ${cabecalhos})
endfunction()
