# Language level, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 sees ghosts in std::optional.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
add_compile_definitions(QT_NO_KEYWORDS QT_NO_FOREACH)

if(VINDOLO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The leak checker guesses where the thread-local block of a library loaded after start lies, and now and then
    # guesses an address that is not mapped and crashes at exit, after the tests have passed. Loaded at start, such
    # a library's block lies among the others, whose extent the checker knows; so the sanitized build links every
    # plugin with thread-local storage of its own, and every library with it that plugins and the browser engine
    # bring in later. The media plugin is one: unlinked, it made the checker crash at most exits of the Android profile,
    # which has loaded it by the time the library shows.
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/late-tls-libraries
                    OUTPUT_VARIABLE VINDOLO_LATE_TLS_LIBRARIES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" VINDOLO_LATE_TLS_LIBRARIES "${VINDOLO_LATE_TLS_LIBRARIES}")
    add_link_options(-Wl,--no-as-needed ${VINDOLO_LATE_TLS_LIBRARIES} -Wl,--as-needed)
endif()

if(VINDOLO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -O1 -w)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
