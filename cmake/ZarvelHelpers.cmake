# One static library per source folder; every .cpp in the folder belongs to it.
function(zarvel_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY ZARVEL_TRANSLATED_SOURCES ${sources})
endfunction()

# One test program per tests/<folder>/tst_<thing>.cpp, run headless by CTest.
function(zarvel_tests folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        set(target ${folder}_${name})
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} zarvel_test_support Qt6::Test)
        target_compile_definitions(${target} PRIVATE ZARVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        add_test(NAME ${target} COMMAND ${target})
        # Every service host points at a closed loopback port unless a test starts its own fake:
        # a store's launch refresh in a test must never reach the public services.
        set(closed "http://127.0.0.1:9")
        set_tests_properties(${target} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZARVEL_KEYCHAIN=memory;ZARVEL_STORE_URL=${closed};ZARVEL_MARKETING_URL=${closed};ZARVEL_HINTS_URL=${closed};ZARVEL_WEB_URL=${closed};ZARVEL_CLAUDE_URL=${closed};ZARVEL_ASC_URL=${closed};ZARVEL_UPDATE_FEED="
            TIMEOUT 120)
    endforeach()
endfunction()
