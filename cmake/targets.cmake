# Every target that runs game code links this, for the include root and the sanitizers.
add_library(brisolt_options INTERFACE)
target_include_directories(brisolt_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(BRISOLT_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(brisolt_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_link_options(brisolt_options INTERFACE ${sanitizers})
endif()
if(BRISOLT_FUZZ)
  target_compile_options(brisolt_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Parses the standard headers that nearly every file needs once per target, along with any given as further arguments.
function(brisolt_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory>
                            <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

# Sets `result` to the sources in and below the given folders.
function(brisolt_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds the calling folder to the game. What lies in a `rules` folder draws nothing and is shared with the local server.
function(brisolt_feature)
  brisolt_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    if(name MATCHES "(^|/)rules/")
      target_sources(brisolt_rules PRIVATE ${source})
    else()
      target_sources(brisolt_client PRIVATE ${source})
    endif()
  endforeach()
endfunction()
